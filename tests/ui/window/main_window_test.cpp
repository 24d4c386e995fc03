// The main window against the headless replay of the same actions, and the
// behaviour that only the window has: start-up state, error box, Enter keys,
// tab order, resizing, fonts.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "chart_figures.h"
#include "chart_view.h"
#include "laboratory_viewer.h"
#include "main_window.h"
#include "material_combo_box.h"
#include "note_area.h"
#include "page_table.h"
#include "replay_session.h"
#include "window_layout.h"
#include "window_test_support.h"

using namespace carrierstats;

namespace {

QWidget* pageNamed(MainWindow& window, std::string_view page) { return window.control(page); }

const QString kWindowFaceFamily = QStringLiteral("Carrierstats PGothic");

// Opens a chart's context menu and runs `whileOpen` with the item of that
// text (nullptr when there is none) while the menu is up.
void withChartMenuItem(ChartView* chart, const QString& text, const std::function<void(QAction*)>& whileOpen) {
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    opened = true;
    QAction* item = nullptr;
    for (QAction* action : menu->actions())
      if (action->text() == text) item = action;
    menu->close();
    whileOpen(item);
  });
  const QPoint position(50, 50);
  QContextMenuEvent event(QContextMenuEvent::Mouse, position, chart->mapToGlobal(position));
  QApplication::sendEvent(chart, &event);
  QVERIFY(opened);
}

// Answers the next modal dialog or box, once it is up.
void answerNextModal(const std::function<void(QWidget*)>& answer) {
  QTimer::singleShot(0, [answer] { answer(QApplication::activeModalWidget()); });
}

QImage textImage(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 4, metrics.height() + 4, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(2, 2 + metrics.ascent(), text);
  return image;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpMatchesReplayAndHidesPlaceholders();
  void startUpWindowSettings();
  void runReadoutsShowOnlyAfterTheRun();
  void controlsSitWhereTheLayoutPutsThem();
  void controlsAreBuiltWithTheWindow();
  void textsAreDrawnInTheJapaneseGothic();
  void actionsMatchReplay_data();
  void actionsMatchReplay();
  void errorBoxIsModalCriticalWithOneOk();
  void copyPageButtonDrawsIntoFermiDiracPage();
  void resizingMovesOnlyVersionLabel();
  void nothingOverlapsAtAnySize_data();
  void nothingOverlapsAtAnySize();
  void windowFitsASmallScreen();
  void enterRunsThePagesCalculation_data();
  void enterRunsThePagesCalculation();
  void tabOrderFollowsLayout_data();
  void tabOrderFollowsLayout();
  void hiddenPagesAreUnreachableByKeyboard_data();
  void hiddenPagesAreUnreachableByKeyboard();
  void hiddenPagesAreUnreachableByMouse();
  void picturesNameTheRunAndAnInstalledFace();
  void fullWidthNumbersBecomeAsciiAsTyped_data();
  void fullWidthNumbersBecomeAsciiAsTyped();
  void laboratoryButtonShowsViewer();
  void carryOverBringsThePageToTheFront_data();
  void carryOverBringsThePageToTheFront();
  void chartMenuSavesEveryChartOfThePage();
  void energiesLineUpAcrossTheRow_data();
  void energiesLineUpAcrossTheRow();
};

void MainWindowTest::startUpMatchesReplayAndHidesPlaceholders() {
  ShownWindow shown;
  ReplaySession session;
  compareWithReplay(shown.window, session);
  if (QTest::currentTestFailed()) return;

  // Design texts that name a control are placeholders: no widget of the
  // window shows one, not even on the copy page that is never shown.
  for (const ControlLayout& control : mainWindowControls()) {
    const QString text = shownText(shown.window.control(control.name));
    QVERIFY2(findControlLayout(text.toStdString()) == nullptr,
             qPrintable(QString::fromUtf8(control.name) + ": " + text));
  }
  QCOMPARE(shownText(shown.window.control(kLabelAbsoluteTemperatureCopyPage)), QString());
  QCOMPARE(shownText(shown.window.control(kLabelTemperatureCopyPage)), QString());
  QVERIFY(!shown.window.control(kButtonShowElectronConcentrationInEC)->isEnabled());
  QVERIFY(!shown.window.control(kButtonShowHoleConcentrationInEV)->isEnabled());
  QVERIFY(shown.errorBoxes.isEmpty());
}

// The start-up writes the first material, temperature and E_F into each
// page's readouts of its run; a page shows them only once it has run, and a
// run that fails is no run.
void MainWindowTest::runReadoutsShowOnlyAfterTheRun() {
  ShownWindow shown;
  MainWindow& window = shown.window;
  const auto shownReadouts = [&window](const PageDescription& page) {
    window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(window.control(page.tabSheet));
    QApplication::processEvents();
    QStringList texts;
    for (std::string_view readout : page.runReadouts)
      if (window.control(readout)->isVisible()) texts << shownText(window.control(readout));
    texts.removeAll(QString());  // the picture before E_F
    return texts;
  };
  const PageDescription& holes = pageWithTab(kTabSheetHoleConcentration);
  const PageDescription& electrons = pageWithTab(kTabSheetElectronConcentrationDistribution);
  for (const PageDescription& page : mainWindowPages()) QCOMPARE(shownReadouts(page), QStringList());

  for (const QString& action : {typeAction(kEditAbsoluteTemperature, "3OO"), clickAction(electrons.runButton)})
    performInWindow(window, action);
  QCOMPARE(shown.errorBoxes.size(), 1);
  QCOMPARE(shownReadouts(electrons), QStringList());

  for (const QString& action :
       {typeAction(kComboBoxName, "GaAs"), typeAction(kEditAbsoluteTemperature, "350"), clickAction(holes.runButton)})
    performInWindow(window, action);
  QCOMPARE(shownReadouts(holes), QStringList({"GaAs", "350", "K", "76.85", "℃", "0.5", "eV"}));
  for (const PageDescription& page : mainWindowPages())
    if (&page != &holes) QCOMPARE(shownReadouts(page), QStringList());
}

