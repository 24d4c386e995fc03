#include <gtest/gtest.h>

#include "sample_array.h"

namespace carrierstats {
namespace {

void expectOutOfRange(const SampleArray<double>& array, int index) {
  try {
    (void)array[index];
    FAIL() << "index " << index << " was accepted";
  } catch (const DynArrayOutOfRange& error) {
    EXPECT_EQ(error.index(), index);
    EXPECT_EQ(error.length(), array.length());
  }
}

// Grids of 1401 and 801 samples are the two lengths the runs use.
TEST(SampleArray, ShorteningKeepsTheFirstElementsAndGrowingAddsZeros) {
  SampleArray<double> array;
  array.setLength(1401);
  for (int i = 0; i < 1401; ++i) array[i] = i + 0.5;
  array.setLength(801);
  EXPECT_EQ(array.length(), 801);
  EXPECT_EQ(array[800], 800.5);
  array.setLength(1401);
  EXPECT_EQ(array[800], 800.5);
  EXPECT_EQ(array[801], 0.0);  // written by no run yet
  EXPECT_EQ(array[1400], 0.0);
}

TEST(SampleArray, EveryIndexOutsideTheLengthIsRejected) {
  SampleArray<double> array;
  expectOutOfRange(array, 0);  // an empty array rejects every index
  array.setLength(801);
  expectOutOfRange(array, -1);
  expectOutOfRange(array, 801);
  array.setLength(0);
  expectOutOfRange(array, 0);
}

}  // namespace
}  // namespace carrierstats
