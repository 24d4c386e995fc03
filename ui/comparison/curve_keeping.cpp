#include "curve_keeping.h"

#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>

#include "chart_view.h"
#include "control_lookup.h"
#include "control_names.h"
#include "core_text.h"
#include "kept_colours.h"
#include "material_names.h"
#include "simulation.h"

namespace carrierstats {

namespace {

// In the column left of the pages, between the material parameters button
// and the temperature (pixels).
constexpr QRect kKeepButtonArea(8, 432, 55, 25);
constexpr QRect kForgetButtonArea(66, 432, 55, 25);
constexpr QRect kStatusArea(8, 462, 114, 84);
constexpr int kStatusFontPixels = 11;

// A kept run's parameters as a student reads them: "T = 300 K, E_F = 0.55 eV".
QString descriptionOf(const KeptSet& set) {
  QStringList parts;
  if (!set.material.empty()) parts << shownMaterialName(set.material);
  for (const KeptParameter& parameter : set.parameters)
    parts << QStringLiteral("%1 = %2 %3")
                 .arg(QString::fromUtf8(parameter.symbol),
                      QString::number(parameter.value, 'g', QLocale::FloatingPointShortest),
                      QString::fromUtf8(parameter.unit));
  return parts.join(QStringLiteral(", "));
}

// The sets' curves on one chart of their page.
std::vector<KeptLines> keptLinesOf(const KeptCurves& curves, size_t chart) {
  std::vector<KeptLines> lines;
  for (const KeptSet& set : curves.sets()) {
    const ChartModel& model = set.charts[chart];
    KeptLines kept{shownLabel(set), descriptionOf(set), keptColour(set.colour), set.dashed, set.dashDotted, {}};
    for (int series = 0; series < model.seriesCount(); ++series) kept.series.push_back(model.series(series));
    lines.push_back(std::move(kept));
  }
  return lines;
}

QPushButton* makeButton(QWidget* parent, std::string_view name, const QString& text, const QString& toolTip,
                        const QRect& area) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setToolTip(toolTip);
  button->setGeometry(area);
  button->show();
  return button;
}

}  // namespace

CurveKeeping::CurveKeeping(QWidget* clientArea, Simulation& simulation,
                           std::function<const PageDescription&()> frontPage)
    : QObject(clientArea), clientArea_(clientArea), simulation_(simulation), frontPage_(std::move(frontPage)) {
  keepButton_ =
      makeButton(clientArea, kButtonKeepCurves, tr("残す"),
                 tr("表示しているページの曲線を残し、次の計算と重ねて描きます（Ctrl+K、8 組まで）"), kKeepButtonArea);
  forgetButton_ = makeButton(clientArea, kButtonForgetCurves, tr("消去"),
                             tr("表示しているページに残した曲線をすべて消します（Ctrl+Shift+K）"), kForgetButtonArea);
  findControl<QWidget>(clientArea, kButtonDopingSeries)
      ->setToolTip(tr("この材料と準位で N_D、N_A = 1E14 … 1E18 cm-3 の 10 組を計算して残します（教科書の図）"));
  status_ = new QLabel(clientArea);
  status_->setObjectName(QString::fromUtf8(kLabelKeptCurves));
  status_->setTextFormat(Qt::PlainText);
  status_->setWordWrap(true);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  status_->setGeometry(kStatusArea);
  QFont font = status_->font();
  font.setPixelSize(kStatusFontPixels);
  status_->setFont(font);
  status_->show();
  // In the focus chain right after the material parameters button, above which they sit.
  QWidget::setTabOrder(findControl<QWidget>(clientArea, kButtonMaterialParameters), keepButton_);
  QWidget::setTabOrder(keepButton_, forgetButton_);
  connect(keepButton_, &QPushButton::clicked, this, &CurveKeeping::keep);
  connect(forgetButton_, &QPushButton::clicked, this, &CurveKeeping::forget);
  QWidget* window = clientArea->window();
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), window), &QShortcut::activated, this, &CurveKeeping::keep);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), window), &QShortcut::activated, this,
          &CurveKeeping::forget);
  for (const PageDescription& page : mainWindowPages())
    for (ChartId chart : page.charts)
      findControl<ChartView>(clientArea, layoutOf(chart).name)->setKeeping([this] { keep(); }, [this] { forget(); });
  showFrontPage();  // nothing kept yet: 消去 starts disabled
}

void CurveKeeping::keep() {
  const PageDescription& page = frontPage_();
  const Simulation::Keeping keeping = simulation_.keepCurves(page);
  keeping_ = true;
  showKeptCurves();
  keeping_ = false;
  if (!keeping.kept) {
    showStatus(tr("このページはまだ計算していないので、残す曲線がありません。"));
    return;
  }
  QString action = tr("残しました: %1").arg(shownLabel(simulation_.keptCurves(page).sets().back()));
  if (!keeping.pushedOut.empty()) {
    QStringList names;
    for (const std::string& name : keeping.pushedOut) names << coreText(name);
    action += u'\n' +
              tr("%1 組までなので、最も古いものを消しました: %2").arg(KeptCurves::kMostSets).arg(names.join(tr("、")));
  }
  showStatus(action);
}

void CurveKeeping::forget() {
  const bool hadSets = !simulation_.keptCurves(frontPage_()).empty();
  simulation_.forgetCurves(frontPage_());
  keeping_ = true;
  showKeptCurves();
  keeping_ = false;
  showStatus(hadSets ? tr("残した曲線を消しました。") : QString());
}

void CurveKeeping::showKeptCurves() {
  for (const PageDescription& page : mainWindowPages()) {
    const KeptCurves& curves = simulation_.keptCurves(page);
    std::uint64_t& shown = shownRevisions_[pageIndex(page)];
    if (shown == curves.revision()) continue;
    shown = curves.revision();
    for (size_t chart = 0; chart < page.charts.size(); ++chart)
      findControl<ChartView>(clientArea_, layoutOf(page.charts[chart]).name)->setKeptLines(keptLinesOf(curves, chart));
    if (!keeping_ && &page == &frontPage_())
      showStatus(tr("%1 組を残しました（前に残した曲線と入れ替え）。").arg(curves.sets().size()));
  }
  forgetButton_->setEnabled(!simulation_.keptCurves(frontPage_()).empty());
}

void CurveKeeping::showFrontPage() {
  forgetButton_->setEnabled(!simulation_.keptCurves(frontPage_()).empty());
  showStatus({});
}

// The last action, then how many sets the page in front keeps.
void CurveKeeping::showStatus(const QString& action) {
  const size_t count = simulation_.keptCurves(frontPage_()).sets().size();
  const QString kept = count == 0 ? QString() : tr("残した曲線: %1 組").arg(count);
  status_->setText(action.isEmpty() ? kept : kept.isEmpty() ? action : action + u'\n' + kept);
}

}  // namespace carrierstats
