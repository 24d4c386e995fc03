// The user's materials in the settings file: what a save writes reads back
// exactly, a damaged or hand-edited file loads what it can and says what it
// skipped, and a save that cannot complete leaves the old file whole.
#include <sys/resource.h>

#include <csignal>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "material_catalogue.h"
#include "user_material_store.h"

using namespace carrierstats;

namespace {

UserMaterial material(const std::string& name, double electronMassRatio = 1.08) {
  return {name, electronMassRatio, 0.55, 1.169, 0.00049, 655};
}

QByteArray contentsOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void write(const QString& path, const QByteArray& contents) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(contents), contents.size());
}

QStringList namesOf(const std::vector<MaterialTexts>& materials) {
  QStringList names;
  for (const MaterialTexts& texts : materials) names << QString::fromStdString(texts.name);
  return names;
}

// A valid entry of the file, numbered as Qt numbers array entries.
QByteArray entry(int number, const QByteArray& name, const QByteArray& me = "1.08") {
  const QByteArray prefix = "materials\\" + QByteArray::number(number) + "\\";
  return prefix + "name=" + name + "\n" + prefix + "Eg0=1.169\n" + prefix + "alpha=0.00049\n" + prefix + "beta=655\n" +
         prefix + "me=" + me + "\n" + prefix + "mh=0.55\n";
}

}  // namespace

class UserMaterialStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void savedMaterialsReadBackExactly();
  void damagedFilesLoadWhatIsValid_data();
  void damagedFilesLoadWhatIsValid();
  void anInterruptedSaveLeavesTheOldFileWhole();
  void aSaveIntoAFolderThatCannotBeWrittenFails();
  void aSaveAfterLoadingADamagedFileSucceeds();

 private:
  QTemporaryDir folder_;
  QString path() const { return folder_.filePath(QStringLiteral("carrierstats.conf")); }
};

void UserMaterialStoreTest::savedMaterialsReadBackExactly() {
  // Names with the characters the file format treats specially, and values
  // whose shortest text needs all 17 digits.
  const std::vector<UserMaterial> saved{material("Si (6 valleys)"), material("Si, textbook; \"quoted\" = a\\b"),
                                        material("窒化ガリウム 改"), material("@Variant(x)", 1.0 / 3.0),
                                        material("[section]", 0.1 + 0.2)};
  {
    UserMaterialStore store(path());
    QVERIFY(store.save(saved));
  }
  UserMaterialStore store(path());
  const UserMaterialStore::Loaded loaded = store.load();
  QVERIFY2(loaded.skipped.isEmpty(), qPrintable(loaded.skipped.join('\n')));
  MaterialCatalogue catalogue;
  QCOMPARE(loaded.materials.size(), saved.size());
  for (size_t i = 0; i < saved.size(); ++i) {
    const auto checked = catalogue.check(loaded.materials[i]);
    QVERIFY(std::holds_alternative<UserMaterial>(checked));
    QVERIFY(std::get<UserMaterial>(checked) == saved[i]);
  }
  // The values are text in the default decimal form where it keeps every digit.
  QVERIFY(contentsOf(path()).contains("Eg0=1.169"));
}

void UserMaterialStoreTest::damagedFilesLoadWhatIsValid_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QStringList>("loaded");
  QTest::addColumn<QStringList>("skippedBecause");  // a part of each skipped line, in order

  const QByteArray header = "[General]\n";
  const QByteArray two = header + entry(1, "A") + entry(2, "B") + "materials\\size=2\n";
  QTest::newRow("whole") << two << QStringList{"A", "B"} << QStringList{};
  QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
  QTest::newRow("truncated in the second entry")
      << two.left(two.indexOf("materials\\2\\me=")) << QStringList{"A"} << QStringList{"m_e*/m0 の値がない"};
  QTest::newRow("truncated inside a value")
      << two.left(two.indexOf("materials\\2\\mh=") + 15) << QStringList{"A"} << QStringList{"m_h*/m0 を入力"};
  QTest::newRow("missing name") << header + entry(1, "A").mid(entry(1, "A").indexOf('\n') + 1) + entry(2, "B")
                                << QStringList{"B"} << QStringList{"名前がない"};
  QTest::newRow("a list where a number belongs")
      << header + entry(1, "A", "1, 2") + entry(2, "B") << QStringList{"B"} << QStringList{"文字列ではありません"};
  QTest::newRow("a byte array for a name")
      << header + entry(1, "@ByteArray(A)") + entry(2, "B") << QStringList{"B"} << QStringList{"名前がない"};
  QTest::newRow("a variant of another type")
      << header + entry(1, "A", "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\0)") + entry(2, "B") << QStringList{"B"}
      << QStringList{"m_e*/m0 の値がない"};
  QTest::newRow("NaN, infinity, beyond the doubles")
      << header + entry(1, "A", "nan") + entry(2, "B", "inf") + entry(3, "C", "1e999") + entry(4, "D", "-1e999") +
             entry(5, "E")
      << QStringList{"E"}
      << QStringList{"浮動小数点数ではありません", "浮動小数点数ではありません", "0.001 以上 20 以下",
                     "0.001 以上 20 以下"};
  QTest::newRow("out of range") << header + entry(1, "A", "0") + entry(2, "B", "21") + entry(3, "C") << QStringList{"C"}
                                << QStringList{"0.001 以上 20 以下", "0.001 以上 20 以下"};
  QTest::newRow("a huge name") << header + entry(1, QByteArray(1 << 20, 'x')) + entry(2, "B") << QStringList{"B"}
                               << QStringList{"40 文字以内"};
  QTest::newRow("control characters") << header + entry(1, "a\\tb") + entry(2, "c\\nd") + entry(3, "B")
                                      << QStringList{"B"} << QStringList{"制御文字", "制御文字"};
  QTest::newRow("duplicates and built-in names")
      << header + entry(1, "A") + entry(2, "A") + entry(3, "Si") + entry(4, "InAs") + entry(5, "si")
      << QStringList{"A", "si"} << QStringList{"すでにあります", "組み込み", "組み込み"};
  QTest::newRow("a size that lies, odd entry numbers")
      << header + "materials\\size=2000000000\n" + entry(7, "Seven") + entry(0, "Zero") + entry(-1, "Minus") +
             "materials\\x\\name=Letter\nmaterials\\03\\name=Padded\n"
      << QStringList{"Seven"} << QStringList{"「-1」", "「0」", "「03」", "「x」"};
  // What follows a broken header belongs to the section it opens.
  QTest::newRow("a broken section header")
      << header + entry(1, "A") + "[broken\n" + entry(2, "B") << QStringList{"A"} << QStringList{"書式に誤り"};
  // Bytes of every value but those that build keys and sections: lines
  // without a key, NULs, bytes that are no UTF-8.
  QByteArray garbage;
  for (int i = 0; garbage.size() < 4096; ++i) {
    const char byte = static_cast<char>((i * 7919 + 13) % 256);
    if (!QByteArray("=[]\\/").contains(byte)) garbage.append(byte);
  }
  QTest::newRow("binary garbage") << garbage << QStringList{} << QStringList{"書式に誤り"};
}

