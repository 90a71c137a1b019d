// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/materials/materialXml.h"

#include "RenderScope.h"

#include <QImage>
#include <QPixmap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

using domainGeometry3D::Material;

namespace {

QString written(const Material& material, const QString& id)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartDocument();
    domainGeometry3D::writeMaterialXml(id, material, writer);
    writer.writeEndDocument();
    return text;
}

std::unique_ptr<Material> read(const QString& text)
{
    QXmlStreamReader reader(text);
    return domainGeometry3D::readMaterialXml(reader);
}

bool near(float a, float b) { return std::abs(a - b) < 1e-6f; }

} // namespace

/// The "material" element of model files and scripts: written and read back.
class TestMaterialXml : public QObject
{
    Q_OBJECT

private slots:
    void channelsAreWrittenTruncatedTimes255();
    void writtenElementReadsBack();
    void missingIdGivesFreshId();
    void noMaterialElementGivesNull();
    void transparencySetsAlphaWhereverItStands_data();
    void transparencySetsAlphaWhereverItStands();
    void writtenAlphaIsNotRead();
    void textureRoundTrips();
    void noTextureWritesNoTexElement();
    void textureFileIsIgnored();

private:
    RenderScope m_scope;
};

void TestMaterialXml::channelsAreWrittenTruncatedTimes255()
{
    Material material(nullptr, QStringLiteral("m1"), QStringLiteral("Steel"));
    material.setDiffuse(basic::Color4(0.999f, 0.5f, 0.0f, 1.0f));
    const QString text = written(material, QStringLiteral("7"));
    QVERIFY2(text.contains(QStringLiteral("<diff r=\"254\" b=\"0\" g=\"127\" a=\"1\"/>")),
        qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("<material ID=\"7\" name=\"Steel\">")));
    const int diff = text.indexOf(QStringLiteral("<diff"));
    const int amb = text.indexOf(QStringLiteral("<amb"));
    const int spec = text.indexOf(QStringLiteral("<spec"));
    const int trans = text.indexOf(QStringLiteral("<trans"));
    const int shin = text.indexOf(QStringLiteral("<shin"));
    QVERIFY(diff < amb && amb < spec && spec < trans && trans < shin);

    const auto back = read(text);
    QVERIFY(back);
    QCOMPARE(back->diffuse().red, float(254 / 255.0));
}

void TestMaterialXml::writtenElementReadsBack()
{
    Material material(nullptr, QStringLiteral("m1"), QStringLiteral("Glass"));
    material.setAmbient(basic::Color4(0.2f, 0.4f, 0.6f, 1.0f));
    material.setDiffuse(basic::Color4(0.8f, 0.6f, 0.4f, 1.0f));
    material.setSpecular(basic::Color4(1.0f, 1.0f, 1.0f, 1.0f));
    material.setShininess(0.25f);
    material.setTransparency(0.75f);
    const auto back = read(written(material, material.id()));
    QVERIFY(back);
    QCOMPARE(back->id(), QStringLiteral("m1"));
    QCOMPARE(back->name(), QStringLiteral("Glass"));
    QCOMPARE(back->parent(), nullptr);
    QCOMPARE(back->transparency(), 0.75f);
    QCOMPARE(back->shininess(), 0.25f);
    QVERIFY(near(back->ambient().green, int(0.4f * 255.0) / 255.0f));
    QVERIFY(near(back->diffuse().red, int(0.8f * 255.0) / 255.0f));
    QCOMPARE(back->specular().blue, 1.0f);
    QCOMPARE(back->ambient().alpha, 0.25f);
    QCOMPARE(back->diffuse().alpha, 0.25f);
    QCOMPARE(back->specular().alpha, 0.25f);
}

void TestMaterialXml::missingIdGivesFreshId()
{
    const auto first = read(QStringLiteral("<material name=\"a\"/>"));
    const auto second = read(QStringLiteral("<material name=\"a\" ID=\"\"/>"));
    QVERIFY(first && second);
    QCOMPARE(first->id().size(), 36);
    QVERIFY(first->id() != second->id());
    QVERIFY(!second->id().isEmpty());
}

void TestMaterialXml::noMaterialElementGivesNull()
{
    QVERIFY(!read(QStringLiteral("<other><diff r=\"1\" g=\"2\" b=\"3\"/></other>")));
    QVERIFY(!read(QStringLiteral("not xml")));
}

void TestMaterialXml::transparencySetsAlphaWhereverItStands_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("before the colours")
        << "<material ID=\"a\"><trans v=\"0.5\"/><diff r=\"255\" g=\"0\" b=\"0\"/>"
           "<amb r=\"0\" g=\"255\" b=\"0\"/><spec r=\"0\" g=\"0\" b=\"255\"/></material>";
    QTest::newRow("after the colours")
        << "<material ID=\"a\"><diff r=\"255\" g=\"0\" b=\"0\"/><amb r=\"0\" g=\"255\" b=\"0\"/>"
           "<spec r=\"0\" g=\"0\" b=\"255\"/><trans v=\"0.5\"/></material>";
}

void TestMaterialXml::transparencySetsAlphaWhereverItStands()
{
    QFETCH(QString, text);
    const auto material = read(text);
    QVERIFY(material);
    QCOMPARE(material->transparency(), 0.5f);
    QCOMPARE(material->diffuse().alpha, 0.5f);
    QCOMPARE(material->ambient().alpha, 0.5f);
    QCOMPARE(material->specular().alpha, 0.5f);
    QCOMPARE(material->diffuse().red, 1.0f);
    QCOMPARE(material->ambient().green, 1.0f);
    QCOMPARE(material->specular().blue, 1.0f);
}

void TestMaterialXml::writtenAlphaIsNotRead()
{
    const auto material = read(QStringLiteral(
        "<material ID=\"a\"><diff r=\"255\" g=\"0\" b=\"0\" a=\"0.2\"/></material>"));
    QVERIFY(material);
    QCOMPARE(material->diffuse().alpha, 1.0f);
}

void TestMaterialXml::textureRoundTrips()
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixelColor(1, 1, QColor(250, 5, 60));
    Material material(nullptr, QStringLiteral("t"), QStringLiteral("Tex"));
    material.setTexture(QPixmap::fromImage(image));
    const QString text = written(material, QStringLiteral("t"));
    QVERIFY(text.contains(QStringLiteral("<tex>89504e47")));
    const auto back = read(text);
    QVERIFY(back);
    QVERIFY(back->hasTexture());
    const QImage readImage = back->texture().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(readImage, image);
}

void TestMaterialXml::noTextureWritesNoTexElement()
{
    Material material(nullptr, QStringLiteral("t"), QStringLiteral("Plain"));
    const QString text = written(material, QStringLiteral("t"));
    QVERIFY(!text.contains(QStringLiteral("<tex")));
    const auto back = read(text);
    QVERIFY(back);
    QVERIFY(!back->hasTexture());
}

void TestMaterialXml::textureFileIsIgnored()
{
    const auto material = read(QStringLiteral(
        "<material ID=\"a\"><texfile>bricks.png</texfile><shin v=\"0.75\"/></material>"));
    QVERIFY(material);
    QVERIFY(!material->hasTexture());
    QCOMPARE(material->shininess(), 0.75f);
}

QTEST_MAIN(TestMaterialXml)
#include "tst_materialXml.moc"
