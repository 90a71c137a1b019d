// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/materials/materialKeys.h"
#include "model/values/domains.h"

#include "RenderScope.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

#include <memory>

using domainGeometry3D::Material;

Q_DECLARE_METATYPE(basic::Color4)

namespace {

QVariantList colorList(float r, float g, float b, float a)
{
    return { double(r), double(g), double(b), double(a) };
}

/// The list as doubles, whatever number type the map holds.
QVariantList asDoubles(const QVariant& value)
{
    QVariantList result;
    for (const QVariant& v : value.toList())
        result.append(v.toDouble());
    return result;
}

xqtgl::Rgba rgba(const basic::Color4& c) { return { c.red, c.green, c.blue, c.alpha }; }

bool sameRgba(const xqtgl::Rgba& a, const xqtgl::Rgba& b)
{
    for (int i = 0; i < 4; ++i) {
        if (std::abs(a[i] - b[i]) > 1e-6f)
            return false;
    }
    return true;
}

QPixmap pixmap(const QImage& image) { return QPixmap::fromImage(image); }

/// width x height pixels, filled row by row with the colours.
QImage image(int width, int height, const QVector<QRgb>& colors)
{
    QImage result(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            result.setPixel(x, y, colors.at(y * width + x));
    }
    return result;
}

QByteArray encoded(const QImage& source, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    source.save(&buffer, format);
    return bytes;
}

const QRgb red = qRgb(255, 0, 0);
const QRgb blue = qRgb(0, 0, 255);

} // namespace

/// Materials: defaults, their table records, transparency, the variant-map form, comparison and
/// the texture upload.
class TestMaterial : public QObject
{
    Q_OBJECT

private slots:
    void newMaterialWritesWhiteOpaqueDefaults();
    void newMaterialOwnsLitAndThreeColourRecords();
    void transparencySetsAlphaOfColoursAndRecords();
    void colourSettersRewriteRecords();
    void read_data();
    void read();
    void readWithoutKnownKeysAnswersFalseButRewritesRecords();
    void writeLeavesOutExcludedKeys_data();
    void writeLeavesOutExcludedKeys();
    void writtenMapReadsBackEqual();
    void equality_data();
    void equality();
    void textureBytesRunRedFirstBottomRowFirst_data();
    void textureBytesRunRedFirstBottomRowFirst();
    void newTextureReplacesUploadedOne();
    void loadTexture();
    void textureDataEncodesTheImage();
    void copyFromTakesEverything();
    void destructionReleasesRecordsAndTexture();
    void materialWithoutTableOrBackend();
    void identity();
};

void TestMaterial::newMaterialWritesWhiteOpaqueDefaults()
{
    RenderScope scope;
    Material material(nullptr, "m1", "Concrete");
    const QVariantMap map = material.write();
    const QVariantList white = colorList(1, 1, 1, 1);
    QCOMPARE(asDoubles(map.value("diff")), white);
    QCOMPARE(asDoubles(map.value("ambi")), white);
    QCOMPARE(asDoubles(map.value("spec")), white);
    QCOMPARE(map.value("tran").toDouble(), 0.0);
    QCOMPARE(map.value("shin").toDouble(), 0.5);
    QCOMPARE(map.value("ID").toString(), QString("m1"));
    QCOMPARE(map.value("Name").toString(), QString("Concrete"));
    QVERIFY(map.contains("ElementType"));
    QCOMPARE(map.size(), 8);
    QVERIFY(!material.hasTexture());
    QCOMPARE(material.textureId(), 0u);
}

