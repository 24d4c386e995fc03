// carrierstats --batch run as a teacher runs it, without a display: each
// dump's JSON against the replay tool's, and each figure against the dump.
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <nlohmann/json.hpp>

#include "control_names.h"
#include "failing_disk.h"
#include "replay_lines.h"
#include "replay_script.h"
#include "window_face.h"
#include "window_layout.h"

namespace carrierstats {

namespace {

using Json = nlohmann::json;
using Points = std::vector<std::pair<double, double>>;

struct BatchResult {
  int status;
  QString diagnostics;
};

QString typed(std::string_view control, std::string_view text) {
  return QString::fromStdString(typeLine(control, text));
}
QString clicked(std::string_view button) { return QString::fromStdString(clickLine(button)); }

QString scriptText(const QStringList& lines) { return lines.join(u'\n') + u'\n'; }

// Writes the script's lines into a file of that name in folder; its path, or
// an empty text when it cannot be written.
QString writeScript(const QTemporaryDir& folder, const QString& name, const QStringList& lines) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(scriptText(lines).toUtf8()) < 0) return {};
  return path;
}

// The program as a user starts it where no display can be reached: the
// environment even asks for X11, and the user's configuration folder is
// one the test watches.
BatchResult runBatch(const QStringList& arguments, const QString& configFolder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("HOME"), configFolder);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(CARRIERSTATS_PROGRAM), arguments);
  if (!program.waitForFinished(60000)) return {-1, QStringLiteral("did not finish")};
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

std::vector<std::string> replayDumps(const QString& script) {
  std::istringstream input(script.toStdString());
  std::ostringstream output, diagnostics;
  runReplayScript(input, output, diagnostics);
  std::vector<std::string> lines;
  std::istringstream dumped(output.str());
  for (std::string line; std::getline(dumped, line);) lines.push_back(line + '\n');
  return lines;
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A CSV's points, one list per series in the order written; comment lines,
// the column titles and a byte-order mark are passed over.
std::vector<Points> csvSeries(const QString& path) {
  QString text = QString::fromUtf8(contents(path));
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  std::vector<Points> series;
  QString current;
  bool titles = true;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    if (line.startsWith(u'#') || line.startsWith(QStringLiteral("\"#"))) continue;
    if (std::exchange(titles, false)) continue;
    const QStringList cells = line.trimmed().split(u',');
    if (cells.size() != 3) return {};
    if (series.empty() || cells[0] != current) series.emplace_back();
    current = cells[0];
    series.back().emplace_back(cells[1].toDouble(), cells[2].toDouble());
  }
  return series;
}

// The dump's chart whose series with points are these, or "".
std::string chartWithSeries(const Json& dump, const std::vector<Points>& written) {
  for (const auto& [name, seriesList] : dump["charts"].items()) {
    std::vector<Points> stored;
    for (const Json& points : seriesList) {
      if (points.empty()) continue;
      Points& series = stored.emplace_back();
      for (const Json& point : points) series.emplace_back(point[0].get<double>(), point[1].get<double>());
    }
    // The quantity exactly; the energy (or the impurity charts' second
    // quantity) to a picoelectronvolt, as the grid defines it.
    const auto same = [](const Points& one, const Points& other) {
      return std::ranges::equal(one, other, [](const auto& a, const auto& b) {
        return a.first == b.first && std::abs(a.second - b.second) <= 0.5e-12 * std::max(1.0, std::abs(a.second));
      });
    };
    if (std::ranges::equal(stored, written, same)) return name;
  }
  return {};
}

// Every font-family the drawing names, which must be at least one.
QStringList svgFaces(const QString& path) {
  QXmlStreamReader reader(contents(path));
  QStringList faces;
  while (!reader.atEnd())
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.attributes().hasAttribute("font-family"))
      faces << reader.attributes().value("font-family").toString();
  if (reader.hasError()) return {QStringLiteral("parse error: ") + reader.errorString()};
  return faces;
}

// The title the drawing names in its <title> element, or "".
QString svgTitle(const QString& path) {
  QXmlStreamReader reader(contents(path));
  while (!reader.atEnd())
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"title")
      return reader.readElementText();
  return {};
}

