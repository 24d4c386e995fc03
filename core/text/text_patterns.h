#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "shown_text.h"

namespace carrierstats {

// The core's texts that carry a number or a name: each a pattern with %1, %2
// in its places, filled in by fillIn. The window finds the pattern of a
// filled text again, translates the pattern and puts the same pieces into
// the translation.
inline constexpr std::string_view kNotANumberPattern = SHOWN_TEXT("core", "'%1' は浮動小数点数ではありません");
inline constexpr std::string_view kArrayIndexPattern =
    SHOWN_TEXT("core", "配列の範囲外の要素を参照しました (インデックス %1, 長さ %2)");
inline constexpr std::string_view kStatisticsFailedPattern =
    SHOWN_TEXT("core", "キャリア統計の計算に失敗しました (%1)");
inline constexpr std::string_view kNameTooLongPattern =
    SHOWN_TEXT("core", "材料の名前は %1 文字以内で入力してください");
inline constexpr std::string_view kMissingValuePattern = SHOWN_TEXT("core", "%1 を入力してください");
inline constexpr std::string_view kGapBelowLimitPattern = SHOWN_TEXT(
    "core",
    "この E_g(0)、α、β では 1000 K のバンドギャップが %1 eV となり、-1 eV を下回ります（α の単位は eV/K です）");
inline constexpr std::string_view kBuiltInNamePattern =
    SHOWN_TEXT("core", "「%1」は組み込みの材料の名前なので使えません");
inline constexpr std::string_view kNameTakenPattern = SHOWN_TEXT("core", "「%1」という名前の材料はすでにあります");
inline constexpr std::string_view kNoSuchMaterialPattern = SHOWN_TEXT("core", "「%1」という材料はありません");
inline constexpr std::string_view kDonorsAboveMottPattern = SHOWN_TEXT("core", "N_D ≥ Mott 密度 %1 cm-3:");
inline constexpr std::string_view kAcceptorsAboveMottPattern = SHOWN_TEXT("core", "N_A ≥ Mott 密度 %1 cm-3:");
inline constexpr std::string_view kDefaultDopantPattern = SHOWN_TEXT("core", "既定: %1");
// The line under an exported picture, naming the run its curves are of.
inline constexpr std::string_view kTemperatureCaptionPattern = SHOWN_TEXT("core", "T = %1 K");
inline constexpr std::string_view kDistributionCaptionPattern = SHOWN_TEXT("core", "%1, T = %2 K, E_F = %3 eV");
inline constexpr std::string_view kMarkedCrystalCaptionPattern = SHOWN_TEXT("core", "%1、縦線は T = %2 K");
inline constexpr std::string_view kCrystalCaptionPattern = SHOWN_TEXT("core", "%1, N_D = %2 cm-3, N_A = %3 cm-3");
// The textbook crystal beside the page's: its material, E_C − E_F (or
// E_F − E_V), the majority dopant's ionised fraction and its regime.
inline constexpr std::string_view kTextbookDonorsPattern =
    SHOWN_TEXT("core", "教科書の N_c, N_v の %1 なら: E_C − E_F = %2、イオン化 %3、%4");
inline constexpr std::string_view kTextbookAcceptorsPattern =
    SHOWN_TEXT("core", "教科書の N_c, N_v の %1 なら: E_F − E_V = %2、イオン化 %3、%4");
// The n_i a textbook material's book prints at 300 K, beside the page's n_i.
inline constexpr std::string_view kBookIntrinsicDensityPattern =
    SHOWN_TEXT("core", "教科書の表の n_i（300 K）: %1 cm-3（Kasap）");
// A quantity's label and what is wrong with its text, itself a core text.
inline constexpr std::string_view kQuantityProblemPattern = SHOWN_TEXT("core", "%1: %2");

// Every pattern above, the most general last. A pattern left out of this
// list is shown untranslated in the English window: add a new one here.
inline constexpr auto kTextPatterns = std::to_array<std::string_view>(
    {kNotANumberPattern,         kArrayIndexPattern,          kStatisticsFailedPattern,     kNameTooLongPattern,
     kMissingValuePattern,       kGapBelowLimitPattern,       kBuiltInNamePattern,          kNameTakenPattern,
     kNoSuchMaterialPattern,     kDonorsAboveMottPattern,     kAcceptorsAboveMottPattern,   kDefaultDopantPattern,
     kTemperatureCaptionPattern, kDistributionCaptionPattern, kMarkedCrystalCaptionPattern, kCrystalCaptionPattern,
     kTextbookDonorsPattern,     kTextbookAcceptorsPattern,   kBookIntrinsicDensityPattern, kQuantityProblemPattern});
inline std::span<const std::string_view> textPatterns() { return kTextPatterns; }

// The pattern with %1 … %9 replaced by the arguments in one pass, so that an
// argument that itself holds "%2" stays as it is.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace carrierstats
