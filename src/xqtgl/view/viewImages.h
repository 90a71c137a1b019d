// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QImage;
class QSize;
class QWidget;

// The image forms of the 3D view's frame: image files, PNG data as Base64 text and a one-page
// PDF. Files are written through a side file that takes the target's place only when complete,
// so a failed write leaves an earlier file as it was; failures are logged as errors.
namespace xqtgl {

/// Asks for the file a screenshot goes to: the dialog's parent, title, start folder, filter
/// list and preselected filter; empty when the user cancelled.
using ScreenshotFileQuestion = std::function<QString(QWidget* parent, const QString& title,
    const QString& folder, const QString& filter, const QString& selectedFilter)>;
/// Replaces the save-file dialog (tests answer with fixed names); an empty function restores
/// the dialog.
void setScreenshotFileQuestion(const ScreenshotFileQuestion& question);
/// Asks through the installed question, or the save-file dialog.
QString askScreenshotFile(QWidget* parent, const QString& title, const QString& folder,
    const QString& filter, const QString& selectedFilter);

/// "PNG (*.png);;JPEG (*.jpeg);;..." over the formats in their order, each entry ending with
/// ";;"; "JPG" is added after the formats when they hold "JPEG" (compared case-sensitively).
QString screenshotFileFilter(QList<QByteArray> formats);

/// Writes the image in the format; false when the format is not known or the file could not be
/// written.
bool saveImageSafely(const QImage& image, const QString& path, const QByteArray& format);
/// The format a file name asks for: what follows its last ".", empty without one.
QByteArray imageFormatOfName(const QString& path);

/// The image as PNG data in Base64 text; empty when it could not be encoded.
QString pngAsBase64(const QImage& image);

/// Where a PDF page at the resolution (dots per inch) shows an image of the size: 2.5 cm from
/// the left, 5 cm from the top, 15 cm wide and as high as the image's proportions ask, each in
/// whole dots.
QRect pdfImageRect(int resolution, const QSize& image);
/// Writes a one-page PDF at printer resolution with the image scaled into pdfImageRect and
/// outlined in light grey; false when it could not be written.
bool writeImagePdf(const QImage& image, const QString& path);

} // namespace xqtgl
