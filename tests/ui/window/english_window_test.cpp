// The window in English: its controls' texts, the same state and numbers as
// the replay tool's Japanese dump with each text translated, no Japanese
// character left on any page, dialog or help page, and no English text cut
// off by the fixed layout.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "chart_layout.h"
#include "chart_view.h"
#include "control_names.h"
#include "core_text.h"
#include "laboratory_viewer.h"
#include "main_window.h"
#include "material_parameters_window.h"
#include "presentation_view.h"
#include "program_language.h"
#include "run_caption.h"
#include "start_up.h"
#include "text_patterns.h"
#include "window_layout.h"
#include "window_test_support.h"

using namespace carrierstats;

namespace {

// What a widget shows as text: its own, its tooltip and accessible name, a
// combo box's items, a tab bar's tabs, a table's cells and a browser's page.
QStringList textsOf(const QWidget* widget) {
  QStringList texts{widget->toolTip(), widget->accessibleName()};
  if (widget->isWindow()) texts << widget->windowTitle();
  if (auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
  if (auto* tabs = qobject_cast<const QTabBar*>(widget))
    for (int tab = 0; tab < tabs->count(); ++tab) texts << tabs->tabText(tab);
  if (auto* browser = qobject_cast<const QTextBrowser*>(widget)) texts << browser->document()->toPlainText();
  if (auto* table = qobject_cast<const QTableWidget*>(widget)) {
    for (int column = 0; column < table->columnCount(); ++column) {
      if (const QTableWidgetItem* header = table->horizontalHeaderItem(column)) texts << header->text();
      for (int row = 0; row < table->rowCount(); ++row)
        if (const QTableWidgetItem* item = table->item(row, column)) texts << item->text() << item->toolTip();
    }
  }
  if (auto* box = qobject_cast<const QComboBox*>(widget)) {
    // The language switch names each language in its own words ("日本語"),
    // and a material's name is the user's data: neither is translated.
    if (box->objectName() != QLatin1String(kLanguageSwitch) && box->objectName() != nameOf(kComboBoxName))
      for (int item = 0; item < box->count(); ++item) texts << box->itemText(item);
  }
  return texts;
}

// Fails where a visible widget under `top` shows Japanese.
void verifyNoJapanese(const QWidget* top) {
  QList<const QWidget*> widgets{top};
  for (const QWidget* child : top->findChildren<const QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    if (!widget->isVisible()) continue;
    for (const QString& text : textsOf(widget))
      QVERIFY2(!holdsJapanese(text), qPrintable(widget->objectName() + QStringLiteral(": ") + text));
  }
}

// The width a single-line text needs in a widget's font; a rich text is
// measured as the widget lays it out.
int neededWidth(const QWidget* widget, const QString& text) {
  if (Qt::mightBeRichText(text)) {
    QTextDocument document;
    document.setDefaultFont(widget->font());
    document.setHtml(text);
    document.setDocumentMargin(0);
    return qCeil(document.idealWidth());
  }
  int widest = 0;
  for (const QString& line : text.split(u'\n'))
    widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
  return widest;
}

// Fails where a visible label, push button, check box or tab under `top` is
// too narrow for its text: the fixed layout would cut it off.
void verifyNothingClipped(const QWidget* top) {
  for (const QWidget* widget : top->findChildren<const QWidget*>()) {
    if (!widget->isVisible()) continue;
    if (auto* label = qobject_cast<const QLabel*>(widget); label != nullptr && !label->wordWrap()) {
      QVERIFY2(neededWidth(label, label->text()) <= label->contentsRect().width(),
               qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
    } else if (label != nullptr) {
      // A label that wraps needs the height of its lines, and room for its longest word.
      QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
               qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
      if (!Qt::mightBeRichText(label->text()))
        for (const QString& word : label->text().split(u' ', Qt::SkipEmptyParts))
          QVERIFY2(neededWidth(label, word) <= label->contentsRect().width(), qPrintable(word));
    } else if (auto* button = qobject_cast<const QPushButton*>(widget); button != nullptr) {
      // The style keeps its button margin free around the text.
      const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      QVERIFY2(button->text().isEmpty() || neededWidth(button, button->text()) + margin <= button->width(),
               qPrintable(button->objectName() + QStringLiteral(": ") + button->text()));
    } else if (auto* box = qobject_cast<const QCheckBox*>(widget); box != nullptr) {
      QVERIFY2(box->sizeHint().width() <= box->width(),
               qPrintable(box->objectName() + QStringLiteral(": ") + box->text()));
    } else if (auto* tabs = qobject_cast<const QTabBar*>(widget); tabs != nullptr) {
      for (int tab = 0; tab < tabs->count(); ++tab)
        QVERIFY2(neededWidth(tabs, tabs->tabText(tab)) < tabs->tabRect(tab).width(), qPrintable(tabs->tabText(tab)));
    }
  }
}

// Fails where a chart under `top` shows a text shortened for want of room
// (Qt Charts ends it with "...") or drawn past the chart's edges: tick
// labels, legend entries, titles, line labels, the corner text.
void verifyNoChartTextCut(const QWidget* top) {
  for (ChartView* chart : top->findChildren<ChartView*>()) {
    if (!chart->isVisible()) continue;
    const QRectF bounds = QRectF(chart->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const auto& [text, area] : chart->drawnTexts()) {
      const QString where = chart->objectName() + QStringLiteral(": ") + text;
      QVERIFY2(!text.contains(QStringLiteral("...")) && !text.contains(u'…'), qPrintable(where));
      QVERIFY2(bounds.contains(area), qPrintable(where));
    }
  }
}

// Every page after a run of its own, so that every readout and note is written.
const QStringList kEveryPageRun{
    clickAction(kButtonFermiDiracDistributionSimulation),
    clickAction(kButtonElectronConcentrationDistributionSimulation),
    clickAction(kButtonShowElectronConcentrationInEC),
    clickAction(kButtonHoleConcentrationDistributionSimulation),
    typeAction(kEditDonorDensity, "1E19"),
    clickAction(kButtonDopingSimulation),
};

// The pairs of controls that meet on each page after every page's run.
QList<QSet<QString>> overlapsOnEveryPage() {
  QList<QSet<QString>> overlaps;
  MainWindow window;
  window.setErrorBoxPresenter([](const QString&) {});
  window.resize(1280, 720);
  window.show();
  for (const QString& action : kEveryPageRun) performInWindow(window, action);
  auto* tabs = window.control<QTabWidget>(kMainPageControl);
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    QApplication::processEvents();
    overlaps << overlappingControls(window);
  }
  return overlaps;
}

// The same window in Japanese, measured before the translation is installed.
QList<QSet<QString>> japaneseOverlaps;

struct EnglishWindow {
  MainWindow window;
  QStringList errorBoxes;

  EnglishWindow() {
    window.setErrorBoxPresenter([this](const QString& text) { errorBoxes << text; });
    window.resize(1280, 720);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
  }
};

}  // namespace

class EnglishWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void controlsSpeakEnglish_data();
  void controlsSpeakEnglish();
  void numbersAndTextsMatchTheJapaneseReplay_data();
  void numbersAndTextsMatchTheJapaneseReplay();
  void noJapaneseAndNothingClippedOnAnyPage();
  void englishTextsOverlapNothingNew();
  void dialogsAndHelpPagesSpeakEnglish();
  void everyChartTextSpeaksEnglish();
  void everyTextWholeOnEveryScreen_data();
  void everyTextWholeOnEveryScreen();
  void filledTextsAreTranslatedThroughTheirPatterns_data();
  void filledTextsAreTranslatedThroughTheirPatterns();
};

