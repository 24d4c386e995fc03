#include "dopant_table.h"

#include <gtest/gtest.h>

#include "doping.h"
#include "semiconductor_table.h"
#include "simulation_error.h"

namespace carrierstats {
namespace {

// Every material has its default dopants, which the page may use unchanged:
// inside the allowed range and inside the material's band gap at 0 K.
TEST(ShallowDopantTable, EveryMaterialHasUsableDefaults) {
  ASSERT_EQ(shallowDopantTable().size(), semiconductorTable().size());
  for (size_t i = 0; i < semiconductorTable().size(); ++i) {
    const Semiconductor& material = semiconductorTable()[i];
    const ShallowDopants& row = shallowDopantTable()[i];
    EXPECT_EQ(row.material, material.name);
    EXPECT_EQ(findShallowDopants(material.name), &row);
    EXPECT_FALSE(row.donor.empty());
    EXPECT_FALSE(row.acceptor.empty());
    EXPECT_NO_THROW(checkDopingValue(DopingQuantity::DonorIonizationEnergy, row.donorIonizationEnergy));
    EXPECT_NO_THROW(checkDopingValue(DopingQuantity::AcceptorIonizationEnergy, row.acceptorIonizationEnergy));
    EXPECT_LT(row.donorIonizationEnergy + row.acceptorIonizationEnergy, material.bandGapAtZero) << material.name;
  }
  EXPECT_EQ(findShallowDopants("si"), nullptr);
}

// The textbook pair of silicon: phosphorus and boron, 45 meV each.
TEST(ShallowDopantTable, SiliconHasPhosphorusAndBoron) {
  const ShallowDopants* si = findShallowDopants("Si");
  ASSERT_NE(si, nullptr);
  EXPECT_EQ(si->donor, "P");
  EXPECT_EQ(si->donorIonizationEnergy, 0.045);
  EXPECT_EQ(si->acceptor, "B");
  EXPECT_EQ(si->acceptorIonizationEnergy, 0.045);
}

}  // namespace
}  // namespace carrierstats
