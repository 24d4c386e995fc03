#include <cmath>

#include "control_names.h"
#include "semiconductor_table.h"
#include "session_fixture.h"

namespace carrierstats {
namespace {

struct GapAt300Kelvin {
  const char* material;
  double bandGap;  // eV, as published to four decimals
};

std::ostream& operator<<(std::ostream& out, const GapAt300Kelvin& c) { return out << "'" << c.material << "'"; }

class BandGapAt300Kelvin : public SessionTest, public ::testing::WithParamInterface<GapAt300Kelvin> {};

TEST_P(BandGapAt300Kelvin, VarshniRelationGivesThePublishedGap) {
  type(kComboBoxName, GetParam().material);
  runElectrons();
  EXPECT_NEAR(state().BandGap, GetParam().bandGap, 0.00005) << GetParam().material;
  EXPECT_EQ(text(kLabelSemiconductorElectronPage), GetParam().material);
}

INSTANTIATE_TEST_SUITE_P(AllMaterials, BandGapAt300Kelvin,
                         ::testing::Values(GapAt300Kelvin{"Si", 1.1228}, GapAt300Kelvin{"GaAs", 1.4235},
                                           GapAt300Kelvin{"Ge", 0.8011}, GapAt300Kelvin{"SiC", 3.2562},
                                           GapAt300Kelvin{"GaN", 3.4067}, GapAt300Kelvin{"AlN", 6.1610},
                                           GapAt300Kelvin{"GaP", 2.7501}, GapAt300Kelvin{"GaSb", 0.7197},
                                           GapAt300Kelvin{"InP", 1.3582}, GapAt300Kelvin{"InSb", 0.1751},
                                           GapAt300Kelvin{"ZnO", 3.3301}, GapAt300Kelvin{"CdTe", 1.50625},
                                           GapAt300Kelvin{"InAs", 0.3607}));

using MaterialLookupTest = SessionTest;

TEST_F(MaterialLookupTest, OnlyTheExactNameLoadsARow) {
  type(kComboBoxName, "GaAs");
  const double gaAsMass = state().ElectronEffectiveMass;
  for (const char* text : {"si", "SI", "Si ", " Si", "S", "Sic", ""}) {
    type(kComboBoxName, text);
    EXPECT_EQ(state().ElectronEffectiveMass, gaAsMass) << text;
  }
  type(kComboBoxName, "SiC");
  EXPECT_EQ(state().HoleEffectiveMass, state().ElectronMass);  // mass ratio exactly 1
  EXPECT_EQ(state().VarshniBeta, 100000);
}

TEST_F(MaterialLookupTest, AluminiumNitrideIsFoundWhenTypedKeyByKey) {
  type(kComboBoxName, "A");
  type(kComboBoxName, "Al");
  EXPECT_EQ(state().BandGapAtZero, 1.169);  // still Si
  type(kComboBoxName, "AlN");
  EXPECT_EQ(state().BandGapAtZero, 6.242);
  EXPECT_EQ(state().HoleEffectiveMass, static_cast<double>(7.26L * 9.109e-31));
}

TEST_F(MaterialLookupTest, ChoosingAMaterialChangesNoDisplayedValue) {
  runElectrons();
  const auto before = points(ChartId::ChartElectronConcentrationDistributionElectronPage, 3);
  type(kComboBoxName, "Ge");
  EXPECT_EQ(text(kLabelSemiconductorElectronPage), "Si");
  EXPECT_EQ(state().BandGap, 1.1228219895287959);
  EXPECT_EQ(points(ChartId::ChartElectronConcentrationDistributionElectronPage, 3), before);
}

TEST_F(MaterialLookupTest, LabelNamesTheMaterialUsedNotTheTypedText) {
  type(kComboBoxName, "GaAs");
  type(kComboBoxName, "gaas");  // matches nothing: GaAs stays loaded
  runElectrons();
  runHoles();
  EXPECT_EQ(text(kLabelSemiconductorElectronPage), "GaAs");
  EXPECT_EQ(text(kLabelSemiconductorHolePage), "GaAs");
  EXPECT_EQ(text(kComboBoxName), "gaas");
}

// The built-in material table as published with the program, row by row in
// lookup order: effective masses as multiples of m0 and the Varshni
// parameters Eg(0) [eV], α [eV/K], β [K] of Eg(T) = Eg(0) − αT²/(T + β).
// The program's curves are defined by these numbers used exactly as listed,
// including SiC's β = 100000 K with α = 0.03206 eV/K and its hole mass ratio
// of exactly 1; no textbook source is recorded for the rows, so the table
// itself is the reference. "AlN" is accepted when typed but not offered in the list.
struct PublishedRow {
  const char* name;
  double electronMassRatio, holeMassRatio, bandGapAtZero, varshniAlpha, varshniBeta;
};
constexpr PublishedRow kPublishedTable[] = {
    {"Si", 0.33, 0.55, 1.169, 0.00049, 655},     {"GaAs", 0.063, 0.52, 1.5199, 0.00054, 204},
    {"Ge", 0.22, 0.292, 0.8893, 0.0006842, 398}, {"SiC", 0.37, 1.0, 3.285, 0.03206, 100000},
    {"GaN", 0.22, 0.6, 3.484, 0.00128, 1190},    {"AlN", 0.4, 7.26, 6.242, 0.00072, 500},
    {"GaP", 0.67, 0.73, 2.864, 0.00062, 190},    {"GaSb", 0.041, 0.29, 0.809, 0.00053, 234},
    {"InP", 0.079, 0.6, 1.422, 0.00045, 335},    {"InSb", 0.014, 0.34, 0.235, 0.00027, 106},
    {"ZnO", 0.27, 1.8, 3.3772, 0.00072, 1077},   {"CdTe", 0.1, 0.37, 1.6, 0.0005, 180},
    {"InAs", 0.021, 0.35, 0.417, 0.000307, 191},
};

// Every number of every row, both as stored and as a lookup by name loads it
// into the state (masses in kg, as the ratio times m0 = 9.109e-31 kg).
TEST_F(MaterialLookupTest, EveryRowLoadsThePublishedValues) {
  ASSERT_EQ(semiconductorTable().size(), std::size(kPublishedTable));
  for (size_t row = 0; row < std::size(kPublishedTable); ++row) {
    const PublishedRow& published = kPublishedTable[row];
    SCOPED_TRACE(published.name);
    const Semiconductor& stored = semiconductorTable()[row];
    EXPECT_EQ(stored.name, published.name);
    EXPECT_EQ(stored.electronMassRatio, published.electronMassRatio);
    EXPECT_EQ(stored.holeMassRatio, published.holeMassRatio);
    EXPECT_EQ(stored.bandGapAtZero, published.bandGapAtZero);
    EXPECT_EQ(stored.varshniAlpha, published.varshniAlpha);
    EXPECT_EQ(stored.varshniBeta, published.varshniBeta);

    type(kComboBoxName, published.name);
    constexpr double kFreeElectronMass = 9.109e-31;  // kg
    constexpr double kProductRounding = 1e-15;       // relative: one rounding of the product to double
    EXPECT_NEAR(state().ElectronEffectiveMass / kFreeElectronMass, published.electronMassRatio,
                kProductRounding * published.electronMassRatio);
    EXPECT_NEAR(state().HoleEffectiveMass / kFreeElectronMass, published.holeMassRatio,
                kProductRounding * published.holeMassRatio);
    EXPECT_EQ(state().BandGapAtZero, published.bandGapAtZero);
    EXPECT_EQ(state().VarshniAlpha, published.varshniAlpha);
    EXPECT_EQ(state().VarshniBeta, published.varshniBeta);
  }
}

TEST(SemiconductorTable, ThirteenRowsInLookupOrder) {
  ASSERT_EQ(semiconductorTable().size(), 13u);
  EXPECT_EQ(semiconductorTable().front().name, "Si");
  EXPECT_EQ(semiconductorTable().back().name, "InAs");
  EXPECT_EQ(findSemiconductor("InSb")->bandGapAtZero, 0.235);
  EXPECT_EQ(findSemiconductor("insb"), nullptr);
}

}  // namespace
}  // namespace carrierstats
