// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/DataVqi.h"
#include "datamodelVqi/FactoryBase.h"
#include "datamodelVqi/modelStream.h"

#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/io/linesBody.h"
#include "domainGeometry3D/io/surfaceBody.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/texts/TextItem.h"
#include "model/repository/MetaData.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "support/RecordingProgress.h"

#include "../domainGeometry3D/elementTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace domainGeometry3D;
using datamodelVqi::DataVqi;

namespace {

/// A factory that deletes the model it made when the test ends.
class OwningFactory : public datamodelVqi::FactoryBase
{
public:
    ~OwningFactory() override { deleteModel(); }
};

// Indices of the ID mapping of the model file below.
enum Index : qint32 {
    RootIndex = 1,
    ContainerIndex,
    WallIndex,
    DoorIndex,
    PartIndex,
    LinesIndex,
    EmptyTextIndex,
    TextIndex,
    GenericIndex,
    PngMaterialIndex,
    PlainMaterialIndex
};

const QStringList ids { QString(), "root", "cont", "wall", "door", "part", "lines", "text0",
    "text2", "gen", "mat-png", "mat-plain" };

void writeColour(QDataStream& s, double r, double g, double b, double a) { s << r << g << b << a; }

QByteArray pngBytes()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

/// Writes a model file in the VQI binary layout, section by section, as the project's model
/// files hold it: a root container with a container of a wall with a door (opening) and a cut
/// part, a line set, texts with no and with two items and a generic object; two materials (one
/// with a PNG texture, one with none); and three property values, the last of a type index one
/// past the types. stopAfter ends the stream after that section marker's section (7 = whole).
QByteArray modelFile(int stopAfter = 7, qint32 unknownChildKind = 0)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    datamodelVqi::setUpModelStream(s);

    s << qint32(1) << QStringLiteral("P1 [house.ifc]") << QStringLiteral("anna")
      << QStringLiteral("CAD") << QStringLiteral("ifc") << QStringLiteral("2024-05-06T07:08:09")
      << QStringLiteral("vqixml##1.7") << QStringLiteral("house.ifc");
    if (stopAfter == 1)
        return bytes;

    s << qint32(2) << qint32(ids.size() - 1);
    for (int i = 1; i < ids.size(); ++i)
        s << ids.at(i) << qint32(i);
    if (stopAfter == 2)
        return bytes;

    s << qint32(3) << qint32(2);
    s << qint32(PngMaterialIndex) << QStringLiteral("Red");
    writeColour(s, 0.1, 0.2, 0.3, 1.0);
    writeColour(s, 0.4, 0.5, 0.6, 1.0);
    writeColour(s, 0.7, 0.8, 0.9, 1.0);
    s << 0.25 << 0.5 << pngBytes();
    s << qint32(PlainMaterialIndex) << QStringLiteral("Plain");
    writeColour(s, 1, 1, 1, 1);
    writeColour(s, 0, 0, 1, 1);
    writeColour(s, 1, 1, 1, 1);
    s << 0.0 << 0.1 << QByteArray();
    if (stopAfter == 3)
        return bytes;

    s << qint32(4) << qint32(1);
    s << qint32(0) << qint32(RootIndex) << QStringLiteral("Root") << qint32(1);
    s << qint32(1) << qint32(ContainerIndex) << QStringLiteral("Storey") << false
      << qint32(unknownChildKind ? 8 : 7);
    s << qint32(3) << qint32(WallIndex) << QStringLiteral("Wall") << qint32(PngMaterialIndex)
      << false << qint32(-1);
    s << qint32(3) << qint32(DoorIndex) << QStringLiteral("Door") << qint32(-1) << true
      << qint32(WallIndex);
    s << qint32(3) << qint32(PartIndex) << QStringLiteral("Part") << qint32(PlainMaterialIndex)
      << false << qint32(WallIndex);
    s << qint32(7) << qint32(LinesIndex) << QStringLiteral("Axis") << qint32(PngMaterialIndex);
    s << qint32(5) << qint32(EmptyTextIndex) << QStringLiteral("Empty") << qint32(-1);
    s << qint32(5) << qint32(TextIndex) << QStringLiteral("Label") << qint32(-1);
    s << qint32(2) << qint32(GenericIndex) << QStringLiteral("Thing");
    if (unknownChildKind)
        s << unknownChildKind << qint32(GenericIndex) << QStringLiteral("Odd");
    if (stopAfter == 4)
        return bytes;

