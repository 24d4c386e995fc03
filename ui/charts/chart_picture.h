#pragma once

#include <functional>
#include <optional>

#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace carrierstats {

enum class PictureFormat { Png, Svg, Pdf };

// A PNG picture, saved or copied, has this many pixels to a pixel of the
// chart: sharp on printed pages and high-density screens.
inline constexpr double kPngScale = 2;

// The format that a file name's suffix asks for, if it names one of ours.
std::optional<PictureFormat> pictureFormatOfPath(const QString& path);

// Paints a picture of `size` logical pixels into target, a rectangle of the painter's device.
using PicturePainter = std::function<void(QPainter& painter, const QRectF& target)>;

// Saves a picture in the format of the path's suffix: PNG at kPngScale
// times the size, SVG and PDF as
// drawings of the same size at 96 pixels per inch. Each file names its
// title and the program that made it where its format keeps them (the PDF's
// document title that a viewer shows in its title bar). On failure no file
// is left (an existing one is kept unchanged), the reason goes to *error and
// the result is false.
bool savePicture(const QString& path, QSize size, const QString& title, const PicturePainter& paint, QString* error);

}  // namespace carrierstats
