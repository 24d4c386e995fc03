// The notes under the impurity page's readouts, in the language that
// CARRIERSTATS_TEST_LANGUAGE names (ja by default; ctest runs both): the
// longest notes a run writes (Ge above its Mott density, with the textbook
// crystal's line) are readable in full in the left column, none of their
// lines running under the charts or past the page's foot; five lines show
// at once, the keyboard reaches and scrolls them, a screen reader hears
// them, and the presentation view shows them in its strip.

#include <climits>
#include <optional>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "chart_view.h"
#include "control_names.h"
#include "main_window.h"
#include "note_area.h"
#include "presentation_view.h"
#include "program_language.h"
#include "start_up.h"
#include "window_test_support.h"

using namespace carrierstats;

namespace {

// The part of a widget that its ancestors up to `page` leave visible, in the page's coordinates.
QRect visiblePart(const QWidget* widget, const QWidget* page) {
  QRect visible(widget->mapTo(page, QPoint(0, 0)), widget->size());
  for (const QWidget* ancestor = widget->parentWidget(); ancestor != page; ancestor = ancestor->parentWidget())
    visible &= QRect(ancestor->mapTo(page, QPoint(0, 0)), ancestor->size());
  return visible & page->rect();
}

}  // namespace

class DopingNotesTest : public QObject {
  Q_OBJECT

 public:
  explicit DopingNotesTest(Language language) : language_(language) {}

 private slots:
  void initTestCase() { useProgramFontAndTranslations(language_); }
  void longestNotesFitTheLeftColumn();
  void keyboardAndReaderReachTheNotes();
  void presentationShowsTheNotes();

 private:
  const Language language_;
};

void DopingNotesTest::longestNotesFitTheLeftColumn() {
  ShownWindow shown;
  MainWindow& window = shown.window;
  QWidget* page = window.control(kTabSheetDoping);
  window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(page);
  for (const QString& action :
       {typeAction(kComboBoxName, "Ge"), typeAction(kEditDonorDensity, "1e19"), clickAction(kButtonDopingSimulation)})
    performInWindow(window, action);
  QApplication::processEvents();

  const auto* notes = window.control<QLabel>(kLabelNoteDoping);
  const QStringList lines = notes->text().split(u'\n');
  QVERIFY2(lines.size() >= 3, qPrintable(notes->text()));  // the Mott density, the levels, the textbook crystal
  QVERIFY2(notes->isVisible(), "the notes are hidden");

  // Where the notes can be read: inside the page, beside the charts, not under them.
  const QRect area = visiblePart(notes, page);
  QVERIFY(!area.isEmpty());
  for (const ChartView* chart : page->findChildren<ChartView*>()) {
    const QRect chartArea(chart->mapTo(page, QPoint(0, 0)), chart->size());
    QVERIFY2(!area.intersects(chartArea), qPrintable(chart->objectName()));
  }

  // Every line, laid out at the label's width, is as narrow as the area.
  const QRect content(notes->mapTo(page, notes->contentsRect().topLeft()), notes->contentsRect().size());
  QVERIFY2(content.left() >= area.left() && content.right() <= area.right(),
           qPrintable(QStringLiteral("notes %1..%2, readable %3..%4")
                          .arg(content.left())
                          .arg(content.right())
                          .arg(area.left())
                          .arg(area.right())));
  int linesHeight = 0;
  for (const QString& line : lines) {
    const QRect laidOut =
        notes->fontMetrics().boundingRect(QRect(0, 0, content.width(), INT_MAX), Qt::TextWordWrap, line);
    QVERIFY2(laidOut.width() <= content.width(), qPrintable(line));
    linesHeight += laidOut.height();
  }

  // All of them lie within the label, and what the area cannot show at once a scroll bar reaches.
  QVERIFY2(linesHeight <= content.height(),
           qPrintable(QStringLiteral("%1 > %2").arg(linesHeight).arg(content.height())));
  const int hidden = content.height() - area.height();
  if (hidden > 0) {
    const auto* scrollArea = qobject_cast<const QScrollArea*>(notes->parentWidget()->parentWidget());
    QVERIFY2(scrollArea != nullptr, "the notes run on below what is shown, and nothing scrolls to them");
    QVERIFY(scrollArea->verticalScrollBar()->isVisible());
    QVERIFY(scrollArea->verticalScrollBar()->maximum() >= hidden);
  }
  // Pointing at them shows them all at once.
  QCOMPARE(notes->toolTip(), notes->text());
}

