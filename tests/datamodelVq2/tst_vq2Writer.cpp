// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVq2/Vq2Writer.h"
#include "datamodelVq2/modelFiles.h"

#include "basic/Version.h"
#include "basic/strings.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/texts/TextItem.h"
#include "model/filters/PropertyTypeBookmark.h"
#include "model/filters/PropertyTypeBookmarkModel.h"
#include "model/filters/PropertyTypeModel_Model.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "support/StubPropertyProvider.h"
#include "support/geometryTestSupport.h"

#include "../domainGeometry3D/alignmentTestSupport.h"
#include "../domainGeometry3D/projectTestSupport.h"
#include "vq2TestReader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <functional>
#include <memory>

using namespace domainGeometry3D;
using datamodelVq2::Vq2Writer;
using vq2Test::StoredFile;
using vq2Test::StoredObject;

namespace {

/// Answers the height of every object it is asked for, before the models do.
class HeightProvider : public testSupport::StubPropertyProvider
{
public:
    explicit HeightProvider(const model::PropertyType& type)
        : testSupport::StubPropertyProvider(QStringLiteral("heights"), model::PriorityDomainData)
        , m_value(type.createValue(7.5))
    { }
    model::IProperty* property(
        model::IContainerObject*, const QString& name, int dataType, bool, bool*) override
    {
        return name == m_value->name() && dataType == m_value->dataType() ? m_value.get() : nullptr;
    }
    void collectPropertyTypes(int, QHash<QString, model::PropertyTypeKey>& out) override
    {
        out.insert(m_value->keyText(), m_value->propertyType()->key());
    }

private:
    std::unique_ptr<model::IProperty> m_value;
};

/// The geometry project of the tests with models built in it, and the writing of them.
struct WriterFixture : ProjectFixture
{
    WriterFixture()
        : heightType(model::DataTypeDouble, QStringLiteral("Height"), model::DomainGeometry,
            QStringLiteral("m"), false, false)
    { }

    Model* newModel(const QString& id)
    {
        models.push_back(std::make_unique<Model>(id));
        return models.back().get();
    }
    /// A root container of the model with the ID.
    GeometricContainer* addRoot(Model* model, const QString& id)
    {
        return add<GeometricContainer>(model, model->modelRoot(), id);
    }
    template <typename Element>
    Element* add(Model* model, model::IContainer* parent, const QString& id)
    {
        auto* element = new Element(parent, id, id);
        model->repository().addElement(element);
        return element;
    }
    Surface* addSurface(
        Model* model, model::IContainer* parent, const QString& id, double x, Material* material)
    {
        Surface* surface = add<Surface>(model, parent, id);
        surface->setBox(boxCorners(geometry3D::Point(x, 0, 0), geometry3D::Point(1, 1, 1)));
        if (material)
            surface->setMaterial(material);
        return surface;
    }
    Material* addMaterial(Model* model, const QString& id)
    {
        auto* material = new Material(nullptr, id, id + QStringLiteral(" name"));
        model->addMaterial(material);
        return material;
    }
    void setHeight(Model* model, const QString& id, double height)
    {
        model->repository().setProperty(
            id, std::unique_ptr<model::IProperty>(heightType.createValue(height)));
    }

    /// The writer of the project with the model as its only property provider.
    std::unique_ptr<Vq2Writer> writerFor(const QList<Model*>& providers)
    {
        auto writer = std::make_unique<Vq2Writer>(project.get(), &bookmarkTree.bookmarks());
        for (Model* model : providers)
            writer->exportOptions().providers.append(model);
        return writer;
    }
    QByteArray write(Vq2Writer& writer, Model* model, bool* ok = nullptr)
    {
        return written(
            ok, [&](QDataStream& stream) { return writer.writeModel(model, stream, &sink); });
    }
    QByteArray writeConsolidated(Vq2Writer& writer, const QList<Model*>& list, bool* ok = nullptr)
    {
        return written(ok, [&](QDataStream& stream) {
            return writer.writeConsolidatedModel(list, stream, &sink);
        });
    }
    /// The bytes that the call writes into a stream; *ok (when given) gets its answer.
    static QByteArray written(bool* ok, const std::function<bool(QDataStream&)>& write)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream stream(&buffer);
        const bool answer = write(stream);
        if (ok)
            *ok = answer;
        return bytes;
    }

    model::PropertyType heightType;
    model::PropertyTypeModel_Model bookmarkTree;
    testSupport::RecordingProgress sink;
};

QByteArray intStream(const QVector<qint32>& values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const qint32 value : values)
        stream << value;
    return bytes;
}

QStringList childTags(const StoredObject& record)
{
    QStringList tags;
    for (const StoredObject& child : record.children)
        tags << QString::number(child.tag);
    return tags;
}

