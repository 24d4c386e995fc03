#include "picture_files.h"
#include "control_names.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <ostream>
#include <stdexcept>

// Readable failure messages for the Qt value types compared below.
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }
void PrintTo(const QRectF& rect, std::ostream* out) {
  *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height();
}

namespace carrierstats {
namespace {

struct PictureBox {
  std::string_view imageName;
  int width;   // px, the control's box in the window layout
  int height;  // px
  friend std::ostream& operator<<(std::ostream& out, const PictureBox& box) { return out << box.imageName; }
};

// Every picture control of the main window with the box it is shown in. No two
// different drawings share a box size, so a drawing of the right size is the
// right drawing.
const PictureBox kPictureBoxes[] = {
    {kImageFermiDiracFormula, 201, 83},
    {kImageFermiLevelSymbol, 24, 26},
    {kImageDensityOfStatesSymbolElectronPage, 48, 25},
    {kImageOccupationSymbolElectronPage, 48, 28},
    {kImageElectronConcentrationSymbol, 43, 27},
    {kImageFermiLevelBoxPrefixElectronPage, 45, 24},
    {kImageFermiLevelLabelPrefixElectronPage, 45, 24},
    {kImageConductionBandDensityOfStatesFormulaElectronPage, 175, 57},
    {kImageValenceBandDensityOfStatesFormulaElectronPage, 176, 57},
    {kImageFermiDiracFormulaSmallElectronPage, 177, 74},
    {kImageFermiDiracFormulaCopyPage, 201, 83},
    {kImageFermiLevelSymbolCopyPage, 24, 26},
    {kImageDensityOfStatesSymbolHolePage, 48, 25},
    {kImageOccupationSymbolHolePage, 84, 34},
    {kImageHoleConcentrationSymbol, 46, 25},
    {kImageFermiLevelBoxPrefixHolePage, 45, 24},
    {kImageFermiLevelLabelPrefixHolePage, 45, 24},
    {kImageConductionBandDensityOfStatesFormulaHolePage, 175, 57},
    {kImageValenceBandDensityOfStatesFormulaHolePage, 176, 57},
    {kImageFermiDiracFormulaSmallHolePage, 177, 74},
};

class PictureTest : public testing::TestWithParam<PictureBox> {};

TEST_P(PictureTest, IsAnSvgDrawnAtTheSizeOfItsBox) {
  const PictureBox box = GetParam();
  QSvgRenderer renderer{QString::fromLatin1(pictureResourcePath(box.imageName))};
  ASSERT_TRUE(renderer.isValid()) << pictureResourcePath(box.imageName);
  EXPECT_EQ(renderer.defaultSize(), QSize(box.width, box.height));
  // A view box of another size would scale the strokes and glyphs off the pixel grid.
  EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, box.width, box.height));
}

// The renderer does not clip to the view box: drawn into a larger transparent
// canvas, anything that would be cut off at the box edge shows up outside it.
TEST_P(PictureTest, DrawsBlackOnOpaqueWhiteWithNothingCutOff) {
  const PictureBox box = GetParam();
  QSvgRenderer renderer{QString::fromLatin1(pictureResourcePath(box.imageName))};
  ASSERT_TRUE(renderer.isValid());
  const int margin = 20;  // px; wider than any glyph that could stick out of a box
  QImage canvas(box.width + 2 * margin, box.height + 2 * margin, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  renderer.render(&painter, QRectF(margin, margin, box.width, box.height));
  painter.end();

  const QRect inside(margin, margin, box.width, box.height);
  int transparentInside = 0;
  int paintedOutside = 0;
  int blackInside = 0;
  int coloured = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const QRgb pixel = canvas.pixel(x, y);
      if (!inside.contains(x, y)) {
        if (qAlpha(pixel) != 0) ++paintedOutside;
        continue;
      }
      if (qAlpha(pixel) != 255) ++transparentInside;
      if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)) ++coloured;
      if (qGray(pixel) < 64) ++blackInside;
    }
  }
  EXPECT_EQ(transparentInside, 0) << "the background must cover the whole box";
  EXPECT_EQ(paintedOutside, 0) << "drawn beyond the box; the layout assumes a font with the metrics of "
                                  "Times New Roman (Debian: fonts-liberation2)";
  EXPECT_EQ(coloured, 0) << "black on white only";
  // Even E_F, the smallest drawing, blackens far more than 20 pixels; a missing
  // or blank drawing blackens none.
  EXPECT_GT(blackInside, 20);
}

INSTANTIATE_TEST_SUITE_P(MainWindowPictures, PictureTest, testing::ValuesIn(kPictureBoxes));

QImage rendered(QSvgRenderer& renderer, int scale) {
  QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  return image;
}

// The program carries each drawing with its text turned into outlines at build
// time. Drawn at the window's size and enlarged, the outlines cover what the
// text covered: a glyph that moved, changed face or went missing leaves
// pixels that differ by half the grey scale or more.
TEST(OutlinedDrawingTest, LooksLikeItsSourceAndHoldsNoText) {
  const QDir sources(QStringLiteral(DRAWINGS_SOURCE_DIRECTORY));
  const QStringList drawings = sources.entryList({QStringLiteral("*.svg")});
  ASSERT_FALSE(drawings.isEmpty());
  for (const QString& drawing : drawings) {
    SCOPED_TRACE(drawing.toStdString());
    QFile outlinedFile(QStringLiteral(":/pictures/") + drawing);
    ASSERT_TRUE(outlinedFile.open(QIODevice::ReadOnly));
    const QByteArray outlined = outlinedFile.readAll();
    EXPECT_FALSE(outlined.contains("<text")) << "text left in the program's copy";
    QSvgRenderer source(sources.filePath(drawing));
    QSvgRenderer program(outlined);
    ASSERT_TRUE(source.isValid() && program.isValid());
    for (int scale : {1, 3}) {
      const QImage expected = rendered(source, scale), actual = rendered(program, scale);
      ASSERT_EQ(actual.size(), expected.size());
      int farApart = 0;
      for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
          if (std::abs(qGray(expected.pixel(x, y)) - qGray(actual.pixel(x, y))) >= 128) ++farApart;
      EXPECT_EQ(farApart, 0) << "at scale " << scale;
    }
  }
}

TEST(PictureResourcePathTest, RejectsNamesOfNoPictureControl) {
  // Just outside the numbering, the wrong case, and nothing at all.
  for (const char* name : {"Image0", "Image21", "image1", ""}) {
    EXPECT_THROW(pictureResourcePath(name), std::out_of_range) << name;
  }
}

}  // namespace
}  // namespace carrierstats

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
