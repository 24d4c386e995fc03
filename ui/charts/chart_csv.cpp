#include "chart_csv.h"

#include <charconv>

#include <QSaveFile>

#include "save_error_text.h"

namespace carrierstats {

namespace {

// std::to_chars writes the shortest text that reads back to the same double,
// whatever the process locale; the general form keeps large densities short
// (1.96e+20, not 196439604806637420544).
void appendNumber(QByteArray& row, double value) {
  char digits[32];  // the longest shortest form of a double ("-2.2250738585072014e-308") needs 24
  const auto result = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::general);
  row.append(digits, result.ptr - digits);
}

QByteArray csvField(const QString& text) {
  QByteArray field = text.toUtf8();
  if (!field.contains(',') && !field.contains('"') && !field.contains('\n')) return field;
  field.replace("\"", "\"\"");
  return '"' + field + '"';
}

}  // namespace

bool writeChartCsv(const QString& path, const QStringList& headerLines, const CsvColumns& columns,
                   std::span<const ChartSeries> series, QString* error) {
  QByteArray text;
  for (const QString& line : headerLines) {
    // A line break inside a header entry must not end the comment.
    for (const QString& part : line.split(u'\n')) text += "# " + part.toUtf8() + '\n';
  }
  text += "series," + csvField(columns.bottomQuantity) + ',' + csvField(columns.leftQuantity) + '\n';
  for (size_t index = 0; index < series.size(); ++index) {
    const QByteArray seriesField = index < static_cast<size_t>(columns.seriesNames.size())
                                       ? csvField(columns.seriesNames[static_cast<qsizetype>(index)])
                                       : QByteArray::number(static_cast<qulonglong>(index));
    for (const ChartPoint& point : series[index].points()) {
      text += seriesField + ',';
      appendNumber(text, point.x);
      text += ',';
      appendNumber(text, point.y);
      text += '\n';
    }
  }

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    *error = saveErrorReason(file, path);
    return false;
  }
  return true;
}

}  // namespace carrierstats