void MainWindowTest::startUpWindowSettings() {
  ShownWindow shown;
  MainWindow& window = shown.window;
  QCOMPARE(window.size(), QSize(1087, 725));
  QCOMPARE(window.windowTitle(), QString("電子密度分布と正孔密度分布"));
  QCOMPARE(window.control<QTabWidget>(kMainPageControl)->currentWidget(),
           pageNamed(window, kTabSheetFermiDiracDistributionFunction));
  QCOMPARE(window.control<QTabWidget>(kHolePageControl)->currentWidget(),
           pageNamed(window, kTabSheetHoleConcentrationDistribution));
  QVERIFY(!window.control(kTabSheetCopyPage)->isVisible());

  auto* comboBox = window.control<MaterialComboBox>(kComboBoxName);
  QCOMPARE(comboBox->currentIndex(), -1);
  QCOMPARE(comboBox->currentText(), QString("Si"));
  QCOMPARE(comboBox->maxVisibleItems(), 8);
  QStringList items;
  for (int item = 0; item < comboBox->count(); ++item) items << comboBox->itemText(item);
  QCOMPARE(items, QStringList({"Si", "Ge", "SiC", "GaAs", "GaN", "GaP", "GaSb", "InP", "InAs", "InSb", "ZnO", "CdTe"}));

  for (const ChartLayout& chart : mainWindowCharts()) {
    const ChartModel& model = window.model().chart(chart.id);
    for (int series = 0; series < model.seriesCount(); ++series) QVERIFY(model.series(series).points().empty());
  }
}

// Positions and sizes come from the layout; a label sizes itself to its
// text, and with the metric-compatible face its size is close to the layout's.
// A wrapping label's place is its scroll area's, exactly as laid out.
// The labels of the copy page, which is never shown, hold no text to size to.
void MainWindowTest::controlsSitWhereTheLayoutPutsThem() {
  ShownWindow shown;
  QStringList misplaced;
  for (const ControlLayout& control : mainWindowControls()) {
    if (control.kind == ControlKind::Page) continue;
    if (control.kind == ControlKind::Label && control.parent == kTabSheetCopyPage) continue;  // the copy page
    const bool wraps = control.flow == TextFlow::Wrapped;
    const QWidget* placed =
        wraps ? shown.window.findChild<QWidget*>(noteAreaName(control.name)) : shown.window.control(control.name);
    QVERIFY2(placed != nullptr, qPrintable(nameOf(control.name)));
    const QRect geometry = placed->geometry();
    const QRect designed(control.left, control.top, control.width, control.height);
    const QString name = QString::fromUtf8(control.name);
    // A label sizes itself to its text. The layout's widths come from the
    // design face; IPA P Gothic rounds its advances differently, so that
    // "フェルミ準位" at 21 px is 4 px wider and "×" 3 px narrower (the
    // largest misses measured), while any other face misses by far more.
    const int labelWidthTolerance = 4;  // px
    const bool fits =
        control.kind != ControlKind::Label || wraps
            ? geometry == designed
            : geometry.topLeft() == designed.topLeft() &&
                  (control.width == kAutomaticSize || qAbs(geometry.width() - control.width) <= labelWidthTolerance);
    if (!fits)
      misplaced << QString("%1 at %2,%3 %4x%5")
                       .arg(name)
                       .arg(geometry.x())
                       .arg(geometry.y())
                       .arg(geometry.width())
                       .arg(geometry.height());
  }
  QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
}

// Every control exists once the window is made, before it is shown,
// holding what the start-up wrote to it; the anchored ones follow a size the
// window takes before it is shown.
void MainWindowTest::controlsAreBuiltWithTheWindow() {
  MainWindow window;
  for (const ControlLayout& control : mainWindowControls())
    QVERIFY2(window.findChild<QWidget*>(nameOf(control.name)) != nullptr, qPrintable(nameOf(control.name)));
  QCOMPARE(window.control<QLineEdit>(kEditAbsoluteTemperature)->text(), "300");
  QCOMPARE(window.control<MaterialComboBox>(kComboBoxName)->currentText(), "Si");
  QCOMPARE(window.control<QLabel>(kLabelSemiconductorElectronPage)->text(), "Si");

  // Grown by an amount no control's design numbers contain.
  const QSize growth(313, 175);
  window.resize(window.size() + growth);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const ControlLayout& anchored = *findControlLayout(kLabelVersion);
  QCOMPARE(window.control(kLabelVersion)->pos(),
           QPoint(anchored.left, anchored.top) + QPoint(growth.width(), growth.height()));
}

// Every text is drawn from the program's cut of the Japanese face, which
// must hold every character the window shows (else the full 6 MB face is
// loaded behind it) and draw it exactly as the full face would: a cut that
// lacks the characters FreeType's auto-hinter measures a face with hints its
// glyphs to other heights.
void MainWindowTest::textsAreDrawnInTheJapaneseGothic() {
  ShownWindow shown;
  auto* pages = shown.window.control<QTabWidget>(kMainPageControl);
  for (int page = pages->count() - 1; page >= 0; --page) pages->setCurrentIndex(page);  // builds every page
  QList<QWidget*> widgets = shown.window.findChildren<QWidget*>();
  widgets << &shown.window;
  for (QWidget* widget : widgets) {
    QString text = shownText(widget);
    if (auto* pages = qobject_cast<QTabWidget*>(widget))
      for (int page = 0; page < pages->count(); ++page) text += pages->tabText(page);
    if (text.isEmpty()) continue;
    QCOMPARE(QFontInfo(widget->font()).family(), kWindowFaceFamily);
    const QRawFont drawnFace = QRawFont::fromFont(widget->font());
    // Qt gives the name of a face found through a substitute in lower case.
    QCOMPARE(drawnFace.familyName().toCaseFolded(), kWindowFaceFamily.toCaseFolded());
    for (char32_t character : text.toUcs4())
      QVERIFY2(drawnFace.supportsCharacter(character),
               qPrintable(widget->objectName() + ": no glyph for U+" + QString::number(character, 16)));
    QFont fullFace = widget->font();
    fullFace.setFamilies({QStringLiteral("IPAPGothic")});
    QVERIFY2(textImage(text, widget->font()) == textImage(text, fullFace),
             qPrintable(widget->objectName() + ": drawn unlike the full face: " + text));
  }
}

