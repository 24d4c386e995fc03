#include "chart_annotations.h"

#include <QCoreApplication>

#include "chart_export_names.h"
#include "concentration_page.h"
#include "core_text.h"
#include "material_names.h"
#include "page_table.h"
#include "window_layout.h"

namespace carrierstats {

namespace {

// How the carriers of each band are written on the chart: the density's
// symbol and its η, how far E_F lies inside the band, in kT.
struct CarrierNames {
  QString density, typesetReducedFermiLevel;
};

CarrierNames namesOf(Band band) {
  if (band == Band::Conduction)
    return {QStringLiteral("n"), QStringLiteral("(E<sub>F</sub> − E<sub>C</sub>)/<i>kT</i>")};
  return {QStringLiteral("p"), QStringLiteral("(E<sub>V</sub> − E<sub>F</sub>)/<i>kT</i>")};
}

const QString kTypesetMassActionRatio = QStringLiteral("<i>n</i>·<i>p</i>/<i>n</i><sub>i</sub><sup>2</sup>");

}  // namespace

QString carrierDensityText(const Simulation& simulation, ChartId chart) {
  const ConcentrationPage* page = concentrationPageOfChart(chart);
  if (page == nullptr || chart != page->concentrationChart) return {};
  const ConcentrationRunRecord* run = simulation.completedRun(*page);
  if (run == nullptr) return {};
  const CarrierNames names = namesOf(page->closeUpBand);
  const BandCarriers& carriers = run->statistics.carriersOf(page->closeUpBand);
  // Densities and ratios alike with four significant digits, in one style.
  constexpr int kDigits = 4;
  return QCoreApplication::translate("ChartAnnotations", "<i>%1</i> = %2 cm<sup>−3</sup><br>%3 = %4<br>%5 = %6")
      .arg(names.density, typesetNumber(carriers.density, kDigits), names.typesetReducedFermiLevel,
           typesetNumber(carriers.reducedFermiLevel, kDigits), kTypesetMassActionRatio,
           typesetNumber(run->statistics.massActionRatio, kDigits));
}

QString typesetNumber(double value, int significantDigits) {
  static const QString kMinus = QStringLiteral("−");
  QString text = QString::number(value, 'g', significantDigits);
  const qsizetype exponentStart = text.indexOf(u'e');
  if (exponentStart >= 0) {
    const int exponent = text.mid(exponentStart + 1).toInt();
    QString mantissa = text.left(exponentStart);
    text = (mantissa == u"1" ? QString() : mantissa + QStringLiteral("×")) +
           QStringLiteral("10<sup>%1</sup>").arg(exponent);
  }
  return text.replace(u'-', kMinus);
}

QStringList exportHeader(const Simulation& simulation, ChartId chart) {
  QStringList header{QStringLiteral("carrierstats %1").arg(QStringLiteral(CARRIERSTATS_VERSION))};
  const PageDescription* page = pageOfChart(chart);
  if (page == nullptr) return header;
  header << QStringLiteral("page: %1").arg(coreText(findControlLayout(page->tabSheet)->text));
  // The close-up holds the points of its band alone.
  if (const QString view = viewPictureTitle(simulation, chart); !view.isEmpty())
    header << QStringLiteral("view: %1").arg(view);
  for (const std::string& line : page->behaviour().exportHeader(simulation, chart, shownMaterialNameText))
    header << QString::fromStdString(line);
  return header;
}

}  // namespace carrierstats