QStringList dataTags(const StoredFile& file)
{
    QStringList tags;
    for (const vq2Test::StoredData& record : file.data)
        tags << QString::number(record.tag);
    return tags;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

/// The binary model file as written: its section layout, header, ID numbers, materials,
/// hierarchy and data records, the property lists, what the visibility filter and the material
/// option leave in, cancelling, and the files written from it.
class TestVq2Writer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyModelWritesOnlyTheSectionMarkers();
    void coordinatesMoveByTheLocationOffset_data();
    void coordinatesMoveByTheLocationOffset();
    void textureEncoding_data();
    void textureEncoding();
    void nullAndEmptyTextsDifferOnDisk();
    void recordsOfEveryKind();
    void propertyTypesAndIndices();
    void propertyTypeSelection_data();
    void propertyTypeSelection();
    void consolidatedHeader_data();
    void consolidatedHeader();
    void nothingVisibleWritesNothing_data();
    void nothingVisibleWritesNothing();
    void hiddenObjectsAreLeftOut();
    void hiddenModelsLeaveTheConsolidatedFile();
    void cancelDuringTheHierarchyStillEndsTheStream();
    void twoWritesGiveTheSameBytes();
    void compressedFileHoldsTheSameStream();
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();
};

void TestVq2Writer::initTestCase() { qRegisterMetaType<domainGeometry3DGL::PainterOptions>(); }

void TestVq2Writer::emptyModelWritesOnlyTheSectionMarkers()
{
    WriterFixture f;
    Model* model = f.newModel("m1");
    const auto writer = f.writerFor({ model });
    bool ok = false;
    const QByteArray bytes = f.write(*writer, model, &ok);
    QVERIFY(ok);
    QCOMPARE(writer->errorCode().code, 1);
    QVERIFY(bytes.startsWith(intStream({ 1 })));

    StoredFile file;
    QCOMPARE(vq2Test::readFile(bytes, file), QString());
    QCOMPARE(file.header.size(), 7);
    const int headerEnd = bytes.size() - 14 * 4;
    QCOMPARE(bytes.mid(headerEnd), intStream({ 2, 0, 3, 0, 4, 0, 5, 0, 6, 601, 0, 602, 0, 7 }));
    QCOMPARE(file.header.at(2).text, QStringLiteral("##"));
    QCOMPARE(file.headerJson.value("QDataStreamVersion").toInt(), 12);
    QCOMPARE(
        file.headerJson.value("OrvaneVersion").toString(), basic::programVersion().toString(false));
    QVERIFY(QDateTime::fromString(file.header.at(4).text, Qt::ISODate).isValid());
    QCOMPARE(f.sink.lines.filter(QRegularExpression("^\\(\\d/6\\)")).size(), 6);
}

void TestVq2Writer::coordinatesMoveByTheLocationOffset_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<double>("globalY");
    QTest::addColumn<geometry3D::Point>("translation");

    QTest::newRow("offset applied") << true << 200.0 << geometry3D::Point(100, 200, 0);
    QTest::newRow("project offset switched off") << true << 0.0 << geometry3D::Point(0, 0, 0);
    QTest::newRow("option off") << false << 200.0 << geometry3D::Point(0, 0, 0);
}

void TestVq2Writer::coordinatesMoveByTheLocationOffset()
{
    QFETCH(bool, option);
    QFETCH(double, globalY);
    QFETCH(geometry3D::Point, translation);

    WriterFixture f;
    // A global reference point with y = 0 does not switch the offset on.
    f.project->locationData().setModelRefPoint(0, 0, 0);
    f.project->locationData().setGlobalRefPoint(100, globalY, 0);
    Model* model = f.newModel("m1");
    GeometricContainer* root = f.addRoot(model, "r");
    f.add<ObjectPoint>(model, root, "p")->setPosition(geometry3D::Point(1, 2, 3));
    f.addSurface(model, root, "s", 0.0, nullptr);
    root->setOBB(makeOBB(geometry3D::Point(4, 5, 6), geometry3D::Point(1, 0, 0),
        geometry3D::Point(0, 1, 0), geometry3D::Point(0, 0, 1)));
    root->setOBB2D(geometry2D::OBB());
    const auto writer = f.writerFor({ model });
    writer->exportOptions().useGlobalTranslation = option;

    StoredFile file;
    QCOMPARE(vq2Test::readFile(f.write(*writer, model), file), QString());
    QCOMPARE(file.headerJson.value("TranslationX").toDouble(), translation.x);
    QCOMPARE(file.headerJson.value("TranslationY").toDouble(), translation.y);
    QCOMPARE(file.headerJson.value("TranslationZ").toDouble(), translation.z);

    const StoredObject* point = vq2Test::findObject(file.roots, file.indexOf("p"));
    QVERIFY(point);
    QCOMPARE(point->position, geometry3D::Point(1, 2, 3) + translation);

    QCOMPARE(dataTags(file), QStringList({ "15", "4" }));
    QCOMPARE(file.data.at(0).boxCorner, geometry3D::Point(4, 5, 6) + translation);
    QCOMPARE(file.data.at(0).box2DCorner.x, translation.x);
    QCOMPARE(file.data.at(0).box2DCorner.y, translation.y);
    double minX = 1e9;
    for (const geometry3D::Point& vertex : file.data.at(1).points)
        minX = std::min(minX, vertex.x);
    QCOMPARE(minX, translation.x);
}

