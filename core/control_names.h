#pragma once

#include <string_view>

namespace carrierstats {

// The design name (the widget's objectName, and the replay tool's name) of
// every control of the main window that some code names. Code names a
// control through these constants only, so that a misspelt name does not
// compile; the layout in window_layout.cpp gives each its place and text.

// Outside the pages: the material and the temperature that all pages share.
inline constexpr std::string_view kLabel6 = "Label6";  // 半導体の種類
inline constexpr std::string_view kComboBoxName = "ComboBoxName";
inline constexpr std::string_view kLabel7 = "Label7";  // 温度
inline constexpr std::string_view kEditAbsoluteTemperature = "EditAbsoluteTemperature";
inline constexpr std::string_view kPageControl1 = "PageControl1";
inline constexpr std::string_view kButtonHTML = "ButtonHTML";
inline constexpr std::string_view kLabel20 = "Label20";  // the version, in the bottom right corner
// Opens the window of every material's parameters and the user's own materials.
inline constexpr std::string_view kButtonMaterialParameters = "ButtonMaterialParameters";
// Made by the window beside the layout's controls: says which material a run
// uses while the box's text names none.
inline constexpr std::string_view kLabelMaterialHint = "LabelMaterialHint";
// Made by the window for exploring by hand, and no part of a replay: the
// sliders beside the temperature box and the Fermi-level boxes, and the
// line that shows what stopped a slider's run.
inline constexpr std::string_view kSliderAbsoluteTemperature = "SliderAbsoluteTemperature";
inline constexpr std::string_view kSliderFermiLevelECD = "SliderFermiLevelECD";
inline constexpr std::string_view kSliderFermiLevelHCD = "SliderFermiLevelHCD";
inline constexpr std::string_view kSliderDonorDensity = "SliderDonorDensity";
inline constexpr std::string_view kSliderAcceptorDensity = "SliderAcceptorDensity";
inline constexpr std::string_view kLabelSliderMessage = "LabelSliderMessage";

// The pages of PageControl1.
inline constexpr std::string_view kTabSheetFermiDiracDistributionFunction = "TabSheetFermiDiracDistributionFunction";
inline constexpr std::string_view kTabSheetElectronConcentratinDistribution =
    "TabSheetElectronConcentratinDistribution";
inline constexpr std::string_view kTabSheetHoleConcentration = "TabSheetHoleConcentration";
inline constexpr std::string_view kTabSheetDoping = "TabSheetDoping";

// Fermi–Dirac page.
inline constexpr std::string_view kLabelAbsoluteTemperatureFD = "LabelAbsoluteTemperatureFD";
inline constexpr std::string_view kLabelTemperatureFD = "LabelTemperatureFD";
inline constexpr std::string_view kButtonFermiDiracDistributionSimulation = "ButtonFermiDiracDistributionSimulation";
inline constexpr std::string_view kChartFD = "ChartFD";

// Electron concentration page.
inline constexpr std::string_view kButtonShowElectronConcentrationInEC = "ButtonShowElectronConcentrationInEC";
inline constexpr std::string_view kLabelSemiconductorECD = "LabelSemiconductorECD";
inline constexpr std::string_view kEditFermiLevelECD = "EditFermiLevelECD";
inline constexpr std::string_view kLabelFermiLevelECD = "LabelFermiLevelECD";
inline constexpr std::string_view kLabelAbsoluteTemperatureECD = "LabelAbsoluteTemperatureECD";
inline constexpr std::string_view kLabelTemperatureECD = "LabelTemperatureECD";
inline constexpr std::string_view kButtonElectronConcentrationDistributionSimulation =
    "ButtonElectronConcentrationDistributionSimulation";
inline constexpr std::string_view kChartDensityOfStatesECD = "ChartDensityOfStatesECD";
inline constexpr std::string_view kChartFermiDiracDistributionFunctionECD = "ChartFermiDiracDistributionFunctionECD";
inline constexpr std::string_view kChartElectronConcentrationDistributionECD =
    "ChartElectronConcentrationDistributionECD";
inline constexpr std::string_view kLabelShowElectronConcentrationInEC = "LabelShowElectronConcentrationInEC";

// Hole concentration page: a nested page control whose second page holds the
// page's content, and whose first page is a copy of the Fermi–Dirac page
// that the window never shows.
inline constexpr std::string_view kPageControl2 = "PageControl2";
inline constexpr std::string_view kTabSheet1 = "TabSheet1";
inline constexpr std::string_view kTabSheetHoleConcentrationDistribution = "TabSheetHoleConcentrationDistribution";
inline constexpr std::string_view kLabel31 = "Label31";  // the copy page's temperature in K
inline constexpr std::string_view kLabel26 = "Label26";  // the copy page's temperature in ℃
inline constexpr std::string_view kChart1 = "Chart1";
inline constexpr std::string_view kButton1 = "Button1";
inline constexpr std::string_view kButtonShowHoleConcentrationInEV = "ButtonShowHoleConcentrationInEV";
inline constexpr std::string_view kLabelSemiconductorHCD = "LabelSemiconductorHCD";
inline constexpr std::string_view kEditFermiLevelHCD = "EditFermiLevelHCD";
inline constexpr std::string_view kLabelFermiLevelHCD = "LabelFermiLevelHCD";
inline constexpr std::string_view kLabelAbsoluteTemperatureHCD = "LabelAbsoluteTemperatureHCD";
inline constexpr std::string_view kLabelTemperatureHCD = "LabelTemperatureHCD";
inline constexpr std::string_view kButtonHoleConcentrationDistributionSimulation =
    "ButtonHoleConcentrationDistributionSimulation";
inline constexpr std::string_view kChartDensityOfStatesHCD = "ChartDensityOfStatesHCD";
inline constexpr std::string_view kChartFermiDiracDistributionFunctionHCD = "ChartFermiDiracDistributionFunctionHCD";
inline constexpr std::string_view kChartHoleConcentrationDistributionHCD = "ChartHoleConcentrationDistributionHCD";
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
// Whether ΔE_D and ΔE_A fall with the impurities' density (off by default).
inline constexpr std::string_view kCheckBoxIonizationLowering = "CheckBoxIonizationLowering";
// The last run's notes: why the model does not apply, where textbook values are.
inline constexpr std::string_view kLabelNoteDoping = "LabelNoteDoping";
inline constexpr std::string_view kChartFermiLevelVsTemperature = "ChartFermiLevelVsTemperature";
inline constexpr std::string_view kChartCarrierDensityVsTemperature = "ChartCarrierDensityVsTemperature";

// The pictures, which show the formulas and symbols.
inline constexpr std::string_view kImage1 = "Image1";
inline constexpr std::string_view kImage2 = "Image2";
inline constexpr std::string_view kImage3 = "Image3";
inline constexpr std::string_view kImage4 = "Image4";
inline constexpr std::string_view kImage5 = "Image5";
inline constexpr std::string_view kImage6 = "Image6";
inline constexpr std::string_view kImage7 = "Image7";
inline constexpr std::string_view kImage8 = "Image8";
inline constexpr std::string_view kImage9 = "Image9";
inline constexpr std::string_view kImage10 = "Image10";
inline constexpr std::string_view kImage11 = "Image11";
inline constexpr std::string_view kImage12 = "Image12";
inline constexpr std::string_view kImage13 = "Image13";
inline constexpr std::string_view kImage14 = "Image14";
inline constexpr std::string_view kImage15 = "Image15";
inline constexpr std::string_view kImage16 = "Image16";
inline constexpr std::string_view kImage17 = "Image17";
inline constexpr std::string_view kImage18 = "Image18";
inline constexpr std::string_view kImage19 = "Image19";
inline constexpr std::string_view kImage20 = "Image20";

}  // namespace carrierstats
