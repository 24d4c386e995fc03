#include "window_test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "chart_view.h"
#include "core_text.h"
#include "page_table.h"
#include "window_layout.h"

namespace carrierstats {

namespace {

struct Action {
  QString verb;
  QString control;
  QString value;
};

Action parse(const QString& action) {
  const int first = action.indexOf(' ');
  const int second = action.indexOf(' ', first + 1);
  if (second < 0) return {action.left(first), action.mid(first + 1), {}};
  return {action.left(first), action.mid(first + 1, second - first - 1), action.mid(second + 1)};
}

// Typing replaces the selection, so the whole old text goes with the first key.
void typeOver(QWidget* target, QLineEdit* field, const QString& text) {
  target->setFocus();
  field->selectAll();
  if (text.isEmpty())
    QTest::keyClick(target, Qt::Key_Backspace);
  else
    QTest::keyClicks(target, text);
}

// A user brings a button's page to the front before clicking it; the copy
// page's button is never shown, so only code can press it.
void clickLikeUser(MainWindow& window, QAbstractButton* button) {
  window.showPageOf(button);
  if (button->isVisible())
    QTest::mouseClick(button, Qt::LeftButton);
  else
    button->click();
}

// The window draws each kept set of a page on every chart of the page,
// under the set's label, through exactly the points the replay keeps, and
// keeps every series for its exports.
void compareKeptWithReplay(const MainWindow& window, const ReplaySession& session) {
  for (const PageDescription& page : mainWindowPages()) {
    const std::deque<KeptSet>& sets = session.model().keptCurves(page).sets();
    for (size_t chart = 0; chart < page.charts.size(); ++chart) {
      const ChartLayout& layout = layoutOf(page.charts[chart]);
      auto* view = window.control<ChartView>(layout.name);
      const std::vector<KeptLines>& shown = view->keptLines();
      QCOMPARE(shown.size(), sets.size());
      for (size_t set = 0; set < sets.size(); ++set) {
        QCOMPARE(shown[set].label, QString::fromStdString(sets[set].label));
        const ChartModel& expected = sets[set].charts[chart];
        for (int series = 0; series < expected.seriesCount(); ++series) {
          std::vector<ChartPoint> points = expected.series(series).points();
          QVERIFY2(shown[set].series[static_cast<size_t>(series)].points() == points,
                   qPrintable(QString("%1 kept set %2 series %3 exported")
                                  .arg(QString::fromUtf8(layout.name))
                                  .arg(set)
                                  .arg(series)));
          // A kept set leaves out the lines that mark where its run stood.
          if (!layout.series[static_cast<size_t>(series)].drawnWhenKept) points.clear();
          if (layout.leftAxis.logarithmicDecades > 0)
            std::erase_if(points, [](const ChartPoint& point) { return !(point.y > 0); });
          const QList<QPointF> drawn = view->drawnKeptPoints(static_cast<int>(set), series);
          QVERIFY2(
              drawn.size() == static_cast<qsizetype>(points.size()),
              qPrintable(QString("%1 kept set %2 series %3").arg(QString::fromUtf8(layout.name)).arg(set).arg(series)));
          for (size_t point = 0; point < points.size(); ++point)
            if (drawn[point].x() != points[point].x || drawn[point].y() != points[point].y)
              QFAIL(qPrintable(QString("%1 kept set %2 series %3 point %4 differs")
                                   .arg(QString::fromUtf8(layout.name))
                                   .arg(set)
                                   .arg(series)
                                   .arg(point)));
        }
      }
    }
  }
}

}  // namespace

ShownWindow::ShownWindow() {
  window.setErrorBoxPresenter([this](const QString& text) { errorBoxes << text; });
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
}

QString shownText(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (auto* comboBox = qobject_cast<const QComboBox*>(widget)) return comboBox->lineEdit()->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  return {};
}

void performInWindow(MainWindow& window, const QString& action) {
  const Action parsed = parse(action);
  const std::string control = parsed.control.toStdString();
  if (parsed.verb == "keep" || parsed.verb == "forget") {
    const PageDescription* page = pageWithDumpName(control);
    QVERIFY2(page != nullptr, qPrintable(action));
    window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(window.control(page->tabSheet));
    QTest::mouseClick(window.control(parsed.verb == "keep" ? kButtonKeepCurves : kButtonForgetCurves), Qt::LeftButton);
  } else if (parsed.verb == "click") {
    clickLikeUser(window, window.control<QAbstractButton>(control));
  } else if (auto* comboBox = qobject_cast<QComboBox*>(window.control(control))) {
    typeOver(comboBox, comboBox->lineEdit(), parsed.value);
  } else {
    auto* edit = window.control<QLineEdit>(control);
    typeOver(edit, edit, parsed.value);
  }
}

void performInReplay(ReplaySession& session, const QString& action) {
  const Action parsed = parse(action);
  if (parsed.verb == "keep" || parsed.verb == "forget") {
    const PageDescription* page = pageWithDumpName(parsed.control.toStdString());
    QVERIFY2(page != nullptr, qPrintable(action));
    if (parsed.verb == "keep")
      session.keepCurves(*page);
    else
      session.forgetCurves(*page);
    return;
  }
  const bool known = parsed.verb == "click"
                         ? session.click(parsed.control.toStdString())
                         : session.typeText(parsed.control.toStdString(), parsed.value.toStdString());
  QVERIFY2(known, qPrintable(action));
}

void compareWithReplay(const MainWindow& window, const ReplaySession& session) {
  for (const ControlLayout& control : mainWindowControls()) {
    const std::string name(control.name);
    switch (control.kind) {
      case ControlKind::PushButton:
        QCOMPARE(window.control(name)->isEnabled(), session.controls().isEnabled(name));
        [[fallthrough]];
      case ControlKind::Label:
      case ControlKind::LineEdit:
      case ControlKind::ComboBox: {
        // A text that names a control is a placeholder the program never
        // wrote over; the window shows nothing in its place. A label's or a
        // button's text is the translation of the dump's Japanese one (the
        // same text when no translation is installed); an edit's is as typed.
        const std::string replayText = session.controls().text(name);
        const bool translated = control.kind == ControlKind::PushButton || control.kind == ControlKind::Label;
        const QString expected = findControlLayout(replayText) != nullptr ? QString()
                                 : translated                             ? coreText(replayText)
                                                                          : QString::fromStdString(replayText);
        QVERIFY2(shownText(window.control(name)) == expected,
                 qPrintable(QString::fromStdString(name) + ": " + shownText(window.control(name))));
        break;
      }
      default: break;
    }
  }
  for (const ChartLayout& chart : mainWindowCharts()) {
    auto* view = window.control<ChartView>(chart.name);
    const ChartModel& expected = session.model().chart(chart.id);
    for (int series = 0; series < expected.seriesCount(); ++series) {
      const QList<QPointF> drawn = view->drawnPoints(series);
      // A logarithmic axis draws no point at y <= 0 (a density below the
      // smallest double); the others are drawn exactly.
      std::vector<ChartPoint> points = expected.series(series).points();
      if (chart.leftAxis.logarithmicDecades > 0)
        std::erase_if(points, [](const ChartPoint& point) { return !(point.y > 0); });
      QVERIFY2(drawn.size() == static_cast<qsizetype>(points.size()),
               qPrintable(QString("%1 series %2: %3 points drawn, %4 expected")
                              .arg(QString::fromUtf8(chart.name))
                              .arg(series)
                              .arg(drawn.size())
                              .arg(points.size())));
      // Exactly the stored doubles: Qt's own comparisons of reals are fuzzy.
      for (size_t point = 0; point < points.size(); ++point) {
        if (drawn[point].x() != points[point].x || drawn[point].y() != points[point].y)
          QFAIL(qPrintable(
              QString("%1 series %2 point %3 differs").arg(QString::fromUtf8(chart.name)).arg(series).arg(point)));
      }
    }
  }
  compareKeptWithReplay(window, session);
}

void useOffscreenPlatformUnlessSet() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

QSet<QString> overlappingControls(const MainWindow& window) {
  QList<const QWidget*> shown;
  for (const ControlLayout& control : mainWindowControls()) {
    const QWidget* widget = window.control(control.name);
    if (control.kind != ControlKind::Page && widget->isVisible()) shown << widget;
  }
  QSet<QString> pairs;
  for (const QWidget* one : shown) {
    for (const QWidget* other : shown) {
      if (one >= other || one->isAncestorOf(other) || other->isAncestorOf(one)) continue;
      const QRect oneArea(one->mapTo(&window, QPoint(0, 0)), one->size());
      const QRect otherArea(other->mapTo(&window, QPoint(0, 0)), other->size());
      if (oneArea.intersects(otherArea)) {
        QStringList names{one->objectName(), other->objectName()};
        names.sort();
        pairs << names.join(" over ");
      }
    }
  }
  return pairs;
}

}  // namespace carrierstats
