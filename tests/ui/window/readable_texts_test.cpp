// The texts on and over the charts read whole and apart, in the language that
// CARRIERSTATS_TEST_LANGUAGE names (ja by default; ctest runs both), in the
// window on a laptop's screen of 1366x768 and in the presentation view on it
// and on a projector's of 1920x1080: a chart's heading lies inside its
// chart and grows with the presentation's texts, and a regime boundary's name
// keeps clear of the axis' labels.

#include <optional>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "chart_layout.h"
#include "chart_view.h"
#include "control_names.h"
#include "core_text.h"
#include "main_window.h"
#include "presentation_view.h"
#include "program_language.h"
#include "start_up.h"
#include "window_layout.h"
#include "window_test_support.h"

using namespace carrierstats;

namespace {

// Pixels, at the window's text size, that must lie between the boxes of a
// line's name and of any other text: the 5 that lay between the boxes of a
// boundary's name and the tick label beside it read as one word
// ("1E+18intrinsic").
constexpr double kClearance = 8;

QScreen* screenOfSize(QSize size) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->size() == size) return screen;
  return nullptr;
}

void settle() {
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
}

// The window after the actions, the page in front, on the laptop's screen,
// or presented on the screen of that size.
struct ShownPage {
  MainWindow window;

  ShownPage(std::string_view page, const QStringList& actions, QSize presentationScreen) {
    window.setErrorBoxPresenter([](const QString& text) { QFAIL(qPrintable(text)); });
    window.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.screen()->size(), QSize(1366, 768));
    for (const QString& action : actions) performInWindow(window, action);
    window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(window.control(page));
    settle();
    if (!presentationScreen.isValid()) return;
    QScreen* screen = screenOfSize(presentationScreen);
    QVERIFY(screen != nullptr);
    window.presentation()->present(window.frontPage(), screen);
    QVERIFY(QTest::qWaitForWindowExposed(window.presentation()));
    settle();
  }
  ~ShownPage() { window.presentation()->end(); }
};

void addScreenColumns() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<QStringList>("actions");
  QTest::addColumn<QSize>("presentationScreen");  // none: the window itself
}

void addScreenRows(const char* name, const QString& page, const QStringList& actions) {
  QTest::addRow("%s, window", name) << page << actions << QSize();
  for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)})
    QTest::addRow("%s, presented on %dx%d", name, screen.width(), screen.height()) << page << actions << screen;
}

// The page of the current row, after its actions, on its screen.
void showRowsPage(std::optional<ShownPage>& shown) {
  QFETCH(QString, page);
  QFETCH(QStringList, actions);
  QFETCH(QSize, presentationScreen);
  shown.emplace(page.toStdString(), actions, presentationScreen);
}

// The labels the window lays over a chart (the distribution's heading).
QList<QLabel*> headingsOf(const ChartView* chart) {
  QList<QLabel*> headings;
  for (const ControlLayout& control : mainWindowControls())
    if (control.parent == chart->objectName().toStdString())
      headings << chart->findChild<QLabel*>(nameOf(control.name), Qt::FindDirectChildrenOnly);
  return headings;
}

}  // namespace

class ReadableTextsTest : public QObject {
  Q_OBJECT

 public:
  explicit ReadableTextsTest(Language language) : language_(language) {}

 private slots:
  void initTestCase() { useProgramFontAndTranslations(language_); }
  void chartHeadingsLieWholeInTheirCharts_data();
  void chartHeadingsLieWholeInTheirCharts();
  void lineNamesKeepClearOfOtherTexts_data();
  void lineNamesKeepClearOfOtherTexts();

 private:
  const Language language_;
};

void ReadableTextsTest::chartHeadingsLieWholeInTheirCharts_data() {
  addScreenColumns();
  const QString electrons = nameOf(kTabSheetElectronConcentrationDistribution);
  const QString holes = nameOf(kTabSheetHoleConcentration);
  const QString electronRun = clickAction(kButtonElectronConcentrationDistributionSimulation);
  const QString holeRun = clickAction(kButtonHoleConcentrationDistributionSimulation);
  addScreenRows("electrons, whole", electrons, {electronRun});
  addScreenRows("electrons, close-up", electrons, {electronRun, clickAction(kButtonShowElectronConcentrationInEC)});
  addScreenRows("holes, whole", holes, {holeRun});
  addScreenRows("holes, close-up", holes, {holeRun, clickAction(kButtonShowHoleConcentrationInEV)});
}

