// Build tool: copies a drawing with its text replaced by the outlines of the
// glyphs, exactly as Qt's SVG renderer lays the text out with the fonts of the
// build machine. The program then draws its formulas without loading a font,
// which keeps two font faces out of its start-up, and they look the same
// whatever fonts the user's machine has.
//
//   carrierstats-outline-svg-text SOURCE.svg OUTLINED.svg
//
// The drawings use a small part of SVG: <text> elements, with <tspan>
// children, inside a <g> whose fill they share. All their outlines become
// one <path> in place of the first <text>; everything else is copied.
#include <cstdio>

#include <QFile>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// A paint engine that keeps the outline of every path drawn on it, in the
// drawing's coordinates, and ignores everything else. Given a copy of the
// drawing that holds its text alone, it keeps the glyphs' outlines: the
// painter hands text to an engine of this kind as paths.
class OutlineEngine : public QPaintEngine {
 public:
  OutlineEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  QPainterPath outlines;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  // Qt's fallbacks for polygons call each other: one of them must stop.
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath& path) override { outlines.addPath(state->transform().map(path)); }
  Type type() const override { return QPaintEngine::User; }
};

class OutlineDevice : public QPaintDevice {
 public:
  explicit OutlineDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable OutlineEngine engine;

 protected:
  // The screen's resolution, at which the window shows the drawings.
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return QPaintDevice::metric(metric);
    }
  }

 private:
  QSize size_;
};

// SVG path data, to a hundredth of a pixel.
QString pathData(const QPainterPath& path) {
  auto number = [](qreal value) {
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
  };
  QString data;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    if (element.isMoveTo()) {
      data += QStringLiteral("M%1 %2").arg(number(element.x), number(element.y));
    } else if (element.isLineTo()) {
      data += QStringLiteral("L%1 %2").arg(number(element.x), number(element.y));
    } else if (element.isCurveTo()) {
      const QPainterPath::Element second = path.elementAt(i + 1), end = path.elementAt(i + 2);
      data += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                  .arg(number(element.x), number(element.y), number(second.x), number(second.y), number(end.x),
                       number(end.y));
      i += 2;
    }
  }
  return data;
}

// A copy of the drawing with its text alone: the elements that hold or
// style text stay, every shape goes.
QByteArray textAlone(const QByteArray& drawing) {
  static const QStringList kKept{QStringLiteral("svg"), QStringLiteral("g"), QStringLiteral("text"),
                                 QStringLiteral("tspan")};
  QXmlStreamReader reader(drawing);
  reader.setNamespaceProcessing(false);
  QByteArray copy;
  QXmlStreamWriter writer(&copy);
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && !kKept.contains(reader.name().toString())) {
      reader.skipCurrentElement();
      continue;
    }
    writer.writeCurrentToken(reader);
  }
  return copy;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE.svg OUTLINED.svg\n", argv[0]);
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgumentCount = 1;
  QGuiApplication application(qtArgumentCount, argv);
  QFile source(QString::fromLocal8Bit(argv[1]));
  QFile outlined(QString::fromLocal8Bit(argv[2]));
  if (!source.open(QIODevice::ReadOnly) || !outlined.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot read %s or write %s\n", argv[1], argv[2]);
    return 1;
  }
  const QByteArray drawing = source.readAll();

  QSvgRenderer renderer(textAlone(drawing));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: not a drawing Qt can read\n", argv[1]);
    return 1;
  }
  OutlineDevice device(renderer.defaultSize());
  QPainter painter(&device);
  renderer.render(&painter, renderer.viewBoxF());
  painter.end();

  QXmlStreamReader reader(drawing);
  reader.setNamespaceProcessing(false);
  QXmlStreamWriter writer(&outlined);
  writer.setAutoFormatting(true);
  bool outlinesWritten = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
      if (!outlinesWritten) {
        writer.writeEmptyElement(QStringLiteral("path"));
        writer.writeAttribute(QStringLiteral("d"), pathData(device.engine.outlines));
        outlinesWritten = true;
      }
      reader.skipCurrentElement();
      continue;
    }
    if (reader.isWhitespace()) continue;
    writer.writeCurrentToken(reader);
  }
  if (reader.hasError()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(reader.errorString()));
    return 1;
  }
  return 0;
}