void TestVq2Writer::textureEncoding_data()
{
    QTest::addColumn<QString>("textureName");
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<QByteArray>("signature");

    const QByteArray png("\x89PNG", 4);
    const QByteArray jpeg("\xFF\xD8\xFF", 3);
    QTest::newRow("no image") << "wall.png" << false << QByteArray();
    QTest::newRow("png") << "wall.png" << true << png;
    QTest::newRow("jpg") << "wall.jpg" << true << jpeg;
    QTest::newRow("JPG in capitals") << "C:/tex/WALL.JPG" << true << jpeg;
    QTest::newRow("jpeg is no jpg") << "wall.jpeg" << true << png;
    QTest::newRow("no name") << "" << true << png;
}

void TestVq2Writer::textureEncoding()
{
    QFETCH(QString, textureName);
    QFETCH(bool, withImage);
    QFETCH(QByteArray, signature);

    WriterFixture f;
    Model* model = f.newModel("m1");
    Material* material = f.addMaterial(model, "mat");
    material->setTextureName(textureName);
    if (withImage) {
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        material->setTexture(QPixmap::fromImage(image));
    }
    const auto writer = f.writerFor({ model });
    StoredFile file;
    QCOMPARE(vq2Test::readFile(f.write(*writer, model), file), QString());
    QCOMPARE(file.materials.size(), 1);
    const vq2Test::StoredMaterial& stored = file.materials.first();
    QCOMPARE(stored.index, file.indexOf("mat"));
    QCOMPARE(stored.name, QStringLiteral("mat name"));
    QCOMPARE(stored.textureIsNull, !withImage);
    QVERIFY(stored.texture.startsWith(signature));
    if (withImage)
        QCOMPARE(QImage::fromData(stored.texture).size(), QSize(4, 2));
}

void TestVq2Writer::nullAndEmptyTextsDifferOnDisk()
{
    WriterFixture f;
    Model* model = f.newModel("m1");
    model->metaData().setSourceModelID(QString());
    model->metaData().setSourceFileName(QStringLiteral(""));
    const auto writer = f.writerFor({ model });
    const QByteArray bytes = f.write(*writer, model);

    // The source model ID follows the marker: a null text.
    QCOMPARE(bytes.mid(4, 4), QByteArray("\xFF\xFF\xFF\xFF", 4));
    StoredFile file;
    QCOMPARE(vq2Test::readFile(bytes, file), QString());
    QVERIFY(file.header.at(0).isNull);
    QVERIFY(!file.header.at(6).isNull);
    QCOMPARE(file.header.at(6).text, QString());
    // The source file name is the last header text, before the ID mapping of an empty model.
    const int sectionsBytes = 14 * 4;
    QCOMPARE(bytes.mid(bytes.size() - sectionsBytes - 4, 4), QByteArray(4, '\0'));
}

