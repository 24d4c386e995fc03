#include "window_test_support.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "chart_view.h"
#include "core_text.h"
#include "page_table.h"
#include "replay_script.h"
#include "window_layout.h"

namespace carrierstats {

namespace {

// A test's action, split as the replay tool splits a script line. The window
// also takes clicks on its own buttons, which no script names.
ScriptWords parse(const QString& line) { return splitScriptLine(line.toStdString()); }

// Typing replaces the selection, so the whole old text goes with the first key.
void typeOver(QWidget* target, QLineEdit* field, const QString& text) {
  target->setFocus();
  field->selectAll();
  if (text.isEmpty())
    QTest::keyClick(target, Qt::Key_Backspace);
  else
    typeKeys(target, text);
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

// Where the drawn points of a series differ from the stored ones: a
// logarithmic axis draws no point at or below 0 (a density below the
// smallest double), and on a logarithmic bottom axis the Fermi-level line
// starts at the axis' left end instead of at x = 0, so only its height is
// known here; a density that is 0 at every point draws nothing; the others
// are drawn exactly. Empty where they agree.
QString pointsDifference(const QString& what, const QList<QPointF>& drawn, std::vector<ChartPoint> points,
                         const ChartLayout& chart, int series, bool logarithmicBottom) {
  const bool marker = chart.series[static_cast<size_t>(series)].fermiLevelMarker;
  if (chart.bottomAxis.scientificLabels && !marker &&
      std::ranges::all_of(points, [](const ChartPoint& point) { return point.x == 0; }))
    points.clear();
  if (chart.leftAxis.logarithmicDecades > 0)
    std::erase_if(points, [](const ChartPoint& point) { return !(point.y > 0); });
  if (logarithmicBottom && !marker) std::erase_if(points, [](const ChartPoint& point) { return !(point.x > 0); });
  if (drawn.size() != static_cast<qsizetype>(points.size()))
    return QString("%1: %2 points drawn, %3 expected").arg(what).arg(drawn.size()).arg(points.size());
  // Exactly the stored doubles: Qt's own comparisons of reals are fuzzy.
  for (size_t point = 0; point < points.size(); ++point) {
    const bool atLeftEnd = logarithmicBottom && marker && !(points[point].x > 0);
    if ((!atLeftEnd && drawn[point].x() != points[point].x) || (atLeftEnd && !(drawn[point].x() > 0)) ||
        drawn[point].y() != points[point].y)
      return QString("%1 point %2 differs").arg(what).arg(point);
  }
  return {};
}

// The window draws each kept set of a page on every chart of the page,
// under the set's label, through exactly the points the replay keeps, and
// keeps every series for its exports: the first difference, or an empty text.
QString keptDifferenceFromReplay(const MainWindow& window, const ReplaySession& session) {
  for (const PageDescription& page : mainWindowPages()) {
    const std::deque<KeptSet>& sets = session.model().keptCurves(page).sets();
    for (size_t chart = 0; chart < page.charts.size(); ++chart) {
      const ChartLayout& layout = layoutOf(page.charts[chart]);
      auto* view = window.control<ChartView>(layout.name);
      const QString chartName = QString::fromUtf8(layout.name);
      const std::vector<KeptLines>& shown = view->keptLines();
      if (shown.size() != sets.size())
        return QString("%1: %2 kept sets drawn, %3 kept").arg(chartName).arg(shown.size()).arg(sets.size());
      for (size_t set = 0; set < sets.size(); ++set) {
        if (shown[set].label != QString::fromStdString(sets[set].label))
          return QString("%1 kept set %2: label \"%3\"").arg(chartName).arg(set).arg(shown[set].label);
        const ChartModel& expected = sets[set].charts[chart];
        for (int series = 0; series < expected.seriesCount(); ++series) {
          std::vector<ChartPoint> points = expected.series(series).points();
          const QString what = QString("%1 kept set %2 series %3").arg(chartName).arg(set).arg(series);
          if (shown[set].series[static_cast<size_t>(series)].points() != points) return what + " exported differs";
          // A kept set leaves out the lines that mark where its run stood.
          if (!layout.series[static_cast<size_t>(series)].drawnWhenKept) points.clear();
          const QString difference = pointsDifference(what, view->drawnKeptPoints(static_cast<int>(set), series),
                                                      points, layout, series, view->logarithmicBottomAxis());
          if (!difference.isEmpty()) return difference;
        }
      }
    }
  }
  return {};
}

}  // namespace

ShownWindow::ShownWindow() {
  window.setErrorBoxPresenter([this](const QString& text) { errorBoxes << text; });
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void typeKeys(QWidget* target, const QString& text) {
  for (const QChar character : text) {
    if (character.unicode() >= 0x20 && character.unicode() < 0x7f) {
      QTest::keyClick(target, character.toLatin1());
      continue;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(target, &release);
  }
}

void performInBoth(MainWindow& window, ReplaySession& session, const QStringList& actions) {
  for (const QString& action : actions) {
    performInWindow(window, action);
    performInReplay(session, action);
  }
}

bool holdsJapanese(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar character) {
    const char16_t code = character.unicode();
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
  });
}

QString shownText(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (auto* comboBox = qobject_cast<const QComboBox*>(widget)) return comboBox->lineEdit()->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  return {};
}

void performInWindow(MainWindow& window, const QString& action) {
  const ScriptWords parsed = parse(action);
  if (parsed.verb == "keep" || parsed.verb == "forget") {
    const PageDescription* page = pageWithDumpName(parsed.arguments);
    QVERIFY2(page != nullptr, qPrintable(action));
    window.control<QTabWidget>(kMainPageControl)->setCurrentWidget(window.control(page->tabSheet));
    QTest::mouseClick(window.control(parsed.verb == "keep" ? kButtonKeepCurves : kButtonForgetCurves), Qt::LeftButton);
  } else if (parsed.verb == "click") {
    clickLikeUser(window, window.control<QAbstractButton>(parsed.arguments));
  } else {
    QVERIFY2(parsed.verb == "text", qPrintable(action));
    const QString text = QString::fromStdString(parsed.value);
    if (auto* comboBox = qobject_cast<QComboBox*>(window.control(parsed.control))) {
      typeOver(comboBox, comboBox->lineEdit(), text);
    } else {
      auto* edit = window.control<QLineEdit>(parsed.control);
      typeOver(edit, edit, text);
    }
  }
}

void performInReplay(ReplaySession& session, const QString& action) {
  const ScriptLine line = readScriptLine(action.toStdString());
  QVERIFY2(line.action.has_value(), qPrintable(action + QStringLiteral(": ") + QString::fromStdString(line.problem)));
  QVERIFY2(performInSession(session, *line.action).empty(), qPrintable(action));
}

QString differenceFromReplay(const MainWindow& window, const ReplaySession& session) {
  for (const ControlLayout& control : mainWindowControls()) {
    const std::string name(control.name);
    const QString label = QString::fromStdString(name);
    QWidget* widget = window.control(name);
    switch (control.kind) {
      case ControlKind::CheckBox:
        if (qobject_cast<QAbstractButton*>(widget)->isChecked() != session.controls().isChecked(name))
          return label + ": checked differs";
        [[fallthrough]];
      case ControlKind::PushButton:
        if (widget->isEnabled() != session.controls().isEnabled(name))
          return label + QString(": enabled %1 in the window").arg(widget->isEnabled());
        [[fallthrough]];
      case ControlKind::Label:
      case ControlKind::LineEdit:
      case ControlKind::ComboBox: {
        // A text that names a control is a placeholder the program never
        // wrote over; the window shows nothing in its place. A label's, a
        // button's or a check box's text is the translation of the dump's
        // Japanese one (the same text when no translation is installed); an
        // edit's is as typed.
        const std::string replayText = session.controls().text(name);
        const bool translated = control.kind == ControlKind::PushButton || control.kind == ControlKind::Label ||
                                control.kind == ControlKind::CheckBox;
        const QString expected = findControlLayout(replayText) != nullptr ? QString()
                                 : translated                             ? coreText(replayText)
                                                                          : QString::fromStdString(replayText);
        if (shownText(widget) != expected)
          return label + ": \"" + shownText(widget) + "\" in the window, \"" + expected + "\" replayed";
        break;
      }
      default: break;
    }
  }
  for (const ChartLayout& chart : mainWindowCharts()) {
    auto* view = window.control<ChartView>(chart.name);
    const ChartModel& expected = session.model().chart(chart.id);
    for (int series = 0; series < expected.seriesCount(); ++series) {
      const QString difference = pointsDifference(
          QString("%1 series %2").arg(QString::fromUtf8(chart.name)).arg(series), view->drawnPoints(series),
          expected.series(series).points(), chart, series, view->logarithmicBottomAxis());
      if (!difference.isEmpty()) return difference;
    }
  }
  return keptDifferenceFromReplay(window, session);
}

void compareWithReplay(const MainWindow& window, const ReplaySession& session) {
  const QString difference = differenceFromReplay(window, session);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

Language languageUnderTest() {
  const std::optional<Language> language =
      languageOfCode(qEnvironmentVariable("CARRIERSTATS_TEST_LANGUAGE", QStringLiteral("ja")));
  if (!language) qFatal("CARRIERSTATS_TEST_LANGUAGE takes ja or en");
  return *language;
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