void MainWindowTest::actionsMatchReplay_data() {
  QTest::addColumn<QStringList>("actions");
  QTest::newRow("Fermi–Dirac at start-up values") << QStringList{clickAction(kButtonFermiDiracDistributionSimulation)};
  QTest::newRow("Fermi–Dirac below the lowest temperature")
      << QStringList{typeAction(kEditAbsoluteTemperature, "3"), clickAction(kButtonFermiDiracDistributionSimulation)};
  QTest::newRow("electron page, GaAs at 450 K") << QStringList{
      typeAction(kComboBoxName, "GaAs"), typeAction(kEditAbsoluteTemperature, "450"),
      typeAction(kEditFermiLevelElectronPage, "1.2"), clickAction(kButtonElectronConcentrationDistributionSimulation)};
  QTest::newRow("electron close-up and back") << QStringList{
      clickAction(kButtonElectronConcentrationDistributionSimulation),
      clickAction(kButtonShowElectronConcentrationInEC), clickAction(kButtonShowElectronConcentrationInEC),
      clickAction(kButtonShowElectronConcentrationInEC)};
  QTest::newRow("hole page, Ge, Fermi level beyond the gap") << QStringList{
      typeAction(kComboBoxName, "Ge"), typeAction(kEditFermiLevelHolePage, "7"),
      clickAction(kButtonHoleConcentrationDistributionSimulation), clickAction(kButtonShowHoleConcentrationInEV)};
  // Letters in the temperature box: each run stops at the parse, keeping
  // what it did before; the error box shows the message.
  QTest::newRow("letters in the temperature box") << QStringList{
      typeAction(kEditAbsoluteTemperature, "abc"), clickAction(kButtonElectronConcentrationDistributionSimulation),
      clickAction(kButtonHoleConcentrationDistributionSimulation),
      clickAction(kButtonFermiDiracDistributionSimulation)};
  QTest::newRow("empty Fermi level") << QStringList{typeAction(kEditFermiLevelElectronPage, ""),
                                                    clickAction(kButtonElectronConcentrationDistributionSimulation)};
  QTest::newRow("material the list does not offer")
      << QStringList{typeAction(kComboBoxName, "AlN"), clickAction(kButtonHoleConcentrationDistributionSimulation)};
  QTest::newRow("copy page button") << QStringList{typeAction(kEditAbsoluteTemperature, "77"),
                                                   clickAction(kButtonCopyPageSimulation)};
  QTest::newRow("impurity page, GaAs with donors and acceptors at 77 K")
      << QStringList{typeAction(kComboBoxName, "GaAs"), typeAction(kEditAbsoluteTemperature, "77"),
                     typeAction(kEditDonorDensity, "3E17"), typeAction(kEditAcceptorDensity, "1E16"),
                     clickAction(kButtonDopingSimulation)};
  QTest::newRow("impurity page, ionisation energy out of range, after a run")
      << QStringList{clickAction(kButtonDopingSimulation), typeAction(kEditDonorIonizationEnergy, "2"),
                     typeAction(kEditAbsoluteTemperature, "600"), clickAction(kButtonDopingSimulation)};
  QTest::newRow("impurity page, letters for a density")
      << QStringList{typeAction(kEditAcceptorDensity, "many"), clickAction(kButtonDopingSimulation)};
  // Keeping on every page, a set drawn under later runs, forgetting one
  // page, and the impurity page's family in place of what it kept.
  QTest::newRow("kept curves on every page")
      << QStringList{clickAction(kButtonFermiDiracDistributionSimulation),
                     keepAction("FD"),
                     typeAction(kEditAbsoluteTemperature, "600"),
                     clickAction(kButtonFermiDiracDistributionSimulation),
                     keepAction("FD"),
                     clickAction(kButtonElectronConcentrationDistributionSimulation),
                     keepAction("ECD"),
                     clickAction(kButtonShowElectronConcentrationInEC),
                     keepAction("ECD"),
                     clickAction(kButtonHoleConcentrationDistributionSimulation),
                     keepAction("HCD"),
                     forgetAction("HCD"),
                     clickAction(kButtonDopingSimulation),
                     keepAction("Doping"),
                     typeAction(kEditDonorDensity, "1E18"),
                     clickAction(kButtonDopingSimulation)};
  QTest::newRow("impurity family, then a failed family") << QStringList{keepAction("Doping"),
                                                                        clickAction(kButtonDopingSimulation),
                                                                        keepAction("Doping"),
                                                                        clickAction(kButtonDopingSeries),
                                                                        typeAction(kEditAcceptorIonizationEnergy, "x"),
                                                                        clickAction(kButtonDopingSeries)};
  QTest::newRow("impurity page, carry-over to the hole page")
      << QStringList{typeAction(kEditDonorDensity, "0"), typeAction(kEditAcceptorDensity, "1E17"),
                     clickAction(kButtonDopingSimulation), clickAction(kButtonShowDistributionAtFermiLevel)};
}

void MainWindowTest::actionsMatchReplay() {
  QFETCH(QStringList, actions);
  ShownWindow shown;
  ReplaySession session;
  performInBoth(shown.window, session, actions);
  compareWithReplay(shown.window, session);
  if (QTest::currentTestFailed()) return;
  QStringList replayErrors;
  for (const std::string& error : session.errors()) replayErrors << QString::fromStdString(error);
  QCOMPARE(shown.errorBoxes, replayErrors);
}