void TestVq2Writer::recordsOfEveryKind()
{
    WriterFixture f;
    Model* model = f.newModel("m1");
    Material* material = f.addMaterial(model, "mat");
    GeometricContainer* root = f.addRoot(model, "R");
    root->setOBB(makeOBB(geometry3D::Point(0, 0, 0), geometry3D::Point(1, 0, 0),
        geometry3D::Point(0, 1, 0), geometry3D::Point(0, 0, 1)));

    auto* composite = f.add<GeometricContainer>(model, root, "C");
    composite->setComposite(true);
    // A representative element carries the container's own geometry and is no child of it.
    auto representative = std::make_unique<Surface>(nullptr, "rep", "rep");
    representative->setBox(boxCorners(geometry3D::Point(9, 0, 0), geometry3D::Point(1, 1, 1)));
    composite->setRepresentativeElement(representative.get());
    f.add<GenericElement>(model, composite, "G");

    Surface* surface = f.addSurface(model, root, "S", 0.0, material);
    f.addSurface(model, surface, "P", 2.0, material);
    f.addSurface(model, surface, "O", 4.0, material)->setOpening(true);
    f.add<ObjectLines>(model, root, "L")
        ->setLines({ geometry3D::Point(0, 0, 0), geometry3D::Point(1, 0, 0) }, { 0, 1 }, 1e-5);
    auto* text = f.add<ObjectText>(model, root, "T");
    text->setVertices({ geometry3D::Point(5, 6, 7) });
    TextItem item;
    item.setText("hello");
    item.setVertexIndex(0);
    text->addTextItem(item);
    f.add<ObjectPoint>(model, root, "Pt")->setMaterial(material);
    auto* alignment = f.add<ObjectAlignment>(model, root, "A");
    buildMixedAlignment(*alignment);
    auto* proxy = f.add<GeometricProxy>(model, root, "X");
    proxy->setTarget(surface);
    auto* unresolved = f.add<GeometricProxy>(model, root, "U");
    unresolved->setTargetId("elsewhere");
    // Elements kept below a proxy carry geometry of their own.
    f.addSurface(model, proxy, "Y", 6.0, material);

    const auto writer = f.writerFor({ model });
    StoredFile file;
    QCOMPARE(vq2Test::readFile(f.write(*writer, model), file), QString());

    // Indices run from 1 in the order the IDs were met; the entries stand in ID order.
    QCOMPARE(file.indexOf("mat"), 1);
    QCOMPARE(file.indexOf("R"), 2);
    QCOMPARE(file.indexOf("C"), 3);
    QCOMPARE(file.indexOf("rep"), 4);
    QStringList ids;
    QList<qint32> indices;
    for (const auto& entry : file.ids) {
        ids << entry.first;
        indices << entry.second;
    }
    QStringList sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(ids, sorted);
    std::sort(indices.begin(), indices.end());
    for (int i = 0; i < indices.size(); ++i)
        QCOMPARE(indices.at(i), i + 1);
    QCOMPARE(file.indexOf("elsewhere"), -1);

    QCOMPARE(file.roots.size(), 1);
    const StoredObject& storedRoot = file.roots.first();
    QCOMPARE(storedRoot.name, QStringLiteral("R"));
    QCOMPARE(childTags(storedRoot), QStringList({ "1", "3", "7", "5", "11", "12", "10", "10" }));

    const StoredObject& storedComposite = storedRoot.children.at(0);
    QVERIFY(storedComposite.flag);
    QCOMPARE(storedComposite.reference, file.indexOf("rep"));
    QCOMPARE(childTags(storedComposite), QStringList({ "3", "2" }));
    QCOMPARE(storedComposite.children.at(0).index, file.indexOf("rep"));

    const StoredObject& storedSurface = storedRoot.children.at(1);
    QCOMPARE(storedSurface.material, file.indexOf("mat"));
    QVERIFY(!storedSurface.flag);
    QCOMPARE(storedSurface.children.size(), 2);
    QVERIFY(!storedSurface.children.at(0).flag);
    QVERIFY(storedSurface.children.at(1).flag);

    QCOMPARE(storedRoot.children.at(2).material, -1);
    QCOMPARE(storedRoot.children.at(4).material, file.indexOf("mat"));
    const StoredObject& storedAlignment = storedRoot.children.at(5);
    QCOMPARE(storedAlignment.name, QStringLiteral("A"));
    QCOMPARE(storedAlignment.json.value("totalLength").toDouble(), alignment->totalLength());
    QCOMPARE(storedAlignment.json.value("version").toInt(), 1);
    QCOMPARE(storedAlignment.json.value("type").toInt(), 1);
    QCOMPARE(storedAlignment.station, alignment->stationStart());

    const StoredObject& storedProxy = storedRoot.children.at(6);
    QCOMPARE(storedProxy.reference, file.indexOf("S"));
    QCOMPARE(childTags(storedProxy), QStringList({ "3" }));
    QCOMPARE(storedRoot.children.at(7).reference, -1);

    QCOMPARE(dataTags(file), QStringList({ "15", "4", "4", "4", "4", "8", "6", "13", "4" }));
    QCOMPARE(file.data.at(1).index, file.indexOf("rep"));
    QCOMPARE(file.data.at(8).index, file.indexOf("Y"));
    QCOMPARE(file.data.at(6).texts, QStringList({ "hello" }));
    QCOMPARE(file.data.at(6).points.first(), geometry3D::Point(5, 6, 7));
    QCOMPARE(file.data.at(7).points.size(), int(alignment->points().size()));

    // Asking providers object by object reaches the representative element too.
    HeightProvider heights(f.heightType);
    writer->exportOptions().providers.append(&heights);
    StoredFile valued;
    QCOMPARE(vq2Test::readFile(f.write(*writer, model), valued), QString());
    QSet<QString> objects;
    for (const vq2Test::StoredValue& value : qAsConst(valued.values))
        objects << valued.idOf(value.object);
    QVERIFY(objects.contains("rep"));
    QVERIFY(objects.contains("Y"));
}

