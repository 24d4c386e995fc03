// The core's texts with a number or a name: filled in once, each piece where
// its %N stands, and kept as written whatever the piece holds.

#include <gtest/gtest.h>

#include "text_patterns.h"

namespace carrierstats {
namespace {

TEST(TextPatterns, PiecesGoWhereTheirPlacesStand) {
  EXPECT_EQ(fillIn(kNoSuchMaterialPattern, {"GaAs"}), "「GaAs」という材料はありません");
  EXPECT_EQ(fillIn(kArrayIndexPattern, {"1401", "1401"}),
            "配列の範囲外の要素を参照しました (インデックス 1401, 長さ 1401)");
  EXPECT_EQ(fillIn("%2 before %1", {"one", "two"}), "two before one");
}

TEST(TextPatterns, APieceIsNeverReadAsAPlace) {
  // A typed text may hold "%2" or "%1"; it is put in as it is.
  EXPECT_EQ(fillIn(kNotANumberPattern, {"%1%2"}), "'%1%2' は浮動小数点数ではありません");
  EXPECT_EQ(fillIn("%1: %2", {"%2", "x"}), "%2: x");
}

TEST(TextPatterns, APlaceWithoutAPieceStays) {
  EXPECT_EQ(fillIn("100% %1 %3", {"a"}), "100% a %3");
  EXPECT_EQ(fillIn("%", {}), "%");
}

TEST(TextPatterns, EveryPatternHasItsPlacesInOrder) {
  // The window finds a filled text's pattern again by its fixed parts: each
  // pattern has a place and text around it, and no two patterns are alike.
  const auto patterns = textPatterns();
  for (size_t one = 0; one < patterns.size(); ++one) {
    EXPECT_NE(patterns[one].find("%1"), std::string_view::npos) << patterns[one];
    EXPECT_GT(patterns[one].size(), 2u) << patterns[one];
    for (size_t other = one + 1; other < patterns.size(); ++other) EXPECT_NE(patterns[one], patterns[other]);
  }
}

}  // namespace
}  // namespace carrierstats
