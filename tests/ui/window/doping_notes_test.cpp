// The notes under the impurity page's readouts, in the language that
// CARRIERSTATS_TEST_LANGUAGE names (ja by default; ctest runs both): the
// longest notes a run writes (Ge above its Mott density, with the textbook
// crystal's line) are readable in full in the left column, none of their
// lines running under the charts or past the page's foot.

#include <climits>
#include <optional>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "chart_view.h"
#include "control_names.h"
#include "main_window.h"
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

int main(int argc, char** argv) {
  useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  const std::optional<Language> language =
      languageOfCode(qEnvironmentVariable("CARRIERSTATS_TEST_LANGUAGE", QStringLiteral("ja")));
  if (!language) qFatal("CARRIERSTATS_TEST_LANGUAGE takes ja or en");
  DopingNotesTest test(*language);
  return QTest::qExec(&test, argc, argv);
}

#include "doping_notes_test.moc"