void TestMaterial::newMaterialOwnsLitAndThreeColourRecords()
{
    RenderScope scope;
    Material material;
    QCOMPARE(material.id().size(), 36);

    const xqtgl::MaterialRecord* lit = scope.table.get(material.shadedEntry());
    QVERIFY(lit);
    QCOMPARE(lit->kind, std::uint32_t(xqtgl::MaterialLit));
    QCOMPARE(lit->shininess, 64.0f);
    QCOMPARE(lit->texture, 0u);
    const xqtgl::Rgba white { 1, 1, 1, 1 };
    QVERIFY(lit->ambient == white && lit->diffuse == white && lit->specular == white);

    const std::pair<Material::FlatEntry, float> widths[3] = { { Material::FlatEntryLines, 1.0f },
        { Material::FlatEntryPoints, 5.0f }, { Material::FlatEntryAlignments, 3.0f } };
    QSet<std::uint32_t> indices { material.shadedEntry() };
    for (const auto& [use, width] : widths) {
        const std::uint32_t index = material.flatEntry(use);
        const xqtgl::MaterialRecord* record = scope.table.get(index);
        QVERIFY(record);
        QCOMPARE(record->kind, std::uint32_t(xqtgl::MaterialColorWidth));
        QCOMPARE(record->width, width);
        QVERIFY(record->color == white);
        indices.insert(index);
    }
    QCOMPARE(indices.size(), 4);
    for (std::uint32_t index : indices)
        QVERIFY(index > xqtgl::MaterialTable::defaultEntryCount);
}

void TestMaterial::transparencySetsAlphaOfColoursAndRecords()
{
    RenderScope scope;
    Material material;
    material.setTransparency(0.25f);
    QCOMPARE(material.transparency(), 0.25f);
    QCOMPARE(material.ambient().alpha, 0.75f);
    QCOMPARE(material.diffuse().alpha, 0.75f);
    QCOMPARE(material.specular().alpha, 0.75f);

    const xqtgl::MaterialRecord* lit = scope.table.get(material.shadedEntry());
    QCOMPARE(lit->ambient[3], 0.75f);
    QCOMPARE(lit->diffuse[3], 0.75f);
    QCOMPARE(lit->specular[3], 0.75f);
    QVERIFY(lit->isTransparent());
    for (auto use :
        { Material::FlatEntryLines, Material::FlatEntryPoints, Material::FlatEntryAlignments }) {
        const xqtgl::MaterialRecord* record = scope.table.get(material.flatEntry(use));
        QCOMPARE(record->color[3], 0.75f);
        QVERIFY(record->isTransparent());
    }
    QCOMPARE(material.write().value("tran").toDouble(), 0.25);
}

void TestMaterial::colourSettersRewriteRecords()
{
    RenderScope scope;
    Material material;
    const basic::Color4 ambient(0.1f, 0.2f, 0.3f, 1.0f);
    const basic::Color4 diffuse(0.4f, 0.5f, 0.6f, 1.0f);
    const basic::Color4 specular(0.7f, 0.8f, 0.9f, 1.0f);
    material.setAmbient(ambient);
    material.setDiffuse(diffuse);
    material.setSpecular(specular);
    material.setShininess(0.25f);

    const xqtgl::MaterialRecord* lit = scope.table.get(material.shadedEntry());
    QVERIFY(sameRgba(lit->ambient, rgba(ambient)));
    QVERIFY(sameRgba(lit->diffuse, rgba(diffuse)));
    QVERIFY(sameRgba(lit->specular, rgba(specular)));
    QCOMPARE(lit->shininess, 32.0f);
    const xqtgl::MaterialRecord* points
        = scope.table.get(material.flatEntry(Material::FlatEntryPoints));
    QVERIFY(sameRgba(points->color, rgba(diffuse)));
    QCOMPARE(points->width, 5.0f);
}

void TestMaterial::read_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<float>("transparency");
    QTest::addColumn<float>("shininess");
    QTest::addColumn<basic::Color4>("ambient");
    QTest::addColumn<basic::Color4>("diffuse");
    QTest::addColumn<basic::Color4>("specular");

    const basic::Color4 white(1.0f, 1.0f, 1.0f, 1.0f);
    QTest::newRow("specular stays opaque, other colours untouched")
        << QVariantMap { { "tran", 0.4 }, { "spec", colorList(0.2f, 0.3f, 0.4f, 0.9f) } } << 0.4f
        << 0.5f << white << white << basic::Color4(0.2f, 0.3f, 0.4f, 1.0f);
    QTest::newRow("diffuse and ambient alpha follow the transparency")
        << QVariantMap { { "tran", 0.4 }, { "diff", colorList(0.1f, 0.2f, 0.3f, 1.0f) },
               { "ambi", colorList(0.5f, 0.6f, 0.7f, 0.1f) } }
        << 0.4f << 0.5f << basic::Color4(0.5f, 0.6f, 0.7f, 0.6f)
        << basic::Color4(0.1f, 0.2f, 0.3f, 0.6f) << white;
    QTest::newRow("shininess alone")
        << QVariantMap { { "shin", 0.8 } } << 0.0f << 0.8f << white << white << white;
    QTest::newRow("short colour list sets what it has")
        << QVariantMap { { "diff", QVariantList { 0.5 } } } << 0.0f << 0.5f << white
        << basic::Color4(0.5f, 1.0f, 1.0f, 1.0f) << white;
}

