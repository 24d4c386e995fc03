#include <gtest/gtest.h>

#include "sample_array.h"

namespace carrierstats {
namespace {

void ExpectOutOfRange(const SampleArray<double>& array, int index) {
  try {
    (void)array[index];
    FAIL() << "index " << index << " was accepted";
  } catch (const DynArrayOutOfRange& error) {
    EXPECT_EQ(error.Index(), index);
    EXPECT_EQ(error.Length(), array.Length());
  }
}

// Grids of 1401 and 801 samples are the two lengths the runs use.
TEST(SampleArray, ShorteningKeepsTheFirstElementsAndGrowingAddsZeros) {
  SampleArray<double> array;
  array.SetLength(1401);
  for (int i = 0; i < 1401; ++i) array[i] = i + 0.5;
  array.SetLength(801);
  EXPECT_EQ(array.Length(), 801);
  EXPECT_EQ(array[800], 800.5);
  array.SetLength(1401);
  EXPECT_EQ(array[800], 800.5);
  EXPECT_EQ(array[801], 0.0);  // written by no run yet
  EXPECT_EQ(array[1400], 0.0);
}

TEST(SampleArray, EveryIndexOutsideTheLengthIsRejected) {
  SampleArray<double> array;
  ExpectOutOfRange(array, 0);  // an empty array rejects every index
  array.SetLength(801);
  ExpectOutOfRange(array, -1);
  ExpectOutOfRange(array, 801);
  array.SetLength(0);
  ExpectOutOfRange(array, 0);
}

}  // namespace
}  // namespace carrierstats