void EnglishWindowTest::initTestCase() {
  useProgramFontAndTranslations(Language::Japanese);
  japaneseOverlaps = overlapsOnEveryPage();
  useProgramFontAndTranslations(Language::English);
}

void EnglishWindowTest::controlsSpeakEnglish_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("english");
  const auto row = [](std::string_view control, const char* english) {
    QTest::newRow(control.data()) << nameOf(control) << QString::fromUtf8(english);
  };
  row(kLabelMaterialCaption, "Material");
  row(kLabelTemperatureCaption, "Temp.");
  row(kButtonMaterialParameters, "Materials");
  row(kButtonFermiDiracDistributionSimulation, "Compute");
  row(kButtonShowElectronConcentrationInEC, "Zoom into the conduction band");
  row(kLabelShowElectronConcentrationInEC, "Electrons, whole view");
  row(kButtonShowHoleConcentrationInEV, "Zoom into the valence band");
  row(kButtonShowDistributionAtFermiLevel, "Distributions at this E_F");
  row(kCheckBoxIonizationLowering, "Concentration-dependent ΔE");
}

void EnglishWindowTest::controlsSpeakEnglish() {
  QFETCH(QString, control);
  QFETCH(QString, english);
  EnglishWindow shown;
  QCOMPARE(shownText(shown.window.control(control.toStdString())), english);
  auto* tabs = shown.window.control<QTabWidget>(kMainPageControl);
  QCOMPARE(tabs->tabText(0), QStringLiteral("Fermi–Dirac distribution"));
  QCOMPARE(shown.window.windowTitle(), QStringLiteral("Electron and Hole Distributions"));
}