    s << qint32(5) << qint32(4);
    Surface box(nullptr, QStringLiteral("box"), QStringLiteral("box"));
    box.setBox(boxCorners(geometry3D::Point(2, 0, 0), geometry3D::Point(1, 1, 1)));
    s << qint32(4) << qint32(WallIndex);
    writeSurfaceBinary(box, s, geometry3D::Point(0, 0, 0));
    ObjectLines axis(nullptr, QStringLiteral("axis"), QStringLiteral("axis"));
    axis.setLines({ geometry3D::Point(0, 0, 0), geometry3D::Point(5, 0, 0) }, { 0, 1 }, -1.0);
    s << qint32(8) << qint32(LinesIndex);
    writeLinesBinary(axis, s, geometry3D::Point(0, 0, 0));
    s << qint32(6) << qint32(EmptyTextIndex) << qint32(0);
    s << qint32(6) << qint32(TextIndex) << qint32(2);
    s << QStringLiteral("A") << 0.5 << 1.0 << 1.0 << 2.0 << 3.0;
    s << QStringLiteral("B") << 0.25 << 0.0 << 1.0 << 2.0 << 3.0;
    if (stopAfter == 5)
        return bytes;

    s << qint32(6) << qint32(601) << qint32(2);
    s << QStringLiteral("Area") << qint32(model::DataTypeDouble) << QStringLiteral("m2");
    s << QStringLiteral("Note") << qint32(model::DataTypeString) << QString();
    s << qint32(602) << qint32(3);
    s << qint32(0) << qint32(WallIndex) << QVariant(12.5);
    s << qint32(1) << qint32(WallIndex) << QVariant(QStringLiteral("load bearing"));
    s << qint32(2) << qint32(WallIndex) << QVariant(QStringLiteral("no such type"));
    if (stopAfter == 6)
        return bytes;

    s << qint32(7);
    return bytes;
}

/// One import of a file into a fresh factory, with what it logged.
struct Import
{
    OwningFactory factory;
    DataVqi reader { nullptr, nullptr };
    testSupport::RecordingProgress log;
    basic::ErrorCode result;

    void run(const QString& path) { result = reader.importBinaryFile(&factory, path, &log); }
    Model* model() const { return factory.model(); }
    template <typename T> T* element(Index index) const
    {
        return dynamic_cast<T*>(factory.findObject(ids.at(index)));
    }
    QStringList errors() const
    {
        QStringList found;
        for (const QString& line : log.lines) {
            if (line.contains(QLatin1String("ERROR")))
                found << line;
        }
        return found;
    }
};

} // namespace