// An entry of a PDF's document information as Qt writes it: a literal
// string of UTF-16 after a byte order mark, with "(", ")" and "\\" escaped.
QByteArray pdfInformationEntry(const QByteArray& key, const QString& text) {
  QByteArray entry = '/' + key + " (\xfe\xff";
  for (const QChar character : text) {
    for (const char byte : {char(character.unicode() >> 8), char(character.unicode() & 0xff)}) {
      if (byte == '(' || byte == ')' || byte == '\\') entry += '\\';
      entry += byte;
    }
  }
  return entry + ')';
}

}  // namespace

class BatchRunTest : public QObject {
  Q_OBJECT

 private slots:
  void dumpsAndFiguresFollowTheScript_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QList<int>>("chartsPerDump");  // charts saved at each dump

    QTest::newRow("Fermi–Dirac page") << QStringList{typed(kEditAbsoluteTemperature, "600"),
                                                     clicked(kButtonFermiDiracDistributionSimulation), "dump"}
                                      << QList<int>{1};
    QTest::newRow("electron page and its close-up")
        << QStringList{typed(kEditFermiLevelElectronPage, "0.9"),
                       clicked(kButtonElectronConcentrationDistributionSimulation), "dump",
                       clicked(kButtonShowElectronConcentrationInEC), "dump"}
        << QList<int>{3, 3};
    QTest::newRow("hole page of GaAs") << QStringList{typed(kComboBoxName, "GaAs"),
                                                      typed(kEditFermiLevelHolePage, "0.2"),
                                                      clicked(kButtonHoleConcentrationDistributionSimulation), "dump"}
                                       << QList<int>{3};
    QTest::newRow("impurity page, then its E_F carried over")
        << QStringList{typed(kEditDonorDensity, "1E16"), clicked(kButtonDopingSimulation), "dump",
                       clicked(kButtonShowDistributionAtFermiLevel), "dump"}
        << QList<int>{2, 3};
    QTest::newRow("a run that fails, before any run")
        << QStringList{"dump", typed(kEditAbsoluteTemperature, "abc"), clicked(kButtonFermiDiracDistributionSimulation),
                       "dump"}
        << QList<int>{0, 0};
    QTest::newRow("a user material") << QStringList{"material Si (6 valleys) 1.169 0.00049 655 1.08 0.55",
                                                    typed(kComboBoxName, "Si (6 valleys)"),
                                                    clicked(kButtonElectronConcentrationDistributionSimulation), "dump"}
                                     << QList<int>{3};
  }

  void dumpsAndFiguresFollowTheScript() {
    QFETCH(QStringList, script);
    QFETCH(QList<int>, chartsPerDump);
    QTemporaryDir work;
    const QString scriptPath = writeScript(work, QStringLiteral("handout.replay"), script);
    QVERIFY(!scriptPath.isEmpty());
    const QDir out(work.filePath(QStringLiteral("out/figures")));
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("config"))));

    const BatchResult result = runBatch({"--batch", scriptPath, "--out", out.path()}, work.filePath("config"));
    QVERIFY2(result.status == 0, qPrintable(result.diagnostics));
    // Nothing of the user's configuration is made, read or written.
    QVERIFY(QDir(work.filePath(QStringLiteral("config"))).isEmpty());

    const std::vector<std::string> expected = replayDumps(scriptText(script));
    QCOMPARE(static_cast<qsizetype>(expected.size()), chartsPerDump.size());
    // A drawing names the face a reader's machine has installed, not the program's own cut of it.
    const QString face = QString::fromLatin1(kFullFaceFamily);
    QVERIFY(QFontDatabase::families().contains(face));
    for (int dump = 1; dump <= chartsPerDump.size(); ++dump) {
      const QString number = QStringLiteral("%1").arg(dump, 2, 10, QLatin1Char('0'));
      const QByteArray json = contents(out.filePath(number + ".json"));
      QVERIFY2(json.toStdString() == expected[dump - 1], qPrintable(number + ".json differs from the replay's dump"));
      QVERIFY2(result.diagnostics.contains(number + ".json"), qPrintable(result.diagnostics));
      const Json parsed = Json::parse(expected[dump - 1]);

      const QStringList csvFiles = out.entryList({number + "-*.csv"}, QDir::Files);
      QCOMPARE(csvFiles.size(), chartsPerDump[dump - 1]);
      QCOMPARE(out.entryList({number + "-*"}, QDir::Files).size(), 4 * csvFiles.size());
      for (const QString& csv : csvFiles) {
        const std::string chart = chartWithSeries(parsed, csvSeries(out.filePath(csv)));
        QVERIFY2(!chart.empty(), qPrintable(csv + " holds no chart's series of the dump"));
        const QString stem = csv.chopped(4);
        for (const QString& written : {csv, stem + ".png", stem + ".svg", stem + ".pdf"})
          QVERIFY2(result.diagnostics.contains(written), qPrintable(written));
        QVERIFY(contents(out.filePath(stem + ".pdf")).startsWith("%PDF-"));
        // Each picture names its title, the PDF as its document's; the close-up's says it is one.
        const QString title = svgTitle(out.filePath(stem + ".svg"));
        QVERIFY2(!title.isEmpty(), qPrintable(stem));
        QVERIFY2(contents(out.filePath(stem + ".pdf")).contains(pdfInformationEntry("Title", title)),
                 qPrintable(title));
        const bool closeUp =
            chart == kChartElectronConcentrationDistributionElectronPage && parsed["fields"]["WholeViewECD"] == 0;
        QVERIFY2(title.endsWith(QStringLiteral("(拡大図)")) == closeUp, qPrintable(stem + ": " + title));

        const QStringList faces = svgFaces(out.filePath(stem + ".svg"));
        QVERIFY2(!faces.isEmpty() && faces.count(face) == faces.size(), qPrintable(faces.join(", ").left(200)));
        const QSize drawing = QSvgRenderer(out.filePath(stem + ".svg")).viewBox().size();
        const ControlLayout& layout = *findControlLayout(chart);
        QCOMPARE(drawing.width(), layout.width);
        QVERIFY(drawing.height() >= layout.height);  // and the caption's strip
        QCOMPARE(QImage(out.filePath(stem + ".png")).size(), drawing * 2);
      }
    }
    QVERIFY(!QFile::exists(out.filePath(QStringLiteral("%1.json").arg(chartsPerDump.size() + 1, 2, 10, QChar('0')))));
  }

  // A line not understood ends the run as the replay tool ends it: what
  // came before is written, nothing for the line or after it.
  void problemsEndTheRun_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("dumpsWritten");
    QTest::newRow("unknown button") << QStringList{clicked(kButtonFermiDiracDistributionSimulation), "dump",
                                                   "click NoSuchButton", "dump"}
                                    << 2 << "line 3: unknown button 'NoSuchButton'" << 1;
    QTest::newRow("refused material") << QStringList{"# a built-in name", "material Ge 0.74 0.00048 235 0.55 0.37",
                                                     "dump"}
                                      << 2 << "line 2: 「Ge」は組み込みの材料の名前なので使えません" << 0;
  }

  void problemsEndTheRun() {
    QFETCH(QStringList, script);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(int, dumpsWritten);
    QTemporaryDir work;
    const QString scriptPath = writeScript(work, QStringLiteral("bad.replay"), script);
    QVERIFY(!scriptPath.isEmpty());
    const QDir out(work.filePath(QStringLiteral("out")));
    const BatchResult result = runBatch({"--batch", scriptPath, "--out", out.path()}, work.path());
    QCOMPARE(result.status, status);
    QVERIFY2(result.diagnostics.contains(message), qPrintable(result.diagnostics));
    QCOMPARE(out.entryList({"*.json"}, QDir::Files).size(), dumpsWritten);
  }

  // What cannot be read or written ends the run with status 1 and says what.
  void unusableFilesEndTheRun() {
    QTemporaryDir work;
    const QString scriptPath =
        writeScript(work, QStringLiteral("ok.replay"), {clicked(kButtonFermiDiracDistributionSimulation), "dump"});
    QVERIFY(!scriptPath.isEmpty());
    const QString blocker = work.filePath(QStringLiteral("a file"));
    QFile blockerFile(blocker);
    QVERIFY(blockerFile.open(QIODevice::WriteOnly));
    blockerFile.close();

    BatchResult result =
        runBatch({"--batch", work.filePath("missing.replay"), "--out", work.filePath("out")}, work.path());
    QCOMPARE(result.status, 1);
    QVERIFY2(result.diagnostics.contains("cannot read " + work.filePath("missing.replay")),
             qPrintable(result.diagnostics));
    QVERIFY(!QFile::exists(work.filePath("out")));

    for (const QString& out : {blocker, blocker + "/figures"}) {
      result = runBatch({"--batch", scriptPath, "--out", out}, work.path());
      QCOMPARE(result.status, 1);
      QVERIFY2(result.diagnostics.contains("cannot write to " + out), qPrintable(result.diagnostics));
    }

    result = runBatch({"--batch", scriptPath}, work.path());
    QCOMPARE(result.status, 2);
    QVERIFY2(result.diagnostics.contains("usage: carrierstats --batch SCRIPT --out DIR"),
             qPrintable(result.diagnostics));
  }

  // An output already in DIR is not replaced without --force: the run stops
  // there, naming the file, which keeps its bytes.
  void existingOutputsAreReplacedOnlyWhenForced() {
    QTemporaryDir work;
    const QString scriptPath =
        writeScript(work, QStringLiteral("ok.replay"), {clicked(kButtonFermiDiracDistributionSimulation), "dump"});
    QVERIFY(!scriptPath.isEmpty());
    const QDir out(work.filePath(QStringLiteral("out")));
    QCOMPARE(runBatch({"--batch", scriptPath, "--out", out.path()}, work.path()).status, 0);
    const QStringList figures = out.entryList({QStringLiteral("01-*.csv")}, QDir::Files);
    QVERIFY(!figures.isEmpty());
    const auto putMine = [&](const QString& name) {
      QFile mine(out.filePath(name));
      return mine.open(QIODevice::WriteOnly | QIODevice::Truncate) && mine.write("mine") == 4;
    };
    // Every output is looked at before the first is written.
    for (const QString& name : {QStringLiteral("01.json"), figures[0]}) {
      for (const QString& written : out.entryList(QDir::Files)) QVERIFY(QFile::remove(out.filePath(written)));
      QVERIFY(putMine(name));
      const BatchResult result = runBatch({"--batch", scriptPath, "--out", out.path()}, work.path());
      QCOMPARE(result.status, 1);
      QVERIFY2(result.diagnostics.contains("cannot write " + out.filePath(name) + ": ") &&
                   result.diagnostics.contains("--force"),
               qPrintable(result.diagnostics));
      QCOMPARE(contents(out.filePath(name)), QByteArray("mine"));
    }
    QVERIFY(!out.exists(QStringLiteral("01.json")));
    const BatchResult forced = runBatch({"--batch", scriptPath, "--out", out.path(), "--force"}, work.path());
    QCOMPARE(forced.status, 0);
    QCOMPARE(contents(out.filePath(QStringLiteral("01.json"))).toStdString(),
             replayDumps(scriptText({clicked(kButtonFermiDiracDistributionSimulation), "dump"}))[0]);
    QVERIFY(contents(out.filePath(figures[0])) != "mine");
  }

  // A DIR on a full disk (a 64 KB tmpfs, where the test may mount): the run
  // names the file it could not write, and no file is left short under its
  // final name.
  void aFullDiskLeavesNoShortFile() {
    const FullDisk disk;
    if (!disk.whyNot().isEmpty()) QSKIP(qPrintable(disk.whyNot()));
    QTemporaryDir work;
    const QStringList script{clicked(kButtonFermiDiracDistributionSimulation), "dump"};
    const QString scriptPath = writeScript(work, QStringLiteral("ok.replay"), script);
    const QString out = disk.filePath(QStringLiteral("out"));
    const BatchResult result = runBatch({"--batch", scriptPath, "--out", out}, work.path());
    QCOMPARE(result.status, 1);
    const QRegularExpressionMatch failed =
        QRegularExpression(QStringLiteral("cannot write (.*): ディスクに空きがありません")).match(result.diagnostics);
    QVERIFY2(failed.hasMatch(), qPrintable(result.diagnostics));
    QVERIFY(!QFile::exists(failed.captured(1)));
    // What was written before the disk filled is whole, and no temporary file stays.
    const QStringList left = QDir(out).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(!left.contains(QStringLiteral("01.json")) ||
                 contents(QDir(out).filePath("01.json")).toStdString() == replayDumps(scriptText(script))[0],
             qPrintable(left.join(", ")));
    for (const QString& name : left) QVERIFY2(!name.startsWith(u'.'), qPrintable(name));
  }
};

}  // namespace carrierstats

QTEST_MAIN(carrierstats::BatchRunTest)
#include "batch_run_test.moc"
