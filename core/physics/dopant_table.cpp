#include "dopant_table.h"

#include <array>

namespace carrierstats {

namespace {

// Measured ionisation energies, rounded as their sources give them:
// [SN]   S. M. Sze and K. K. Ng, Physics of Semiconductor Devices, 3rd ed.
//        (Wiley, 2007), ch. 1: measured ionisation energies of impurities in
//        Ge, Si and GaAs.
// [LRS1] M. Levinshtein, S. Rumyantsev and M. Shur (eds.), Handbook Series on
//        Semiconductor Parameters, vol. 1 (World Scientific, 1996), the source
//        of the Ioffe Institute's semiconductor data archive.
// [LRS2] M. Levinshtein, S. Rumyantsev and M. Shur (eds.), Properties of
//        Advanced Semiconductor Materials: GaN, AlN, InN, BN, SiC, SiGe
//        (Wiley, 2001).
// Rows:
// Si    P 0.045, B 0.045 [SN].
// GaAs  Si (on Ga) 0.0058, Zn 0.031 [SN].
// Ge    P 0.012, B 0.01 [SN].
// SiC   (4H) N on the hexagonal site 0.061: I. G. Ivanov et al., Mater. Sci.
//       Forum 483–485, 511 (2005), 61.35 meV; Al about 0.2: H. Matsuura et
//       al., Appl. Phys. Lett. (2003), from p(T) of lightly Al-doped 4H-SiC.
// GaN   Si 0.015 and Mg 0.17, inside the ranges 12–17 meV and 0.14–0.21 eV of
//       [LRS2].
// AlN   Si 0.28: Y. Taniyasu, M. Kasu and T. Makimoto, Nature 441, 325
//       (2006); Mg 0.51: K. B. Nam et al., Appl. Phys. Lett. 83, 878 (2003).
// GaP   S 0.107, Zn 0.064 [LRS1].
// GaSb  Te 0.0036, from photoluminescence of Te-doped liquid-phase-epitaxy
//       GaSb at 18 K; the native acceptor (the Ga_Sb antisite, which makes
//       undoped GaSb p-type) 0.032: M. K. Lui et al., Mater. Res. Soc. Symp.
//       Proc. (2003), temperature-dependent Hall data.
// InP   S 0.007, the effective-mass donor of InP, and Zn 0.035 [LRS1].
// InSb  Te 0.0007, the effective-mass donor, and Zn 0.01 [LRS1].
// ZnO   Al 0.052 and N 0.165: B. K. Meyer et al., Phys. Status Solidi B 241,
//       231 (2004).
// CdTe  In 0.014: J. M. Francou, K. Saminadayar and J. L. Pautrat, Phys. Rev.
//       B 41, 12035 (1990); P 0.068: E. Molva et al., Phys. Rev. B 30, 3344
//       (1984).
// InAs  S 0.0015, the effective-mass donor, and Zn 0.01 [LRS1].
constexpr auto kTable = std::to_array<ShallowDopants>({
    {"Si", "P", 0.045, "B", 0.045},
    {"GaAs", "Si", 0.0058, "Zn", 0.031},
    {"Ge", "P", 0.012, "B", 0.01},
    {"SiC", "N", 0.061, "Al", 0.2},
    {"GaN", "Si", 0.015, "Mg", 0.17},
    {"AlN", "Si", 0.28, "Mg", 0.51},
    {"GaP", "S", 0.107, "Zn", 0.064},
    {"GaSb", "Te", 0.0036, "Ga_Sb", 0.032},
    {"InP", "S", 0.007, "Zn", 0.035},
    {"InSb", "Te", 0.0007, "Zn", 0.01},
    {"ZnO", "Al", 0.052, "N", 0.165},
    {"CdTe", "In", 0.014, "P", 0.068},
    {"InAs", "S", 0.0015, "Zn", 0.01},
});

}  // namespace

std::span<const ShallowDopants> shallowDopantTable() { return kTable; }

const ShallowDopants* findShallowDopants(std::string_view material) {
  for (const ShallowDopants& row : kTable)
    if (row.material == material) return &row;
  return nullptr;
}

}  // namespace carrierstats
