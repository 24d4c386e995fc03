// Build tool: records how Qt's SVG renderer draws a drawing, as a QPicture in
// the drawing's own coordinates, beside the size of its view box:
//
//   carrierstats-record-svg-picture OUTLINED.svg RECORDING.picture
//
// The window replays the recording at the size of its picture control, so
// that it draws its formulas without parsing SVG or loading Qt's SVG module
// at start-up, and still draws them sharp at every screen scale.
#include <cstdio>

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTLINED.svg RECORDING.picture\n", argv[0]);
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgumentCount = 1;
  QGuiApplication application(qtArgumentCount, argv);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: not a drawing Qt can read\n", argv[1]);
    return 1;
  }
  const QSizeF viewSize = renderer.viewBoxF().size();
  QPicture picture;
  QPainter painter(&picture);
  renderer.render(&painter, QRectF(QPointF(0, 0), viewSize));
  painter.end();

  QFile recording(QString::fromLocal8Bit(argv[2]));
  if (!recording.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  QDataStream stream(&recording);
  stream << viewSize << picture;
  return stream.status() == QDataStream::Ok && recording.flush() ? 0 : 1;
}