// The real box, closed by a timer once it is up: the click handler waits in
// the box's own event loop, as the user would see it.
void MainWindowTest::errorBoxIsModalCriticalWithOneOk() {
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QString shownText, caption;
  int buttonCount = 0;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::WindowModality modality = Qt::NonModal;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    shownText = box->text();
    caption = box->windowTitle();
    buttonCount = box->buttons().size();
    icon = box->icon();
    modality = box->windowModality();
    box->button(QMessageBox::Ok)->click();
  });
  closer.start(10);  // ms: often enough that the test does not wait long

  window.control<QLineEdit>(kEditAbsoluteTemperature)->setText("3OO");
  window.control<QPushButton>(kButtonFermiDiracDistributionSimulation)->click();
  closer.stop();
  QCOMPARE(shownText, QString("'3OO' は浮動小数点数ではありません."));
  QCOMPARE(caption, QApplication::applicationDisplayName());
  QCOMPARE(buttonCount, 1);
  QCOMPARE(icon, QMessageBox::Critical);
  QCOMPARE(modality, Qt::ApplicationModal);

  // The window goes on working.
  window.control<QLineEdit>(kEditAbsoluteTemperature)->setText("300");
  window.control<QPushButton>(kButtonFermiDiracDistributionSimulation)->click();
  QCOMPARE(window.control<QLabel>(kLabelAbsoluteTemperatureFermiDiracPage)->text(), QString("300"));
  QVERIFY(!window.model().chart(ChartId::ChartFermiDiracPage).series(0).points().empty());
}

void MainWindowTest::copyPageButtonDrawsIntoFermiDiracPage() {
  ShownWindow shown;
  MainWindow& window = shown.window;
  window.control<QLineEdit>(kEditAbsoluteTemperature)->setText("500");
  window.control<QPushButton>(kButtonCopyPageSimulation)->click();
  QCOMPARE(window.control<QLabel>(kLabelAbsoluteTemperatureFermiDiracPage)->text(), QString("500"));
  QCOMPARE(window.control<QLabel>(kLabelTemperatureFermiDiracPage)->text(), QString("226.85"));
  QCOMPARE(window.model().chart(ChartId::ChartFermiDiracPage).series(0).points().size(), size_t{801});
  QVERIFY(window.model().chart(ChartId::ChartCopyPage).series(0).points().empty());
  QCOMPARE(window.control<QLabel>(kLabelAbsoluteTemperatureCopyPage)->text(), QString());
  QCOMPARE(window.control<QLabel>(kLabelTemperatureCopyPage)->text(), QString());
  QVERIFY(!window.control(kTabSheetCopyPage)->isVisible());
}