void EnglishWindowTest::numbersAndTextsMatchTheJapaneseReplay_data() {
  QTest::addColumn<QStringList>("actions");
  QTest::newRow("every page") << kEveryPageRun;
  QTest::newRow("close-up and back") << QStringList{clickAction(kButtonElectronConcentrationDistributionSimulation),
                                                    clickAction(kButtonShowElectronConcentrationInEC),
                                                    clickAction(kButtonShowElectronConcentrationInEC)};
  QTest::newRow("not a number") << QStringList{typeAction(kEditAbsoluteTemperature, "3OO"),
                                               clickAction(kButtonElectronConcentrationDistributionSimulation)};
  QTest::newRow("unknown material") << QStringList{typeAction(kComboBoxName, "Xx"),
                                                   clickAction(kButtonHoleConcentrationDistributionSimulation)};
  QTest::newRow("donors out of range") << QStringList{typeAction(kEditDonorDensity, "1E23"),
                                                      clickAction(kButtonDopingSimulation)};
  QTest::newRow("freeze-out") << QStringList{typeAction(kEditAbsoluteTemperature, "20"),
                                             typeAction(kEditDonorDensity, "1E16"),
                                             clickAction(kButtonDopingSimulation)};
}

// The replay tool keeps its Japanese texts; the window shows each one's
// translation, and the same numbers.
void EnglishWindowTest::numbersAndTextsMatchTheJapaneseReplay() {
  QFETCH(QStringList, actions);
  EnglishWindow shown;
  ReplaySession session;
  performInBoth(shown.window, session, actions);
  compareWithReplay(shown.window, session);
  if (QTest::currentTestFailed()) return;
  QStringList expectedBoxes;
  for (const std::string& error : session.errors()) {
    QVERIFY2(!holdsJapanese(shown.errorBoxes.value(static_cast<qsizetype>(expectedBoxes.size()))),
             qPrintable(shown.errorBoxes.join(u'|')));
    expectedBoxes << errorBoxTextOf(error.substr(0, error.size() - (error.ends_with('.') ? 1 : 0)));
  }
  QCOMPARE(shown.errorBoxes, expectedBoxes);
}

void EnglishWindowTest::noJapaneseAndNothingClippedOnAnyPage() {
  EnglishWindow shown;
  for (const QString& action : kEveryPageRun) performInWindow(shown.window, action);
  auto* tabs = shown.window.control<QTabWidget>(kMainPageControl);
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    QApplication::processEvents();
    verifyNoJapanese(&shown.window);
    verifyNothingClipped(&shown.window);
    if (QTest::currentTestFailed()) return;
  }
}

void EnglishWindowTest::dialogsAndHelpPagesSpeakEnglish() {
  EnglishWindow shown;
  performInWindow(shown.window, clickAction(kButtonElectronConcentrationDistributionSimulation));
  performInWindow(shown.window, clickAction(kButtonMaterialParameters));
  const QList<MaterialParametersWindow*> parameters = shown.window.findChildren<MaterialParametersWindow*>();
  QVERIFY(!parameters.isEmpty());
  QVERIFY(QTest::qWaitForWindowExposed(parameters.first()));
  verifyNoJapanese(parameters.first());
  LaboratoryViewer viewer;
  viewer.showLaboratoryPage();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  for (const char* page : {"index.html", "program.html", "physics.html"}) {
    auto* browser = viewer.findChild<QTextBrowser*>(QLatin1String(kViewerBrowser));
    browser->setSource(QUrl(QStringLiteral("qrc:/laboratory/") + QLatin1String(page)));
    QVERIFY2(browser->document()->toPlainText().size() > 500, page);
    verifyNoJapanese(&viewer);
  }
  verifyNothingClipped(&viewer);
}

// A label sizes itself to its text: a longer English one must not run into
// a control that the Japanese one keeps clear of.
void EnglishWindowTest::englishTextsOverlapNothingNew() {
  const QList<QSet<QString>> english = overlapsOnEveryPage();
  QCOMPARE(english.size(), japaneseOverlaps.size());
  for (qsizetype page = 0; page < english.size(); ++page) {
    const QSet<QString> added = english[page] - japaneseOverlaps[page];
    QVERIFY2(added.isEmpty(),
             qPrintable(QStringLiteral("page %1: ").arg(page) + QStringList(added.values()).join(", ")));
  }
}

// The charts draw their titles, axis titles, legends and line labels inside
// the plot, out of reach of a widget scan: each text of every chart's layout,
// as the chart shows it, holds no Japanese.
void EnglishWindowTest::everyChartTextSpeaksEnglish() {
  for (const ChartLayout& chart : mainWindowCharts()) {
    QStringList texts{coreText(chart.title), coreText(chart.bottomAxis.title), coreText(chart.leftAxis.title)};
    for (const SeriesLayout& series : chart.series)
      texts << coreText(series.name) << coreText(series.exportName) << coreText(series.lineLabel);
    for (const QString& text : texts)
      QVERIFY2(!holdsJapanese(text), qPrintable(QString::fromUtf8(chart.name) + QStringLiteral(": ") + text));
  }
}

