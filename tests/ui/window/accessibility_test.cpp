// The window as a screen reader meets it: Qt's accessibility tree, read
// through QAccessible as the platform's bridge reads it, in the language
// that CARRIERSTATS_TEST_LANGUAGE names (ja by default; ctest runs both, each
// in a process of its own, as the program speaks one language a run).
// Every control a user reaches has a name in the window's language, each
// chart with data states its results, and the whole task of picking a
// material, typing a temperature and a Fermi level, running and reading n is
// done through the tree alone.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "chart_view.h"
#include "control_names.h"
#include "laboratory_viewer.h"
#include "main_window.h"
#include "material_parameters_window.h"
#include "program_language.h"
#include "start_up.h"
#include "user_material_form.h"
#include "window_test_support.h"

using namespace carrierstats;

namespace {

// Every interface of the tree under root, root first.
QList<QAccessibleInterface*> treeOf(QAccessibleInterface* root) {
  QList<QAccessibleInterface*> found{root};
  for (int index = 0; index < root->childCount(); ++index)
    if (QAccessibleInterface* child = root->child(index)) found << treeOf(child);
  return found;
}

QList<QAccessibleInterface*> treeOf(QWidget* widget) { return treeOf(QAccessible::queryAccessibleInterface(widget)); }

// What a reader says a control is called: the labels it is labelled by,
// which is what a reader uses for a combo box on Linux, else its name.
QString spokenName(QAccessibleInterface* control) {
  QStringList labels;
  for (const auto& [label, relation] : control->relations(QAccessible::Label)) labels << label->text(QAccessible::Name);
  labels.removeAll(QString());
  return labels.isEmpty() ? control->text(QAccessible::Name) : labels.join(u' ');
}

// The roles of the controls a user reaches and must hear named.
bool needsName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::Graphic:
    case QAccessible::Chart: return true;
    default: return false;
  }
}

QString describe(QAccessibleInterface* control) {
  const QObject* object = control->object();
  return QStringLiteral("%1 (role %2, object %3)")
      .arg(spokenName(control))
      .arg(control->role())
      .arg(object != nullptr ? object->objectName() : QString());
}

// Fails on a control of the tree with no name, one named only by the value
// it holds ("text, 300" is all a reader said of the temperature box), or,
// in English, one whose name is Japanese.
void verifyEveryControlNamed(QWidget* top, Language language) {
  for (QAccessibleInterface* control : treeOf(top)) {
    if (!needsName(control->role())) continue;
    const QString name = spokenName(control).trimmed();
    QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("unnamed: ") + describe(control)));
    const QString value = control->text(QAccessible::Value);
    const bool holdsValue = control->role() == QAccessible::EditableText || control->role() == QAccessible::ComboBox;
    if (holdsValue && !value.isEmpty())
      QVERIFY2(name != value, qPrintable(QStringLiteral("named by its value: ") + describe(control)));
    if (language == Language::English)
      QVERIFY2(!holdsJapanese(name), qPrintable(QStringLiteral("Japanese name: ") + describe(control)));
  }
}

// The first interface of the tree with the role whose spoken name is `name`
// (or begins with it, for names that go on with a unit), among the shown ones.
QAccessibleInterface* findControl(QWidget* top, QAccessible::Role role, const QString& name) {
  for (QAccessibleInterface* control : treeOf(top)) {
    if (control->role() != role || control->state().invisible) continue;
    if (spokenName(control).startsWith(name)) return control;
  }
  return nullptr;
}

// The edit field of the combo box a reader calls `caption`: an editable
// combo box takes text in a child of its own.
QAccessibleInterface* fieldOfComboBox(QWidget* top, const QString& caption) {
  QAccessibleInterface* box = findControl(top, QAccessible::ComboBox, caption);
  if (box == nullptr) return nullptr;
  for (QAccessibleInterface* child : treeOf(box))
    if (child->role() == QAccessible::EditableText) return child;
  return nullptr;
}