void UserMaterialStoreTest::damagedFilesLoadWhatIsValid() {
  QFETCH(QByteArray, contents);
  QFETCH(QStringList, loaded);
  QFETCH(QStringList, skippedBecause);
  write(path(), contents);
  const UserMaterialStore store(path());
  const UserMaterialStore::Loaded result = store.load();
  QCOMPARE(namesOf(result.materials), loaded);
  QVERIFY2(result.skipped.size() == skippedBecause.size(), qPrintable(result.skipped.join('\n')));
  for (qsizetype i = 0; i < skippedBecause.size(); ++i)
    QVERIFY2(result.skipped[i].contains(skippedBecause[i]), qPrintable(result.skipped[i]));
  // A line of the report stays short whatever the file holds.
  for (const QString& line : result.skipped) QVERIFY(line.size() < 200);
  // Loading writes nothing.
  QCOMPARE(contentsOf(path()), contents);
}

// A save that runs out of room part-way (the file size limit below stands
// for a full disk or a crash) must leave the old file as it was.
void UserMaterialStoreTest::anInterruptedSaveLeavesTheOldFileWhole() {
  QFile::remove(path());
  UserMaterialStore store(path());
  QVERIFY(store.save({material("Old")}));
  const QByteArray old = contentsOf(path());
  std::vector<UserMaterial> many;
  for (int i = 0; i < 100; ++i) many.push_back(material("New " + std::to_string(i)));

  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 1024;  // bytes: room for the lock file, not for the new settings
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saveWentThrough = store.save(many);
  setrlimit(RLIMIT_FSIZE, &saved);

  QVERIFY(!saveWentThrough);
  QVERIFY(store.error().contains(path()));
  QCOMPARE(contentsOf(path()), old);
  QCOMPARE(UserMaterialStore(path()).load().materials.size(), size_t{1});
  // No half-written temporary file stays beside it.
  const QStringList left = QDir(folder_.path()).entryList(QDir::Files);
  QVERIFY2(left == QStringList{"carrierstats.conf"}, qPrintable(left.join(", ")));
  // With room again the same store saves.
  QVERIFY(store.save(many));
  QCOMPARE(UserMaterialStore(path()).load().materials.size(), many.size());
}

// A settings file in a place that cannot hold a new file: a folder whose
// path runs through a plain file.
void UserMaterialStoreTest::aSaveIntoAFolderThatCannotBeWrittenFails() {
  const QString blocker = folder_.filePath(QStringLiteral("not-a-folder"));
  write(blocker, "x");
  UserMaterialStore store(blocker + QStringLiteral("/carrierstats.conf"));
  QVERIFY(!store.save({material("A")}));
  QVERIFY(!store.error().isEmpty());
  QCOMPARE(contentsOf(blocker), QByteArray("x"));
}

// A file with a format error is replaced whole by the next save; the
// error does not make the save look failed.
void UserMaterialStoreTest::aSaveAfterLoadingADamagedFileSucceeds() {
  write(path(), "[General]\n" + entry(1, "A") + "[broken\n");
  UserMaterialStore store(path());
  QCOMPARE(store.load().skipped.size(), 1);
  QVERIFY(store.save({material("A"), material("B")}));
  QCOMPARE(namesOf(UserMaterialStore(path()).load().materials), QStringList({"A", "B"}));
}

QTEST_GUILESS_MAIN(UserMaterialStoreTest)
#include "user_material_store_test.moc"
