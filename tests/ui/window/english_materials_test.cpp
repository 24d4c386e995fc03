// A teacher who works in English meets no Japanese in what the built-in
// materials and the textbook ones produce: the material box, the materials
// window and its edit form, every chart's CSV file, SVG picture and file
// name, and the start-up report on materials that could not be used. The
// textbook materials are shown in English but keep the names they are
// stored under.

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "chart_view.h"
#include "control_names.h"
#include "material_parameters_window.h"
#include "page_table.h"
#include "start_up.h"
#include "user_material_form.h"
#include "user_material_store.h"
#include "window_test_support.h"

using namespace carrierstats;

namespace {

// The stored names of the textbook materials, and how the English window shows them.
const QStringList kTextbookStored{"Si (教科書の Nc, Nv)", "Ge (教科書の Nc, Nv, Eg)", "GaAs (教科書の Nc, Nv)"};
const QStringList kTextbookShown{"Si (textbook Nc, Nv)", "Ge (textbook Nc, Nv, Eg)", "GaAs (textbook Nc, Nv)"};

QString fileText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(not written) ") + path;
  return QString::fromUtf8(file.readAll());
}

// The first line of a text that holds Japanese, to name in a failure.
QString japaneseLine(const QString& text) {
  for (const QString& line : text.split(u'\n'))
    if (holdsJapanese(line)) return line;
  return {};
}

QStringList comboItems(const QComboBox* box) {
  QStringList items;
  for (int item = 0; item < box->count(); ++item) items << box->itemText(item);
  return items;
}

// The window with the textbook materials added through the materials
// window's button, as a teacher adds them.
struct TeacherWindow : ShownWindow {
  MaterialParametersWindow* parameters = nullptr;

  TeacherWindow() {
    performInWindow(window, clickAction(kButtonMaterialParameters));
    parameters = window.findChild<MaterialParametersWindow*>();
    QTest::mouseClick(parameters->findChild<QPushButton*>(kButtonAddTextbookMaterials), Qt::LeftButton);
  }

  // The table's row that shows `name`, selected.
  void select(const QString& name) {
    auto* table = parameters->findChild<QTableWidget*>(kTableMaterials);
    const QList<QTableWidgetItem*> found = table->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    table->selectRow(found.front()->row());
  }
};

}  // namespace

class EnglishMaterialsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { useProgramFontAndTranslations(Language::English); }
  void textbookMaterialsAreShownInEnglishAndRunUnderTheirStoredNames();
  void editingATextbookMaterialRenamesNothing();
  void exportsOfEveryMaterialHoldNoJapanese();
  void startUpReportOnUnusableMaterialsIsEnglish();
};

void EnglishMaterialsTest::textbookMaterialsAreShownInEnglishAndRunUnderTheirStoredNames() {
  TeacherWindow teacher;
  const QStringList items = comboItems(teacher.window.control<QComboBox>(kComboBoxName));
  QCOMPARE(items.mid(items.size() - 3), kTextbookShown);
  auto* table = teacher.parameters->findChild<QTableWidget*>(kTableMaterials);
  for (int row = 0; row < table->rowCount(); ++row)
    QVERIFY2(!holdsJapanese(table->item(row, 0)->text()), qPrintable(table->item(row, 0)->text()));

  // Picked under its English name, the run uses the stored material and
  // the hint under the box stays hidden; the stored name typed works too.
  for (const QString& typed : {kTextbookShown[2], kTextbookStored[2]}) {
    performInWindow(teacher.window, typeAction(kComboBoxName, typed.toStdString()));
    performInWindow(teacher.window, clickAction(kButtonElectronConcentrationDistributionSimulation));
    QCOMPARE(QString::fromStdString(teacher.window.model().materialName()), kTextbookStored[2]);
    QVERIFY(teacher.window.findChild<QLabel*>(nameOf(kLabelMaterialHint))->isHidden());
  }
  QCOMPARE(teacher.window.control<QLabel>(kLabelSemiconductorElectronPage)->text(), kTextbookShown[2]);
  QVERIFY(teacher.errorBoxes.isEmpty());
}