// Moves the focus to a control found in the tree, as a reader's "focus"
// does, and types over its text on the keyboard, as its user then does.
void typeInto(QAccessibleInterface* box, const QString& text) {
  QVERIFY2(box != nullptr, "no such box");
  QAccessibleActionInterface* actions = box->actionInterface();
  QVERIFY2(actions != nullptr && actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()),
           qPrintable(describe(box)));
  actions->doAction(QAccessibleActionInterface::setFocusAction());
  QWidget* focused = QApplication::focusWidget();
  // An editable combo box's field passes its focus to the box.
  const QObject* target = box->object();
  QVERIFY2(focused != nullptr && (focused == target || focused == target->parent() || focused->parent() == target),
           qPrintable(describe(box)));
  QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(focused, Qt::Key_Delete);
  QTest::keyClicks(focused, text);
}

void press(QAccessibleInterface* control) {
  QVERIFY2(control != nullptr, "no such control");
  QAccessibleActionInterface* actions = control->actionInterface();
  QVERIFY(actions != nullptr);
  actions->doAction(QAccessibleActionInterface::pressAction());
}

// "2.171×10¹⁷" or "10⁻⁷" as a number; a plain decimal reads as it is.
double spokenNumber(QString text) {
  static const QString kSuperscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
  const auto raised = [](QChar character) { return kSuperscripts.contains(character) || character == u'⁻'; };
  text.replace(QStringLiteral("−"), QStringLiteral("-"));
  const qsizetype exponentStart = std::find_if(text.begin(), text.end(), raised) - text.begin();
  if (exponentStart == text.size() || !text.left(exponentStart).endsWith(QStringLiteral("10"))) return text.toDouble();
  const QString mantissa = text.left(exponentStart - 2).remove(u'×');
  QString exponent;
  for (QChar character : text.mid(exponentStart))
    exponent += character == u'⁻' ? QChar(u'-') : QChar(static_cast<char16_t>(u'0' + kSuperscripts.indexOf(character)));
  return (mantissa.isEmpty() ? 1.0 : mantissa.toDouble()) * std::pow(10.0, exponent.toInt());
}

// The number that follows "symbol = " in a description, or NaN.
double valueIn(const QString& description, const QString& symbol) {
  const QRegularExpression pattern(QRegularExpression::escape(symbol) + QStringLiteral(" = ([−\\-0-9.×⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+)"));
  const QRegularExpressionMatch match = pattern.match(description);
  return match.hasMatch() ? spokenNumber(match.captured(1)) : std::nan("");
}

// The events the bridge would pass on to a reader.
QList<QAccessible::Event> gEvents;
QList<QObject*> gEventObjects;
void recordEvent(QAccessibleEvent* event) {
  gEvents << event->type();
  gEventObjects << event->object();
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 public:
  explicit AccessibilityTest(Language language) : language_(language) {}

 private slots:
  void initTestCase() { useProgramFontAndTranslations(language_); }
  void everyControlNamedInTheWindowsLanguage();
  void windowIsAFrameNamedByItsTitle();
  void boxesAreLabelledByTheirCaptions();
  void chartsStateTheirResults();
  void chartsNameTheLevelsTheirEnergiesLeaveOut();
  void descriptionChangeIsAnnounced();
  void taskDoneThroughTheTree();
  void materialSetThroughTheTextInterfaces();
  void materialFormBoxesAreNamed();
  void viewerLanguageBoxIsLabelled();

 private:
  // The window's text for a Japanese one, in the language under test.
  QString inLanguage(const char* japanese, const char* english) const {
    return QString::fromUtf8(language_ == Language::English ? english : japanese);
  }

  const Language language_;
};

void AccessibilityTest::everyControlNamedInTheWindowsLanguage() {
  ShownWindow shown;
  verifyEveryControlNamed(&shown.window, language_);
}

