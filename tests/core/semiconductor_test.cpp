#include <cmath>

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
  Type("ComboBoxName", GetParam().material);
  RunElectrons();
  EXPECT_NEAR(State().BandGap, GetParam().bandGap, 0.00005) << GetParam().material;
  EXPECT_EQ(Text("LabelSemiconductorECD"), GetParam().material);
}

INSTANTIATE_TEST_SUITE_P(
    AllMaterials, BandGapAt300Kelvin,
    ::testing::Values(GapAt300Kelvin{"Si", 1.1228}, GapAt300Kelvin{"GaAs", 1.4235}, GapAt300Kelvin{"Ge", 0.8011},
                      GapAt300Kelvin{"SiC", 3.2562}, GapAt300Kelvin{"GaN", 3.4067}, GapAt300Kelvin{"AlN", 6.1610},
                      GapAt300Kelvin{"GaP", 2.7501}, GapAt300Kelvin{"GaSb", 0.7197}, GapAt300Kelvin{"InP", 1.3582},
                      GapAt300Kelvin{"InSb", 0.1751}, GapAt300Kelvin{"ZnO", 3.3301},
                      GapAt300Kelvin{"CdTe", 1.50625}, GapAt300Kelvin{"InAs", 0.3607}));

using MaterialLookupTest = SessionTest;

TEST_F(MaterialLookupTest, OnlyTheExactNameLoadsARow) {
  Type("ComboBoxName", "GaAs");
  const double gaAsMass = State().ElectronEffectiveMass;
  for (const char* text : {"si", "SI", "Si ", " Si", "S", "Sic", ""}) {
    Type("ComboBoxName", text);
    EXPECT_EQ(State().ElectronEffectiveMass, gaAsMass) << text;
  }
  Type("ComboBoxName", "SiC");
  EXPECT_EQ(State().HoleEffectiveMass, State().ElectronMass);  // mass ratio exactly 1
  EXPECT_EQ(State().VarshniBeta, 100000);
}

TEST_F(MaterialLookupTest, AluminiumNitrideIsFoundWhenTypedKeyByKey) {
  Type("ComboBoxName", "A");
  Type("ComboBoxName", "Al");
  EXPECT_EQ(State().BandGapAtZero, 1.169);  // still Si
  Type("ComboBoxName", "AlN");
  EXPECT_EQ(State().BandGapAtZero, 6.242);
  EXPECT_EQ(State().HoleEffectiveMass, static_cast<double>(7.26L * 9.109e-31));
}

TEST_F(MaterialLookupTest, ChoosingAMaterialChangesNoDisplayedValue) {
  RunElectrons();
  const auto before = Points(ChartId::ChartElectronConcentrationDistributionECD, 3);
  Type("ComboBoxName", "Ge");
  EXPECT_EQ(Text("LabelSemiconductorECD"), "Si");
  EXPECT_EQ(State().BandGap, 1.1228219895287959);
  EXPECT_EQ(Points(ChartId::ChartElectronConcentrationDistributionECD, 3), before);
}

TEST_F(MaterialLookupTest, LabelNamesTheMaterialUsedNotTheTypedText) {
  Type("ComboBoxName", "GaAs");
  Type("ComboBoxName", "gaas");  // matches nothing: GaAs stays loaded
  RunElectrons();
  RunHoles();
  EXPECT_EQ(Text("LabelSemiconductorECD"), "GaAs");
  EXPECT_EQ(Text("LabelSemiconductorHCD"), "GaAs");
  EXPECT_EQ(Text("ComboBoxName"), "gaas");
}

TEST(SemiconductorTable, ThirteenRowsInLookupOrder) {
  ASSERT_EQ(SemiconductorTable().size(), 13u);
  EXPECT_EQ(SemiconductorTable().front().name, "Si");
  EXPECT_EQ(SemiconductorTable().back().name, "InAs");
  EXPECT_EQ(FindSemiconductor("InSb")->bandGapAtZero, 0.235);
  EXPECT_EQ(FindSemiconductor("insb"), nullptr);
}

}  // namespace
}  // namespace carrierstats
