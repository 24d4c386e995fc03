#include "semiconductor_table.h"

#include <array>

namespace carrierstats {

namespace {

constexpr auto kTable = std::to_array<Semiconductor>({
    {"Si", 0.33, 0.55, 1.169, 0.00049, 655},
    {"GaAs", 0.063, 0.52, 1.5199, 0.00054, 204},
    {"Ge", 0.22, 0.292, 0.8893, 0.0006842, 398},
    {"SiC", 0.37, 1.0, 3.285, 0.03206, 100000},
    {"GaN", 0.22, 0.6, 3.484, 0.00128, 1190},
    {"AlN", 0.4, 7.26, 6.242, 0.00072, 500},
    {"GaP", 0.67, 0.73, 2.864, 0.00062, 190},
    {"GaSb", 0.041, 0.29, 0.809, 0.00053, 234},
    {"InP", 0.079, 0.6, 1.422, 0.00045, 335},
    {"InSb", 0.014, 0.34, 0.235, 0.00027, 106},
    {"ZnO", 0.27, 1.8, 3.3772, 0.00072, 1077},
    {"CdTe", 0.1, 0.37, 1.6, 0.0005, 180},
    {"InAs", 0.021, 0.35, 0.417, 0.000307, 191},
});

}  // namespace

std::span<const Semiconductor> semiconductorTable() { return kTable; }

const Semiconductor* findSemiconductor(std::string_view name) {
  for (const Semiconductor& row : kTable)
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace carrierstats
