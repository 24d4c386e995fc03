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

TEST(SemiconductorTable, ThirteenRowsInLookupOrder) {
  ASSERT_EQ(semiconductorTable().size(), 13u);
  EXPECT_EQ(semiconductorTable().front().name, "Si");
  EXPECT_EQ(semiconductorTable().back().name, "InAs");
  EXPECT_EQ(findSemiconductor("InSb")->bandGapAtZero, 0.235);
  EXPECT_EQ(findSemiconductor("insb"), nullptr);
}

}  // namespace
}  // namespace carrierstats