/// The reader of VQI binary model files: the layout of each section, compressed and plain, and
/// what a cut-off or damaged file leaves.
class TestVqiBinaryReader : public QObject
{
    Q_OBJECT

private slots:
    void readsTheWholeModel_data();
    void readsTheWholeModel();
    void cutOffFileIsReportedIncomplete_data();
    void cutOffFileIsReportedIncomplete();
    void damagedFileEndsTheRead_data();
    void damagedFileEndsTheRead();
    void missingFileIsReported();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

QString TestVqiBinaryReader::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestVqiBinaryReader::readsTheWholeModel_data()
{
    QTest::addColumn<bool>("compress");
    QTest::newRow("plain") << false;
    QTest::newRow("compressed") << true;
}

void TestVqiBinaryReader::readsTheWholeModel()
{
    QFETCH(bool, compress);
    const QByteArray bytes = modelFile();
    Import import;
    import.run(write("model.vqb", compress ? qCompress(bytes, 6) : bytes));

    QCOMPARE(import.result.code, 1);
    QVERIFY(import.errors().isEmpty());
    QVERIFY(import.log.lines.contains(QStringLiteral("File [%1] opened.").arg(m_dir.filePath("model.vqb"))));
    QVERIFY(import.model());
    const model::MetaData& data = import.model()->metaData();
    QCOMPARE(data.sourceModelID(), QStringLiteral("P1 [house.ifc]"));
    QCOMPARE(data.exportCreatedBy(), QStringLiteral("anna"));
    QCOMPARE(data.sourceApp(), QStringLiteral("CAD"));
    QCOMPARE(data.sourceFormat(), QStringLiteral("ifc"));
    QCOMPARE(data.exportCreated(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    QCOMPARE(data.exportFormatName(), QStringLiteral("vqixml"));
    QCOMPARE(data.exportFormatVersion(), QStringLiteral("1.7"));
    QCOMPARE(data.sourceFileName(), QStringLiteral("house.ifc"));

    // The hierarchy.
    auto* root = import.element<GeometricContainer>(RootIndex);
    auto* container = import.element<GeometricContainer>(ContainerIndex);
    QVERIFY(root && container);
    QCOMPARE(root->parent(), static_cast<model::IContainer*>(import.model()->rootContainer()));
    QCOMPARE(container->parent(), static_cast<model::IContainer*>(root));
    QCOMPARE(container->name(), QStringLiteral("Storey"));

    // The wall with its opening and its cut part, the host named by index.
    auto* wall = import.element<Surface>(WallIndex);
    auto* door = import.element<Surface>(DoorIndex);
    auto* part = import.element<Surface>(PartIndex);
    QVERIFY(wall && door && part);
    QCOMPARE(wall->parent(), static_cast<model::IContainer*>(container));
    QCOMPARE(wall->triangleCount(), 12);
    QCOMPARE(door->parent(), static_cast<model::IContainer*>(wall));
    QVERIFY(door->isOpening());
    QCOMPARE(part->parent(), static_cast<model::IContainer*>(wall));
    QVERIFY(!part->isOpening());
    QCOMPARE(wall->partCount(), 1);

    // Materials: colours in file order, a PNG texture, none for an empty array.
    Material* red = wall->material();
    QVERIFY(red);
    QCOMPARE(red->name(), QStringLiteral("Red"));
    QCOMPARE(red->diffuse().red, 0.4f);
    QCOMPARE(red->transparency(), 0.25f);
    QVERIFY(red->hasTexture());
    QCOMPARE(red->texture().size(), QSize(2, 2));
    Material* plain = part->material();
    QVERIFY(plain && plain != red);
    QCOMPARE(plain->name(), QStringLiteral("Plain"));
    QVERIFY(!plain->hasTexture());
    // No material index: the default of the kind.
    QVERIFY(door->material());
    QCOMPARE(door->material()->id(), QStringLiteral("default-mat"));

    auto* lines = import.element<ObjectLines>(LinesIndex);
    QVERIFY(lines);
    QCOMPARE(lines->material(), red);
    QCOMPARE(lines->lines().size(), 1);
    QCOMPARE(lines->totalLength(), 5.0);

    auto* empty = import.element<ObjectText>(EmptyTextIndex);
    auto* text = import.element<ObjectText>(TextIndex);
    QVERIFY(empty && text);
    QCOMPARE(empty->itemCount(), 0);
    QCOMPARE(text->itemCount(), 2);
    QCOMPARE(text->textItem(0).text(), QStringLiteral("A"));
    QCOMPARE(text->textItem(1).size(), 0.25);
    // Every item has a point of its own, also at one place.
    QVERIFY(text->textItem(0).vertexIndex() != text->textItem(1).vertexIndex());
    QCOMPARE(text->itemPosition(text->textItem(1)), geometry3D::Point(1, 2, 3));
    QVERIFY(import.element<GenericElement>(GenericIndex));

    // Properties; the value of the type index one past the types is skipped.
    model::Repository& repository = import.model()->repository();
    const model::IProperty* area
        = repository.findProperty("wall", QStringLiteral("Area"), model::DataTypeDouble);
    QVERIFY(area);
    QCOMPARE(area->value().toDouble(), 12.5);
    const model::IProperty* note
        = repository.findProperty("wall", QStringLiteral("Note"), model::DataTypeString);
    QVERIFY(note);
    QCOMPARE(note->value().toString(), QStringLiteral("load bearing"));
    QVERIFY(import.log.lines.contains(QStringLiteral("3 properties read.")));
}

void TestVqiBinaryReader::cutOffFileIsReportedIncomplete_data()
{
    QTest::addColumn<int>("stopAfter");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("withObjects");

    QTest::newRow("after the header") << 1 << "ID mapping" << false;
    QTest::newRow("after the hierarchy") << 4 << "object data" << true;
    QTest::newRow("after the properties") << 6 << "sets" << true;
}

void TestVqiBinaryReader::cutOffFileIsReportedIncomplete()
{
    QFETCH(int, stopAfter);
    QFETCH(QString, section);
    QFETCH(bool, withObjects);
    Import import;
    const QString path = write("cut.vqb", modelFile(stopAfter));
    import.run(path);

    QVERIFY(import.result.code < 0);
    QVERIFY(import.result.message().contains(section));
    QCOMPARE(import.errors(), QStringList { import.result.message() });
    QVERIFY(!import.log.lines.contains(QStringLiteral("File [%1] opened.").arg(path)));
    // What was read stays for the caller to judge, and the sink is given back.
    QVERIFY(import.model());
    QCOMPARE(import.model()->metaData().sourceFileName(), QStringLiteral("house.ifc"));
    QCOMPARE(bool(import.element<Surface>(WallIndex)), withObjects);
    QVERIFY(!import.reader.progress());
    if (withObjects) {
        // Openings are linked only for a complete file.
        QCOMPARE(import.element<Surface>(DoorIndex)->parent(),
            static_cast<model::IContainer*>(import.element<GeometricContainer>(ContainerIndex)));
    }
}

void TestVqiBinaryReader::damagedFileEndsTheRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");

    QByteArray wrongMarker = modelFile();
    wrongMarker[3] = 9;
    QTest::newRow("wrong header marker") << wrongMarker << "header";
    QTest::newRow("unknown object kind") << modelFile(7, 42) << "object hierarchy";

    // A count far beyond the bytes that follow.
    QByteArray hugeCount;
    {
        QDataStream s(&hugeCount, QIODevice::WriteOnly);
        datamodelVqi::setUpModelStream(s);
        s << qint32(1);
        for (int i = 0; i < 7; ++i)
            s << QString();
        s << qint32(2) << qint32(0x7fffffff);
    }
    QTest::newRow("huge count") << hugeCount << "ID mapping";
    QTest::newRow("no bytes") << QByteArray() << "header";
}

void TestVqiBinaryReader::damagedFileEndsTheRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    Import import;
    import.run(write("damaged.vqb", bytes));
    QVERIFY(import.result.code < 0);
    QVERIFY2(import.result.message().contains(QStringLiteral("the %1 of").arg(section)),
        qPrintable(import.result.message()));
}

void TestVqiBinaryReader::missingFileIsReported()
{
    Import import;
    const QString path = m_dir.filePath("none.vqb");
    import.run(path);
    QCOMPARE(import.result.code, -1);
    QCOMPARE(import.result.message(), QStringLiteral("Could not open file [%1].").arg(path));
    QVERIFY(!import.model());
}

QTEST_MAIN(TestVqiBinaryReader)
#include "tst_vqiBinaryReader.moc"