void TestVq2Writer::propertyTypesAndIndices()
{
    WriterFixture f;
    Model* model = f.newModel("m1");
    GeometricContainer* root = f.addRoot(model, "r");
    f.add<ObjectLines>(model, root, "a");
    f.add<GenericElement>(model, root, "b");
    f.project->addGeometryModel(model);

    f.setHeight(model, "a", 2.5);
    const model::PropertyType reference(model::DataTypeIDREF, QStringLiteral("Host"),
        model::DomainGeometry, QString(), false, false);
    model->repository().setProperty(
        "b", std::unique_ptr<model::IProperty>(reference.createValue(QStringLiteral("far-away"))));
    const model::PropertyType unknown(
        QStringLiteral("Label"), model::DomainGeometry, QString(), false, QStringLiteral("IfcX"));
    model->repository().setProperty(
        "b", std::unique_ptr<model::IProperty>(unknown.createUnknownValue(QStringLiteral("L1"))));

    const auto writer = f.writerFor({ model });
    StoredFile file;
    QCOMPARE(vq2Test::readFile(f.write(*writer, model), file), QString());

    QCOMPARE(file.types.size(), 3);
    QHash<QString, int> positions;
    for (int i = 0; i < file.types.size(); ++i) {
        const vq2Test::StoredPropertyType& type = file.types.at(i);
        positions.insert(type.name, i);
        QCOMPARE(type.hasTypeName, type.dataType == 0);
    }
    const vq2Test::StoredPropertyType& label = file.types.at(positions.value("Label"));
    QCOMPARE(label.typeName, QStringLiteral("IfcX"));
    const vq2Test::StoredPropertyType& height = file.types.at(positions.value("Height"));
    QCOMPARE(height.dataType, int(model::DataTypeDouble));
    QCOMPARE(height.unit, QStringLiteral("m"));

    // An ID value is mapped like the objects, which start at 1.
    QVERIFY(file.indexOf("far-away") >= 1);
    QCOMPARE(file.indexOf("r"), 1);
    QCOMPARE(file.values.size(), 3);
    QSet<QString> seen;
    for (const vq2Test::StoredValue& value : qAsConst(file.values)) {
        const QString name = file.types.at(value.type).name;
        seen << name + "@" + file.idOf(value.object);
        if (name == "Height")
            QCOMPARE(value.value.toDouble(), 2.5);
    }
    QCOMPARE(seen, QSet<QString>({ "Height@a", "Host@b", "Label@b" }));
    // Lines without material refer to none.
    QCOMPARE(vq2Test::findObject(file.roots, file.indexOf("a"))->material, -1);
}

void TestVq2Writer::propertyTypeSelection_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<double>("heightOfA");

    QTest::newRow("every type") << "" << QStringList({ "Colour", "Height" }) << 2.5;
    QTest::newRow("inactive type left out") << "inactive" << QStringList({ "Colour" }) << 0.0;
    QTest::newRow("bookmark's types left out") << "bookmark" << QStringList({ "Colour" }) << 0.0;
    QTest::newRow("lower priority number asked first")
        << "provider" << QStringList({ "Colour", "Height" }) << 7.5;
}

void TestVq2Writer::propertyTypeSelection()
{
    QFETCH(QString, selection);
    QFETCH(QStringList, types);
    QFETCH(double, heightOfA);

    WriterFixture f;
    Model* model = f.newModel("m1");
    GeometricContainer* root = f.addRoot(model, "r");
    f.addSurface(model, root, "a", 0.0, nullptr);
    f.project->addGeometryModel(model);
    f.setHeight(model, "a", 2.5);
    const model::PropertyType colour(model::DataTypeString, QStringLiteral("Colour"),
        model::DomainGeometry, QString(), false, false);
    model->repository().setProperty(
        "r", std::unique_ptr<model::IProperty>(colour.createValue(QStringLiteral("red"))));

    const auto writer = f.writerFor({ model });
    HeightProvider heights(f.heightType);
    if (selection == "inactive") {
        writer->exportOptions().excludeInactiveTypes = true;
        f.project->propertyTypeModel().setActive(f.heightType.keyText(), false);
    } else if (selection == "bookmark") {
        auto bookmark = std::make_unique<model::PropertyTypeBookmark>("b1", "no heights", 2);
        bookmark->setStates({ { model::DomainGeometry, { f.heightType.key() } } });
        f.bookmarkTree.bookmarks().addBookmarkObject(std::move(bookmark));
        writer->exportOptions().excludedTypesBookmark = QStringLiteral("no heights");
    } else if (selection == "provider") {
        writer->exportOptions().providers.append(&heights);
    }

    StoredFile file;
    QCOMPARE(vq2Test::readFile(f.write(*writer, model), file), QString());
    QStringList written;
    for (const vq2Test::StoredPropertyType& type : qAsConst(file.types))
        written << type.name;
    QCOMPARE(written, types);
    double height = 0.0;
    for (const vq2Test::StoredValue& value : qAsConst(file.values)) {
        if (file.types.at(value.type).name == "Height" && file.idOf(value.object) == "a")
            height = value.value.toDouble();
    }
    QCOMPARE(height, heightOfA);
}