void AccessibilityTest::windowIsAFrameNamedByItsTitle() {
  ShownWindow shown;
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&shown.window);
  QCOMPARE(window->role(), QAccessible::Window);
  QCOMPARE(window->text(QAccessible::Name), shown.window.windowTitle());
  QVERIFY(!window->text(QAccessible::Name).isEmpty());
}

// The caption is the box's buddy: a reader that follows relations (and Qt
// on Linux, for a combo box) finds the box labelled by the caption it sees.
void AccessibilityTest::boxesAreLabelledByTheirCaptions() {
  ShownWindow shown;
  const std::pair<std::string_view, QString> boxes[] = {
      {kComboBoxName, inLanguage("半導体の種類", "Material")},
      {kEditAbsoluteTemperature, inLanguage("温度", "Temp.")},
      {kEditFermiLevelElectronPage, inLanguage("フェルミ準位", "Fermi level")},
      {kEditDonorDensity, inLanguage("ドナー密度 N_D [cm-3]", "Donor conc. N_D [cm⁻³]")},
      {kEditAcceptorIonizationEnergy, QStringLiteral("ΔE_A = E_A − E_V [eV]")},
  };
  for (const auto& [box, caption] : boxes) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(shown.window.control(box));
    QStringList labels;
    for (const auto& [label, relation] : control->relations(QAccessible::Label))
      labels << label->text(QAccessible::Name);
    QVERIFY2(labels.contains(caption), qPrintable(nameOf(box) + QStringLiteral(": ") + labels.join(u'|')));
  }
  // Both captions of an ionisation energy and the unit right of a box are in its name.
  QCOMPARE(
      shown.window.control(kEditDonorIonizationEnergy)->accessibleName(),
      inLanguage("ドナーのイオン化エネルギー", "Donor ionisation energy") + QStringLiteral(" ΔE_D = E_C − E_D [eV]"));
  QCOMPARE(shown.window.control(kEditAbsoluteTemperature)->accessibleName(), inLanguage("温度 [K]", "Temp. [K]"));
}

// Each chart that shows a run says, in its description, the run and what
// the page reads out for it; a chart without data says nothing.
void AccessibilityTest::chartsStateTheirResults() {
  ShownWindow shown;
  for (const QString& action :
       {typeAction(kEditAbsoluteTemperature, "300"), clickAction(kButtonFermiDiracDistributionSimulation),
        clickAction(kButtonElectronConcentrationDistributionSimulation),
        clickAction(kButtonHoleConcentrationDistributionSimulation), typeAction(kEditDonorDensity, "1E16"),
        clickAction(kButtonDopingSimulation)})
    performInWindow(shown.window, action);
  QVERIFY(shown.errorBoxes.isEmpty());
  // What each chart's description must carry, besides the run's material or temperature.
  const std::pair<std::string_view, QStringList> expected[] = {
      {kChartFermiDiracPage, {QStringLiteral("T = 300 K")}},
      {kChartElectronConcentrationDistributionElectronPage,
       {QStringLiteral("Si"), QStringLiteral("n = "), QStringLiteral("(E_F − E_C)/kT = "),
        QStringLiteral("n·p/n_i² = ")}},
      {kChartDensityOfStatesElectronPage, {QStringLiteral("Si, T = 300 K, E_F = ")}},
      {kChartHoleConcentrationDistributionHolePage,
       {QStringLiteral("p = "), QStringLiteral("(E_V − E_F)/kT = "), QStringLiteral("n·p/n_i² = ")}},
      {kChartFermiLevelVsTemperature,
       {QStringLiteral("N_D = 1E16"), QStringLiteral("E_F − E_V = "), QStringLiteral("n = "), QStringLiteral("p = ")}},
      {kChartCarrierDensityVsTemperature, {QStringLiteral("n = "), QStringLiteral("p = ")}},
  };
  for (const auto& [chart, parts] : expected) {
    auto* view = shown.window.control<ChartView>(chart);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(control->role(), QAccessible::Chart);
    QVERIFY(!control->text(QAccessible::Name).isEmpty());
    const QString description = control->text(QAccessible::Description);
    for (const QString& part : parts)
      QVERIFY2(description.contains(part), qPrintable(nameOf(chart) + QStringLiteral(": ") + description));
    QVERIFY2(!description.contains(u'<'), qPrintable(description));
    if (language_ == Language::English) QVERIFY2(!holdsJapanese(description), qPrintable(description));
  }
  // Si with N_D = 1E16 cm⁻³ at 300 K is saturated: nearly every donor is
  // ionised, n ≈ N_D, and the holes are fewer by many decades.
  const QString doping = shown.window.control(kChartFermiLevelVsTemperature)->accessibleDescription();
  QVERIFY2(std::abs(valueIn(doping, QStringLiteral("n")) / 1e16 - 1) < 0.05, qPrintable(doping));
  QVERIFY2(valueIn(doping, QStringLiteral("p")) < 1e-6 * valueIn(doping, QStringLiteral("n")), qPrintable(doping));
  // The chart of the copy page, which no run fills, has nothing to state.
  QVERIFY(shown.window.control(kChartCopyPage)->accessibleDescription().isEmpty());
  verifyEveryControlNamed(&shown.window, language_);
}

