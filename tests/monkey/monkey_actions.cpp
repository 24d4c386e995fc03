/*
 * Makes up random user actions and carries them out on the real window, with the matching step on
 * a replayed session where there is one. An action travels as one line of text: a draw function
 * writes it from the generator and the window's present state, and a perform function works from
 * the line alone, so a recorded line can be performed again without the generator. The table
 * kMonkeyActions ties a verb to its two functions and a weight; drawMonkeyAction() picks a row by
 * weight and findMonkeyAction() finds one by verb. Words are split at single spaces, so names
 * inside a line must contain none.
 */
#include "monkey_actions.h"

#include <array>
#include <numeric>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "chart_view.h"
#include "concentration_page.h"
#include "control_names.h"
#include "handler_bindings.h"
#include "material_combo_box.h"
#include "material_parameters_window.h"
#include "monkey_session.h"
#include "page_table.h"
#include "replay_lines.h"
#include "replay_session.h"
#include "user_material_form.h"
#include "value_slider.h"
#include "window_layout.h"
#include "window_test_support.h"

namespace carrierstats {

namespace {

using Random = std::mt19937_64;

// Draws are taken from the generator's raw output, which the standard fixes,
// so that a seed means the same sequence wherever it runs.
size_t below(Random& random, size_t count) { return static_cast<size_t>(random() % count); }
// The list must not be empty, since below() takes a remainder by its size. Callers whose list may
// be empty, such as drawEdit() and drawDelete(), test it first.
QString oneOf(Random& random, const QStringList& texts) {
  return texts[static_cast<qsizetype>(below(random, texts.size()))];
}
// Uses up one number of the generator whatever the outcome. 0 percent is never true and 100
// percent is always true.
bool chance(Random& random, int percent) { return below(random, 100) < static_cast<size_t>(percent); }

std::string nameText(const QString& name) { return name.toStdString(); }

// Texts that no box reads as a number, or reads only after a second look:
// letters, separators of other locales, full-width digits, huge and tiny
// numbers, blanks and nothing at all.
QStringList badNumberTexts() {
  // The 300 nines still fit in a double, being just under 1E300, while 1E999999 overflows and
  // 1E-400 underflows.
  return {"abc",
          "3OO",
          "",
          "  ",
          " 300",
          "1,5",
          "1e",
          "--1",
          "0x10",
          "inf",
          "nan",
          "1E999999",
          "1E-400",
          "0.5eV",
          "１．５",
          "３００",
          "０．０４５",
          "１Ｅ１６",
          "－０．５",
          "シリコン",
          "¥",
          QString(300, '9'),
          "1" + QString(120, '0')};
}

// The lists mix ordinary values with limits and values beyond them, so that clamping is met often.
// For the temperature, 3 lies below the 4 K limit of the Fermi–Dirac run and 5000 above the 1000 K
// limit.
QStringList numberTextsFor(std::string_view box) {
  if (box == kEditAbsoluteTemperature) return {"300", "77", "4", "10", "1000", "450.5", "1E3", "0", "-20", "5000", "3"};
  if (box == kEditDonorDensity || box == kEditAcceptorDensity)
    return {"1E16", "0", "3E17", "1E10", "1e21", "5E14", "1E25", "-1E16", "2.5E18"};
  if (box == kEditDonorIonizationEnergy || box == kEditAcceptorIonizationEnergy)
    return {"0.045", "0.01", "0", "2", "0.5", "-0.1", "0.0058"};
  // Any box not named above gets these texts, so a new kind of box needs its own branch if they do
  // not suit it.
  return {"0.5", "-0.5", "0", "1.2", "0.56", "2", "7", "-3", "0.005", "1.6"};
}

// Every box a user types into: the material box, the temperature and each page's boxes.
QStringList typedBoxes() {
  // The material box comes along with the number boxes, so callers that need line edits have to
  // take it out, as drawEnter() does.
  QStringList boxes{nameOf(kComboBoxName), nameOf(kEditAbsoluteTemperature)};
  for (const PageDescription& page : mainWindowPages())
    for (std::string_view box : page.boxes) boxes << nameOf(box);
  return boxes;
}

QStringList userMaterialNames(const MainWindow& window) {
  QStringList names;
  for (const UserMaterial& material : window.model().materials().userMaterials())
    names << QString::fromStdString(material.name);
  return names;
}

// The user's own materials join the list, so the same random number can pick another text once a
// material has been added or deleted. A seed therefore repeats a session only if the window goes
// through the same states.
QString drawMaterialText(Random& random, const MainWindow& window) {
  QStringList texts{"Si",   "Ge", "SiC", "GaAs", "GaN", "GaP", "GaSb", "InP",  "InAs",  "InSb",          "ZnO",
                    "CdTe", "si", "ga",  "G",    "In",  "AlN", "",     "Ｓｉ", "GaAs ", QString(60, 'x')};
  texts << userMaterialNames(window);
  return oneOf(random, texts);
}

// The box is drawn first because the choice of texts depends on it. The text is the rest of the
// line after the second space and may be empty or hold spaces itself.
QString drawText(Random& random, MainWindow& window) {
  const QString box = oneOf(random, typedBoxes());
  QString text;
  if (box == nameOf(kComboBoxName))
    text = drawMaterialText(random, window);
  else
    text = chance(random, 70) ? oneOf(random, numberTextsFor(nameText(box))) : oneOf(random, badNumberTexts());
  return "text " + box + " " + text;
}

// Typing is done key by key, so the box may hold what the keys made of the
// text (full-width digits made ASCII, a material name completed): the
// replay types that. The material box runs its change on every key, with
// the text completed so far, so each key is a line of the replay.
void performText(MonkeySession& session, const QString& line) {
  const std::string box = nameText(line.section(' ', 1, 1));
  MainWindow& window = session.window();
  window.showPageOf(window.control(box));
  QStringList changes;
  // Stays unconnected unless the box is the material box, and so also tells the two ways of
  // replaying apart below.
  QMetaObject::Connection following;
  if (auto* materials = qobject_cast<MaterialComboBox*>(window.control(box)))
    following = QObject::connect(materials, &MaterialComboBox::changed, materials,
                                 [&changes, materials] { changes << materials->currentText(); });
  performInWindow(window, line);
  if (following) {
    // The connected lambda refers to the local list, so the connection must be cut before this
    // function returns.
    QObject::disconnect(following);
    for (const QString& change : changes) session.replay(QString::fromStdString(typeLine(box, change.toStdString())));
  } else {
    // Read after the keys have been typed: the replay gets what the box shows now, not the text of
    // the line.
    session.replay(QString::fromStdString(typeLine(box, shownText(window.control(box)).toStdString())));
  }
}

// The page's curves kept or forgotten with 残す or 消去, the page brought to the front first.
QString drawKeepOrForget(Random& random, MainWindow&) {
  const auto pages = mainWindowPages();
  const std::string_view page = pages[below(random, pages.size())].dumpName;
  // The line can begin with either verb although one row of the table draws both, which is why
  // "forget" has a row of its own with weight 0: findMonkeyAction() must still find it.
  return QString::fromStdString(chance(random, 70) ? keepLine(page) : forgetLine(page));
}

// Picks from the binding table itself, so a newly bound button is clicked without a change here.
QString drawClick(Random& random, MainWindow&) {
  const auto bindings = buttonClickBindings();
  return QString::fromStdString(clickLine(bindings[below(random, bindings.size())].control));
}

// A line of the replay script that the window's binding table performs as it is.
void performReplayLine(MonkeySession& session, const QString& line) {
  performInWindow(session.window(), line);
  session.replay(line);
}

// Enter in a box runs its page's "計算"; in the temperature box, the page in front's.
QString drawEnter(Random& random, MainWindow&) {
  QStringList boxes = typedBoxes();
  // performEnter() asks for the box as a QLineEdit, so the material box cannot be among the
  // choices.
  boxes.removeAll(nameOf(kComboBoxName));
  return "enter " + oneOf(random, boxes);
}

void performEnter(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  const std::string box = nameText(line.section(' ', 1, 1));
  MainWindow& window = session.window();
  auto* edit = window.control<QLineEdit>(box);
  window.showPageOf(edit);
  // The page in front is the fallback for a box that no page lists. It is asked for after
  // showPageOf(), which may have changed the page.
  std::string_view runButton = window.frontPage().runButton;
  for (const PageDescription& page : mainWindowPages())
    for (std::string_view pageBox : page.boxes)
      if (pageBox == box) runButton = page.runButton;
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  // The replay gets Enter as a click on the run button that it stands for.
  session.replay(QString::fromStdString(clickLine(runButton)));
}

QString drawTab(Random& random, MainWindow& window) {
  // Draws from the tabs the window has now, giving an index from 0 to one less than their count.
  return QString("tab %1").arg(below(random, window.control<QTabWidget>(kMainPageControl)->count()));
}

void performTab(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  session.window().control<QTabWidget>(kMainPageControl)->setCurrentIndex(line.section(' ', 1, 1).toInt());
}

constexpr std::array<std::string_view, 5> kSliderNames{kSliderAbsoluteTemperature, kSliderFermiLevelElectronPage,
                                                       kSliderFermiLevelHolePage, kSliderDonorDensity,
                                                       kSliderAcceptorDensity};

// Names and keys are matched by index, so both lists must keep the same order and length. A "keys"
// line may hold no other names, because performKeys() uses the result of indexOf() unchecked.
const QStringList kSliderKeyNames{"Up", "Down", "PageUp", "PageDown", "Home", "End", "Left", "Right"};
constexpr std::array<Qt::Key, 8> kSliderKeys{Qt::Key_Up,   Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                             Qt::Key_Home, Qt::Key_End,  Qt::Key_Left,   Qt::Key_Right};

QString drawSliderName(Random& random) { return nameOf(kSliderNames[below(random, kSliderNames.size())]); }

// Keys pressed one after another faster than the runs: the moves coalesce.
QString drawKeys(Random& random, MainWindow&) {
  QString line = "keys " + drawSliderName(random);
  // Gives one to four keys. The same key may come up more than once.
  const size_t count = 1 + below(random, 4);
  for (size_t key = 0; key < count; ++key) line += " " + oneOf(random, kSliderKeyNames);
  return line;
}

void performKeys(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  const QStringList words = line.split(' ');
  MainWindow& window = session.window();
  auto* slider = window.control<ValueSlider>(nameText(words[1]));
  window.showPageOf(slider);
  slider->setFocus();
  for (const QString& key : words.mid(2)) QTest::keyClick(slider, kSliderKeys[kSliderKeyNames.indexOf(key)]);
}

// The handle dragged through a few positions, some beyond the ends.
QString drawSlide(Random& random, MainWindow& window) {
  const QString name = drawSliderName(random);
  auto* slider = window.control<ValueSlider>(nameText(name));
  QString line = "slide " + name;
  const size_t count = 1 + below(random, 3);
  for (size_t move = 0; move < count; ++move) {
    // In 15 of 100 cases the move aims 3 steps past one of the ends. Otherwise it is an offset of
    // -30 to 30 from the value at drawing time, not from the move before: at 100, each such
    // position lies between 70 and 130.
    const int position = chance(random, 15) ? (chance(random, 50) ? slider->minimum() - 3 : slider->maximum() + 3)
                                            : slider->value() + static_cast<int>(below(random, 61)) - 30;
    line += QString(" %1").arg(position);
  }
  return line;
}

void performSlide(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  const QStringList words = line.split(' ');
  MainWindow& window = session.window();
  auto* slider = window.control<ValueSlider>(nameText(words[1]));
  window.showPageOf(slider);
  // The positions are set one straight after the other, with no settling between them.
  for (const QString& position : words.mid(2)) slider->setValue(position.toInt());
}

// The charts whose Fermi-level line the mouse can drag, and their page.
struct DraggableChart {
  // Points to one of the two page constants and owns nothing.
  const ConcentrationPage* page;
  ChartId chart;
};
std::array<DraggableChart, 4> draggableCharts() {
  return {{{&kElectronConcentrationPage, kElectronConcentrationPage.distributionFunctionChart},
           {&kElectronConcentrationPage, kElectronConcentrationPage.concentrationChart},
           {&kHoleConcentrationPage, kHoleConcentrationPage.distributionFunctionChart},
           {&kHoleConcentrationPage, kHoleConcentrationPage.concentrationChart}}};
}

QString drawDrag(Random& random, MainWindow&) {
  const DraggableChart chart = draggableCharts()[below(random, 4)];
  // Gives -0.60 to 2.00 eV in steps of 0.01, so 110 becomes 0.50. Some targets lie outside the
  // range that silicon allows at 300 K, -0.5 to 1.6 eV. Two decimals in the line are enough to
  // keep the step exact.
  const double target = -0.6 + 0.01 * static_cast<double>(below(random, 261));  // eV
  return "drag " + nameOf(layoutOf(chart.chart).name) + " " + QString::number(target, 'f', 2);
}

// Grabbed where the page's last run put the line (at 0.5 eV before any run,
// where nothing is drawn to grab) and let go at the target, in four moves.
void performDrag(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  const QStringList words = line.split(' ');
  MainWindow& window = session.window();
  auto* view = window.control<ChartView>(nameText(words[1]));
  window.showPageOf(view);
  // Comes before the level and the chart's heights are read, because the point to grab is worked
  // out from both and would miss the line if a run changed them afterwards.
  session.settle();
  double level = 0.5;  // eV
  // Finds the page that owns the chart named in the line. Without a completed run the pointer is
  // null and the level above stays.
  for (const DraggableChart& chart : draggableCharts())
    if (nameOf(layoutOf(chart.chart).name) == words[1])
      if (const ConcentrationRunRecord* run = window.model().completedRun(*chart.page))
        level = run->statistics.fermiLevel;
  // The level is read on the left axis, so the mouse moves straight up or down and any place
  // across the plot would do. The centre keeps it clear of the edges.
  const int x = qRound(view->plotArea().center().x());
  const QPoint grab(x, qRound(view->heightOfLeftValue(level)));
  const QPoint letGo(x, qRound(view->heightOfLeftValue(words[2].toDouble())));
  QTest::mouseMove(view, grab);
  QTest::mousePress(view, Qt::LeftButton, {}, grab);
  // Multiplying before dividing keeps rounding errors from adding up and makes the fourth move end
  // exactly at letGo. From height 100 to 180 the moves go to 120, 140, 160 and 180.
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(view, grab + (letGo - grab) * step / 4);
  QTest::mouseRelease(view, Qt::LeftButton, {}, letGo);
}

QString drawChartName(Random& random) {
  const auto charts = mainWindowCharts();
  return nameOf(charts[below(random, charts.size())].name);
}

QString drawLog(Random& random, MainWindow&) { return "log " + drawChartName(random); }

// The logarithmic bottom axis, where the chart offers it, switched.
void performLog(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  auto* view = session.window().control<ChartView>(nameText(line.section(' ', 1, 1)));
  // The line does not say which state is wanted, so its effect depends on the "log" lines
  // performed before it.
  view->setLogarithmicBottomAxis(!view->logarithmicBottomAxis());
}

QString drawMenu(Random& random, MainWindow&) { return "menu " + drawChartName(random); }

// The chart's menu opened as a right click opens it, and closed unused.
void performMenu(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  MainWindow& window = session.window();
  auto* view = window.control<ChartView>(nameText(line.section(' ', 1, 1)));
  window.showPageOf(view);
  auto close = std::make_shared<std::function<void(int)>>();
  *close = [close](int triesLeft) {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      menu->close();
      return;
    }
    // The menu may not be up yet when the timer fires, so the attempt is repeated every
    // millisecond, up to 1000 times, and then given up.
    if (triesLeft > 0) QTimer::singleShot(1, [close, triesLeft] { (*close)(triesLeft - 1); });
  };
  // Must be set before the event is sent: a menu that runs its own event loop holds up sendEvent()
  // until something closes it, and this timer fires inside that loop.
  QTimer::singleShot(0, [close] { (*close)(1000); });
  const QPoint position(view->width() / 2, view->height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, position, view->mapToGlobal(position));
  QApplication::sendEvent(view, &event);
}

QString drawExport(Random& random, MainWindow&) {
  return "export " + drawChartName(random) + " " + oneOf(random, {"png", "svg", "pdf", "csv"});
}

// Saved as the menu saves it, into a folder that takes it: a chart with
// data must be written.
void performExport(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  const QStringList words = line.split(' ');
  auto* view = session.window().control<ChartView>(nameText(words[1]));
  // The name is made from chart and format alone, so a repeated export goes to the same path.
  const QString path = session.exportFolder() + "/" + words[1] + "." + words[2];
  QString error;
  const bool saved = words[2] == "csv" ? view->saveCsv(path, &error) : view->saveImage(path, &error);
  // An empty chart may decline to be saved. Only a failure with data present is reported.
  if (!saved && view->hasData()) session.report("export failed: " + words[1] + " as " + words[2] + ": " + error);
}

// The perform functions look for " open" at the end of the line and treat anything else as
// closing.
QString drawOpenOrClose(Random& random, std::string_view verb) {
  return nameOf(verb) + (chance(random, 60) ? " open" : " close");
}

// Null as long as the main window has no such child, which performParameters() takes as nothing to
// close.
MaterialParametersWindow* materialParameters(MainWindow& window) {
  return window.findChild<MaterialParametersWindow*>();
}

MaterialParametersWindow* openMaterialParameters(MainWindow& window) {
  QTest::mouseClick(window.control<QPushButton>(kButtonMaterialParameters), Qt::LeftButton);
  MaterialParametersWindow* parameters = materialParameters(window);
  // Answers the question asked before a deletion with yes, so that performDelete() is not left
  // waiting for a user.
  parameters->setDeleteConfirmation([](const QString&) { return true; });
  return parameters;
}

void performParameters(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  if (line.endsWith(" open"))
    openMaterialParameters(session.window());
  else if (MaterialParametersWindow* parameters = materialParameters(session.window()))
    parameters->close();
}

void performLaboratory(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  if (line.endsWith(" open"))
    QTest::mouseClick(session.window().control<QPushButton>(kButtonHTML), Qt::LeftButton);
  else
    session.laboratoryViewer().close();
}

// A user material's texts, mostly sound; names and values have no spaces,
// so that the replay's `material` line can carry them.
MaterialTexts drawMaterialTexts(Random& random, const MainWindow& window) {
  QStringList names{"M1", "M2", "試料A", "Si", "SiX", QString(41, 'x')};
  // Names already in use are drawn as well, so that duplicates are tried both when adding and when
  // editing.
  names << userMaterialNames(window);
  // One list for each quantity, in the order of MaterialTexts::values and of the form's boxes.
  const std::array<QStringList, kMaterialQuantityCount> sound{{{"1.17", "0.7", "3.4", "0.17"},
                                                               {"4.73E-4", "4.8E-4", "0", "5.4E-4"},
                                                               {"636", "235", "204", "0"},
                                                               {"1.08", "0.26", "0.067", "0.014"},
                                                               {"0.81", "0.39", "0.5", "0.4"}}};
  const QStringList bad{"abc", "-1", "0", "1E9", "ＮａＮ", "1E-400"};
  MaterialTexts texts{.name = nameText(oneOf(random, names)), .values = {}};
  // Each value is drawn on its own with a 90 percent chance of the sound list, so with five
  // quantities about 59 percent of the forms (0.9 to the fifth power) use sound lists throughout.
  for (size_t quantity = 0; quantity < kMaterialQuantityCount; ++quantity)
    texts.values[quantity] = nameText(chance(random, 90) ? oneOf(random, sound[quantity]) : oneOf(random, bad));
  return texts;
}

// Writes the name first and then the values in order, the layout that materialTextsOfWords() reads
// back.
QString materialTextsLine(const MaterialTexts& texts) {
  QString line = QString::fromStdString(texts.name);
  for (const std::string& value : texts.values) line += " " + QString::fromStdString(value);
  return line;
}

MaterialTexts materialTextsOfWords(const QStringList& words) {
  MaterialTexts texts{.name = nameText(words[0]), .values = {}};
  // A missing word gives an empty text, since value() returns a default beyond the end of the
  // list. The name is different: at least one word must be there.
  for (size_t quantity = 0; quantity < kMaterialQuantityCount; ++quantity)
    texts.values[quantity] = nameText(words.value(static_cast<qsizetype>(quantity) + 1));
  return texts;
}

// What the material form did with the texts typed into it.
struct FormOutcome {
  // True if no form was open any more after OK was pressed.
  bool taken;
  MaterialTexts texts;  // as the form's boxes held them: a box may take fewer characters than typed
};

// Opens the form with the button, types the texts over its boxes and
// presses OK; a form that refuses them is cancelled.
std::optional<FormOutcome> submitMaterialForm(MaterialParametersWindow* parameters, const char* button,
                                              const MaterialTexts& texts, MonkeySession& session) {
  QTest::mouseClick(parameters->findChild<QPushButton*>(button), Qt::LeftButton);
  // Nothing can be typed without a form, so this is reported and the caller stops on the empty
  // result.
  UserMaterialForm* form = parameters->openForm();
  if (form == nullptr) {
    session.report(QString("material form: %1 opened none").arg(button));
    return std::nullopt;
  }
  const auto typeOver = [form](const char* box, const std::string& text) {
    auto* edit = form->findChild<QLineEdit*>(box);
    edit->setFocus();
    // The box may already hold a text, as when a material is edited. Selecting and deleting it
    // first makes the new text replace it, even when the new one is empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeKeys(edit, QString::fromStdString(text));
  };
  typeOver(kEditMaterialName, texts.name);
  for (size_t quantity = 0; quantity < kMaterialQuantityCount; ++quantity)
    typeOver(kEditMaterialValues[quantity], texts.values[quantity]);
  // Read before Return is pressed, because an accepted form may be gone afterwards.
  const MaterialTexts typed = form->texts();
  QTest::keyClick(form, Qt::Key_Return);
  // A form that is still open has refused the texts. It must be cancelled, or it would remain open
  // for the actions that follow.
  UserMaterialForm* refused = parameters->openForm();
  if (refused != nullptr) refused->reject();
  return FormOutcome{refused == nullptr, typed};
}

QString drawMaterial(Random& random, MainWindow& window) {
  return "material " + materialTextsLine(drawMaterialTexts(random, window));
}

void reportIfRefusalsDiffer(MonkeySession& session, const QString& what, bool taken,
                            const std::optional<std::string>& refusal) {
  // A refusal text means that the replayed side refused, so the two sides agree when exactly one
  // of "taken" and "has a refusal" is true. The reason for a refusal is quoted but not compared.
  if (taken != !refusal.has_value())
    session.report(QString("material form differs: %1 %2 in the window, %3 replayed")
                       .arg(what, taken ? "taken" : "refused",
                            refusal ? "refused (" + QString::fromStdString(*refusal) + ")" : "taken"));
}

// The replay adds the material as the form's boxes hold it.
void performMaterial(MonkeySession& session, const QString& line) {
  const MaterialTexts texts = materialTextsOfWords(line.split(' ').mid(1));
  const std::optional<FormOutcome> outcome =
      submitMaterialForm(openMaterialParameters(session.window()), kButtonAddMaterial, texts, session);
  if (!outcome) return;
  // Sends the texts read back from the form, so a name the box cut short is cut short in the
  // replay too. The result is the refusal, empty if the material was added.
  const std::string refusal = session.replay("material " + materialTextsLine(outcome->texts));
  reportIfRefusalsDiffer(session, "adding " + QString::fromStdString(outcome->texts.name), outcome->taken,
                         refusal.empty() ? std::nullopt : std::optional(refusal));
}

// Compares with the text in the first column. The selected row is what the edit and delete buttons
// then act on, so callers stop if no row was found.
bool selectUserMaterial(MaterialParametersWindow* parameters, const QString& name) {
  auto* table = parameters->findChild<QTableWidget*>(kTableMaterials);
  for (int row = 0; row < table->rowCount(); ++row)
    if (table->item(row, 0)->text() == name) {
      table->selectRow(row);
      return true;
    }
  return false;
}

QString drawEdit(Random& random, MainWindow& window) {
  const QStringList own = userMaterialNames(window);
  // With no material to edit this gives a "material" line instead. The line must therefore be
  // performed by its own verb, not by the row that drew it.
  if (own.isEmpty()) return drawMaterial(random, window);
  return "edit " + oneOf(random, own) + " " + materialTextsLine(drawMaterialTexts(random, window));
}

// Edits a user material through its form; the session takes the same edit.
void performEdit(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  const QStringList words = line.split(' ');
  // The words are the verb, the present name, the new name and the values, so the new texts start
  // at the third.
  const MaterialTexts texts = materialTextsOfWords(words.mid(2));
  MaterialParametersWindow* parameters = openMaterialParameters(session.window());
  if (!selectUserMaterial(parameters, words[1])) return;
  const std::optional<FormOutcome> outcome = submitMaterialForm(parameters, kButtonEditMaterial, texts, session);
  if (!outcome) return;
  // The session is given the edit even if the form refused it, so that both sides judge the same
  // texts.
  reportIfRefusalsDiffer(session, "editing " + words[1], outcome->taken,
                         session.session().replaceMaterial(nameText(words[1]), outcome->texts));
}

QString drawDelete(Random& random, MainWindow& window) {
  const QStringList own = userMaterialNames(window);
  if (own.isEmpty()) return drawMaterial(random, window);
  return "delete " + oneOf(random, own);
}

void performDelete(MonkeySession& session, const QString& line) {
  session.windowOnly(line);
  const QString name = line.section(' ', 1);
  MaterialParametersWindow* parameters = openMaterialParameters(session.window());
  if (!selectUserMaterial(parameters, name)) return;
  // The yes set in openMaterialParameters() lets the deletion go through without a dialog.
  QTest::mouseClick(parameters->findChild<QPushButton*>(kButtonDeleteMaterial), Qt::LeftButton);
  session.session().removeMaterial(nameText(name));
}

// The weights add up to 100 and so read as percentages. Changing a weight, or the order or number
// of the rows, changes the actions that a given seed leads to.
const std::array kMonkeyActions{
    MonkeyAction{"text", 26, drawText, performText},
    MonkeyAction{"click", 24, drawClick, performReplayLine},
    MonkeyAction{"keep", 4, drawKeepOrForget, performReplayLine},
    MonkeyAction{"forget", 0, drawKeepOrForget, performReplayLine},  // drawn by the row above
    MonkeyAction{"enter", 5, drawEnter, performEnter},
    MonkeyAction{"tab", 5, drawTab, performTab},
    MonkeyAction{"keys", 8, drawKeys, performKeys},
    MonkeyAction{"slide", 6, drawSlide, performSlide},
    MonkeyAction{"drag", 6, drawDrag, performDrag},
    MonkeyAction{"log", 2, drawLog, performLog},
    MonkeyAction{"menu", 2, drawMenu, performMenu},
    MonkeyAction{"export", 2, drawExport, performExport},
    MonkeyAction{"parameters", 2, [](Random& random, MainWindow&) { return drawOpenOrClose(random, "parameters"); },
                 performParameters},
    MonkeyAction{"material", 3, drawMaterial, performMaterial},
    MonkeyAction{"edit", 2, drawEdit, performEdit},
    MonkeyAction{"delete", 2, drawDelete, performDelete},
    MonkeyAction{"laboratory", 1, [](Random& random, MainWindow&) { return drawOpenOrClose(random, "laboratory"); },
                 performLaboratory},
};

}  // namespace

std::span<const MonkeyAction> monkeyActions() { return kMonkeyActions; }

// Returns null for a verb that no row has, which the caller must be ready for.
const MonkeyAction* findMonkeyAction(const QString& verb) {
  for (const MonkeyAction& action : kMonkeyActions)
    if (nameOf(action.verb) == verb) return &action;
  return nullptr;
}

QString drawMonkeyAction(std::mt19937_64& random, MainWindow& window) {
  const int total = std::accumulate(kMonkeyActions.begin(), kMonkeyActions.end(), 0,
                                    [](int sum, const MonkeyAction& action) { return sum + action.weight; });
  // The draw is used up row by row. A draw of 52 becomes 26 after "text" and 2 after "click",
  // which is below the 4 of "keep", so that row draws the line. A weight of 0 can never be chosen
  // this way.
  int draw = static_cast<int>(below(random, static_cast<size_t>(total)));
  for (const MonkeyAction& action : kMonkeyActions) {
    if (draw < action.weight) return action.draw(random, window);
    draw -= action.weight;
  }
  // Not reached with these weights, as the draw is always below their sum and some row takes it.
  return {};
}

}  // namespace carrierstats
