#include "simulation_error.h"

#include "text_patterns.h"

namespace carrierstats {

DynArrayOutOfRange::DynArrayOutOfRange(int index, int length)
    : SimulationError(fillIn(kArrayIndexPattern, {std::to_string(index), std::to_string(length)})),
      index_(index),
      length_(length) {}

}  // namespace carrierstats