void TestMaterial::read()
{
    QFETCH(QVariantMap, map);
    QFETCH(float, transparency);
    QFETCH(float, shininess);
    QFETCH(basic::Color4, ambient);
    QFETCH(basic::Color4, diffuse);
    QFETCH(basic::Color4, specular);

    RenderScope scope;
    Material material(nullptr, "m1", "name");
    QVERIFY(material.read(map));
    QCOMPARE(material.transparency(), transparency);
    QCOMPARE(material.shininess(), shininess);
    QVERIFY(sameRgba(rgba(material.ambient()), rgba(ambient)));
    QVERIFY(sameRgba(rgba(material.diffuse()), rgba(diffuse)));
    QVERIFY(sameRgba(rgba(material.specular()), rgba(specular)));
    QCOMPARE(material.id(), QString("m1"));

    const xqtgl::MaterialRecord* lit = scope.table.get(material.shadedEntry());
    QVERIFY(sameRgba(lit->ambient, rgba(ambient)));
    QVERIFY(sameRgba(lit->diffuse, rgba(diffuse)));
    QVERIFY(sameRgba(lit->specular, rgba(specular)));
    QCOMPARE(lit->shininess, shininess * 128.0f);
}

void TestMaterial::readWithoutKnownKeysAnswersFalseButRewritesRecords()
{
    RenderScope scope;
    Material material(nullptr, "m1", "name");
    const std::uint32_t lines = material.flatEntry(Material::FlatEntryLines);
    scope.table.setColor(lines, { 1, 0, 0, 1 }, 9.0f);
    scope.table.setLit(material.shadedEntry(), {}, {}, {}, 3.0f, 0);

    QVERIFY(!material.read(QVariantMap { { "ID", "other" }, { "Name", "x" }, { "color", 1 } }));
    QCOMPARE(material.id(), QString("m1"));
    QCOMPARE(material.name(), QString("name"));
    const xqtgl::Rgba white { 1, 1, 1, 1 };
    QVERIFY(scope.table.get(lines)->color == white);
    QCOMPARE(scope.table.get(lines)->width, 1.0f);
    QCOMPARE(scope.table.get(material.shadedEntry())->shininess, 64.0f);
    QVERIFY(scope.table.get(material.shadedEntry())->diffuse == white);
}

void TestMaterial::writeLeavesOutExcludedKeys_data()
{
    QTest::addColumn<QStringList>("excluded");

    QTest::newRow("a colour") << QStringList { "diff" };
    QTest::newRow("the numbers") << QStringList { "tran", "shin" };
    QTest::newRow("element keys") << QStringList { "ID", "Name", "ElementType" };
    QTest::newRow("unknown key") << QStringList { "nothing" };
}

void TestMaterial::writeLeavesOutExcludedKeys()
{
    QFETCH(QStringList, excluded);

    Material material;
    const QVariantMap map = material.write(excluded);
    const QStringList all { "ID", "Name", "ElementType", "diff", "ambi", "spec", "tran", "shin" };
    for (const QString& key : all)
        QCOMPARE(map.contains(key), !excluded.contains(key));
    QCOMPARE(map.size(),
        all.size() - int(std::count_if(excluded.begin(), excluded.end(), [&](const QString& key) {
            return all.contains(key);
        })));
}

void TestMaterial::writtenMapReadsBackEqual()
{
    RenderScope scope;
    Material source;
    source.setAmbient(basic::Color4(0.1f, 0.2f, 0.3f, 1.0f));
    source.setDiffuse(basic::Color4(0.4f, 0.5f, 0.6f, 1.0f));
    source.setSpecular(basic::Color4(0.7f, 0.8f, 0.9f, 1.0f));
    source.setShininess(0.3f);
    Material target;
    QVERIFY(target.read(source.write()));
    QVERIFY(target == source);
    QVERIFY(target.id() != source.id());
}

