#include <cmath>

#include "concentration_page.h"
#include "session_fixture.h"

namespace carrierstats {
namespace {

// The program's rounded constants, as a student would type them into the textbook formulas.
constexpr double kBoltzmann = 1.381e-23;  // J/K
constexpr double kCharge = 1.602e-19;     // C
constexpr double kPlanck = 6.626e-34;     // J·s
constexpr double kPi = 3.14159;
constexpr double kElectronMass = 9.109e-31;  // kg

double EffectiveDensityPerCubicCentimetre(double massRatio, double kelvin) {
  return 2 * std::pow(2 * kPi * massRatio * kElectronMass * kBoltzmann * kelvin / (kPlanck * kPlanck), 1.5) * 1e-6;
}

// F½(η) = 2/√π ∫₀^∞ √x / (1 + e^(x−η)) dx by Simpson's rule on √x = t (no
// singularity at the band edge): 2/√π ∫ 2t² / (1 + e^(t²−η)) dt.
double FermiDiracIntegralOneHalf(double eta) {
  const double upper = std::sqrt(std::max(eta, 0.0) + 60);
  const int steps = 20000;
  const double h = upper / steps;
  double sum = 0;
  for (int i = 0; i <= steps; ++i) {
    const double t = i * h;
    const double value = 2 * t * t / (1 + std::exp(t * t - eta));
    sum += value * (i == 0 || i == steps ? 1 : i % 2 == 1 ? 4 : 2);
  }
  return sum * h / 3 * 2 / std::sqrt(kPi);
}

struct DensityCase {
  const char* material;
  double meRatio, mhRatio;  // effective masses of the material
  const char* kelvin;
  const char* fermiLevel;   // eV; mid-gap, near a band edge, or inside a band
};

std::ostream& operator<<(std::ostream& out, const DensityCase& c) {
  return out << c.material << " " << c.kelvin << " K, EF " << c.fermiLevel;
}

class CarrierDensity : public SessionTest, public ::testing::WithParamInterface<DensityCase> {};

// The sum over the 0.005 eV grid against the Fermi–Dirac integral: the grid
// step is 0.2 kT at 300 K and the band edge falls between samples, so the
// trapezoidal sum misses part of the √E onset. Measured below 1 % in every
// case here; 2 % leaves margin without hiding a wrong factor such as q or 1e-6.
TEST_P(CarrierDensity, MatchesTheEffectiveDensityTimesTheFermiDiracIntegral) {
  const DensityCase& c = GetParam();
  Type("ComboBoxName", c.material);
  Type("EditAbsoluteTemperature", c.kelvin);
  Type("EditFermiLevelECD", c.fermiLevel);
  Type("EditFermiLevelHCD", c.fermiLevel);
  RunElectrons();
  RunHoles();
  const ConcentrationRunRecord* electrons = session.Model().CompletedRun(ElectronPage);
  const ConcentrationRunRecord* holes = session.Model().CompletedRun(HolePage);
  ASSERT_NE(electrons, nullptr);
  ASSERT_NE(holes, nullptr);
  const double kelvin = State().AbsoluteTemperature;
  const double thermalVolts = kBoltzmann * kelvin / kCharge;
  const double conductionDensity = EffectiveDensityPerCubicCentimetre(c.meRatio, kelvin);
  const double valenceDensity = EffectiveDensityPerCubicCentimetre(c.mhRatio, kelvin);
  EXPECT_NEAR(electrons->densities.conductionBandEffectiveDensity / conductionDensity, 1, 1e-12);
  EXPECT_NEAR(electrons->densities.valenceBandEffectiveDensity / valenceDensity, 1, 1e-12);
  EXPECT_EQ(holes->densities.conductionBandEffectiveDensity, electrons->densities.conductionBandEffectiveDensity);

  const double fermiLevel = State().FermiLevel;
  const double bandGap = State().BandGap;
  const double electronsExpected =
      conductionDensity * FermiDiracIntegralOneHalf((fermiLevel - bandGap) / thermalVolts);
  const double holesExpected = valenceDensity * FermiDiracIntegralOneHalf((0 - fermiLevel) / thermalVolts);
  // Each page sums its own carriers from its distribution and the other
  // band's from its density of states: both ways must agree. The stored p(E)
  // is formed as 1 − f, which keeps about 2⁻⁶⁴ / (1 − f) of relative
  // precision: 1e-5 where 1 − f is near 1e-15, hence 1e-4.
  for (const ConcentrationRunRecord* run : {electrons, holes}) {
    EXPECT_NEAR(run->densities.electronDensity / electronsExpected, 1, 0.02);
    EXPECT_NEAR(run->densities.holeDensity / holesExpected, 1, 0.02);
  }
  EXPECT_NEAR(holes->densities.electronDensity / electrons->densities.electronDensity, 1, 1e-4);
  EXPECT_NEAR(electrons->densities.holeDensity / holes->densities.holeDensity, 1, 1e-4);

  const double intrinsic = std::sqrt(conductionDensity * valenceDensity) * std::exp(-bandGap / (2 * thermalVolts));
  EXPECT_NEAR(electrons->densities.intrinsicDensity / intrinsic, 1, 1e-12);
}

TEST_F(SessionTest, MassActionLawHoldsOutsideDegeneracy) {
  // Si at 300 K with EF 0.2 eV above the valence band: both bands are
  // non-degenerate, so n·p = n_i² up to the two sums' grid error (2 % each).
  Type("EditFermiLevelECD", "0.2");
  RunElectrons();
  const CarrierDensities& densities = session.Model().CompletedRun(ElectronPage)->densities;
  EXPECT_NEAR(densities.electronDensity * densities.holeDensity /
                  (densities.intrinsicDensity * densities.intrinsicDensity), 1, 0.04);
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, CarrierDensity,
    ::testing::Values(DensityCase{"Si", 0.33, 0.55, "300", "0.5"},   // mid-gap: n ≈ p ≈ 1e8 cm⁻³
                      DensityCase{"Si", 0.33, 0.55, "300", "0.9"},   // n-type
                      DensityCase{"GaAs", 0.063, 0.52, "300", "0.7"},
                      DensityCase{"Ge", 0.22, 0.292, "300", "0.4"},
                      DensityCase{"Si", 0.33, 0.55, "500", "1.2"},   // degenerate: EF inside the conduction band
                      DensityCase{"Si", 0.33, 0.55, "600", "-0.1"}));  // EF inside the valence band

TEST_F(SessionTest, SiliconAtRoomTemperatureHasTheTextbookEffectiveDensities) {
  RunElectrons();
  const CarrierDensities& densities = session.Model().CompletedRun(ElectronPage)->densities;
  // N_c, N_v ≈ 2.5e19 cm⁻³ × (m*/m0)^1.5 at 300 K.
  EXPECT_NEAR(densities.conductionBandEffectiveDensity, 2.5e19 * std::pow(0.33, 1.5), 0.05e19);
  EXPECT_NEAR(densities.valenceBandEffectiveDensity, 2.5e19 * std::pow(0.55, 1.5), 0.05e19);
  EXPECT_EQ(session.Model().CompletedRun(HolePage), nullptr);
}

}  // namespace
}  // namespace carrierstats
