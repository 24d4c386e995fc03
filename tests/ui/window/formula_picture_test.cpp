// The window's formula pictures replay a recording made at build time. Drawn
// at the size of their controls, at screen scales 1 and 2, they must look as
// Qt's SVG renderer draws the drawing itself: a recording that lost a path, a
// fill or the view box's scale leaves pixels half the grey scale apart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <string>

#include "formula_picture.h"
#include "picture_files.h"
#include "window_layout.h"

namespace carrierstats {
namespace {

QImage whiteImage(QSize size, int scale) {
  QImage image(size * scale, QImage::Format_ARGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  return image;
}

int pixelsFarApart(const QImage& expected, const QImage& actual) {
  int farApart = 0;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (std::abs(qGray(expected.pixel(x, y)) - qGray(actual.pixel(x, y))) >= 128) ++farApart;
  return farApart;
}

TEST(FormulaPictureTest, DrawsAsTheSvgRendererDrawsItsDrawing) {
  int pictures = 0;
  for (const ControlLayout& control : mainWindowControls()) {
    if (control.kind != ControlKind::Picture) continue;
    ++pictures;
    SCOPED_TRACE(std::string(control.name));
    const QSize size(control.width, control.height);
    FormulaPicture picture(QString::fromStdString(pictureRecordingPath(control.name)), nullptr);
    picture.resize(size);
    picture.show();  // reads the recording
    QSvgRenderer drawing(QString::fromLatin1(pictureResourcePath(control.name)));
    ASSERT_TRUE(drawing.isValid());
    for (int scale : {1, 2}) {
      QImage expected = whiteImage(size, scale), actual = whiteImage(size, scale);
      QPainter painter(&expected);
      drawing.render(&painter, QRectF(QPointF(0, 0), size));
      painter.end();
      picture.render(&actual, QPoint(), QRegion(), QWidget::DrawChildren);
      const int blackPixels = pixelsFarApart(whiteImage(size, scale), expected);
      EXPECT_GT(blackPixels, 20 * scale * scale) << "a blank drawing proves nothing";
      EXPECT_EQ(pixelsFarApart(expected, actual), 0) << "at scale " << scale;
    }
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace carrierstats

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