void TestMaterial::equality_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("equal");

    QTest::newRow("nothing") << "" << true;
    QTest::newRow("only the image") << "image" << true;
    QTest::newRow("only the name") << "name" << true;
    QTest::newRow("ambient") << "ambient" << false;
    QTest::newRow("diffuse") << "diffuse" << false;
    QTest::newRow("specular") << "specular" << false;
    QTest::newRow("transparency") << "transparency" << false;
    QTest::newRow("shininess") << "shininess" << false;
    QTest::newRow("texture name") << "textureName" << false;
}

void TestMaterial::equality()
{
    QFETCH(QString, change);
    QFETCH(bool, equal);

    Material a(nullptr, "a", "A");
    Material b(nullptr, "b", "A");
    const basic::Color4 grey(0.5f, 0.5f, 0.5f, 1.0f);
    if (change == "image")
        b.setTexture(pixmap(image(1, 1, { red })));
    else if (change == "name")
        b.setName("B");
    else if (change == "ambient")
        b.setAmbient(grey);
    else if (change == "diffuse")
        b.setDiffuse(grey);
    else if (change == "specular")
        b.setSpecular(grey);
    else if (change == "transparency")
        b.setTransparency(0.5f);
    else if (change == "shininess")
        b.setShininess(0.9f);
    else if (change == "textureName")
        b.setTextureName("brick.png");
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void TestMaterial::textureBytesRunRedFirstBottomRowFirst_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QByteArray>("pixels");

    QTest::newRow("2 x 1, red then blue")
        << image(2, 1, { red, blue }) << QByteArray::fromHex("ff0000ff0000ffff");
    QTest::newRow("1 x 2, red above blue")
        << image(1, 2, { red, blue }) << QByteArray::fromHex("0000ffffff0000ff");
    QTest::newRow("half-transparent pixel is uploaded opaque")
        << image(1, 1, { qRgba(0, 255, 0, 128) }) << QByteArray::fromHex("00ff00ff");
}

void TestMaterial::textureBytesRunRedFirstBottomRowFirst()
{
    QFETCH(QImage, source);
    QFETCH(QByteArray, pixels);

    RenderScope scope;
    Material material;
    material.setTexture(pixmap(source));
    QVERIFY(material.hasTexture());
    QCOMPARE(scope.backend.created.size(), std::size_t(1));
    const TextureRecordingBackend::Texture& texture = scope.backend.created.front();
    QCOMPARE(texture.width, source.width());
    QCOMPARE(texture.height, source.height());
    QCOMPARE(texture.filter, 1);
    QVERIFY(texture.mipmaps);
    QCOMPARE(texture.pixels, pixels);

    QCOMPARE(material.textureId(), 100u);
    QCOMPARE(scope.table.get(material.shadedEntry())->texture, 100u);
}

void TestMaterial::newTextureReplacesUploadedOne()
{
    RenderScope scope;
    Material material;
    material.setTexture(pixmap(image(1, 1, { red })));
    material.setTexture(pixmap(image(1, 1, { blue })));
    QCOMPARE(scope.backend.deleted, std::vector<std::uint32_t> { 100 });
    QCOMPARE(material.textureId(), 101u);

    material.setTexture(QPixmap());
    QVERIFY(!material.hasTexture());
    QCOMPARE(scope.backend.deleted, (std::vector<std::uint32_t> { 100, 101 }));
    QCOMPARE(material.textureId(), 0u);
    QCOMPARE(scope.table.get(material.shadedEntry())->texture, 0u);
}

void TestMaterial::loadTexture()
{
    RenderScope scope;
    Material material;
    const QByteArray png = encoded(image(2, 1, { red, blue }), "PNG");

    QVERIFY(material.loadTexture(png, "PNG"));
    QCOMPARE(material.texture().size(), QSize(2, 1));
    QCOMPARE(scope.backend.created.size(), std::size_t(1));

    // The decoder guesses the format when none is named.
    QVERIFY(material.loadTexture(png, QString()));
    QCOMPARE(scope.backend.created.size(), std::size_t(2));

    // Bytes that are no image leave the material without one, and without an uploaded texture.
    QVERIFY(!material.loadTexture(QByteArray("not an image"), QString()));
    QVERIFY(!material.hasTexture());
    QCOMPARE(material.textureId(), 0u);
    QCOMPARE(scope.backend.created.size(), std::size_t(2));
    QCOMPARE(scope.table.get(material.shadedEntry())->texture, 0u);
}