void MainWindowTest::resizingMovesOnlyVersionLabel() {
  ShownWindow shown;
  MainWindow& window = shown.window;
  std::map<QString, QRect> before;
  for (const ControlLayout& control : mainWindowControls()) {
    QWidget* widget = window.control(control.name);
    before[widget->objectName()] = QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  }
  // Grown by an amount no control's design numbers contain.
  const QSize growth(313, 175);
  window.resize(window.size() + growth);
  QApplication::processEvents();
  for (const auto& [name, area] : before) {
    QWidget* widget = window.control(name.toStdString());
    const QRect now(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    const QRect expected = name == nameOf(kLabelVersion) ? area.translated(growth.width(), growth.height()) : area;
    QVERIFY2(now == expected, qPrintable(name));
  }
}

void MainWindowTest::nothingOverlapsAtAnySize_data() {
  QTest::addColumn<QSize>("size");
  QTest::newRow("tiny") << QSize(200, 150);
  QTest::newRow("shorter than the design") << QSize(1087, 600);
  QTest::newRow("narrower than the design") << QSize(900, 725);
  QTest::newRow("smaller both ways") << QSize(800, 560);
  QTest::newRow("larger") << QSize(1400, 900);
}

// Whatever the window's size, controls meet only where the design lets them
// (the charts side by side share a pixel), and every control stays
// reachable: the client area keeps at least its design size and scrolls.
void MainWindowTest::nothingOverlapsAtAnySize() {
  QFETCH(QSize, size);
  for (std::string_view page : {kTabSheetFermiDiracDistributionFunction, kTabSheetElectronConcentrationDistribution,
                                kTabSheetHoleConcentration, kTabSheetDoping}) {
    ShownWindow shown;
    MainWindow& window = shown.window;
    window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(window.control(page));
    QApplication::processEvents();
    const QSet<QString> designed = overlappingControls(window);
    window.resize(size);
    QApplication::processEvents();
    const QSet<QString> now = overlappingControls(window);
    QVERIFY2(now == designed, qPrintable(QStringList((now - designed).values()).join(", ")));
    const auto* scrollArea = window.findChild<QScrollArea*>();
    QVERIFY(scrollArea != nullptr);
    QVERIFY(scrollArea->widget()->width() >= 1087 && scrollArea->widget()->height() >= 725);
  }
}

// The window never opens larger than the screen; the offscreen platform's
// screen is smaller than the window's design size.
void MainWindowTest::windowFitsASmallScreen() {
  MainWindow window;
  window.showCentred();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QRect screenArea = window.screen()->availableGeometry();
  QVERIFY2(screenArea.contains(window.frameGeometry()), qPrintable(QString("%1x%2 on %3x%4")
                                                                       .arg(window.frameGeometry().width())
                                                                       .arg(window.frameGeometry().height())
                                                                       .arg(screenArea.width())
                                                                       .arg(screenArea.height())));
  // Scrolling brings the temperature box, at the bottom left, into view.
  auto* scrollArea = window.findChild<QScrollArea*>();
  QVERIFY(scrollArea != nullptr);
  QWidget* temperature = window.control(kEditAbsoluteTemperature);
  scrollArea->ensureWidgetVisible(temperature);
  QVERIFY(!temperature->visibleRegion().isEmpty());
}

void MainWindowTest::enterRunsThePagesCalculation_data() {
  QTest::addColumn<QString>("pageInFront");
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("labelThatShowsTheRun");
  QTest::newRow("temperature, Fermi–Dirac page")
      << nameOf(kTabSheetFermiDiracDistributionFunction) << nameOf(kEditAbsoluteTemperature)
      << nameOf(kLabelAbsoluteTemperatureFermiDiracPage);
  QTest::newRow("temperature, electron page")
      << nameOf(kTabSheetElectronConcentrationDistribution) << nameOf(kEditAbsoluteTemperature)
      << nameOf(kLabelAbsoluteTemperatureElectronPage);
  QTest::newRow("temperature, hole page") << nameOf(kTabSheetHoleConcentration) << nameOf(kEditAbsoluteTemperature)
                                          << nameOf(kLabelAbsoluteTemperatureHolePage);
  QTest::newRow("electron Fermi level") << nameOf(kTabSheetElectronConcentrationDistribution)
                                        << nameOf(kEditFermiLevelElectronPage)
                                        << nameOf(kLabelAbsoluteTemperatureElectronPage);
  QTest::newRow("hole Fermi level") << nameOf(kTabSheetHoleConcentration) << nameOf(kEditFermiLevelHolePage)
                                    << nameOf(kLabelAbsoluteTemperatureHolePage);
  QTest::newRow("temperature, impurity page")
      << nameOf(kTabSheetDoping) << nameOf(kEditAbsoluteTemperature) << nameOf(kLabelAbsoluteTemperatureDoping);
  for (std::string_view edit :
       {kEditDonorDensity, kEditAcceptorDensity, kEditDonorIonizationEnergy, kEditAcceptorIonizationEnergy})
    QTest::newRow(edit.data()) << nameOf(kTabSheetDoping) << nameOf(edit) << nameOf(kLabelAbsoluteTemperatureDoping);
}

// The temperature typed first tells which page's run took it over.
void MainWindowTest::enterRunsThePagesCalculation() {
  QFETCH(QString, pageInFront);
  QFETCH(QString, edit);
  QFETCH(QString, labelThatShowsTheRun);
  ShownWindow shown;
  MainWindow& window = shown.window;
  window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(window.control(pageInFront.toStdString()));
  window.control<QLineEdit>(kEditAbsoluteTemperature)->setText("450");
  auto* box = window.control<QLineEdit>(edit.toStdString());
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);

  const QStringList temperatureLabels{nameOf(kLabelAbsoluteTemperatureFermiDiracPage),
                                      nameOf(kLabelAbsoluteTemperatureElectronPage),
                                      nameOf(kLabelAbsoluteTemperatureHolePage)};
  for (const QString& label : temperatureLabels)
    QCOMPARE(window.control<QLabel>(label.toStdString())->text(), label == labelThatShowsTheRun ? "450" : "300");
  // The impurity page shows no temperature before its first run.
  QCOMPARE(window.control<QLabel>(kLabelAbsoluteTemperatureDoping)->text(),
           labelThatShowsTheRun == nameOf(kLabelAbsoluteTemperatureDoping) ? "450" : "");
  QVERIFY(shown.errorBoxes.isEmpty());
}

void MainWindowTest::tabOrderFollowsLayout_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<QStringList>("focusOrder");
  // Each slider comes right after its box.
  const QStringList shared{
      nameOf(kComboBoxName),      nameOf(kEditAbsoluteTemperature),  nameOf(kSliderAbsoluteTemperature),
      nameOf(kButtonHTML),        nameOf(kButtonMaterialParameters), nameOf(kButtonKeepCurves),
      nameOf(kButtonForgetCurves)};
  // The charts come after their page's controls.
  QTest::newRow("Fermi–Dirac page") << nameOf(kTabSheetFermiDiracDistributionFunction)
                                    << QStringList{nameOf(kMainPageControl),
                                                   nameOf(kButtonFermiDiracDistributionSimulation),
                                                   nameOf(kChartFermiDiracPage)} +
                                           shared;
  QTest::newRow("electron page") << nameOf(kTabSheetElectronConcentrationDistribution)
                                 << QStringList{nameOf(kMainPageControl),
                                                nameOf(kButtonElectronConcentrationDistributionSimulation),
                                                nameOf(kEditFermiLevelElectronPage),
                                                nameOf(kSliderFermiLevelElectronPage),
                                                nameOf(kButtonShowElectronConcentrationInEC),
                                                nameOf(kChartDensityOfStatesElectronPage),
                                                nameOf(kChartFermiDiracDistributionFunctionElectronPage),
                                                nameOf(kChartElectronConcentrationDistributionElectronPage)} +
                                        shared;
  // The hole page's nested page control has its tab strip out of view: it is no tab stop.
  QTest::newRow("hole page") << nameOf(kTabSheetHoleConcentration)
                             << QStringList{nameOf(kMainPageControl),
                                            nameOf(kButtonHoleConcentrationDistributionSimulation),
                                            nameOf(kEditFermiLevelHolePage),
                                            nameOf(kSliderFermiLevelHolePage),
                                            nameOf(kButtonShowHoleConcentrationInEV),
                                            nameOf(kChartDensityOfStatesHolePage),
                                            nameOf(kChartFermiDiracDistributionFunctionHolePage),
                                            nameOf(kChartHoleConcentrationDistributionHolePage)} +
                                    shared;
  QTest::newRow("impurity page") << nameOf(kTabSheetDoping)
                                 << QStringList{nameOf(kMainPageControl),
                                                nameOf(kEditDonorDensity),
                                                nameOf(kSliderDonorDensity),
                                                nameOf(kEditAcceptorDensity),
                                                nameOf(kSliderAcceptorDensity),
                                                nameOf(kEditDonorIonizationEnergy),
                                                nameOf(kEditAcceptorIonizationEnergy),
                                                nameOf(kButtonDopingSimulation),
                                                nameOf(kButtonDopingSeries),
                                                nameOf(kButtonShowDistributionAtFermiLevel),
                                                nameOf(kCheckBoxIonizationLowering),
                                                nameOf(kChartFermiLevelVsTemperature),
                                                nameOf(kChartCarrierDensityVsTemperature)} +
                                        shared;
}

