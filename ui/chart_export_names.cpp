#include "chart_export_names.h"

#include <QCoreApplication>

#include "real_text.h"

namespace carrierstats {

namespace {

QString decimal(double value) { return QString::fromStdString(defaultDecimalText(value)); }

// "n(E)  [cm-3・eV-1]" names the quantity "n(E)".
QString quantityOf(ChartId chart) {
  const std::string_view title = layoutOf(chart).bottomAxis.title;
  return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())).section(u'[', 0, 0).trimmed();
}

bool isDopingChart(ChartId chart) {
  return chart == ChartId::ChartFermiLevelVsTemperature || chart == ChartId::ChartCarrierDensityVsTemperature;
}

// The impurity page's crystal in a few words: "Si, N_D = 1E16 cm-3, N_A = 0 cm-3".
QString crystalText(const DopingRunRecord& run) {
  return QCoreApplication::translate("PictureCaption", "%1, N_D = %2 cm-3, N_A = %3 cm-3")
      .arg(QString::fromStdString(run.materialName), decimal(run.crystal.doping.donorDensity),
           decimal(run.crystal.doping.acceptorDensity));
}

}  // namespace

QString exportFileStem(const Simulation& simulation, ChartId chart) {
  if (isDopingChart(chart)) {
    // The level chart plots E_F against T, the Arrhenius chart n against 1000/T.
    const QString quantity =
        chart == ChartId::ChartFermiLevelVsTemperature ? QStringLiteral("E_F(T)") : QStringLiteral("n(1000/T)");
    const DopingRunRecord* run = simulation.completedDopingRun();
    if (run == nullptr) return fileNameSafe(quantity);
    return fileNameSafe(QStringLiteral("%1_ND%2_NA%3_%4")
                            .arg(QString::fromStdString(run->materialName), decimal(run->crystal.doping.donorDensity),
                                 decimal(run->crystal.doping.acceptorDensity), quantity));
  }
  QString stem;
  if (const ConcentrationPage* page = concentrationPageOfChart(chart)) {
    if (const ConcentrationRunRecord* run = simulation.completedRun(*page))
      stem = QStringLiteral("%1_%2K_").arg(QString::fromStdString(run->materialName),
                                           decimal(run->statistics.temperature));
  } else if (chart == ChartId::ChartFD) {
    if (const FermiDiracRunRecord* run = simulation.completedFermiDiracRun())
      stem = QStringLiteral("%1K_").arg(decimal(run->absoluteTemperature));
  }
  return fileNameSafe(stem + quantityOf(chart));
}

QString pictureCaption(const Simulation& simulation, ChartId chart) {
  if (isDopingChart(chart)) {
    // Only the level chart marks the run's temperature.
    const DopingRunRecord* run = simulation.completedDopingRun();
    if (run == nullptr) return {};
    if (chart == ChartId::ChartCarrierDensityVsTemperature) return crystalText(*run);
    return QCoreApplication::translate("PictureCaption", "%1、縦線は T = %2 K")
        .arg(crystalText(*run), decimal(run->crystal.statistics.temperature));
  }
  if (const ConcentrationPage* page = concentrationPageOfChart(chart)) {
    const ConcentrationRunRecord* run = simulation.completedRun(*page);
    if (run == nullptr) return {};
    // E_F is measured from the top of the valence band, as the page writes it.
    const QString fermiLevel = run->statistics.fermiLevel < 0
                                   ? QStringLiteral("E_V - %1").arg(decimal(-run->statistics.fermiLevel))
                                   : QStringLiteral("E_V + %1").arg(decimal(run->statistics.fermiLevel));
    return QCoreApplication::translate("PictureCaption", "%1, T = %2 K, E_F = %3 eV")
        .arg(QString::fromStdString(run->materialName), decimal(run->statistics.temperature), fermiLevel);
  }
  if (chart != ChartId::ChartFD) return {};
  const FermiDiracRunRecord* run = simulation.completedFermiDiracRun();
  if (run == nullptr) return {};
  return QCoreApplication::translate("PictureCaption", "T = %1 K").arg(decimal(run->absoluteTemperature));
}

QString fileNameSafe(const QString& text) {
  static const QString kRefused = QStringLiteral("/\\:*?\"<>|");
  QString safe = text;
  for (QChar& character : safe)
    if (kRefused.contains(character) || character.category() == QChar::Other_Control) character = u'_';
  return safe;
}

}  // namespace carrierstats
