// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the 3D view as image files, PNG text, a PDF page and on the clipboard.
#include "ViewFixture.h"
#include "basic/files.h"
#include "xqtgl/view/viewImages.h"

#include <QClipboard>
#include <QImageReader>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace xqtgl;

namespace {

constexpr Rgba red { 0.9f, 0.2f, 0.2f, 1.0f };

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// What the screenshot question was asked, and the name it answers with.
struct Asked
{
    QString title;
    QString folder;
    QString filter;
    QString selectedFilter;
    int count = 0;
};

} // namespace

class TestViewImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namedFileTakesTheViewsSizeAndFormat_data();
    void namedFileTakesTheViewsSizeAndFormat();
    void namedFileThatCannotBeWritten_data();
    void namedFileThatCannotBeWritten();
    void screenshotIsFullHd_data();
    void screenshotIsFullHd();
    void cancelledScreenshotWritesNothing();
    void failedScreenshotIsLogged();
    void screenshotFilterListsTheFormats_data();
    void screenshotFilterListsTheFormats();
    void base64DecodesToAPngOfTheView();
    void clipboardGetsTheFrame();
    void pdfRectangleInPrinterDots_data();
    void pdfRectangleInPrinterDots();
    void pdfHasOnePage();
    void pdfIntoAMissingFolderIsLogged();

private:
    xQGLWidget* view() { return m_fixture.view.get(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    /// Answers the screenshot question with the name.
    void answer(const QString& name)
    {
        setScreenshotFileQuestion(
            [this, name](QWidget*, const QString& title, const QString& folder,
                const QString& filter, const QString& selected) {
                m_asked = { title, folder, filter, selected, m_asked.count + 1 };
                return name;
            });
    }

    ViewFixture m_fixture;
    QTemporaryDir m_dir;
    Asked m_asked;
};

void TestViewImages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fixture.scene.addCube({ 0, 0, 1 }, 2, red);
    QVERIFY(m_fixture.show());
    // The screenshot resizes the view; a fixed size would hold it.
    view()->setMinimumSize(0, 0);
    view()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_fixture.lookAt(geometry3D::Point(0, -10, 4), geometry3D::Point(0, 0, 1));
}

void TestViewImages::init()
{
    m_asked = Asked();
    view()->setScreenshotLastPath(QString());
}

void TestViewImages::cleanup() { setScreenshotFileQuestion({}); }

void TestViewImages::namedFileTakesTheViewsSizeAndFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << "x.png" << QByteArray("png");
    QTest::newRow("jpeg") << "x.jpg" << QByteArray("jpeg");
    QTest::newRow("upper-case suffix") << "x.BMP" << QByteArray("bmp");
}

void TestViewImages::namedFileTakesTheViewsSizeAndFormat()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QVERIFY(view()->savePixmap(path(name)));
    QImageReader reader(path(name));
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), QSize(ViewFixture::width, ViewFixture::height));
}

void TestViewImages::namedFileThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << "missing/x.png";
    QTest::newRow("no suffix") << "plain";
    QTest::newRow("unknown format") << "kept.xyz";
}

void TestViewImages::namedFileThatCannotBeWritten()
{
    QFETCH(QString, name);
    QVERIFY(basic::writeFileSafely(path("kept.xyz"), QByteArray("earlier")).succeeded());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^3D view: ")));
    QVERIFY(!view()->savePixmap(path(name)));
    QVERIFY(!QFile::exists(path(name)) || name == QStringLiteral("kept.xyz"));
    QCOMPARE(fileContent(path("kept.xyz")), QByteArray("earlier"));
}

void TestViewImages::screenshotIsFullHd_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg") << "shot.jpg"
                          << "shot.jpg" << QByteArray("jpeg");
    QTest::newRow("no suffix") << "shot"
                               << "shot.png" << QByteArray("png");
    QTest::newRow("unknown suffix") << "shot.abc"
                                    << "shot.abc.png" << QByteArray("png");
}

void TestViewImages::screenshotIsFullHd()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    if (chosen != written)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^3D view: ")));
    answer(path(chosen));
    view()->savePixmap();

    QCOMPARE(m_asked.count, 1);
    QCOMPARE(m_asked.title, QStringLiteral("Choose a filename to save screenshot"));
    QCOMPARE(m_asked.folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(m_asked.selectedFilter, QStringLiteral("PNG (*.png)"));
    QVERIFY(m_asked.filter.contains(QStringLiteral("PNG (*.png);;")));
    QImageReader reader(path(written));
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), QSize(1920, 1080));
    QVERIFY(chosen == written || !QFile::exists(path(chosen)));
    QCOMPARE(view()->size(), QSize(ViewFixture::width, ViewFixture::height));
    QCOMPARE(view()->getScreenshotLastPath(), m_dir.path());

    // The next question starts in the folder used last.
    answer(QString());
    view()->savePixmap();
    QCOMPARE(m_asked.folder, m_dir.path());
}