// Each heading shows its whole text inside its chart; in the presentation
// it grows as the chart's own texts do, and leaving the view gives it back
// its font and place.
void ReadableTextsTest::chartHeadingsLieWholeInTheirCharts() {
  std::optional<ShownPage> shown;
  showRowsPage(shown);
  if (QTest::currentTestFailed()) return;
  QList<QLabel*> checked;
  for (ChartView* chart : shown->window.findChildren<ChartView*>()) {
    if (!chart->isVisible()) continue;
    for (QLabel* heading : headingsOf(chart)) {
      QVERIFY(heading->isVisible());
      const QString where = chart->objectName() + QStringLiteral(": ") + heading->text();
      QVERIFY2(heading->fontMetrics().horizontalAdvance(heading->text()) <= heading->contentsRect().width(),
               qPrintable(where));
      QVERIFY2(chart->rect().contains(heading->geometry()),
               qPrintable(where + QStringLiteral(" at %1..%2 in a chart %3 wide")
                                      .arg(heading->x())
                                      .arg(heading->geometry().right())
                                      .arg(chart->width())));
      const int designHeight = findControlLayout(heading->objectName().toStdString())->fontHeight;
      QCOMPARE(heading->font().pixelSize(), qRound(designHeight * chart->textScale()));
      checked << heading;
    }
  }
  QCOMPARE(checked.size(), 1);
  shown->window.presentation()->end();
  const ControlLayout& design = *findControlLayout(checked.front()->objectName().toStdString());
  QCOMPARE(checked.front()->font().pixelSize(), design.fontHeight);
  QCOMPARE(checked.front()->pos(), QPoint(design.left, design.top));
}

void ReadableTextsTest::lineNamesKeepClearOfOtherTexts_data() {
  addScreenColumns();
  const QString doping = nameOf(kTabSheetDoping);
  const QString run = clickAction(kButtonDopingSimulation);
  addScreenRows("Si 1E16", doping, {typeAction(kEditDonorDensity, "1E16"), run});
  addScreenRows("Si 1E13", doping, {typeAction(kEditDonorDensity, "1E13"), run});
  addScreenRows("Ge 1E15", doping, {typeAction(kComboBoxName, "Ge"), typeAction(kEditDonorDensity, "1E15"), run});
}

// The names of the regime boundaries stand clear of the tick labels, the
// axis titles and one another.
void ReadableTextsTest::lineNamesKeepClearOfOtherTexts() {
  std::optional<ShownPage> shown;
  showRowsPage(shown);
  if (QTest::currentTestFailed()) return;
  auto* chart = shown->window.control<ChartView>(kChartCarrierDensityVsTemperature);
  QStringList names;
  for (const SeriesLayout& series : layoutOf(ChartId::ChartCarrierDensityVsTemperature).series)
    if (!series.lineLabel.empty()) names << coreText(series.lineLabel);
  const double clearance = kClearance * chart->textScale();
  const QList<QPair<QString, QRectF>> texts = chart->drawnTexts();
  int named = 0;
  for (const auto& [text, area] : texts) {
    if (!names.contains(text)) continue;
    ++named;
    const QRectF kept = area.adjusted(-clearance, -clearance, clearance, clearance);
    for (const auto& [other, otherArea] : texts) {
      if (other == text) continue;
      QVERIFY2(!kept.intersects(otherArea), qPrintable(QStringLiteral("\"%1\" at %2,%3 %4x%5 touches \"%6\" at %7,%8")
                                                           .arg(text)
                                                           .arg(area.x())
                                                           .arg(area.y())
                                                           .arg(area.width())
                                                           .arg(area.height())
                                                           .arg(other)
                                                           .arg(otherArea.x())
                                                           .arg(otherArea.y())));
    }
  }
  QVERIFY(named > 0);
}

int main(int argc, char* argv[]) {
  useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  ReadableTextsTest test(languageUnderTest());
  return QTest::qExec(&test, argc, argv);
}

#include "readable_texts_test.moc"