// AlN's conduction band (E_C = 6.161 eV at 300 K) and a Fermi level of
// 6.5 eV lie above the energies computed (up to 5 eV): each chart of the
// page names both at its top edge and says in its description that they lie
// beyond; Si's levels lie within, and none is named.
void AccessibilityTest::chartsNameTheLevelsTheirEnergiesLeaveOut() {
  ShownWindow shown;
  for (const QString& action : {typeAction(kComboBoxName, "AlN"), typeAction(kEditFermiLevelHolePage, "6.5"),
                                clickAction(kButtonHoleConcentrationDistributionSimulation)})
    performInWindow(shown.window, action);
  QVERIFY(shown.errorBoxes.isEmpty());
  const std::string_view charts[] = {kChartDensityOfStatesHolePage, kChartFermiDiracDistributionFunctionHolePage,
                                     kChartHoleConcentrationDistributionHolePage};
  const QString beyond = inLanguage("は計算したエネルギーの範囲 (−2 ～ 5 eV) より上にあり、描かれていません",
                                    "lies above the computed energies (−2 to 5 eV) and is not drawn");
  for (std::string_view name : charts) {
    auto* chart = shown.window.control<ChartView>(name);
    QCOMPARE(chart->levelsBeyondText(true), QStringLiteral("EC = 6.161 eV ↑\nEF = 6.5 eV ↑"));
    QVERIFY(chart->levelsBeyondText(false).isEmpty());
    QVERIFY(chart->plotArea().contains(chart->levelsBeyondArea(true)));
    const QString description = chart->accessibleDescription();
    for (const QString& level : {QStringLiteral("E_C = 6.161 eV "), QStringLiteral("E_F = 6.5 eV ")})
      QVERIFY2(description.contains(level + beyond), qPrintable(description));
  }
  for (const QString& action : {typeAction(kComboBoxName, "Si"), typeAction(kEditFermiLevelHolePage, "0.5"),
                                clickAction(kButtonHoleConcentrationDistributionSimulation)})
    performInWindow(shown.window, action);
  for (std::string_view name : charts) {
    auto* chart = shown.window.control<ChartView>(name);
    QVERIFY(chart->levelsBeyondArea(true).isEmpty());
    QVERIFY2(!chart->accessibleDescription().contains(beyond), qPrintable(chart->accessibleDescription()));
  }
}