void TestVq2Writer::consolidatedHeader_data()
{
    QTest::addColumn<int>("modelCount");
    QTest::newRow("one model keeps its metadata") << 1;
    QTest::newRow("two models get a header of their own") << 2;
}

void TestVq2Writer::consolidatedHeader()
{
    QFETCH(int, modelCount);

    WriterFixture f;
    QList<Model*> list;
    for (int i = 1; i <= modelCount; ++i) {
        Model* model = f.newModel(QStringLiteral("m%1").arg(i));
        f.addRoot(model, QStringLiteral("root%1").arg(i));
        model->metaData().setSourceModelID(QStringLiteral("SRC-%1").arg(i));
        model->metaData().setExportCreatedBy(QStringLiteral("author"));
        model->metaData().setSourceApp(QStringLiteral("App"));
        model->metaData().setSourceFormat(QStringLiteral("ifc"));
        model->metaData().setExportFormatName(QStringLiteral("IFC"));
        model->metaData().setExportFormatVersion(QStringLiteral("4"));
        model->metaData().setSourceFileName(QStringLiteral("a.ifc"));
        list << model;
    }
    const auto writer = f.writerFor(list);
    bool ok = false;
    StoredFile file;
    QCOMPARE(vq2Test::readFile(f.writeConsolidated(*writer, list, &ok), file), QString());
    QVERIFY(ok);
    QCOMPARE(file.roots.size(), modelCount);
    QCOMPARE(file.roots.last().name, QStringLiteral("root%1").arg(modelCount));

    QStringList header;
    for (const vq2Test::StoredText& text : qAsConst(file.header))
        header << text.text;
    if (modelCount == 1) {
        QCOMPARE(header.at(0), QStringLiteral("SRC-1"));
        QCOMPARE(header.at(1), QStringLiteral("author"));
        QCOMPARE(header.at(2), QStringLiteral("App##ifc"));
        QCOMPARE(header.at(5), QStringLiteral("IFC##4"));
        QCOMPARE(header.at(6), QStringLiteral("a.ifc"));
    } else {
        QVERIFY(!QUuid(header.at(0)).isNull());
        QVERIFY(!header.at(0).startsWith(QLatin1Char('{')));
        QCOMPARE(header.at(1), basic::userName());
        QCOMPARE(header.at(2), QStringLiteral("ORVANE QZ##vq2"));
        QCOMPARE(header.at(5), QStringLiteral("vq2##"));
        QCOMPARE(header.at(6), QStringLiteral("---"));
        QVERIFY(f.sink.lines.contains(QStringLiteral("Setting up ID mapping ...")));
    }
}

void TestVq2Writer::nothingVisibleWritesNothing_data()
{
    QTest::addColumn<bool>("consolidated");
    QTest::newRow("one model") << false;
    QTest::newRow("consolidated") << true;
}

void TestVq2Writer::nothingVisibleWritesNothing()
{
    QFETCH(bool, consolidated);

    WriterFixture f;
    Model* model = f.newModel("m1");
    f.addSurface(model, f.addRoot(model, "r"), "a", 0.0, nullptr);
    f.project->addGeometryModel(model);
    f.project->setAllVisible(false);
    const auto writer = f.writerFor({ model });
    writer->exportOptions().visibleOnly = true;

    bool ok = true;
    const QByteArray bytes = consolidated ? f.writeConsolidated(*writer, { model }, &ok)
                                          : f.write(*writer, model, &ok);
    QVERIFY(!ok);
    QVERIFY(bytes.isEmpty());
    QStringList expected({ "No Models with visible Elements selected." });
    if (consolidated)
        expected.prepend("1 hidden model(s) removed.");
    QCOMPARE(f.sink.lines, expected);
    QCOMPARE(writer->errorCode().code, 0);
}

