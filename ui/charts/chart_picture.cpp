#include "chart_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "verified_save.h"
#include "window_face.h"

namespace carrierstats {

namespace {

constexpr int kScreenDotsPerInch = 96;  // the layout's pixels are pixels of a 96 dpi screen
constexpr double kPointsPerInch = 72;

QString creator() { return QStringLiteral("carrierstats " CARRIERSTATS_VERSION); }

void paintInto(QPaintDevice& device, const QRectF& target, const PicturePainter& paint) {
  QPainter painter(&device);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  paint(painter, target);
}

bool writePng(QIODevice& file, QSize size, const QString& title, const PicturePainter& paint) {
  QImage image(size * kPngScale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  paintInto(image, QRectF(QPointF(0, 0), QSizeF(image.size())), paint);
  // The keywords that PNG defines for these.
  image.setText(QStringLiteral("Title"), title);
  image.setText(QStringLiteral("Software"), creator());
  return image.save(&file, "PNG");
}

// The window's face is the program's own cut of an installed face, a family
// no other program knows: the file names the installed face instead, which
// lays the text out alike, glyph for glyph. Another renderer given a face it
// lacks lays the text out wider, so that "[" overprints "エネルギー".
QByteArray namingTheInstalledFace(QByteArray svg) {
  const QString windowFace = windowFaceFamily();
  if (windowFace.isEmpty()) return svg;
  return svg.replace("font-family=\"" + windowFace.toUtf8() + '"',
                     QByteArray("font-family=\"") + kFullFaceFamily + '"');
}

void writeSvg(QIODevice& file, QSize size, const QString& title, const PicturePainter& paint) {
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&svg);
  generator.setTitle(title);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setResolution(kScreenDotsPerInch);
  paintInto(generator, QRectF(QPointF(0, 0), QSizeF(size)), paint);
  file.write(namingTheInstalledFace(svg.data()));
}

void writePdf(QIODevice& file, QSize size, const QString& title, const PicturePainter& paint) {
  QPdfWriter writer(&file);
  writer.setTitle(title);
  writer.setCreator(creator());
  writer.setResolution(kScreenDotsPerInch);
  writer.setPageSize(QPageSize(QSizeF(size) * (kPointsPerInch / kScreenDotsPerInch), QPageSize::Point, QString(),
                               QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  paintInto(writer, QRectF(QPointF(0, 0), QSizeF(size)), paint);
}

}  // namespace

std::optional<PictureFormat> pictureFormatOfPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"png") return PictureFormat::Png;
  if (suffix == u"svg") return PictureFormat::Svg;
  if (suffix == u"pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

bool savePicture(const QString& path, QSize size, const QString& title, const PicturePainter& paint, QString* error) {
  const std::optional<PictureFormat> format = pictureFormatOfPath(path);
  if (!format) {
    *error =
        QCoreApplication::translate("SavePicture", "画像の形式はファイル名の拡張子 .png、.svg、.pdf で選んでください");
    return false;
  }
  // The picture is made whole in memory first, then written as one file.
  QBuffer picture;
  picture.open(QIODevice::WriteOnly);
  bool painted = true;
  switch (*format) {
    case PictureFormat::Png: painted = writePng(picture, size, title, paint); break;
    case PictureFormat::Svg: writeSvg(picture, size, title, paint); break;
    case PictureFormat::Pdf: writePdf(picture, size, title, paint); break;
  }
  if (!painted) {
    *error = QCoreApplication::translate("SavePicture", "PNG 画像を書き出せません");
    return false;
  }
  if (const std::optional<QString> reason = saveWholeFile(path, picture.data())) {
    *error = *reason;
    return false;
  }
  return true;
}

}  // namespace carrierstats
