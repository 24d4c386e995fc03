#include "window_layout.h"

#include <array>

#include "control_names.h"
#include "shown_text.h"

namespace carrierstats {

namespace {

using enum ControlKind;

constexpr WindowSettings kMainWindow{SHOWN_TEXT("core", "電子密度分布と正孔密度分布"), 1087, 725, "ＭＳ Ｐゴシック",
                                     12};

// The pages, by the part of the window they hold.
constexpr std::string_view kFermiDiracPage = kTabSheetFermiDiracDistributionFunction;
constexpr std::string_view kElectronPage = kTabSheetElectronConcentrationDistribution;
constexpr std::string_view kHolePage = kTabSheetHoleConcentration;
constexpr std::string_view kHoleContent = kTabSheetHoleConcentrationDistribution;
constexpr std::string_view kCopyPage = kTabSheetCopyPage;
constexpr std::string_view kDopingPage = kTabSheetDoping;
constexpr int A = kAutomaticSize;
constexpr int N = kNoTabStop;

constexpr auto kControls = std::to_array<ControlLayout>({
    // Outside the pages: the material and the temperature that all pages share.
    {kLabelMaterialCaption, Label, "", 0, 8, 126, 21, SHOWN_TEXT("core", "半導体の種類"), 21, N},
    {kComboBoxName, ComboBox, "", 8, 32, 105, 20, kComboBoxName, 12, 1},
    {kLabelTemperatureCaption, Label, "", 8, 552, 42, 21, SHOWN_TEXT("core", "温度"), 21, N},
    {kEditAbsoluteTemperature, LineEdit, "", 8, 584, 73, 20, kEditAbsoluteTemperature, 12, 2},
    {"Label8", Label, "", 88, 584, 7, 12, "K", 12, N},
    {kMainPageControl, TabWidget, "", 128, 8, 961, 673, "", 12, 0},
    {kButtonHTML, PushButton, "", 720, 688, 313, 25, SHOWN_TEXT("core", "星灯大学　工学部　電気電子工学科　柚原研究室"),
     12, 3},
    {kLabelVersion, Label, "", 1036, 701, 30, 12, "Ver. 1", 12, N, AnchorRight | AnchorBottom},
    // Below the material chooser and the hint under it.
    {kButtonMaterialParameters, PushButton, "", 8, 184, 113, 25, SHOWN_TEXT("core", "材料パラメータ"), 12, 4},

    {kFermiDiracPage, Page, kMainPageControl, 0, 0, 953, 645, SHOWN_TEXT("core", "フェルミ・ディラック分布関数"), 12,
     N},
    {kElectronPage, Page, kMainPageControl, 0, 0, 953, 645, SHOWN_TEXT("core", "電子密度分布"), 16, N},
    {kHolePage, Page, kMainPageControl, 0, 0, 953, 645, SHOWN_TEXT("core", "正孔密度分布"), 12, N},
    {kDopingPage, Page, kMainPageControl, 0, 0, 953, 645, SHOWN_TEXT("core", "不純物半導体"), 12, N},

    // Fermi–Dirac page.
    {kImageFermiDiracFormula, Picture, kFermiDiracPage, 8, 56, 201, 83, "", 0, N},
    {"Label1", Label, kFermiDiracPage, 96, 312, 84, 16, SHOWN_TEXT("core", "フェルミ準位"), 16, N},
    {kImageFermiLevelSymbol, Picture, kFermiDiracPage, 184, 304, 24, 26, "", 0, N},
    {"Label5", Label, kFermiDiracPage, 208, 304, 21, 21, "→", 21, N},
    {"Label2", Label, kFermiDiracPage, 8, 528, 42, 21, SHOWN_TEXT("core", "温度"), 21, N},
    {kLabelAbsoluteTemperatureFermiDiracPage, Label, kFermiDiracPage, 8, 560, A, A,
     kLabelAbsoluteTemperatureFermiDiracPage, 12, N},
    {"Label3", Label, kFermiDiracPage, 88, 560, 7, 12, "K", 12, N},
    {kLabelTemperatureFermiDiracPage, Label, kFermiDiracPage, 8, 584, A, A, kLabelTemperatureFermiDiracPage, 12, N},
    {"Label4", Label, kFermiDiracPage, 88, 584, 12, 12, "℃", 12, N},
    {kButtonFermiDiracDistributionSimulation, PushButton, kFermiDiracPage, 8, 608, 75, 25, SHOWN_TEXT("core", "計算"),
     12, 1},
    {kChartFermiDiracPage, Chart, kFermiDiracPage, 232, 8, 713, 633, "", 0, 0},

    // Electron concentration page: header Z(E) × f(E) = n(E).
    {"Label12", Label, kElectronPage, 296, 0, 64, 16, SHOWN_TEXT("core", "状態密度"), 16, N},
    {kImageDensityOfStatesSymbolElectronPage, Picture, kElectronPage, 312, 24, 48, 25, "", 0, N},
    {"Label15", Label, kElectronPage, 480, 24, 21, 21, "×", 21, N},
    {"Label13", Label, kElectronPage, 488, 0, 187, 16, SHOWN_TEXT("core", "フェルミ・ディラック分布関数"), 16, N},
    {kImageOccupationSymbolElectronPage, Picture, kElectronPage, 552, 24, 48, 28, "", 0, N},
    {"Label16", Label, kElectronPage, 656, 24, 11, 21, "=", 21, N},
    {"Label14", Label, kElectronPage, 704, 0, 96, 16, SHOWN_TEXT("core", "電子密度分布"), 16, N},
    {kImageElectronConcentrationSymbol, Picture, kElectronPage, 712, 24, 43, 27, "", 0, N},
    {kButtonShowElectronConcentrationInEC, PushButton, kElectronPage, 760, 24, 193, 25,
     SHOWN_TEXT("core", "伝導帯中の電子密度分布を示す"), 12, 5},
    // Electron page, left column.
    {"Label21", Label, kElectronPage, 8, 8, 84, 21, SHOWN_TEXT("core", "状態密度"), 21, N},
    {"Label22", Label, kElectronPage, 16, 40, 64, 16, SHOWN_TEXT("core", "伝導帯中"), 16, N},
    {kImageConductionBandDensityOfStatesFormulaElectronPage, Picture, kElectronPage, 16, 56, 175, 57, "", 0, N},
    {"Label23", Label, kElectronPage, 16, 120, 80, 16, SHOWN_TEXT("core", "価電子帯中"), 16, N},
    {kImageValenceBandDensityOfStatesFormulaElectronPage, Picture, kElectronPage, 16, 136, 176, 57, "", 0, N},
    {"Label24", Label, kElectronPage, 0, 208, 187, 16, SHOWN_TEXT("core", "フェルミ・ディラック分布関数"), 16, N},
    {kImageFermiDiracFormulaSmallElectronPage, Picture, kElectronPage, 16, 232, 177, 74, "", 0, N},
    {"Label33", Label, kElectronPage, 8, 344, 126, 21, SHOWN_TEXT("core", "半導体の種類"), 21, N},
    {kLabelSemiconductorElectronPage, Label, kElectronPage, 24, 376, A, A, kLabelSemiconductorElectronPage, 16, N},
    {"Label17", Label, kElectronPage, 8, 416, 109, 21, SHOWN_TEXT("core", "フェルミ準位"), 21, N},
    {kImageFermiLevelBoxPrefixElectronPage, Picture, kElectronPage, 16, 448, 45, 24, "", 0, N},
    {kEditFermiLevelElectronPage, LineEdit, kElectronPage, 64, 448, 89, 24, kEditFermiLevelElectronPage, 16, 4},
    {"Label18", Label, kElectronPage, 160, 456, 18, 16, "eV", 16, N},
    {kImageFermiLevelLabelPrefixElectronPage, Picture, kElectronPage, 16, 480, 45, 24, "", 0, N},
    {kLabelFermiLevelElectronPage, Label, kElectronPage, 64, 488, A, A, kLabelFermiLevelElectronPage, 16, N},
    {"Label19", Label, kElectronPage, 160, 488, 18, 16, "eV", 16, N},
    {"Label9", Label, kElectronPage, 8, 520, 42, 21, SHOWN_TEXT("core", "温度"), 21, N},
    {kLabelAbsoluteTemperatureElectronPage, Label, kElectronPage, 16, 552, A, A, kLabelAbsoluteTemperatureElectronPage,
     16, N},
    {"Label10", Label, kElectronPage, 104, 552, 10, 16, "K", 16, N},
    {kLabelTemperatureElectronPage, Label, kElectronPage, 16, 576, A, A, kLabelTemperatureElectronPage, 16, N},
    {"Label11", Label, kElectronPage, 96, 576, 16, 16, "℃", 16, N},
    {kButtonElectronConcentrationDistributionSimulation, PushButton, kElectronPage, 16, 608, 75, 25,
     SHOWN_TEXT("core", "計算"), 16, 0},
    // Electron page, charts; the view label sits on the n(E) chart.
    {kChartDensityOfStatesElectronPage, Chart, kElectronPage, 200, 56, 289, 585, "", 0, 1},
    {kChartFermiDiracDistributionFunctionElectronPage, Chart, kElectronPage, 488, 56, 177, 585, "", 0, 2},
    {kChartElectronConcentrationDistributionElectronPage, Chart, kElectronPage, 664, 56, 288, 585, "", 0, 3},
    {kLabelShowElectronConcentrationInEC, Label, kChartElectronConcentrationDistributionElectronPage, 32, 0, 144, 16,
     SHOWN_TEXT("core", "全体の電子密度分布"), 16, N},

    // Hole concentration page: a nested page control whose tab strip lies out of view.
    {kHolePageControl, TabWidget, kHolePage, -8, -27, 961, 673, "", 12, 0, kAnchorAllSides},
    {kCopyPage, Page, kHolePageControl, 0, 0, 953, 645, SHOWN_TEXT("core", "フェルミ・ディラック分布関数"), 12, N},
    {kHoleContent, Page, kHolePageControl, 0, 0, 953, 645, SHOWN_TEXT("core", "電子密度分布"), 16, N},
    {"TabSheet3", Page, kHolePageControl, 0, 0, 953, 645, SHOWN_TEXT("core", "正孔密度分布"), 12, N},

    // Copy of the Fermi–Dirac page that the window never shows.
    {"Label25", Label, kCopyPage, 24, 352, 42, 21, SHOWN_TEXT("core", "温度"), 21, N},
    {kLabelAbsoluteTemperatureCopyPage, Label, kCopyPage, 24, 400, A, A, kLabelAbsoluteTemperatureFermiDiracPage, 12,
     N},
    {kLabelTemperatureCopyPage, Label, kCopyPage, 24, 432, A, A, kLabelTemperatureFermiDiracPage, 12, N},
    {"Label27", Label, kCopyPage, 128, 400, 7, 12, "K", 12, N},
    {"Label28", Label, kCopyPage, 128, 432, 12, 12, "℃", 12, N},
    {"Label29", Label, kCopyPage, 96, 256, 84, 16, SHOWN_TEXT("core", "フェルミ準位"), 16, N},
    {"Label30", Label, kCopyPage, 208, 256, 21, 21, "→", 21, N},
    {kImageFermiDiracFormulaCopyPage, Picture, kCopyPage, 8, 16, 201, 83, "", 0, N},
    {kImageFermiLevelSymbolCopyPage, Picture, kCopyPage, 184, 248, 24, 26, "", 0, N},
    {kChartCopyPage, Chart, kCopyPage, 232, 8, 721, 625, "", 0, 0, kAnchorAllSides},
    {kButtonCopyPageSimulation, PushButton, kCopyPage, 24, 472, 75, 25, SHOWN_TEXT("core", "計算"), 12, 1},

    // Hole page content: header Z(E) × (1 − f(E)) = p(E).
    {"Label37", Label, kHoleContent, 304, 8, 64, 16, SHOWN_TEXT("core", "状態密度"), 16, N},
    {kImageDensityOfStatesSymbolHolePage, Picture, kHoleContent, 312, 32, 48, 25, "", 0, N},
    {"Label40", Label, kHoleContent, 480, 32, 21, 21, "×", 21, N},
    {"Label38", Label, kHoleContent, 488, 8, 187, 16, SHOWN_TEXT("core", "フェルミ・ディラック分布関数"), 16, N},
    {kImageOccupationSymbolHolePage, Picture, kHoleContent, 544, 24, 84, 34, "", 0, N},
    {"Label41", Label, kHoleContent, 664, 32, 11, 21, "=", 21, N},
    {"Label39", Label, kHoleContent, 712, 8, 96, 16, SHOWN_TEXT("core", "正孔密度分布"), 16, N},
    {kImageHoleConcentrationSymbol, Picture, kHoleContent, 712, 32, 46, 25, "", 0, N},
    {kButtonShowHoleConcentrationInEV, PushButton, kHoleContent, 760, 24, 193, 25,
     SHOWN_TEXT("core", "価電子帯中の正孔密度分布を示す"), 12, 5},
    {"Label46", Label, kHoleContent, 16, 8, 84, 21, SHOWN_TEXT("core", "状態密度"), 21, N},
    {"Label47", Label, kHoleContent, 24, 40, 64, 16, SHOWN_TEXT("core", "伝導帯中"), 16, N},
    {kImageConductionBandDensityOfStatesFormulaHolePage, Picture, kHoleContent, 24, 56, 175, 57, "", 0, N},
    {"Label48", Label, kHoleContent, 24, 120, 80, 16, SHOWN_TEXT("core", "価電子帯中"), 16, N},
    {kImageValenceBandDensityOfStatesFormulaHolePage, Picture, kHoleContent, 24, 136, 176, 57, "", 0, N},
    {"Label49", Label, kHoleContent, 8, 208, 187, 16, SHOWN_TEXT("core", "フェルミ・ディラック分布関数"), 16, N},
    {kImageFermiDiracFormulaSmallHolePage, Picture, kHoleContent, 24, 232, 177, 74, "", 0, N},
    {"Label34", Label, kHoleContent, 8, 328, 126, 21, SHOWN_TEXT("core", "半導体の種類"), 21, N},
    {kLabelSemiconductorHolePage, Label, kHoleContent, 24, 360, A, A, kLabelSemiconductorHolePage, 16, N},
    {"Label42", Label, kHoleContent, 8, 408, 109, 21, SHOWN_TEXT("core", "フェルミ準位"), 21, N},
    {kImageFermiLevelBoxPrefixHolePage, Picture, kHoleContent, 16, 440, 45, 24, "", 0, N},
    {kEditFermiLevelHolePage, LineEdit, kHoleContent, 64, 440, 89, 24, kEditFermiLevelHolePage, 16, 4},
    {"Label43", Label, kHoleContent, 160, 448, 18, 16, "eV", 16, N},
    {kImageFermiLevelLabelPrefixHolePage, Picture, kHoleContent, 16, 480, 45, 24, "", 0, N},
    {kLabelFermiLevelHolePage, Label, kHoleContent, 64, 488, A, A, kLabelFermiLevelHolePage, 16, N},
    {"Label45", Label, kHoleContent, 160, 488, 18, 16, "eV", 16, N},
    {"Label32", Label, kHoleContent, 8, 528, 42, 21, SHOWN_TEXT("core", "温度"), 21, N},
    {kLabelAbsoluteTemperatureHolePage, Label, kHoleContent, 16, 560, A, A, kLabelAbsoluteTemperatureHolePage, 16, N},
    {"Label35", Label, kHoleContent, 104, 560, 10, 16, "K", 16, N},
    {kLabelTemperatureHolePage, Label, kHoleContent, 16, 584, A, A, kLabelTemperatureHolePage, 16, N},
    {"Label36", Label, kHoleContent, 96, 584, 16, 16, "℃", 16, N},
    {kButtonHoleConcentrationDistributionSimulation, PushButton, kHoleContent, 16, 608, 75, 25,
     SHOWN_TEXT("core", "計算"), 16, 0},
    {kChartDensityOfStatesHolePage, Chart, kHoleContent, 208, 56, 281, 585, "", 0, 1},
    {kChartFermiDiracDistributionFunctionHolePage, Chart, kHoleContent, 488, 56, 177, 585, "", 0, 2},
    {kChartHoleConcentrationDistributionHolePage, Chart, kHoleContent, 664, 56, 289, 589, "", 0, 3},
    {kLabelShowHoleConcentrationInEV, Label, kChartHoleConcentrationDistributionHolePage, 24, 0, 144, 16,
     SHOWN_TEXT("core", "全体の正孔密度分布"), 16, N},

    // Impurity page, left column: the impurities, then the readouts of the last run.
    {"LabelDonorDensityTitle", Label, kDopingPage, 8, 8, A, A, SHOWN_TEXT("core", "ドナー密度 N_D [cm-3]"), 12, N},
    {kEditDonorDensity, LineEdit, kDopingPage, 8, 26, 120, 22, kEditDonorDensity, 12, 0},
    {"LabelAcceptorDensityTitle", Label, kDopingPage, 8, 56, A, A, SHOWN_TEXT("core", "アクセプタ密度 N_A [cm-3]"), 12,
     N},
    {kEditAcceptorDensity, LineEdit, kDopingPage, 8, 74, 120, 22, kEditAcceptorDensity, 12, 1},
    {"LabelDonorIonizationEnergyTitle", Label, kDopingPage, 8, 104, A, A,
     SHOWN_TEXT("core", "ドナーのイオン化エネルギー"), 12, N},
    {"LabelDonorIonizationEnergyFormula", Label, kDopingPage, 8, 120, A, A, "ΔE_D = E_C − E_D [eV]", 12, N},
    {kEditDonorIonizationEnergy, LineEdit, kDopingPage, 8, 138, 120, 22, kEditDonorIonizationEnergy, 12, 2},
    {kLabelDonorNameDoping, Label, kDopingPage, 136, 143, A, A, kLabelDonorNameDoping, 12, N},
    {"LabelAcceptorIonizationEnergyTitle", Label, kDopingPage, 8, 168, A, A,
     SHOWN_TEXT("core", "アクセプタのイオン化エネルギー"), 12, N},
    {"LabelAcceptorIonizationEnergyFormula", Label, kDopingPage, 8, 184, A, A, "ΔE_A = E_A − E_V [eV]", 12, N},
    {kEditAcceptorIonizationEnergy, LineEdit, kDopingPage, 8, 202, 120, 22, kEditAcceptorIonizationEnergy, 12, 3},
    {kLabelAcceptorNameDoping, Label, kDopingPage, 136, 207, A, A, kLabelAcceptorNameDoping, 12, N},
    {kButtonDopingSimulation, PushButton, kDopingPage, 8, 234, 75, 25, SHOWN_TEXT("core", "計算"), 12, 4},
    {"LabelSemiconductorDopingTitle", Label, kDopingPage, 8, 268, A, A, SHOWN_TEXT("core", "半導体の種類"), 12, N},
    {kLabelSemiconductorDoping, Label, kDopingPage, 136, 268, A, A, kLabelSemiconductorDoping, 12, N},
    {"LabelTemperatureDopingTitle", Label, kDopingPage, 8, 288, A, A, SHOWN_TEXT("core", "温度"), 12, N},
    {kLabelAbsoluteTemperatureDoping, Label, kDopingPage, 136, 288, A, A, kLabelAbsoluteTemperatureDoping, 12, N},
    {"LabelKelvinDoping", Label, kDopingPage, 212, 288, A, A, "K", 12, N},
    {kLabelTemperatureDoping, Label, kDopingPage, 136, 305, A, A, kLabelTemperatureDoping, 12, N},
    {"LabelCelsiusDoping", Label, kDopingPage, 212, 305, A, A, "℃", 12, N},
    {"LabelFermiLevelDopingTitle", Label, kDopingPage, 8, 328, A, A, SHOWN_TEXT("core", "フェルミ準位 E_F − E_V"), 12,
     N},
    {kLabelFermiLevelDoping, Label, kDopingPage, 136, 345, A, A, kLabelFermiLevelDoping, 12, N},
    {"LabelFermiLevelBelowConductionBandDopingTitle", Label, kDopingPage, 8, 362, A, A, "E_C − E_F", 12, N},
    {kLabelFermiLevelBelowConductionBandDoping, Label, kDopingPage, 136, 362, A, A,
     kLabelFermiLevelBelowConductionBandDoping, 12, N},
    {"LabelElectronDensityDopingTitle", Label, kDopingPage, 8, 384, A, A, SHOWN_TEXT("core", "電子密度 n"), 12, N},
    {kLabelElectronDensityDoping, Label, kDopingPage, 136, 384, A, A, kLabelElectronDensityDoping, 12, N},
    {"LabelHoleDensityDopingTitle", Label, kDopingPage, 8, 401, A, A, SHOWN_TEXT("core", "正孔密度 p"), 12, N},
    {kLabelHoleDensityDoping, Label, kDopingPage, 136, 401, A, A, kLabelHoleDensityDoping, 12, N},
    {"LabelIntrinsicDensityDopingTitle", Label, kDopingPage, 8, 418, A, A, SHOWN_TEXT("core", "真性キャリア密度 n_i"),
     12, N},
    {kLabelIntrinsicDensityDoping, Label, kDopingPage, 136, 418, A, A, kLabelIntrinsicDensityDoping, 12, N},
    {"LabelIonizedDonorsDopingTitle", Label, kDopingPage, 8, 440, A, A, SHOWN_TEXT("core", "イオン化率 N_D+/N_D"), 12,
     N},
    {kLabelIonizedDonorsDoping, Label, kDopingPage, 136, 440, A, A, kLabelIonizedDonorsDoping, 12, N},
    {"LabelIonizedAcceptorsDopingTitle", Label, kDopingPage, 8, 457, A, A, SHOWN_TEXT("core", "イオン化率 N_A-/N_A"),
     12, N},
    {kLabelIonizedAcceptorsDoping, Label, kDopingPage, 136, 457, A, A, kLabelIonizedAcceptorsDoping, 12, N},
    {"LabelRegimeDopingTitle", Label, kDopingPage, 8, 479, A, A, SHOWN_TEXT("core", "領域"), 12, N},
    {kLabelRegimeDoping, Label, kDopingPage, 56, 479, A, A, kLabelRegimeDoping, 12, N},
    {kButtonDopingSeries, PushButton, kDopingPage, 96, 234, 104, 25, SHOWN_TEXT("core", "密度別に比較"), 12, 5},
    {kButtonShowDistributionAtFermiLevel, PushButton, kDopingPage, 8, 500, 225, 25,
     SHOWN_TEXT("core", "この E_F で分布を表示"), 12, 6},
    {kCheckBoxIonizationLowering, CheckBox, kDopingPage, 8, 531, 236, 20,
     SHOWN_TEXT("core", "イオン化エネルギーの密度依存"), 12, 7},
    // The notes run to any number of lines: they wrap within the left column, down to the page's foot, the
    // readouts above them set close so that they show five lines; the keys scroll them once Tab reaches them.
    {kLabelNoteDoping, Label, kDopingPage, 8, 556, 236, 85, kLabelNoteDoping, 12, 8, kAnchorLeftTop, TextFlow::Wrapped},
    // Impurity page, charts: the levels against T above the Arrhenius plot.
    {kChartFermiLevelVsTemperature, Chart, kDopingPage, 248, 4, 705, 318, "", 0, 9},
    {kChartCarrierDensityVsTemperature, Chart, kDopingPage, 248, 322, 705, 323, "", 0, 10},
});

constexpr auto kMaterialListItems = std::to_array<std::string_view>(
    {"Si", "Ge", "SiC", "GaAs", "GaN", "GaP", "GaSb", "InP", "InAs", "InSb", "ZnO", "CdTe"});

}  // namespace

const WindowSettings& mainWindowSettings() { return kMainWindow; }

std::span<const ControlLayout> mainWindowControls() { return kControls; }

const ControlLayout* findControlLayout(std::string_view name) {
  for (const ControlLayout& control : kControls)
    if (control.name == name) return &control;
  return nullptr;
}

std::string_view pageHolding(std::string_view control) {
  for (const ControlLayout* layout = findControlLayout(control); layout != nullptr && !layout->parent.empty();
       layout = findControlLayout(layout->parent))
    if (layout->parent == kMainPageControl) return layout->name;
  return {};
}

std::span<const std::string_view> materialListItems() { return kMaterialListItems; }

}  // namespace carrierstats