void TestVq2Writer::hiddenObjectsAreLeftOut()
{
    WriterFixture f;
    Model* model = f.newModel("m1");
    Material* shown = f.addMaterial(model, "shown");
    Material* hiddenOnly = f.addMaterial(model, "hiddenOnly");
    GeometricContainer* root = f.addRoot(model, "r");
    Surface* a = f.addSurface(model, root, "a", 0.0, shown);
    Surface* b = f.addSurface(model, root, "b", 2.0, hiddenOnly);
    auto* hiddenBox = f.add<GeometricContainer>(model, root, "hiddenBox");
    f.addSurface(model, hiddenBox, "c", 4.0, hiddenOnly);
    f.add<GeometricProxy>(model, root, "toA")->setTarget(a);
    f.add<GeometricProxy>(model, root, "toB")->setTarget(b);
    // Parts of a surface are filtered like the surface.
    Surface* withPart = f.addSurface(model, root, "withPart", 6.0, shown);
    f.addSurface(model, withPart, "shownPart", 8.0, shown);
    Surface* hiddenPart = f.addSurface(model, withPart, "hiddenPart", 10.0, hiddenOnly);
    for (const QString id : { "r", "a", "b", "hiddenBox" })
        f.setHeight(model, id, 1.0);
    f.project->addGeometryModel(model);
    for (model::Element* element : { static_cast<model::Element*>(b),
             static_cast<model::Element*>(hiddenPart), model->repository().findElement("c") })
        f.project->setElementVisible(element, false);

    const auto writer = f.writerFor({ model });
    writer->exportOptions().visibleOnly = true;
    writer->exportOptions().currentMaterials = true;
    writer->exportOptions().containersByContent = true;
    StoredFile file;
    QCOMPARE(vq2Test::readFile(f.write(*writer, model), file), QString());

    QCOMPARE(file.roots.size(), 1);
    QStringList written;
    for (const StoredObject& child : file.roots.first().children)
        written << file.idOf(child.index);
    QCOMPARE(written, QStringList({ "a", "toA", "withPart" }));
    const StoredObject& storedWithPart = file.roots.first().children.at(2);
    QCOMPARE(storedWithPart.children.size(), 1);
    QCOMPARE(file.idOf(storedWithPart.children.first().index), QStringLiteral("shownPart"));
    QCOMPARE(file.materials.size(), 1);
    QCOMPARE(file.idOf(file.materials.first().index), QStringLiteral("shown"));
    QCOMPARE(dataTags(file), QStringList({ "4", "4", "4" }));
    // Values of hidden elements, of containers without shown elements and of proxies of hidden
    // elements stay out; a proxy answers its target's values.
    QStringList valued;
    for (const vq2Test::StoredValue& value : qAsConst(file.values))
        valued << file.idOf(value.object);
    QCOMPARE(valued, QStringList({ "r", "a", "toA" }));

    // Without the filter everything goes in, each material once.
    writer->exportOptions().visibleOnly = false;
    StoredFile all;
    QCOMPARE(vq2Test::readFile(f.write(*writer, model), all), QString());
    QCOMPARE(all.roots.first().children.size(), 6);
    QCOMPARE(all.materials.size(), 2);
}

void TestVq2Writer::hiddenModelsLeaveTheConsolidatedFile()
{
    WriterFixture f;
    Model* first = f.newModel("m1");
    f.addSurface(first, f.addRoot(first, "r1"), "a", 0.0, nullptr);
    Model* second = f.newModel("m2");
    Surface* hidden = f.addSurface(second, f.addRoot(second, "r2"), "b", 2.0, nullptr);
    f.project->addGeometryModel(first);
    f.project->addGeometryModel(second);
    f.project->setElementVisible(hidden, false);

    const auto writer = f.writerFor({ first, second });
    writer->exportOptions().visibleOnly = true;
    writer->exportOptions().containersByContent = true;
    bool ok = false;
    StoredFile file;
    QCOMPARE(
        vq2Test::readFile(f.writeConsolidated(*writer, { first, second }, &ok), file), QString());
    QVERIFY(ok);
    QVERIFY(f.sink.lines.contains(QStringLiteral("1 hidden model(s) removed.")));
    QCOMPARE(file.roots.size(), 1);
    QCOMPARE(file.roots.first().name, QStringLiteral("r1"));
}

void TestVq2Writer::cancelDuringTheHierarchyStillEndsTheStream()
{
    WriterFixture f;
    Model* model = f.newModel("m1");
    GeometricContainer* root = f.addRoot(model, "r");
    for (int i = 0; i < 3; ++i)
        f.addSurface(model, root, QStringLiteral("s%1").arg(i), 2.0 * i, nullptr);
    const auto writer = f.writerFor({ model });
    testSupport::CancellingProgress cancelling(
        QStringLiteral("(4/6) Writing object hierarchy ..."));

    bool ok = true;
    const QByteArray bytes = WriterFixture::written(
        &ok, [&](QDataStream& stream) { return writer->writeModel(model, stream, &cancelling); });
    QVERIFY(!ok);
    QCOMPARE(writer->errorCode().code, -1);
    QCOMPARE(writer->errorCode().message(), QStringLiteral("Aborted"));
    QVERIFY(bytes.endsWith(intStream({ 7 })));
    QVERIFY(!cancelling.lines.contains(QStringLiteral("(5/6) Writing object data ...")));
    StoredFile file;
    QVERIFY(!vq2Test::readFile(bytes, file).isEmpty());
}