// Tab from the laboratory button around the whole window; a page control takes
// the focus on its tab strip, and the charts take it after their page's
// controls, so that their menu opens from the keyboard. Buttons disabled at
// start-up are enabled first.
void MainWindowTest::tabOrderFollowsLayout() {
  QFETCH(QString, page);
  QFETCH(QStringList, focusOrder);
  ShownWindow shown;
  MainWindow& window = shown.window;
  window.activateWindow();
  window.control(kButtonShowElectronConcentrationInEC)->setEnabled(true);
  window.control(kButtonShowHoleConcentrationInEV)->setEnabled(true);
  window.control(kButtonShowDistributionAtFermiLevel)->setEnabled(true);
  window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(window.control(page.toStdString()));
  window.control(kButtonForgetCurves)->setEnabled(true);        // after the page, whose kept curves it follows
  window.control(focusOrder.last().toStdString())->setFocus();  // the cycle's last control, so Tab begins it

  QStringList visited;
  for (qsizetype step = 0; step < focusOrder.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    // A tab strip or a combo box's field takes the focus for its control.
    const auto isControl = [](const QWidget* widget) {
      const std::string name = widget->objectName().toStdString();
      return findControlLayout(name) != nullptr || name == kSliderAbsoluteTemperature ||
             name == kSliderFermiLevelElectronPage || name == kSliderFermiLevelHolePage ||
             name == kSliderDonorDensity || name == kSliderAcceptorDensity || name == kButtonKeepCurves ||
             name == kButtonForgetCurves;
    };
    while (focused != nullptr && !isControl(focused)) focused = focused->parentWidget();
    visited << (focused != nullptr ? focused->objectName() : QString());
  }
  QCOMPARE(visited, focusOrder);
}

void MainWindowTest::hiddenPagesAreUnreachableByKeyboard_data() {
  QTest::addColumn<QKeyCombination>("key");
  QTest::newRow("left") << QKeyCombination(Qt::Key_Left);
  QTest::newRow("right") << QKeyCombination(Qt::Key_Right);
  QTest::newRow("up") << QKeyCombination(Qt::Key_Up);
  QTest::newRow("down") << QKeyCombination(Qt::Key_Down);
  QTest::newRow("home") << QKeyCombination(Qt::Key_Home);
  QTest::newRow("end") << QKeyCombination(Qt::Key_End);
  QTest::newRow("Ctrl+Tab") << QKeyCombination(Qt::ControlModifier, Qt::Key_Tab);
  QTest::newRow("Ctrl+Shift+Tab") << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab);
  QTest::newRow("Ctrl+PageDown") << QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown);
  QTest::newRow("Ctrl+PageUp") << QKeyCombination(Qt::ControlModifier, Qt::Key_PageUp);
}

// Tab through the hole page, and at every stop press a key that moves
// between pages: the focus only ever rests on what can be seen, and the hole
// page stays in front of its never-shown siblings.
void MainWindowTest::hiddenPagesAreUnreachableByKeyboard() {
  QFETCH(QKeyCombination, key);
  ShownWindow shown;
  MainWindow& window = shown.window;
  window.activateWindow();
  auto* pages = window.control<QTabWidget>(kMainPageControl);
  auto* nested = window.control<QTabWidget>(kHolePageControl);
  QWidget* holeContent = window.control(kTabSheetHoleConcentrationDistribution);
  QWidget* holePage = window.control(kTabSheetHoleConcentration);
  window.control(kButtonShowHoleConcentrationInEV)->setEnabled(true);
  pages->setCurrentWidget(holePage);
  pages->setFocus();

  constexpr int kTabPresses = 11;  // once around the hole page, its charts and the shared controls
  for (int press = 0; press < kTabPresses; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    const QString where = focused->objectName() + " (" + focused->metaObject()->className() + ")";
    QVERIFY2(!focused->visibleRegion().isEmpty(), qPrintable("the focus rests on something unseen: " + where));

    QTest::keyClick(focused, key.key(), key.keyboardModifiers());
    QVERIFY2(nested->currentWidget() == holeContent, qPrintable("a hidden page came to the front from " + where));
    // A key that turns the window's own pages is fine; the walk goes on from the hole page.
    pages->setCurrentWidget(holePage);
    focused->setFocus();
  }
}

