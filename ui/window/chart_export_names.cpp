#include "chart_export_names.h"

#include "close_up_range.h"
#include "core_text.h"
#include "material_names.h"
#include "page_table.h"

namespace carrierstats {

namespace {

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString exportFileStem(const Simulation& simulation, ChartId chart) {
  const PageDescription* page = pageOfChart(chart);
  const std::string prefix =
      page != nullptr ? page->behaviour().exportFilePrefix(simulation, chart, shownMaterialNameText) : std::string();
  // A close-up saved beside the whole view must not take its file's name.
  const QString view = pageShowingCloseUp(simulation, chart) != nullptr ? QStringLiteral("_close-up") : QString();
  return fileNameSafe(QString::fromStdString(prefix) + utf8(layoutOf(chart).quantity) + view);
}

QString pictureCaption(const Simulation& simulation, ChartId chart) {
  const PageDescription* page = pageOfChart(chart);
  if (page == nullptr) return {};
  return coreText(page->behaviour().pictureCaption(simulation, chart));
}

QString viewPictureTitle(const Simulation& simulation, ChartId chart) {
  const ConcentrationPage* page = pageShowingCloseUp(simulation, chart);
  return page != nullptr ? coreText(page->closeUpLabelText) : QString();
}

QString fileNameSafe(const QString& text) {
  // What file systems refuse, and what a shell or LaTeX reads as more than a
  // name: spaces, brackets, separators and quotes.
  static const QString kAwkward = QStringLiteral("/\\:*?\"<>|()[]{},;&$#%~'`! ");
  QString safe;
  for (const QChar character : text) {
    const bool awkward = kAwkward.contains(character) || character.category() == QChar::Other_Control ||
                         character.category() == QChar::Separator_Space;
    const QChar kept = awkward ? QChar(u'_') : character;
    // One "_" where several awkward characters stood together; none at the ends.
    if (kept == u'_' && (safe.isEmpty() || safe.endsWith(u'_'))) continue;
    safe += kept;
  }
  while (safe.endsWith(u'_')) safe.chop(1);
  return safe;
}

}  // namespace carrierstats