void TestVq2Writer::twoWritesGiveTheSameBytes()
{
    WriterFixture f;
    Model* model = f.newModel("m1");
    GeometricContainer* root = f.addRoot(model, "r");
    for (int i = 0; i < 8; ++i) {
        const QString id = QStringLiteral("s%1").arg(i);
        f.addSurface(model, root, id, 2.0 * i, f.addMaterial(model, "mat" + id));
        f.setHeight(model, id, i);
        const model::PropertyType type(model::DataTypeInt, QStringLiteral("Count%1").arg(i),
            model::DomainGeometry, QString(), false, false);
        model->repository().setProperty(id, std::unique_ptr<model::IProperty>(type.createValue(i)));
    }
    f.project->addGeometryModel(model);
    const auto first = f.writerFor({ model });
    const auto second = f.writerFor({ model });
    const QByteArray bytes = f.write(*first, model);
    QCOMPARE(
        vq2Test::withoutExportTime(bytes), vq2Test::withoutExportTime(f.write(*second, model)));
    StoredFile file;
    QCOMPARE(vq2Test::readFile(bytes, file), QString());
    QCOMPARE(file.types.size(), 9);
    QCOMPARE(file.values.size(), 16);
}

void TestVq2Writer::compressedFileHoldsTheSameStream()
{
    WriterFixture f;
    Model* model = f.newModel("m1");
    f.addSurface(model, f.addRoot(model, "r"), "a", 0.0, f.addMaterial(model, "mat"));
    QTemporaryDir folder;
    const QString plainPath = folder.filePath("plain.vq2");
    const QString packedPath = folder.filePath("packed.vq2");
    const auto writer = f.writerFor({ model });
    QCOMPARE(datamodelVq2::writeModelFile(*writer, model, plainPath, 0, &f.sink).code, 1);
    QCOMPARE(datamodelVq2::writeModelFile(*writer, model, packedPath, 6, &f.sink).code, 1);

    const QByteArray plain = readAll(plainPath);
    const QByteArray packed = readAll(packedPath);
    QVERIFY(plain.startsWith(intStream({ 1 })));
    QVERIFY(!packed.startsWith(intStream({ 1 })));
    const QByteArray unpacked = qUncompress(packed);
    QCOMPARE(vq2Test::withoutExportTime(unpacked), vq2Test::withoutExportTime(plain));
    StoredFile file;
    QCOMPARE(vq2Test::readFile(unpacked, file), QString());
    QCOMPARE(file.roots.size(), 1);

    const QString consolidatedPath = folder.filePath("both.vq2");
    QCOMPARE(datamodelVq2::writeConsolidatedModelFile(
                 *writer, { model, model }, consolidatedPath, 1, &f.sink)
                 .code,
        1);
    StoredFile both;
    QCOMPARE(vq2Test::readFile(qUncompress(readAll(consolidatedPath)), both), QString());
    QCOMPARE(both.header.at(6).text, QStringLiteral("---"));
}

void TestVq2Writer::failedWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("compressionLevel");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("cancelled") << true << 0 << -1 << "Aborted";
    QTest::newRow("cancelled, compressed") << true << 5 << -1 << "Aborted";
    QTest::newRow("nothing visible")
        << false << 0 << int(datamodelVq2::nothingWrittenCode) << "Nothing written to [%1].";
}

void TestVq2Writer::failedWriteKeepsTheEarlierFile()
{
    QFETCH(bool, cancel);
    QFETCH(int, compressionLevel);
    QFETCH(int, code);
    QFETCH(QString, message);

    WriterFixture f;
    Model* model = f.newModel("m1");
    f.addSurface(model, f.addRoot(model, "r"), "a", 0.0, nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath("cache.vq2");
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    const auto writer = f.writerFor({ model });
    // A model outside the project shows nothing.
    writer->exportOptions().visibleOnly = !cancel;
    testSupport::CancellingProgress sink(
        cancel ? QStringLiteral("(3/6) Writing materials ...") : QString("-"));
    const basic::ErrorCode result
        = datamodelVq2::writeModelFile(*writer, model, path, compressionLevel, &sink);
    QCOMPARE(result.code, code);
    QCOMPARE(result.message(), message.contains("%1") ? message.arg(path) : message);
    QCOMPARE(readAll(path), QByteArray("earlier"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({ "cache.vq2" }));
}

QTEST_MAIN(TestVq2Writer)
#include "tst_vq2Writer.moc"