// The nested page control's tabs lie outside the hole page: a click where
// they would be reaches the window's own tabs, if anything.
void MainWindowTest::hiddenPagesAreUnreachableByMouse() {
  ShownWindow shown;
  MainWindow& window = shown.window;
  auto* pages = window.control<QTabWidget>(kMainPageControl);
  auto* nested = window.control<QTabWidget>(kHolePageControl);
  QWidget* holeContent = window.control(kTabSheetHoleConcentrationDistribution);
  for (int tab = 0; tab < nested->count(); ++tab) {
    pages->setCurrentWidget(window.control(kTabSheetHoleConcentration));
    const QPoint where = nested->tabBar()->mapTo(&window, nested->tabBar()->tabRect(tab).center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
    QWheelEvent wheel(where, window.mapToGlobal(where), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QWidget* under = window.childAt(where);
    if (under != nullptr) QApplication::sendEvent(under, &wheel);
    QCOMPARE(nested->currentWidget(), holeContent);
  }
}

// A saved picture says what it shows: the suggested file name and the
// caption name the run, and an SVG names the face its text was laid out
// with, one that is installed, so that another renderer lays it out alike.
void MainWindowTest::picturesNameTheRunAndAnInstalledFace() {
  ShownWindow shown;
  MainWindow& window = shown.window;
  performInWindow(window, typeAction(kComboBoxName, "GaAs"));
  performInWindow(window, typeAction(kEditAbsoluteTemperature, "77"));
  performInWindow(window, clickAction(kButtonElectronConcentrationDistributionSimulation));
  auto* chart = window.control<ChartView>(kChartElectronConcentrationDistributionElectronPage);
  QCOMPARE(chart->fileNameStem(), QString("GaAs_77K_n_E"));

  QTemporaryDir folder;
  const QString path = folder.filePath(chart->fileNameStem() + ".svg");
  QString error;
  QVERIFY2(chart->saveImage(path, &error), qPrintable(error));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  QVERIFY(svg.contains("GaAs, T = 77 K, E_F = E_V + 0.5 eV"));
  // The chart is drawn from the program's own cut of IPA P Gothic; the file
  // names the installed face, which other programs have.
  QCOMPARE(QFontInfo(chart->font()).family(), kWindowFaceFamily);
  const QStringList installed = QFontDatabase::families();
  QRegularExpressionMatchIterator families = QRegularExpression(R"re(font-family="([^"]*)")re").globalMatch(svg);
  QVERIFY(families.hasNext());
  while (families.hasNext()) {
    const QString family = families.next().captured(1);
    QVERIFY2(installed.contains(family), qPrintable(family));
    QCOMPARE(family, QString("IPAPGothic"));
  }
}

void MainWindowTest::fullWidthNumbersBecomeAsciiAsTyped_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("how");  // keys, input method, paste or code
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("shown");
  QTest::newRow("digits typed") << nameOf(kEditAbsoluteTemperature) << "keys"
                                << "３００"
                                << "300";
  QTest::newRow("sign, point, exponent from the input method") << nameOf(kEditFermiLevelElectronPage) << "input method"
                                                               << "－１．５ｅ－１"
                                                               << "-1.5e-1";
  QTest::newRow("capital E and plus sign") << nameOf(kEditFermiLevelHolePage) << "keys"
                                           << "２Ｅ＋０"
                                           << "2E+0";
  QTest::newRow("pasted") << nameOf(kEditAbsoluteTemperature) << "paste"
                          << "４５０．５"
                          << "450.5";
  // Other full-width characters are no part of a number: the error box names them as typed.
  QTest::newRow("other full-width letters stay") << nameOf(kEditAbsoluteTemperature) << "keys"
                                                 << "３ＯＯ"
                                                 << "3ＯＯ";
  QTest::newRow("set by the program") << nameOf(kEditAbsoluteTemperature) << "code"
                                      << "３００"
                                      << "３００";
}

// A student with the input method on types full-width digits; the box
// shows, and the run reads, their ASCII forms.
void MainWindowTest::fullWidthNumbersBecomeAsciiAsTyped() {
  QFETCH(QString, edit);
  QFETCH(QString, how);
  QFETCH(QString, input);
  QFETCH(QString, shown);
  ShownWindow window;
  auto* box = window.window.control<QLineEdit>(edit.toStdString());
  window.window.activateWindow();
  box->setFocus();
  box->selectAll();
  if (how == "keys") {
    // QTest types ASCII only; an input method's direct keys carry their text.
    for (const QChar character : input) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
      QApplication::sendEvent(box, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
      QApplication::sendEvent(box, &release);
    }
  } else if (how == "input method") {
    QInputMethodEvent commit;
    commit.setCommitString(input);
    QApplication::sendEvent(box, &commit);
  } else if (how == "paste") {
    QApplication::clipboard()->setText(input);
    box->paste();
  } else {
    box->setText(input);
  }
  QCOMPARE(box->text(), shown);
  QCOMPARE(box->cursorPosition(), int(shown.size()));
}

void MainWindowTest::laboratoryButtonShowsViewer() {
  ShownWindow shown;
  LaboratoryViewer viewer;
  shown.window.setLaboratoryViewer(&viewer);
  QVERIFY(!viewer.isVisible());
  QTest::mouseClick(shown.window.control<QPushButton>(kButtonHTML), Qt::LeftButton);
  QVERIFY(viewer.isVisible());
}

void MainWindowTest::carryOverBringsThePageToTheFront_data() {
  QTest::addColumn<QString>("donors");
  QTest::addColumn<QString>("acceptors");
  QTest::addColumn<QString>("temperature");
  QTest::addColumn<QString>("page");
  QTest::newRow("n-type") << "1E16"
                          << "0"
                          << "300" << nameOf(kTabSheetElectronConcentrationDistribution);
  QTest::newRow("p-type") << "0"
                          << "1E17"
                          << "300" << nameOf(kTabSheetHoleConcentration);
  // The temperature box no longer reads as a number: the electron page's run
  // fails, the error box says why, and the impurity page stays in front.
  QTest::newRow("failing run") << "1E16"
                               << "0"
                               << "warm" << nameOf(kTabSheetDoping);
}

// The carry-over button brings the page that took E_F to the front, with
// that page's run done; it is disabled until the impurity page's first run.
void MainWindowTest::carryOverBringsThePageToTheFront() {
  QFETCH(QString, donors);
  QFETCH(QString, acceptors);
  QFETCH(QString, temperature);
  QFETCH(QString, page);
  ShownWindow shown;
  MainWindow& window = shown.window;
  QVERIFY(!window.control(kButtonShowDistributionAtFermiLevel)->isEnabled());
  performInWindow(window, typeAction(kEditDonorDensity, donors.toStdString()));
  performInWindow(window, typeAction(kEditAcceptorDensity, acceptors.toStdString()));
  performInWindow(window, clickAction(kButtonDopingSimulation));
  window.control<QLineEdit>(kEditAbsoluteTemperature)->setText(temperature);
  QTest::mouseClick(window.control<QPushButton>(kButtonShowDistributionAtFermiLevel), Qt::LeftButton);
  QCOMPARE(window.control<QTabWidget>(kMainPageControl)->currentWidget(), window.control(page.toStdString()));
  QCOMPARE(shown.errorBoxes.size(), page == nameOf(kTabSheetDoping) ? 1 : 0);
}

// The menu's "save all" writes each chart of the page that has data under
// the names the single saves suggest, and replaces files only when asked to.
void MainWindowTest::chartMenuSavesEveryChartOfThePage() {
  ShownWindow shown;
  MainWindow& window = shown.window;
  const QString saveAll = QStringLiteral("このページの図をすべて保存…");
  auto* chart = window.control<ChartView>(kChartElectronConcentrationDistributionElectronPage);
  withChartMenuItem(chart, saveAll, [](QAction* item) { QVERIFY(item != nullptr && !item->isEnabled()); });

  performInWindow(window, typeAction(kComboBoxName, "GaAs"));
  performInWindow(window, clickAction(kButtonElectronConcentrationDistributionSimulation));
  QStringList expected;
  for (const ChartId id : pageWithRunButton(kButtonElectronConcentrationDistributionSimulation).charts)
    expected << figureFileNames(*window.control<ChartView>(layoutOf(id).name), QString());
  QCOMPARE(expected.size(), 12);
  QVERIFY(expected.contains("GaAs_300K_n_E.csv"));
  QTemporaryDir folder;
  auto saveInto = [&](const std::function<void(QWidget*)>& answerReplace) {
    withChartMenuItem(chart, saveAll, [&](QAction* item) {
      QVERIFY(item != nullptr && item->isEnabled());
      answerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) return;
        if (answerReplace) answerNextModal(answerReplace);
        dialog->setDirectory(folder.path());
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog makes its override protected
      });
      item->trigger();
    });
  };

  saveInto({});
  QStringList written = QDir(folder.path()).entryList(QDir::Files);
  written.sort();
  expected.sort();
  QCOMPARE(written, expected);
  // A line on the chart says where the files went and how many they are.
  auto* status = chart->findChild<QLabel*>(QStringLiteral("SavedFiguresStatus"));
  QVERIFY(status != nullptr && status->isVisible());
  QCOMPARE(status->text(), QStringLiteral("12 個のファイルを %1 に保存しました。")
                               .arg(QDir::toNativeSeparators(QDir(folder.path()).absolutePath())));

  const QString marked = folder.filePath("GaAs_300K_n_E.csv");
  auto mark = [&] {
    QFile file(marked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mine");
  };
  auto isMarked = [&] {
    QFile file(marked);
    return file.open(QIODevice::ReadOnly) && file.readAll() == "mine";
  };
  mark();
  bool asked = false;
  auto answer = [&](QMessageBox::StandardButton button) {
    return [&asked, button](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box == nullptr || box->objectName() != "ReplaceFiguresBox") return;
      asked = true;
      box->button(button)->click();
    };
  };
  saveInto(answer(QMessageBox::Cancel));
  QVERIFY(asked);
  QVERIFY(isMarked());
  asked = false;
  saveInto(answer(QMessageBox::Yes));
  QVERIFY(asked);
  QVERIFY(!isMarked());
}