// A run that changes what a chart states tells the reader so: a
// description change of the chart, not of the window as a whole.
void AccessibilityTest::descriptionChangeIsAnnounced() {
  ShownWindow shown;
  auto* chart = shown.window.control(kChartElectronConcentrationDistributionElectronPage);
  QAccessible::queryAccessibleInterface(chart);
  gEvents.clear();
  gEventObjects.clear();
  // Qt passes events on only while a bridge to the readers is active: on
  // Linux under a desktop session, or with QT_LINUX_ACCESSIBILITY_ALWAYS_ON.
  // The run under Xvfb with the AT-SPI bus up expects the bridge.
  if (qEnvironmentVariableIsSet("CARRIERSTATS_EXPECT_ACCESSIBILITY_BRIDGE")) QTRY_VERIFY(QAccessible::isActive());
  if (!QAccessible::isActive()) QSKIP("no bridge to the screen readers here (the AT-SPI run has one)");
  QAccessible::installUpdateHandler(recordEvent);
  performInWindow(shown.window, clickAction(kButtonElectronConcentrationDistributionSimulation));
  const QString first = chart->accessibleDescription();
  performInWindow(shown.window, typeAction(kEditAbsoluteTemperature, "350"));
  performInWindow(shown.window, clickAction(kButtonElectronConcentrationDistributionSimulation));
  QAccessible::installUpdateHandler(nullptr);
  QVERIFY(first != chart->accessibleDescription());
  int announced = 0;
  for (qsizetype index = 0; index < gEvents.size(); ++index)
    if (gEvents[index] == QAccessible::DescriptionChanged && gEventObjects[index] == chart) ++announced;
  QCOMPARE(announced, 2);
}

// Pick a material, type a temperature and a Fermi level, run, read n: each
// step through the tree, finding each control by what a reader calls it.
void AccessibilityTest::taskDoneThroughTheTree() {
  ShownWindow shown;
  const bool english = language_ == Language::English;
  QWidget* window = &shown.window;

  press(
      findControl(window, QAccessible::PageTab, english ? QStringLiteral("Electron") : QStringLiteral("電子密度分布")));
  shown.window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&shown.window));
  typeInto(fieldOfComboBox(window, inLanguage("半導体の種類", "Material")), QStringLiteral("Ge"));
  QAccessibleInterface* temperature =
      findControl(window, QAccessible::EditableText, english ? QStringLiteral("Temp") : QStringLiteral("温度"));
  typeInto(temperature, QStringLiteral("300"));
  QAccessibleInterface* fermiLevel = findControl(
      window, QAccessible::EditableText, english ? QStringLiteral("Fermi level") : QStringLiteral("フェルミ準位"));
  typeInto(fermiLevel, QStringLiteral("0.55"));
  QAccessibleInterface* chart =
      findControl(window, QAccessible::Chart, english ? QStringLiteral("Electron") : QStringLiteral("電子密度分布"));
  QVERIFY(chart != nullptr);
  // A button pressed through the tree clicks itself a moment later, as it shows the press.
  press(findControl(window, QAccessible::PushButton, english ? QStringLiteral("Compute") : QStringLiteral("計算")));
  QTRY_VERIFY2(!chart->text(QAccessible::Description).isEmpty(), qPrintable(shown.errorBoxes.join(u'\n')));
  QVERIFY2(shown.errorBoxes.isEmpty(), qPrintable(shown.errorBoxes.join(u'\n')));
  const QString description = chart->text(QAccessible::Description);
  QVERIFY2(description.startsWith(QStringLiteral("Ge, T = 300 K, E_F = E_V + 0.55 eV")), qPrintable(description));
  // E_F far below the band: n = N_c·F½(η) is N_c·e^η there, and the
  // mass-action law holds. A second run 50 meV lower must move η by
  // 0.05 eV / kT (kT = 25.852 meV at 300 K) and n by e^Δη.
  const double n = valueIn(description, QStringLiteral("n"));
  const double eta = valueIn(description, QStringLiteral("(E_F − E_C)/kT"));
  QVERIFY2(eta < -4, qPrintable(description));
  QVERIFY2(std::abs(valueIn(description, QStringLiteral("n·p/n_i²")) - 1) < 0.01, qPrintable(description));
  typeInto(fermiLevel, QStringLiteral("0.5"));
  press(findControl(window, QAccessible::PushButton, english ? QStringLiteral("Compute") : QStringLiteral("計算")));
  QTRY_VERIFY(chart->text(QAccessible::Description) != description);
  const QString lower = chart->text(QAccessible::Description);
  QVERIFY2(lower.startsWith(QStringLiteral("Ge, T = 300 K, E_F = E_V + 0.5 eV")), qPrintable(lower));
  // η and n are read to four significant digits.
  constexpr double kShift = 0.05 / 0.025852;
  QVERIFY2(std::abs(eta - valueIn(lower, QStringLiteral("(E_F − E_C)/kT")) - kShift) < 0.01, qPrintable(lower));
  QVERIFY2(std::abs(n / valueIn(lower, QStringLiteral("n")) / std::exp(kShift) - 1) < 0.002, qPrintable(lower));
}

