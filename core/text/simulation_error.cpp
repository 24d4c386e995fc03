#include "simulation_error.h"

namespace carrierstats {

DynArrayOutOfRange::DynArrayOutOfRange(int index, int length)
    : SimulationError("配列の範囲外の要素を参照しました (インデックス " + std::to_string(index) + ", 長さ " +
                      std::to_string(length) + ")"),
      index_(index),
      length_(length) {}

}  // namespace carrierstats