namespace {

// The window on the impurity page after the run with the longest notes.
void runGermaniumAboveItsMottDensity(MainWindow& window) {
  window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(window.control(kTabSheetDoping));
  for (const QString& action :
       {typeAction(kComboBoxName, "Ge"), typeAction(kEditDonorDensity, "1e19"), clickAction(kButtonDopingSimulation)})
    performInWindow(window, action);
  QApplication::processEvents();
}

}  // namespace

// Tab goes from the last box of the page's column on to the notes, which
// then show that they have the focus and scroll with the arrow and page
// keys (in English, whose notes run longer than the five lines shown); a
// reader names them and reads them whole. Before a run there are no notes,
// and Tab passes the empty place by; a presentation of the page then keeps
// their place in the tab order for when they come.
void DopingNotesTest::keyboardAndReaderReachTheNotes() {
  ShownWindow shown;
  MainWindow& window = shown.window;
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(window.control(kTabSheetDoping));
  auto* notes = window.control<QLabel>(kLabelNoteDoping);
  auto* area = window.findChild<QScrollArea*>(noteAreaName(kLabelNoteDoping));
  QWidget* checkBox = window.control(kCheckBoxIonizationLowering);
  checkBox->setFocus();
  QTest::keyClick(checkBox, Qt::Key_Tab);
  QVERIFY(QApplication::focusWidget() != area);
  window.togglePresentation();
  window.togglePresentation();

  runGermaniumAboveItsMottDensity(window);
  QVERIFY(!notes->text().isEmpty());
  // Five lines show at once, where three did.
  QVERIFY2(area->viewport()->height() >= 5 * notes->fontMetrics().lineSpacing(),
           qPrintable(QString::number(area->viewport()->height())));
  checkBox->setFocus();
  QTest::keyClick(checkBox, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), area);
  const QImage unfocused = [&] {
    checkBox->setFocus();
    return area->grab().toImage();
  }();
  area->setFocus();
  QVERIFY2(area->grab().toImage() != unfocused, "the focus does not show");
  QScrollBar* scrollBar = area->verticalScrollBar();
  QVERIFY(scrollBar->maximum() > 0 || language_ == Language::Japanese);
  QCOMPARE(scrollBar->value(), 0);
  QTest::keyClick(area, Qt::Key_Down);
  QCOMPARE(scrollBar->value() > 0, scrollBar->maximum() > 0);
  QTest::keyClick(area, Qt::Key_PageDown);
  QTest::keyClick(area, Qt::Key_PageDown);
  QCOMPARE(scrollBar->value(), scrollBar->maximum());
  QTest::keyClick(area, Qt::Key_PageUp);
  QTest::keyClick(area, Qt::Key_PageUp);
  QCOMPARE(scrollBar->value(), 0);

  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(area);
  QVERIFY(reader != nullptr);
  QVERIFY(reader->state().focusable);
  const QString name = reader->text(QAccessible::Name);
  QCOMPARE(name, language_ == Language::English ? QStringLiteral("Notes on the run") : QStringLiteral("計算の注記"));
  QCOMPARE(reader->text(QAccessible::Description), notes->text());
}

// The presentation of the impurity page shows its notes in the strip, in
// the strip's larger font, whole or with a scroll bar; leaving it gives
// the notes back to the page as they were.
void DopingNotesTest::presentationShowsTheNotes() {
  ShownWindow shown;
  MainWindow& window = shown.window;
  runGermaniumAboveItsMottDensity(window);
  auto* notes = window.control<QLabel>(kLabelNoteDoping);
  auto* area = window.findChild<QScrollArea*>(noteAreaName(kLabelNoteDoping));
  const QRect place = area->geometry();
  const QWidget* page = area->parentWidget();
  const QFont font = notes->font();

  window.togglePresentation();
  QVERIFY(QTest::qWaitForWindowExposed(window.presentation()));
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
  QVERIFY(window.presentation()->isAncestorOf(area));
  QVERIFY(area->isVisible());
  QVERIFY2(notes->font().pixelSize() > font.pixelSize(), qPrintable(QString::number(notes->font().pixelSize())));
  QVERIFY2(area->viewport()->height() >= 3 * notes->fontMetrics().lineSpacing(),
           qPrintable(QString::number(area->viewport()->height())));
  const int hidden = notes->height() - area->viewport()->height();
  if (hidden > 0) QVERIFY(area->verticalScrollBar()->isVisible() && area->verticalScrollBar()->maximum() >= hidden);

  window.togglePresentation();
  QCOMPARE(area->parentWidget(), page);
  QCOMPARE(area->geometry(), place);
  QCOMPARE(notes->font(), font);
}

int main(int argc, char** argv) {
  useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  DopingNotesTest test(languageUnderTest());
  return QTest::qExec(&test, argc, argv);
}

#include "doping_notes_test.moc"