// The edit form shows the English name; saving a changed value keeps the
// stored name, so that a teacher's file and replay scripts still find it.
void EnglishMaterialsTest::editingATextbookMaterialRenamesNothing() {
  TeacherWindow teacher;
  teacher.select(kTextbookShown[0]);
  QTest::mouseClick(teacher.parameters->findChild<QPushButton*>(kButtonEditMaterial), Qt::LeftButton);
  auto* form = teacher.parameters->findChild<UserMaterialForm*>();
  QVERIFY(form != nullptr);
  QCOMPARE(form->findChild<QLineEdit*>(kEditMaterialName)->text(), kTextbookShown[0]);
  form->findChild<QLineEdit*>(kEditMaterialValues[3])->setText(QStringLiteral("1.08"));
  QTest::keyClick(form, Qt::Key_Return);
  const UserMaterial* edited = teacher.window.model().materials().findUserMaterial(kTextbookStored[0].toStdString());
  QVERIFY(edited != nullptr);
  QCOMPARE(edited->electronMassRatio, 1.08);
}

// Every page of every material in the list, built-in and textbook, with a
// set kept so that legends name a material too.
void EnglishMaterialsTest::exportsOfEveryMaterialHoldNoJapanese() {
  TeacherWindow teacher;
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QStringList items = comboItems(teacher.window.control<QComboBox>(kComboBoxName));
  for (const QString& material : items) {
    performInWindow(teacher.window, typeAction(kComboBoxName, material.toStdString()));
    for (const PageDescription& page : mainWindowPages()) {
      performInWindow(teacher.window, clickAction(page.runButton));
      performInWindow(teacher.window, keepAction(page.dumpName));
    }
    // Each chart in the whole view, then the band close-ups, whose titles and headers say so.
    for (bool closeUp : {false, true}) {
      if (closeUp)
        for (std::string_view toggle : {kButtonShowElectronConcentrationInEC, kButtonShowHoleConcentrationInEV})
          performInWindow(teacher.window, clickAction(toggle));
      for (ChartView* chart : teacher.window.findChildren<ChartView*>()) {
        if (!chart->hasData()) continue;
        const QString stem = folder.filePath(chart->objectName());
        QString error;
        QVERIFY2(chart->saveCsv(stem + QStringLiteral(".csv"), &error), qPrintable(error));
        QVERIFY2(chart->saveImage(stem + QStringLiteral(".svg"), &error), qPrintable(error));
        for (const QString& text :
             {chart->fileNameStem(), fileText(stem + QStringLiteral(".csv")), fileText(stem + QStringLiteral(".svg"))})
          QVERIFY2(japaneseLine(text).isEmpty(), qPrintable(material + QStringLiteral(" ") + chart->objectName() +
                                                            QStringLiteral(": ") + japaneseLine(text)));
      }
    }
    for (const PageDescription& page : mainWindowPages()) performInWindow(teacher.window, forgetAction(page.dumpName));
  }
  QVERIFY2(teacher.errorBoxes.isEmpty(), qPrintable(teacher.errorBoxes.join(u'|')));
}

// A file with a material that cannot be used for each kind of reason the
// catalogue gives: the report names them in English.
void EnglishMaterialsTest::startUpReportOnUnusableMaterialsIsEnglish() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QFile file(folder.filePath(QStringLiteral("materials.json")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(R"({"materials": [
    {"name": "Si", "Eg0": "1.1", "alpha": "0.0004", "beta": "600", "me": "1", "mh": "0.5"},
    {"name": "Bad gap", "Eg0": "x", "alpha": "0.0004", "beta": "600", "me": "1", "mh": "0.5"},
    {"name": "Heavy", "Eg0": "1.1", "alpha": "0.0004", "beta": "600", "me": "50", "mh": "0.5"},
    {"name": "Heavy", "Eg0": "1.1", "alpha": "0.0004", "beta": "600", "me": "1", "mh": "0.5"},
    {"name": "Heavy", "Eg0": "1.1", "alpha": "0.0004", "beta": "600", "me": "1", "mh": "0.5"}
  ]})");
  file.close();
  UserMaterialStore store(file.fileName(), folder.filePath(QStringLiteral("carrierstats.conf")));
  ShownWindow shown;
  const QStringList skipped = shown.window.restoreUserMaterials(store);
  QCOMPARE(skipped.size(), 4);
  for (const QString& line : skipped) QVERIFY2(!holdsJapanese(line), qPrintable(line));
  QVERIFY2(skipped[0].contains(QStringLiteral("built-in")), qPrintable(skipped[0]));
}

int main(int argc, char* argv[]) {
  useOffscreenPlatformUnlessSet();
  QApplication application(argc, argv);
  EnglishMaterialsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "english_materials_test.moc"