// Z(E), f(E) and n(E) (or p(E)) stand side by side on one energy axis: an
// energy lies at the same height on the screen in each, whatever the bottom
// axes take (the logarithmic axis's upright labels) and however the kept
// sets' legend wraps in charts of different widths.
void MainWindowTest::energiesLineUpAcrossTheRow_data() {
  QTest::addColumn<QString>("runButton");
  QTest::addColumn<bool>("logarithmic");
  QTest::addColumn<bool>("kept");
  for (const char* button : {kButtonElectronConcentrationDistributionSimulation.data(),
                             kButtonHoleConcentrationDistributionSimulation.data()}) {
    for (const bool logarithmic : {false, true})
      QTest::addRow("%s, %s axis", button, logarithmic ? "logarithmic" : "linear")
          << QString::fromLatin1(button) << logarithmic << false;
    QTest::addRow("%s, logarithmic axis, three kept sets", button) << QString::fromLatin1(button) << true << true;
  }
}

void MainWindowTest::energiesLineUpAcrossTheRow() {
  QFETCH(QString, runButton);
  QFETCH(bool, logarithmic);
  QFETCH(bool, kept);
  ShownWindow shown;
  MainWindow& window = shown.window;
  const PageDescription& page = pageWithRunButton(runButton.toStdString());
  const QString keep = keepAction(runButton.contains("Electron") ? "ECD" : "HCD");
  QStringList actions{clickAction(page.runButton)};
  if (kept)
    for (const char* temperature : {"100", "200", "400"})
      actions << typeAction(kEditAbsoluteTemperature, temperature) << clickAction(page.runButton) << keep;
  for (const QString& action : actions) performInWindow(window, action);
  QVERIFY(shown.errorBoxes.isEmpty());
  QList<ChartView*> row;
  for (const ChartId id : page.charts) row << window.control<ChartView>(layoutOf(id).name);
  QCOMPARE(row.size(), 3);
  for (ChartView* chart : row)
    if (chart->offersLogarithmicBottomAxis()) chart->setLogarithmicBottomAxis(logarithmic);
  QCoreApplication::processEvents();
  if (kept) QVERIFY(!row.front()->keptLegendArea().isEmpty());
  for (const double energy : {-1.5, 0.0, 1.0, 4.5}) {
    QList<double> heights;
    for (ChartView* chart : row) heights << chart->mapTo(&window, QPointF(0, chart->heightOfLeftValue(energy))).y();
    const auto [lowest, highest] = std::minmax_element(heights.begin(), heights.end());
    QVERIFY2(
        *highest - *lowest < 0.01,
        qPrintable(
            QStringLiteral("E = %1 eV at %2, %3, %4").arg(energy).arg(heights[0]).arg(heights[1]).arg(heights[2])));
  }
}

int main(int argc, char* argv[]) {
  useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