// A reader may set the material box's text instead of typing it: as its
// value, or through the editing calls of AT-SPI (replace, delete, insert).
// Each text takes effect as if typed; one that names no material keeps the
// last one in use.
void AccessibilityTest::materialSetThroughTheTextInterfaces() {
  ShownWindow shown;
  QAccessibleInterface* field = fieldOfComboBox(&shown.window, inLanguage("半導体の種類", "Material"));
  QVERIFY(field != nullptr && field->editableTextInterface() != nullptr && field->textInterface() != nullptr);
  const auto materialInUse = [&shown] { return QString::fromStdString(shown.window.model().materialName()); };

  field->setText(QAccessible::Value, QStringLiteral("Ge"));
  QTRY_COMPARE(materialInUse(), QString("Ge"));
  field->editableTextInterface()->replaceText(0, field->textInterface()->characterCount(), QStringLiteral("GaAs"));
  QTRY_COMPARE(materialInUse(), QString("GaAs"));
  field->editableTextInterface()->deleteText(0, 2);
  QTRY_COMPARE(field->text(QAccessible::Value), QString("As"));
  QApplication::processEvents();
  QCOMPARE(materialInUse(), QString("GaAs"));
  field->editableTextInterface()->insertText(0, QStringLiteral("In"));
  QTRY_COMPARE(materialInUse(), QString("InAs"));
  QVERIFY2(shown.errorBoxes.isEmpty(), qPrintable(shown.errorBoxes.join(u'\n')));
}

void AccessibilityTest::materialFormBoxesAreNamed() {
  ShownWindow shown;
  MaterialParametersWindow* parameters = shown.window.showMaterialParameters();
  QTest::mouseClick(parameters->findChild<QPushButton*>(kButtonAddMaterial), Qt::LeftButton);
  UserMaterialForm* form = parameters->openForm();
  QVERIFY(form != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(form));
  verifyEveryControlNamed(form, language_);
  QStringList names;
  for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
    names << box->accessibleName();
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(box);
    QVERIFY2(!control->relations(QAccessible::Label).isEmpty(), qPrintable(box->objectName()));
    QVERIFY2(!control->text(QAccessible::Description).isEmpty(), qPrintable(box->objectName()));
  }
  QCOMPARE(names.size(), 6);
  QCOMPARE(names.removeDuplicates(), 0);
  form->reject();
}

void AccessibilityTest::viewerLanguageBoxIsLabelled() {
  LaboratoryViewer viewer;
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  auto* box = viewer.findChild<QWidget*>(QLatin1String(kLanguageSwitch));
  QAccessibleInterface* control = QAccessible::queryAccessibleInterface(box);
  QCOMPARE(spokenName(control), box->accessibleName());
  QCOMPARE(box->accessibleName(), inLanguage("表示の言語", "Language"));
  verifyEveryControlNamed(&viewer, language_);
}

int main(int argc, char* argv[]) {
  useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  AccessibilityTest test(languageUnderTest());
  return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
