// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/viewImages.h"

#include "basic/files.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

namespace xqtgl {

namespace {

constexpr double centimetresPerInch = 2.54;
constexpr double pdfImageLeft = 2.5;
constexpr double pdfImageTop = 5.0;
constexpr double pdfImageWidth = 15.0;
const QColor pdfOutlineColor(220, 220, 220, 255);

ScreenshotFileQuestion& installedQuestion()
{
    static ScreenshotFileQuestion question;
    return question;
}

} // namespace

void setScreenshotFileQuestion(const ScreenshotFileQuestion& question)
{
    installedQuestion() = question;
}

QString askScreenshotFile(QWidget* parent, const QString& title, const QString& folder,
    const QString& filter, const QString& selectedFilter)
{
    if (installedQuestion())
        return installedQuestion()(parent, title, folder, filter, selectedFilter);
    QString selected = selectedFilter;
    return QFileDialog::getSaveFileName(parent, title, folder, filter, &selected);
}

QString screenshotFileFilter(QList<QByteArray> formats)
{
    if (formats.contains(QByteArrayLiteral("JPEG")))
        formats.append(QByteArrayLiteral("JPG"));
    QString filter;
    for (const QByteArray& format : formats) {
        const QString name = QString::fromLatin1(format);
        filter += name.toUpper() + QStringLiteral(" (*.") + name.toLower() + QStringLiteral(");;");
    }
    return filter;
}

bool saveImageSafely(const QImage& image, const QString& path, const QByteArray& format)
{
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format.toLower())) {
        qCritical("3D view: the image format of %s is not known.", qUtf8Printable(path));
        return false;
    }
    const basic::ErrorCode result = basic::writeFileSafely(path, [&](QIODevice& file) {
        QImageWriter writer(&file, format);
        return writer.write(image);
    });
    if (result.failed()) {
        qCritical("3D view: the image %s could not be written: %s", qUtf8Printable(path),
            qUtf8Printable(result.message()));
        return false;
    }
    return true;
}

QByteArray imageFormatOfName(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QByteArray() : path.mid(dot + 1).toLatin1();
}

QString pngAsBase64(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

QRect pdfImageRect(int resolution, const QSize& image)
{
    const double r = resolution;
    const double height = image.width() > 0
        ? double(image.height()) * pdfImageWidth / image.width() * r / centimetresPerInch
        : 0.0;
    return QRect(int(r * pdfImageLeft / centimetresPerInch),
        int(r * pdfImageTop / centimetresPerInch), int(r * pdfImageWidth / centimetresPerInch),
        int(height));
}

bool writeImagePdf(const QImage& image, const QString& path)
{
    // The printer writes to a file name only: it writes a temporary file, whose content then
    // takes the target's place in one step.
    QTemporaryFile pdf;
    if (!pdf.open()) {
        qCritical("3D view: no temporary file for the PDF %s.", qUtf8Printable(path));
        return false;
    }
    pdf.close();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf.fileName());
        QPainter painter;
        if (!painter.begin(&printer)) {
            qCritical("3D view: the PDF %s could not be started.", qUtf8Printable(path));
            return false;
        }
        const QRect target = pdfImageRect(printer.resolution(), image.size());
        painter.drawImage(target, image);
        painter.setPen(QPen(pdfOutlineColor));
        painter.drawRect(target);
        if (!painter.end()) {
            qCritical("3D view: the PDF %s could not be finished.", qUtf8Printable(path));
            return false;
        }
    }
    QFile written(pdf.fileName());
    QByteArray content;
    if (written.open(QIODevice::ReadOnly))
        content = written.readAll();
    if (content.isEmpty()) {
        qCritical("3D view: the PDF %s was not written.", qUtf8Printable(path));
        return false;
    }
    const basic::ErrorCode result = basic::writeFileSafely(path, content);
    if (result.failed()) {
        qCritical("3D view: the PDF %s could not be written: %s", qUtf8Printable(path),
            qUtf8Printable(result.message()));
        return false;
    }
    return true;
}

} // namespace xqtgl