void TestMaterial::textureDataEncodesTheImage()
{
    Material material;
    QVERIFY(material.textureData("PNG").isEmpty());

    material.setTexture(pixmap(image(2, 1, { red, blue })));
    for (const QString& format : { QString("PNG"), QString(), QString("BMP") }) {
        const QByteArray data = material.textureData(format);
        QVERIFY2(!data.isEmpty(), qPrintable(format));
        QImage decoded;
        QVERIFY(decoded.loadFromData(data, format.isEmpty() ? "PNG" : qPrintable(format)));
        QCOMPARE(decoded.pixel(0, 0), red);
        QCOMPARE(decoded.pixel(1, 0), blue);
    }
}

void TestMaterial::copyFromTakesEverything()
{
    RenderScope scope;
    Material source(nullptr, "s", "source");
    source.setDiffuse(basic::Color4(0.2f, 0.4f, 0.6f, 1.0f));
    source.setTransparency(0.5f);
    source.setShininess(0.1f);
    source.setTextureName("wood.jpg");
    source.setTexture(pixmap(image(1, 1, { red })));

    Material target(nullptr, "t", "target");
    target.copyFrom(source);
    QVERIFY(target == source);
    QCOMPARE(target.name(), QString("target"));
    QVERIFY(target.hasTexture());
    QCOMPARE(scope.backend.created.size(), std::size_t(2));
    QVERIFY(target.textureId() != 0 && target.textureId() != source.textureId());
    const xqtgl::MaterialRecord* lit = scope.table.get(target.shadedEntry());
    QVERIFY(sameRgba(lit->diffuse, { 0.2f, 0.4f, 0.6f, 0.5f }));
    QCOMPARE(lit->texture, target.textureId());
}

void TestMaterial::destructionReleasesRecordsAndTexture()
{
    RenderScope scope;
    auto material = std::make_unique<Material>();
    material->setTexture(pixmap(image(1, 1, { red })));
    const std::uint32_t lit = material->shadedEntry();
    const std::uint32_t lines = material->flatEntry(Material::FlatEntryLines);
    const std::uint32_t points = material->flatEntry(Material::FlatEntryPoints);
    const std::uint32_t alignments = material->flatEntry(Material::FlatEntryAlignments);
    const std::uint32_t texture = material->textureId();
    material.reset();

    QCOMPARE(scope.backend.deleted, std::vector<std::uint32_t> { texture });
    // Released last created first, so they come back in the order they were created.
    QCOMPARE(scope.table.allocate(), lit);
    QCOMPARE(scope.table.allocate(), lines);
    QCOMPARE(scope.table.allocate(), points);
    QCOMPARE(scope.table.allocate(), alignments);
    QCOMPARE(scope.table.allocate(), alignments + 1);
}

void TestMaterial::materialWithoutTableOrBackend()
{
    Material material;
    QCOMPARE(material.shadedEntry(), 0u);
    QCOMPARE(material.flatEntry(Material::FlatEntryPoints), 0u);
    material.setTransparency(0.5f);
    material.setTexture(pixmap(image(1, 1, { red })));
    QVERIFY(material.hasTexture());
    QCOMPARE(material.textureId(), 0u);
    QVERIFY(material.read(QVariantMap { { "shin", 0.2 } }));
    QCOMPARE(material.diffuse().alpha, 0.5f);
}

void TestMaterial::identity()
{
    Material material(nullptr, "m7", "Steel");
    const geometry::IMaterial& asInterface = material;
    QCOMPARE(asInterface.id(), QString("m7"));
    QCOMPARE(asInterface.name(), QString("Steel"));
    QCOMPARE(material.domainType(), int(model::DomainGeometry));
    QCOMPARE(material.object(), static_cast<model::IObject*>(&material));
}

QTEST_MAIN(TestMaterial)
#include "tst_material.moc"