// Each page after every page's run, the hole page's densities on their
// logarithmic axes, in the window on a laptop's screen and in the
// presentation view on the laptop and on a projector: no text cut off,
// in the widgets, the presentation's strip or the charts.
void EnglishWindowTest::everyTextWholeOnEveryScreen_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<QSize>("presentationScreen");  // none: the window itself
  for (std::string_view page : {kTabSheetFermiDiracDistributionFunction, kTabSheetElectronConcentrationDistribution,
                                kTabSheetHoleConcentration, kTabSheetDoping}) {
    QTest::addRow("%s, window on 1366x768", page.data()) << nameOf(page) << QSize();
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)})
      QTest::addRow("%s, presented on %dx%d", page.data(), screen.width(), screen.height()) << nameOf(page) << screen;
  }
}

void EnglishWindowTest::everyTextWholeOnEveryScreen() {
  QFETCH(QString, page);
  QFETCH(QSize, presentationScreen);
  MainWindow window;
  window.setErrorBoxPresenter([](const QString&) {});
  window.showCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(window.screen()->size(), QSize(1366, 768));
  for (const QString& action : kEveryPageRun) performInWindow(window, action);
  for (ChartView* chart : window.findChildren<ChartView*>())
    if (chart->objectName().endsWith(QStringLiteral("HCD"))) chart->setLogarithmicBottomAxis(true);
  window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(window.control(page.toStdString()));
  QApplication::processEvents();
  const QWidget* shown = &window;
  if (presentationScreen.isValid()) {
    QScreen* screen = nullptr;
    for (QScreen* candidate : QGuiApplication::screens())
      if (candidate->size() == presentationScreen) screen = candidate;
    QVERIFY(screen != nullptr);
    window.presentation()->present(window.frontPage(), screen);
    window.presentation()->showRun(runCaptionText(window.model(), window.frontPage()));
    QVERIFY(QTest::qWaitForWindowExposed(window.presentation()));
    shown = window.presentation();
  }
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
  verifyNothingClipped(shown);
  verifyNoChartTextCut(shown);
  window.presentation()->end();
}

void EnglishWindowTest::filledTextsAreTranslatedThroughTheirPatterns_data() {
  QTest::addColumn<QString>("japanese");
  QTest::addColumn<QString>("english");
  const auto row = [](const char* name, const std::string& japanese, const char* english) {
    QTest::newRow(name) << QString::fromStdString(japanese) << QString::fromUtf8(english);
  };
  row("typed text", fillIn(kNotANumberPattern, {"3OO"}), "'3OO' is not a floating-point number");
  row("typed place", fillIn(kNotANumberPattern, {"%2"}), "'%2' is not a floating-point number");
  row("two numbers", fillIn(kArrayIndexPattern, {"-1", "1401"}), "Array element out of range (index -1, length 1401)");
  row("name", fillIn(kNoSuchMaterialPattern, {"計算"}), "There is no material “計算”");
  row("piece translated", fillIn(kQuantityProblemPattern, {"α [eV/K]", fillIn(kNotANumberPattern, {"x"})}),
      "α [eV/K]: 'x' is not a floating-point number");
  row("lines", fillIn(kDonorsAboveMottPattern, {"3.7E+18"}) + "\n準位は帯と重なる: ΔE が一定のこのモデルの範囲外",
      "N_D ≥ Mott density 3.7E+18 cm⁻³:\nThe levels merge with the band: beyond this constant-ΔE model");
  // Pieces holding the pattern's own texts: a place takes the shortest text
  // that lets the rest match, trying longer ones until the rest does.
  row("name holding the next text", fillIn(kCrystalCaptionPattern, {"Si, N_D = 1 cm-3", "1E+16", "0"}),
      "Si, N_D = 1 cm-3, N_D = 1E+16 cm⁻³, N_A = 0 cm⁻³");
  row("piece holding the separator", fillIn(kQuantityProblemPattern, {"N_D", fillIn(kNoSuchMaterialPattern, {"a: b"})}),
      "N_D: There is no material “a: b”");
  row("no translation", "Si", "Si");
}

// The core fills numbers and names into its patterns; the window finds the
// pattern, translates it and puts the same pieces in. A name stays a name.
void EnglishWindowTest::filledTextsAreTranslatedThroughTheirPatterns() {
  QFETCH(QString, japanese);
  QFETCH(QString, english);
  QCOMPARE(coreText(japanese.toStdString()), english);
}

int main(int argc, char* argv[]) {
  useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  EnglishWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "english_window_test.moc"
