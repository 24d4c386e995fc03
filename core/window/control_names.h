#pragma once

#include <string_view>

namespace carrierstats {

// The design name (the widget's objectName, and the replay tool's name) of
// every control of the main window that some code names. Code names a
// control through these constants only, so that a misspelt name does not
// compile; the layout in window_layout.cpp gives each its place and text.
//
// The design names abbreviate and number; the constants' names say what each
// control is: ECD stands for the electron page, HCD for the hole page and FD
// for the Fermi–Dirac page, and "Label6" is the material's caption.

// Outside the pages: the material and the temperature that all pages share.
inline constexpr std::string_view kLabelMaterialCaption = "Label6";  // 半導体の種類
inline constexpr std::string_view kComboBoxName = "ComboBoxName";
inline constexpr std::string_view kLabelTemperatureCaption = "Label7";  // 温度
inline constexpr std::string_view kEditAbsoluteTemperature = "EditAbsoluteTemperature";
inline constexpr std::string_view kMainPageControl = "PageControl1";
inline constexpr std::string_view kButtonHTML = "ButtonHTML";
inline constexpr std::string_view kLabelVersion = "Label20";  // the version, in the bottom right corner
// Opens the window of every material's parameters and the user's own materials.
inline constexpr std::string_view kButtonMaterialParameters = "ButtonMaterialParameters";
// Made by the window beside the layout's controls: says which material a run
// uses while the box's text names none.
inline constexpr std::string_view kLabelMaterialHint = "LabelMaterialHint";
// Made by the window for exploring by hand, and no part of a replay: the
// sliders beside the temperature box and the Fermi-level boxes, and the
// line that shows what stopped a slider's run.
inline constexpr std::string_view kSliderAbsoluteTemperature = "SliderAbsoluteTemperature";
inline constexpr std::string_view kSliderFermiLevelElectronPage = "SliderFermiLevelECD";
inline constexpr std::string_view kSliderFermiLevelHolePage = "SliderFermiLevelHCD";
inline constexpr std::string_view kSliderDonorDensity = "SliderDonorDensity";
inline constexpr std::string_view kSliderAcceptorDensity = "SliderAcceptorDensity";
inline constexpr std::string_view kLabelSliderMessage = "LabelSliderMessage";
// Made by the window for comparing runs: keep the curves of the page in
// front, forget them, and the line that says what is kept. The replay
// tool's verbs `keep PAGE` and `forget PAGE` do what the buttons do.
inline constexpr std::string_view kButtonKeepCurves = "ButtonKeepCurves";
inline constexpr std::string_view kButtonForgetCurves = "ButtonForgetCurves";
inline constexpr std::string_view kLabelKeptCurves = "LabelKeptCurves";

// The pages of PageControl1.
inline constexpr std::string_view kTabSheetFermiDiracDistributionFunction = "TabSheetFermiDiracDistributionFunction";
inline constexpr std::string_view kTabSheetElectronConcentrationDistribution =
    "TabSheetElectronConcentratinDistribution";
inline constexpr std::string_view kTabSheetHoleConcentration = "TabSheetHoleConcentration";
inline constexpr std::string_view kTabSheetDoping = "TabSheetDoping";

// Fermi–Dirac page.
inline constexpr std::string_view kLabelAbsoluteTemperatureFermiDiracPage = "LabelAbsoluteTemperatureFD";
inline constexpr std::string_view kLabelTemperatureFermiDiracPage = "LabelTemperatureFD";
inline constexpr std::string_view kButtonFermiDiracDistributionSimulation = "ButtonFermiDiracDistributionSimulation";
inline constexpr std::string_view kChartFermiDiracPage = "ChartFD";

// Electron concentration page.
inline constexpr std::string_view kButtonShowElectronConcentrationInEC = "ButtonShowElectronConcentrationInEC";
inline constexpr std::string_view kLabelSemiconductorElectronPage = "LabelSemiconductorECD";
inline constexpr std::string_view kEditFermiLevelElectronPage = "EditFermiLevelECD";
inline constexpr std::string_view kLabelFermiLevelElectronPage = "LabelFermiLevelECD";
inline constexpr std::string_view kLabelAbsoluteTemperatureElectronPage = "LabelAbsoluteTemperatureECD";
inline constexpr std::string_view kLabelTemperatureElectronPage = "LabelTemperatureECD";
inline constexpr std::string_view kButtonElectronConcentrationDistributionSimulation =
    "ButtonElectronConcentrationDistributionSimulation";
inline constexpr std::string_view kChartDensityOfStatesElectronPage = "ChartDensityOfStatesECD";
inline constexpr std::string_view kChartFermiDiracDistributionFunctionElectronPage =
    "ChartFermiDiracDistributionFunctionECD";
inline constexpr std::string_view kChartElectronConcentrationDistributionElectronPage =
    "ChartElectronConcentrationDistributionECD";
inline constexpr std::string_view kLabelShowElectronConcentrationInEC = "LabelShowElectronConcentrationInEC";

// Hole concentration page: a nested page control whose second page holds the
// page's content, and whose first page is a copy of the Fermi–Dirac page
// that the window never shows.
inline constexpr std::string_view kHolePageControl = "PageControl2";
inline constexpr std::string_view kTabSheetCopyPage = "TabSheet1";
inline constexpr std::string_view kTabSheetHoleConcentrationDistribution = "TabSheetHoleConcentrationDistribution";
inline constexpr std::string_view kLabelAbsoluteTemperatureCopyPage = "Label31";  // the copy page's temperature in K
inline constexpr std::string_view kLabelTemperatureCopyPage = "Label26";          // the copy page's temperature in ℃
inline constexpr std::string_view kChartCopyPage = "Chart1";
inline constexpr std::string_view kButtonCopyPageSimulation = "Button1";
inline constexpr std::string_view kButtonShowHoleConcentrationInEV = "ButtonShowHoleConcentrationInEV";
inline constexpr std::string_view kLabelSemiconductorHolePage = "LabelSemiconductorHCD";
inline constexpr std::string_view kEditFermiLevelHolePage = "EditFermiLevelHCD";
inline constexpr std::string_view kLabelFermiLevelHolePage = "LabelFermiLevelHCD";
inline constexpr std::string_view kLabelAbsoluteTemperatureHolePage = "LabelAbsoluteTemperatureHCD";
inline constexpr std::string_view kLabelTemperatureHolePage = "LabelTemperatureHCD";
inline constexpr std::string_view kButtonHoleConcentrationDistributionSimulation =
    "ButtonHoleConcentrationDistributionSimulation";
inline constexpr std::string_view kChartDensityOfStatesHolePage = "ChartDensityOfStatesHCD";
inline constexpr std::string_view kChartFermiDiracDistributionFunctionHolePage =
    "ChartFermiDiracDistributionFunctionHCD";
inline constexpr std::string_view kChartHoleConcentrationDistributionHolePage = "ChartHoleConcentrationDistributionHCD";
inline constexpr std::string_view kLabelShowHoleConcentrationInEV = "LabelShowHoleConcentrationInEV";

// Impurity page: the impurities typed in, the default dopants' names beside
// their ionisation energies, the readouts of the last run and its two charts.
inline constexpr std::string_view kEditDonorDensity = "EditDonorDensity";
inline constexpr std::string_view kEditAcceptorDensity = "EditAcceptorDensity";
inline constexpr std::string_view kEditDonorIonizationEnergy = "EditDonorIonizationEnergy";
inline constexpr std::string_view kEditAcceptorIonizationEnergy = "EditAcceptorIonizationEnergy";
inline constexpr std::string_view kLabelDonorNameDoping = "LabelDonorNameDoping";
inline constexpr std::string_view kLabelAcceptorNameDoping = "LabelAcceptorNameDoping";
inline constexpr std::string_view kButtonDopingSimulation = "ButtonDopingSimulation";
inline constexpr std::string_view kLabelSemiconductorDoping = "LabelSemiconductorDoping";
inline constexpr std::string_view kLabelAbsoluteTemperatureDoping = "LabelAbsoluteTemperatureDoping";
inline constexpr std::string_view kLabelTemperatureDoping = "LabelTemperatureDoping";
inline constexpr std::string_view kLabelFermiLevelDoping = "LabelFermiLevelDoping";
inline constexpr std::string_view kLabelFermiLevelBelowConductionBandDoping =
    "LabelFermiLevelBelowConductionBandDoping";
inline constexpr std::string_view kLabelElectronDensityDoping = "LabelElectronDensityDoping";
inline constexpr std::string_view kLabelHoleDensityDoping = "LabelHoleDensityDoping";
inline constexpr std::string_view kLabelIntrinsicDensityDoping = "LabelIntrinsicDensityDoping";
inline constexpr std::string_view kLabelIonizedDonorsDoping = "LabelIonizedDonorsDoping";
inline constexpr std::string_view kLabelIonizedAcceptorsDoping = "LabelIonizedAcceptorsDoping";
inline constexpr std::string_view kLabelRegimeDoping = "LabelRegimeDoping";
inline constexpr std::string_view kButtonShowDistributionAtFermiLevel = "ButtonShowDistributionAtFermiLevel";
// Keeps the textbook's family of crystals, n- and p-type from 1E14 to 1E18 cm⁻³.
inline constexpr std::string_view kButtonDopingSeries = "ButtonDopingSeries";
// Whether ΔE_D and ΔE_A fall with the impurities' density (off by default).
inline constexpr std::string_view kCheckBoxIonizationLowering = "CheckBoxIonizationLowering";
// The last run's notes: why the model does not apply, where textbook values are.
inline constexpr std::string_view kLabelNoteDoping = "LabelNoteDoping";
inline constexpr std::string_view kChartFermiLevelVsTemperature = "ChartFermiLevelVsTemperature";
inline constexpr std::string_view kChartCarrierDensityVsTemperature = "ChartCarrierDensityVsTemperature";

// The pictures, which show the formulas and symbols.
inline constexpr std::string_view kImageFermiDiracFormula = "Image1";
inline constexpr std::string_view kImageFermiLevelSymbol = "Image2";
inline constexpr std::string_view kImageDensityOfStatesSymbolElectronPage = "Image3";
inline constexpr std::string_view kImageOccupationSymbolElectronPage = "Image4";
inline constexpr std::string_view kImageElectronConcentrationSymbol = "Image5";
inline constexpr std::string_view kImageFermiLevelBoxPrefixElectronPage = "Image6";
inline constexpr std::string_view kImageFermiLevelLabelPrefixElectronPage = "Image7";
inline constexpr std::string_view kImageConductionBandDensityOfStatesFormulaElectronPage = "Image8";
inline constexpr std::string_view kImageValenceBandDensityOfStatesFormulaElectronPage = "Image9";
inline constexpr std::string_view kImageFermiDiracFormulaSmallElectronPage = "Image10";
inline constexpr std::string_view kImageFermiDiracFormulaCopyPage = "Image11";
inline constexpr std::string_view kImageFermiLevelSymbolCopyPage = "Image12";
inline constexpr std::string_view kImageDensityOfStatesSymbolHolePage = "Image13";
inline constexpr std::string_view kImageOccupationSymbolHolePage = "Image14";
inline constexpr std::string_view kImageHoleConcentrationSymbol = "Image15";
inline constexpr std::string_view kImageFermiLevelBoxPrefixHolePage = "Image16";
inline constexpr std::string_view kImageFermiLevelLabelPrefixHolePage = "Image17";
inline constexpr std::string_view kImageConductionBandDensityOfStatesFormulaHolePage = "Image18";
inline constexpr std::string_view kImageValenceBandDensityOfStatesFormulaHolePage = "Image19";
inline constexpr std::string_view kImageFermiDiracFormulaSmallHolePage = "Image20";

}  // namespace carrierstats