void TestViewImages::cancelledScreenshotWritesNothing()
{
    answer(QString());
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    view()->savePixmap();
    QCOMPARE(m_asked.count, 1);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    QCOMPARE(view()->size(), QSize(ViewFixture::width, ViewFixture::height));
}

void TestViewImages::failedScreenshotIsLogged()
{
    answer(path("missing/shot.png"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^3D view: ")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^3D view: ")));
    QTest::ignoreMessage(QtCriticalMsg,
        QRegularExpression(QStringLiteral("^3D view: the screenshot could not be saved")));
    view()->savePixmap();
    QVERIFY(!QDir(path("missing")).exists());
}

void TestViewImages::screenshotFilterListsTheFormats_data()
{
    QTest::addColumn<QList<QByteArray>>("formats");
    QTest::addColumn<QString>("filter");
    QTest::newRow("lower case") << QList<QByteArray>({ "png", "jpeg" })
                                << "PNG (*.png);;JPEG (*.jpeg);;";
    QTest::newRow("JPEG adds JPG") << QList<QByteArray>({ "PNG", "JPEG", "BMP" })
                                   << "PNG (*.png);;JPEG (*.jpeg);;BMP (*.bmp);;JPG (*.jpg);;";
    QTest::newRow("none") << QList<QByteArray>() << QString();
}

void TestViewImages::screenshotFilterListsTheFormats()
{
    QFETCH(QList<QByteArray>, formats);
    QFETCH(QString, filter);
    QCOMPARE(screenshotFileFilter(formats), filter);
}

void TestViewImages::base64DecodesToAPngOfTheView()
{
    const QByteArray png = QByteArray::fromBase64(view()->getViewAsBase64().toLatin1());
    QVERIFY(png.startsWith("\x89PNG"));
    const QImage image = QImage::fromData(png, "PNG");
    QCOMPARE(image.size(), QSize(ViewFixture::width, ViewFixture::height));
    // The box is drawn in the middle of the picture.
    QVERIFY(image.pixelColor(ViewFixture::width / 2, ViewFixture::height / 2).red() > 150);
}

void TestViewImages::clipboardGetsTheFrame()
{
    QApplication::clipboard()->clear();
    view()->copyToClippboard();
    const QImage image = QApplication::clipboard()->image(QClipboard::Clipboard);
    QCOMPARE(image.size(), QSize(ViewFixture::width, ViewFixture::height));
}

void TestViewImages::pdfRectangleInPrinterDots_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("1200 dpi") << 1200 << QSize(800, 600) << QRect(1181, 2362, 7086, 5314);
    QTest::newRow("300 dpi") << 300 << QSize(640, 480) << QRect(295, 590, 1771, 1328);
    QTest::newRow("72 dpi, wide") << 72 << QSize(100, 50) << QRect(70, 141, 425, 212);
    QTest::newRow("empty image") << 1200 << QSize() << QRect(1181, 2362, 7086, 0);
}

void TestViewImages::pdfRectangleInPrinterDots()
{
    QFETCH(int, resolution);
    QFETCH(QSize, image);
    QFETCH(QRect, rect);
    QCOMPARE(pdfImageRect(resolution, image), rect);
}

void TestViewImages::pdfHasOnePage()
{
    const QString pdf = path("view.pdf");
    view()->saveScreenshotAsPdf(pdf);
    const QByteArray content = fileContent(pdf);
    QVERIFY(content.startsWith("%PDF"));
    // Page objects, not the page tree ("/Pages").
    int pages = 0;
    for (int at = content.indexOf("/Type /Page"); at >= 0;
         at = content.indexOf("/Type /Page", at + 1)) {
        if (content.mid(at + 11, 1) != "s")
            ++pages;
    }
    QCOMPARE(pages, 1);
    QVERIFY(content.contains("/Count 1"));
}

void TestViewImages::pdfIntoAMissingFolderIsLogged()
{
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^3D view: ")));
    view()->saveScreenshotAsPdf(path("missing/view.pdf"));
    QVERIFY(!QDir(path("missing")).exists());
}

QTEST_MAIN(TestViewImages)
#include "tst_viewImages.moc"
