// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVq2/DataVq2.h"
#include "datamodelVq2/Factory.h"
#include "datamodelVq2/Vq2Writer.h"
#include "datamodelVq2/modelFiles.h"

#include "basic/ErrorCode.h"
#include "basic/UnitCatalog.h"
#include "basic/units.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/io/surfaceBody.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/texts/TextItem.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "../domainGeometry3D/alignmentTestSupport.h"
#include "../domainGeometry3D/projectTestSupport.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <typeinfo>

using namespace domainGeometry3D;
using datamodelVq2::DataVq2;
using datamodelVq2::Factory;

namespace {

constexpr double tolerance = 1e-9;

/// A model file laid out by hand, section by section, for the cases the writer never writes.
/// Each section body that is not given is empty.
struct HandFile
{
    using Section = std::function<void(QDataStream&)>;

    qint32 firstInt = 1;
    QString block
        = QStringLiteral("_JSON_{\"TranslationX\":0,\"TranslationY\":0,\"TranslationZ\":0}");
    QList<QPair<QString, qint32>> ids;
    Section materials;
    Section objects;
    Section data;
    Section types;
    Section values;

    QByteArray bytes() const
    {
        QByteArray out;
        QDataStream s(&out, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_4_8);
        s << firstInt << QStringLiteral("src") << QStringLiteral("me") << QStringLiteral("App##ifc")
          << block << QStringLiteral("2024-01-02T03:04:05") << QStringLiteral("vq2##1")
          << QStringLiteral("plan.ifc");
        s << qint32(2) << qint32(ids.size());
        for (const auto& entry : ids)
            s << entry.first << entry.second;
        section(s, 3, materials);
        section(s, 4, objects);
        section(s, 5, data);
        s << qint32(6) << qint32(601);
        body(s, types);
        s << qint32(602);
        body(s, values);
        s << qint32(7);
        return out;
    }

private:
    static void body(QDataStream& s, const Section& write)
    {
        if (write)
            write(s);
        else
            s << qint32(0);
    }
    static void section(QDataStream& s, qint32 marker, const Section& write)
    {
        s << marker;
        body(s, write);
    }
};

/// One root container (index 1) holding a surface (index 2, no material).
void rootWithSurface(QDataStream& s)
{
    s << qint32(1) << qint32(0) << qint32(1) << QStringLiteral("root") << qint32(1);
    s << qint32(3) << qint32(2) << QStringLiteral("surface") << qint32(-1) << false << qint32(0);
}

/// A data record of the surface (index 2) with a unit box at x.
void surfaceData(QDataStream& s, double x)
{
    Surface box(nullptr, QStringLiteral("box"), QStringLiteral("box"));
    box.setBox(boxCorners(geometry3D::Point(x, 0, 0), geometry3D::Point(1, 1, 1)));
    s << qint32(4) << qint32(2);
    writeSurfaceBinary(box, s, geometry3D::Point(0, 0, 0));
}

QByteArray compressed(const QByteArray& bytes) { return qCompress(bytes, 6); }

/// The project, the files of a test and the import of them.
struct ReaderFixture : ProjectFixture
{
    Model* newModel(const QString& id)
    {
        models.push_back(std::make_unique<Model>(id));
        return models.back().get();
    }
    template <typename T> T* add(Model* model, model::IContainer* parent, const QString& id)
    {
        auto* element = new T(parent, id, id + QStringLiteral(" name"));
        model->repository().addElement(element);
        return element;
    }
    Surface* addSurface(Model* model, model::IContainer* parent, const QString& id,
        const geometry3D::Point& corner, Material* material)
    {
        Surface* surface = add<Surface>(model, parent, id);
        surface->setBox(boxCorners(corner, geometry3D::Point(1, 2, 3)));
        surface->setMaterial(material);
        return surface;
    }
    void setValue(
        Model* model, const QString& id, const model::PropertyType& type, const QVariant& value)
    {
        model->repository().setProperty(
            id, std::unique_ptr<model::IProperty>(type.createValue(value)));
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    QString store(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return file.fileName();
    }
    /// Writes the model with the writer of the project, compressed for a level above 0.
    QString write(Model* model, const QString& name, int level)
    {
        datamodelVq2::Vq2Writer writer(project.get());
        writer.exportOptions().providers.append(model);
        const basic::ErrorCode code
            = datamodelVq2::writeModelFile(writer, model, path(name), level, &writeLog);
        return code.code == 1 ? path(name) : QString();
    }
    std::unique_ptr<Model> import(const QString& file, basic::IProgress* progress = nullptr)
    {
        Factory factory;
        factory.options() = options;
        DataVq2 entry(project.get());
        entry.importFile(result, &factory, file, progress ? progress : &sink);
        return factory.takeModel();
    }

    QTemporaryDir folder;
    testSupport::RecordingProgress writeLog;
    testSupport::RecordingProgress sink;
    domainBim::ImportOptions options;
    basic::ErrorCode result;
};

/// Every kind of record: nested containers, a composite container with its representative
/// element, a surface with a part and an opening, lines, texts, a point, an alignment of line,
/// curve and spiral, a proxy to an element of a model already in the project, materials with a
/// texture, and property values of every data type.
struct RichModel
{
    explicit RichModel(ReaderFixture& f)
    {
        Model* existing = f.modelWithBoxes(QStringLiteral("existing"), { QStringLiteral("E") });
        f.project->addGeometryModel(existing);

        model = f.newModel(QStringLiteral("m1"));
        model->setName(QStringLiteral("Rich"));
        model::MetaData& meta = model->metaData();
        meta.setSourceModelID(QStringLiteral("source-1"));
        meta.setSourceApp(QStringLiteral("Modeller"));
        meta.setSourceFormat(QStringLiteral("ifc"));
        meta.setExportFormatName(QStringLiteral("vq2"));
        meta.setExportFormatVersion(QStringLiteral("2"));
        meta.setSourceFileName(QStringLiteral("plan.ifc"));

        auto* textured = new Material(nullptr, QStringLiteral("mat"), QStringLiteral("brick"));
        textured->setAmbient(basic::Color4(0.1f, 0.2f, 0.3f, 1.0f));
        textured->setDiffuse(basic::Color4(0.4f, 0.5f, 0.6f, 1.0f));
        textured->setSpecular(basic::Color4(0.7f, 0.8f, 0.9f, 1.0f));
        textured->setTransparency(0.25f);
        textured->setShininess(0.3f);
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        textured->setTextureName(QStringLiteral("brick.png"));
        textured->setTexture(QPixmap::fromImage(image));
        model->addMaterial(textured);
        auto* plain = new Material(nullptr, QStringLiteral("plain"), QStringLiteral("plain"));
        model->addMaterial(plain);

        // Georeferenced coordinates: the precision must hold far from the origin.
        const geometry3D::Point far(3456789.123456, 5678901.654321, 123.456789);
        GeometricContainer* root = f.add<GeometricContainer>(model, model->modelRoot(), "R");
        root->setOBB(makeOBB(far, geometry3D::Point(1, 0, 0), geometry3D::Point(0, 1, 0),
            geometry3D::Point(0, 0, 1)));
        auto* outer = f.add<GeometricContainer>(model, root, "N1");
        auto* inner = f.add<GeometricContainer>(model, outer, "N2");
        f.addSurface(model, inner, "S2", far + geometry3D::Point(3, 0, 0), plain);

        auto* composite = f.add<GeometricContainer>(model, root, "C");
        composite->setComposite(true);
        representative = std::make_unique<Surface>(nullptr, "rep", "rep name");
        representative->setBox(boxCorners(far, geometry3D::Point(2, 2, 2)));
        representative->setMaterial(textured);
        model->repository().addElement(representative.get());
        composite->setRepresentativeElement(representative.get());
        f.add<GenericElement>(model, composite, "G");

        Surface* surface = f.addSurface(model, root, "S", far, textured);
        f.addSurface(model, surface, "P", far + geometry3D::Point(0, 5, 0), textured);
        f.addSurface(model, surface, "O", far + geometry3D::Point(0, 9, 0), plain)
            ->setOpening(true);
        f.add<ObjectLines>(model, root, "L")
            ->setLines({ far, far + geometry3D::Point(1.5, 0.25, 0) }, { 0, 1 }, 1e-5);
        auto* text = f.add<ObjectText>(model, root, "T");
        text->setVertices({ far, far + geometry3D::Point(0, 1, 0) });
        for (int i = 0; i < 2; ++i) {
            TextItem item;
            item.setText(QStringLiteral("label %1").arg(i));
            item.setSize(0.5 + i);
            item.setRotation(0.25 * i);
            item.setVertexIndex(i);
            text->addTextItem(item);
        }
        auto* alignment = f.add<ObjectAlignment>(model, root, "A");
        buildMixedAlignment(*alignment);
        alignment->setMaterial(plain);
        auto* proxy = f.add<GeometricProxy>(model, root, "X");
        proxy->setTarget(f.project->findElement("E"));
        // An element below a proxy keeps geometry of its own.
        f.addSurface(model, proxy, "Y", far + geometry3D::Point(0, 20, 0), plain);

        GeometricContainer* second = f.add<GeometricContainer>(model, model->modelRoot(), "R2");
        auto* point = f.add<ObjectPoint>(model, second, "Pt");
        point->setPosition(far + geometry3D::Point(1.5, 2.25, -3.125));
        point->setMaterial(plain);

        using T = model::PropertyType;
        const int geo = model::DomainGeometry;
        const T text0(model::DataTypeString, "Label", geo, QString(), false, false);
        const T count(model::DataTypeLong, "Count", geo, QString(), false, false);
        const T small(model::DataTypeInt, "Small", geo, QString(), false, false);
        const T width(model::DataTypeDouble, "Width", geo, QStringLiteral("m"), false, false);
        const T ratio(model::DataTypeFloat, "Ratio", geo, QString(), false, false);
        const T flag(model::DataTypeBool, "Flag", geo, QString(), false, false);
        const T day(model::DataTypeDate, "Day", geo, QString(), false, false);
        const T moment(model::DataTypeDateTime, "Moment", geo, QString(), false, false);
        const T self(model::DataTypeID, "Self", geo, QString(), false, false);
        const T host(model::DataTypeIDREF, "Host", geo, QString(), false, false);
        const T link(model::DataTypeURI, "Link", geo, QString(), false, false);
        const T custom(QStringLiteral("Custom"), geo, QString(), false, QStringLiteral("IfcX"));
        f.setValue(model, "S", text0, QStringLiteral("wall"));
        f.setValue(model, "S", count, qlonglong(9007199254740993LL));
        f.setValue(model, "S", small, -42);
        f.setValue(model, "S", width, 0.1 + 0.2);
        f.setValue(model, "S", ratio, 1.5f);
        f.setValue(model, "S", flag, true);
        f.setValue(model, "S", day, QDate(2024, 2, 29));
        f.setValue(model, "S", moment, QDateTime(QDate(2024, 3, 1), QTime(12, 30, 15)));
        f.setValue(model, "S", self, QStringLiteral("S"));
        f.setValue(model, "S", host, QStringLiteral("R"));
        f.setValue(model, "S", link, QStringLiteral("https://example.org/doc"));
        model->repository().setProperty(
            "S", std::unique_ptr<model::IProperty>(custom.createUnknownValue("x-1")));
        f.setValue(model, "Pt", width, 2.0);
        f.setValue(model, "R", text0, QStringLiteral("storey"));
        // A model offers its values to the writer as a member of the project.
        f.project->addGeometryModel(model);
    }
    ~RichModel()
    {
        if (model)
            model->repository().removeElement(representative.get());
    }

    Model* model = nullptr;
    std::unique_ptr<Surface> representative;
};

QString pointText(const geometry3D::Point& p)
{
    return QStringLiteral("(%1, %2, %3)")
        .arg(p.x, 0, 'g', 17)
        .arg(p.y, 0, 'g', 17)
        .arg(p.z, 0, 'g', 17);
}

bool near(const geometry3D::Point& a, const geometry3D::Point& b)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance
        && std::abs(a.z - b.z) <= tolerance;
}

QString materialId(const GeometricElement* element)
{
    return element->material() ? element->material()->id() : QStringLiteral("none");
}

/// Empty when the two geometric elements agree in kind, vertices, material and the data of
/// their kind; else what differs.
QString elementDifference(const GeometricElement& a, const GeometricElement& b)
{
    if (a.points().size() != b.points().size())
        return QStringLiteral("%1 vertex counts").arg(a.id());
    for (size_t i = 0; i < a.points().size(); ++i) {
        if (!near(a.points().at(i), b.points().at(i)))
            return QStringLiteral("%1 vertex %2: %3 against %4")
                .arg(a.id())
                .arg(i)
                .arg(pointText(a.points().at(i)), pointText(b.points().at(i)));
    }
    if (a.material() && materialId(&a) != materialId(&b))
        return QStringLiteral("%1 material %2 against %3")
            .arg(a.id(), materialId(&a), materialId(&b));
    if (const auto* surface = dynamic_cast<const Surface*>(&a)) {
        const auto* other = dynamic_cast<const Surface*>(&b);
        if (surface->triangleCount() != other->triangleCount()
            || surface->isOpening() != other->isOpening())
            return QStringLiteral("%1 triangles or opening flag").arg(a.id());
    }
    if (const auto* text = dynamic_cast<const ObjectText*>(&a)) {
        const auto* other = dynamic_cast<const ObjectText*>(&b);
        if (text->itemCount() != other->itemCount())
            return QStringLiteral("%1 item counts").arg(a.id());
        for (int i = 0; i < text->itemCount(); ++i) {
            const TextItem& x = text->textItem(i);
            const TextItem& y = other->textItem(i);
            if (x.text() != y.text() || x.size() != y.size()
                || std::abs(x.rotationZ() - y.rotationZ()) > tolerance
                || !near(text->itemPosition(x), other->itemPosition(y)))
                return QStringLiteral("%1 item %2").arg(a.id()).arg(i);
        }
    }
    if (const auto* alignment = dynamic_cast<const ObjectAlignment*>(&a)) {
        const auto* other = dynamic_cast<const ObjectAlignment*>(&b);
        if (alignment->stationStart() != other->stationStart()
            || alignment->totalLength() != other->totalLength()
            || alignment->version() != other->version() || alignment->type() != other->type())
            return QStringLiteral("%1 stations, version or type").arg(a.id());
        const QString difference = alignmentDifference(*alignment, *other, tolerance);
        if (!difference.isEmpty())
            return a.id() + QStringLiteral(": ") + difference;
    }
    return QString();
}

/// Empty when the trees below the two containers agree member by member: kind, ID, name, order
/// and what each kind holds; else the first difference. Read IDs are compared without prefix.
QString treeDifference(
    const model::IContainer& a, const model::IContainer& b, const QString& prefix)
{
    const QList<model::IContainerObject*> left = a.children();
    const QList<model::IContainerObject*> right = b.children();
    if (left.size() != right.size())
        return QStringLiteral("child counts below %1: %2 against %3")
            .arg(dynamic_cast<const model::Element&>(a).id())
            .arg(left.size())
            .arg(right.size());
    for (int i = 0; i < left.size(); ++i) {
        const auto* x = dynamic_cast<const model::Element*>(left.at(i));
        const auto* y = dynamic_cast<const model::Element*>(right.at(i));
        if (!x || !y || typeid(*x) != typeid(*y))
            return QStringLiteral("kinds at %1").arg(i);
        if (prefix + x->id() != y->id() || x->name() != y->name())
            return QStringLiteral("%1 '%2' read as %3 '%4'")
                .arg(x->id(), x->name(), y->id(), y->name());
        if (const auto* container = dynamic_cast<const GeometricContainer*>(x)) {
            const auto* other = dynamic_cast<const GeometricContainer*>(y);
            if (container->isComposite() != other->isComposite())
                return x->id() + QStringLiteral(" composite flag");
            const GeometricElement* rx = container->representativeElement();
            const GeometricElement* ry = other->representativeElement();
            if (bool(rx) != bool(ry) || (rx && prefix + rx->id() != ry->id()))
                return x->id() + QStringLiteral(" representative element");
            if (rx) {
                const QString difference = elementDifference(*rx, *ry);
                if (!difference.isEmpty())
                    return difference;
            }
            if (container->hasOBB() != other->hasOBB()
                || (container->hasOBB() && !near(container->obb().corner(), other->obb().corner())))
                return x->id() + QStringLiteral(" box");
        }
        if (const auto* proxy = dynamic_cast<const GeometricProxy*>(x)) {
            // With a namespace the target IDs carry it too, and the project knows none of them.
            const auto* other = dynamic_cast<const GeometricProxy*>(y);
            if (prefix.isEmpty() && proxy->target() != other->target())
                return x->id() + QStringLiteral(" target");
        }
        if (const auto* element = dynamic_cast<const GeometricElement*>(x)) {
            const QString difference
                = elementDifference(*element, *dynamic_cast<const GeometricElement*>(y));
            if (!difference.isEmpty())
                return difference;
        }
        const auto* holder = dynamic_cast<const model::IContainer*>(x);
        if (holder) {
            const QString difference
                = treeDifference(*holder, *dynamic_cast<const model::IContainer*>(y), prefix);
            if (!difference.isEmpty())
                return difference;
        }
    }
    return QString();
}

/// The values of the model, as "id: key = value" lines in order.
QStringList valueLines(const Model& model, const QString& prefix = QString())
{
    QHash<QString, QVector<model::IProperty*>> byObject;
    model.repository().collectPropertyValues(byObject);
    QStringList lines;
    for (auto it = byObject.cbegin(); it != byObject.cend(); ++it) {
        QString id = it.key();
        if (!prefix.isEmpty() && id.startsWith(prefix))
            id = id.mid(prefix.size());
        for (const model::IProperty* value : it.value()) {
            const QVariant v = value->value();
            lines << QStringLiteral("%1: %2 = %3 (%4)")
                         .arg(id, value->keyText(),
                             v.type() == QVariant::Double ? QString::number(v.toDouble(), 'g', 17)
                                                          : v.toString(),
                             QString::fromLatin1(v.typeName()));
        }
    }
    lines.sort();
    return lines;
}

QString materialText(const Material& material)
{
    auto colour = [](const basic::Color4& c) {
        return QStringLiteral("%1 %2 %3 %4").arg(c.red).arg(c.green).arg(c.blue).arg(c.alpha);
    };
    return QStringLiteral("%1 '%2' %3 | %4 | %5 t%6 s%7 texture %8x%9")
        .arg(material.id(), material.name(), colour(material.ambient()), colour(material.diffuse()),
            colour(material.specular()))
        .arg(material.transparency())
        .arg(material.shininess())
        .arg(material.texture().width())
        .arg(material.texture().height());
}

/// The model's materials, without the defaults that elements read without one receive.
QStringList materialTexts(const Model& model)
{
    QStringList texts;
    for (const Material* material : model.materials()) {
        if (!material->id().startsWith(QStringLiteral("default-mat")))
            texts << materialText(*material);
    }
    texts.sort();
    return texts;
}

/// Representative elements lie outside the tree, which deletes its members: the test deletes
/// those of a model it read.
void releaseRepresentatives(Model& model)
{
    QSet<GeometricElement*> outside;
    for (model::Element* element : model.repository().elements()) {
        auto* container = dynamic_cast<GeometricContainer*>(element);
        GeometricElement* representative = container ? container->representativeElement() : nullptr;
        if (representative && !representative->parent())
            outside.insert(representative);
        if (container)
            container->setRepresentativeElement(nullptr);
    }
    for (GeometricElement* element : qAsConst(outside))
        model.repository().removeElement(element);
    qDeleteAll(outside);
}

} // namespace

/// Reading the program's own binary model files back into models: every kind of record, the
/// options of the import, the edge cases of the format and files that are damaged.
class TestVq2Reader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void modelReadsBackWhole_data();
    void modelReadsBackWhole();
    void readTransformation_data();
    void readTransformation();
    void fileThatCannotBeOpened();
    void emptyFileFailsAtTheHeader();
    void cancelEndsWithAborted();
    void namespacePrefixesEveryObjectId();
    void propertyValuesOfUnknownTypesOrObjects_data();
    void propertyValuesOfUnknownTypesOrObjects();
    void unknownUnitIsDropped();
    void textureFiles_data();
    void textureFiles();
    void materialsTheFileLacksComeFromTheDefaultModel();
    void emptyDataRecordIsPassedOver();
    void secondSurfaceDataOverwritesTheFirst();
    void elementsMoveByTheImportTransformation();
    void alignmentsGetTheirStationObjects();
    void countsBeyondTheBytesLeftFail_data();
    void countsBeyondTheBytesLeftFail();
    void damagedFilesFailWithoutHarm();
    void compressedSizeBeyondTheDataIsNotBelieved();
};

void TestVq2Reader::initTestCase() { qRegisterMetaType<domainGeometry3DGL::PainterOptions>(); }

void TestVq2Reader::modelReadsBackWhole_data()
{
    QTest::addColumn<int>("compression");
    QTest::newRow("plain") << 0;
    QTest::newRow("compressed") << 6;
}

void TestVq2Reader::modelReadsBackWhole()
{
    QFETCH(int, compression);

    ReaderFixture f;
    RichModel rich(f);
    const QString file = f.write(rich.model, QStringLiteral("rich.vq2"), compression);
    QVERIFY(!file.isEmpty());
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.read(4) == QByteArray("\0\0\0\1", 4), compression == 0);

    f.options.userName = QStringLiteral("reader");
    const std::unique_ptr<Model> read = f.import(file);
    QCOMPARE(f.result.code, 1);
    QCOMPARE(f.result.message(), QString());
    QVERIFY(read);

    QCOMPARE(treeDifference(*rich.model->modelRoot(), *read->modelRoot(), QString()), QString());
    QCOMPARE(materialTexts(*read), materialTexts(*rich.model));
    QCOMPARE(valueLines(*read), valueLines(*rich.model));
    auto* proxy = dynamic_cast<GeometricProxy*>(read->repository().findElement("X"));
    QVERIFY(proxy);
    QCOMPARE(proxy->target(), f.project->findElement("E"));
    // Elements without a material of their own got the default of their kind.
    auto* lines = dynamic_cast<ObjectLines*>(read->repository().findElement("L"));
    QCOMPARE(lines->material()->id(), QStringLiteral("default-mat-lines"));

    const model::MetaData& meta = read->metaData();
    QCOMPARE(meta.sourceModelID(), QStringLiteral("source-1"));
    QCOMPARE(meta.sourceApp(), QStringLiteral("Modeller"));
    QCOMPARE(meta.sourceFormat(), QStringLiteral("ifc"));
    QCOMPARE(meta.exportFormatName(), QStringLiteral("vq2"));
    QCOMPARE(meta.exportFormatVersion(), QStringLiteral("2"));
    QCOMPARE(meta.sourceFileName(), QStringLiteral("plan.ifc"));
    QVERIFY(meta.exportCreated().isValid());
    QVERIFY(meta.imported().isValid());
    QCOMPARE(meta.importedBy(), QStringLiteral("reader"));

    QStringList steps = f.sink.lines.filter(QRegularExpression("^-\\d- Reading"));
    QCOMPARE(steps.size(), 7);
    QCOMPARE(steps.first(), QStringLiteral("-1- Reading header ..."));
    QCOMPARE(steps.last(), QStringLiteral("-7- Reading sets ..."));
    QCOMPARE(f.sink.lines.first(), QStringLiteral("Reading VQ2 file [%1] ...").arg(file));
    QCOMPARE(f.sink.lines.last(), QStringLiteral("File [%1] opened.").arg(file));

    releaseRepresentatives(*read);
}

void TestVq2Reader::readTransformation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<geometry3D::Point>("translation");

    HandFile shifted;
    shifted.block = "_JSON_{\"TranslationX\":100.5,\"TranslationY\":-200,\"TranslationZ\":3}";
    HandFile plainFormat;
    plainFormat.block = "step";
    HandFile partial;
    partial.block = "_JSON_{\"TranslationY\":7}";
    HandFile wrongStart;
    wrongStart.firstInt = 2;
    const geometry3D::Point untouched(-1, -1, -1);

    QTest::newRow("header translation")
        << shifted.bytes() << true << geometry3D::Point(100.5, -200, 3);
    QTest::newRow("compressed") << compressed(shifted.bytes()) << true
                                << geometry3D::Point(100.5, -200, 3);
    QTest::newRow("no JSON block") << plainFormat.bytes() << true << geometry3D::Point(0, 0, 0);
    QTest::newRow("missing members") << partial.bytes() << true << geometry3D::Point(0, 7, 0);
    QTest::newRow("first int not 1") << wrongStart.bytes() << false << untouched;
    QTest::newRow("ends in the header") << shifted.bytes().left(30) << false << untouched;
    QTest::newRow("empty") << QByteArray() << false << untouched;
}

void TestVq2Reader::readTransformation()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, answer);
    QFETCH(geometry3D::Point, translation);

    ReaderFixture f;
    const QString file = f.store(QStringLiteral("t.vq2"), bytes);
    double x = -1;
    double y = -1;
    double z = -1;
    QCOMPARE(DataVq2::readTransformation(file, x, y, z), answer);
    QCOMPARE(geometry3D::Point(x, y, z), translation);
    QVERIFY(!DataVq2::readTransformation(f.path("missing.vq2"), x, y, z));
}

void TestVq2Reader::fileThatCannotBeOpened()
{
    ReaderFixture f;
    const QString file = f.path(QStringLiteral("missing.vq2"));
    const std::unique_ptr<Model> read = f.import(file);
    QCOMPARE(f.result.code, -1);
    QCOMPARE(f.result.message(), QStringLiteral("Could not open file [%1]").arg(file));
    QVERIFY(f.sink.lines.contains(f.result.message()));
}

void TestVq2Reader::emptyFileFailsAtTheHeader()
{
    ReaderFixture f;
    const QString file = f.store(QStringLiteral("empty.vq2"), QByteArray());
    const std::unique_ptr<Model> read = f.import(file);
    QCOMPARE(f.result.code, -2);
    QCOMPARE(f.result.message(), QStringLiteral("Failed to read file [%1].").arg(file));
    QVERIFY(f.sink.lines.contains(f.result.message()));
}

void TestVq2Reader::cancelEndsWithAborted()
{
    ReaderFixture f;
    RichModel rich(f);
    const QString file = f.write(rich.model, QStringLiteral("rich.vq2"), 0);
    testSupport::CancellingProgress cancelling(QStringLiteral("-4- Reading object hierarchy ..."));
    const std::unique_ptr<Model> read = f.import(file, &cancelling);
    QCOMPARE(f.result.code, 0);
    QCOMPARE(f.result.message(), QStringLiteral("Aborted"));
    QVERIFY(!cancelling.lines.filter(QRegularExpression("^-5-")).size());
    QVERIFY(!cancelling.lines.contains(QStringLiteral("File [%1] opened.").arg(file)));
}

void TestVq2Reader::namespacePrefixesEveryObjectId()
{
    ReaderFixture f;
    RichModel rich(f);
    auto* unresolved = f.add<GeometricProxy>(rich.model, rich.model->rootContainers().first(), "U");
    unresolved->setTargetId(QStringLiteral("nowhere"));
    const QString file = f.write(rich.model, QStringLiteral("rich.vq2"), 0);

    f.options.idNamespace = QStringLiteral("ns");
    const std::unique_ptr<Model> read = f.import(file);
    QCOMPARE(f.result.code, 1);
    QCOMPARE(treeDifference(*rich.model->modelRoot(), *read->modelRoot(), QStringLiteral("ns::")),
        QString());
    for (const model::Element* element : read->repository().elements()) {
        if (element != read->modelRoot())
            QVERIFY2(element->id().startsWith(QStringLiteral("ns::")), qPrintable(element->id()));
    }
    // Materials keep their IDs.
    QVERIFY(read->materialById(QStringLiteral("mat")));
    // A target the file does not name stays empty, without the namespace.
    auto* proxy = dynamic_cast<GeometricProxy*>(read->repository().findElement("ns::U"));
    QVERIFY(proxy);
    QCOMPARE(proxy->targetId(), QString());
    auto* named = dynamic_cast<GeometricProxy*>(read->repository().findElement("ns::X"));
    QCOMPARE(named->targetId(), QStringLiteral("ns::E"));
    QCOMPARE(valueLines(*read, QStringLiteral("ns::")), valueLines(*rich.model));
    releaseRepresentatives(*read);
}

void TestVq2Reader::propertyValuesOfUnknownTypesOrObjects_data()
{
    QTest::addColumn<QString>("nameSpace");
    QTest::newRow("without namespace") << QString();
    QTest::newRow("with namespace") << QStringLiteral("ns");
}

void TestVq2Reader::propertyValuesOfUnknownTypesOrObjects()
{
    QFETCH(QString, nameSpace);

    HandFile hand;
    hand.ids = { { "root", 1 }, { "surface", 2 } };
    hand.objects = rootWithSurface;
    hand.types = [](QDataStream& s) {
        s << qint32(1) << QStringLiteral("Depth") << qint32(model::DataTypeDouble) << QString();
    };
    hand.values = [](QDataStream& s) {
        s << qint32(4);
        s << qint32(1) << qint32(2) << QVariant(1.0); // no type at position 1
        s << qint32(0) << qint32(-1) << QVariant(2.0); // no object
        s << qint32(0) << qint32(9) << QVariant(3.0); // an index the mapping lacks
        s << qint32(0) << qint32(2) << QVariant(4.0);
    };
    ReaderFixture f;
    f.options.idNamespace = nameSpace;
    const std::unique_ptr<Model> read = f.import(f.store("p.vq2", hand.bytes()));
    QCOMPARE(f.result.code, 1);
    const QString prefix = nameSpace.isEmpty() ? QString() : nameSpace + QStringLiteral("::");
    QCOMPARE(valueLines(*read), QStringList({ prefix + "surface: Depth##xs:double = 4 (double)" }));
    QVERIFY(f.sink.lines.contains(
        QStringLiteral("Vq2Reader::readProperty() : no such property type (index = 1)")));
}

void TestVq2Reader::unknownUnitIsDropped()
{
    const QString unknownUnit = QStringLiteral("zz-furlong");
    HandFile hand;
    hand.ids = { { "root", 1 }, { "surface", 2 } };
    hand.objects = rootWithSurface;
    hand.types = [&](QDataStream& s) {
        s << qint32(2) << QStringLiteral("Reach") << qint32(model::DataTypeDouble) << unknownUnit;
        s << QStringLiteral("Span") << qint32(model::DataTypeDouble) << QStringLiteral("mm");
    };
    hand.values = [](QDataStream& s) {
        s << qint32(2) << qint32(0) << qint32(2) << QVariant(1.0);
        s << qint32(1) << qint32(2) << QVariant(2.0);
    };
    ReaderFixture f;
    const QStringList codes = basic::UnitCatalog::defaultCatalog()->codes();
    const std::unique_ptr<Model> read = f.import(f.store("u.vq2", hand.bytes()));
    QCOMPARE(f.result.code, 1);
    QCOMPARE(model::findPropertyTypeByName("Reach", model::DataTypeDouble)->unit(), QString());
    QCOMPARE(
        model::findPropertyTypeByName("Span", model::DataTypeDouble)->unit(), QStringLiteral("mm"));
    QVERIFY(!basic::isUnitRegistered(unknownUnit));
    QCOMPARE(basic::UnitCatalog::defaultCatalog()->codes(), codes);
    QCOMPARE(valueLines(*read).size(), 2);
}

void TestVq2Reader::textureFiles_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");

    QTest::newRow("beside the file") << "beside"
                                     << "wood.png" << true;
    QTest::newRow("in the texture folder") << "textures"
                                           << "wood.png" << true;
    QTest::newRow("nowhere") << "nowhere"
                             << "wood.png" << false;
    QTest::newRow("out of the folder") << "nowhere"
                                       << "../wood.png" << false;
    QTest::newRow("out of the folder, Windows separator") << "nowhere"
                                                          << "..\\wood.png" << false;
}

void TestVq2Reader::textureFiles()
{
    QFETCH(QString, where);
    QFETCH(QString, name);
    QFETCH(bool, found);

    ReaderFixture f;
    QVERIFY(QDir(f.folder.path()).mkpath("models/sub"));
    QVERIFY(QDir(f.folder.path()).mkpath("project/site.textures"));
    f.global.directory = f.path("project");
    f.global.name = QStringLiteral("site");
    QImage image(3, 5, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QString expectedPath;
    if (where == "beside")
        expectedPath = f.path("models/sub/wood.png");
    else if (where == "textures")
        expectedPath = f.path("project/site.textures/wood.png");
    if (!expectedPath.isEmpty())
        QVERIFY(image.save(expectedPath));
    // An image one folder up is reachable only through "..".
    QVERIFY(image.save(f.path("models/wood.png")));

    HandFile hand;
    hand.ids = { { "mat", 1 } };
    hand.materials = [&](QDataStream& s) {
        s << qint32(1) << qint32(1) << QStringLiteral("oak");
        for (int i = 0; i < 12; ++i)
            s << 0.5;
        s << 0.0 << 0.5 << QByteArray("##TEXTUREFILE##" + name.toUtf8());
    };
    const QString file = f.store("models/sub/m.vq2", hand.bytes());
    const std::unique_ptr<Model> read = f.import(file);
    QCOMPARE(f.result.code, 1);
    Material* material = read->materialById("mat");
    QVERIFY(material);
    QCOMPARE(material->hasTexture(), found);
    if (found) {
        QCOMPARE(material->textureName(), expectedPath);
        QCOMPARE(material->texture().size(), QSize(3, 5));
    } else {
        QVERIFY(f.sink.lines.contains(
            QStringLiteral("Could not find texture image file [%1] for material 'oak'!")
                .arg(name)));
        QCOMPARE(material->diffuse().red, 0.5f);
    }
}

void TestVq2Reader::materialsTheFileLacksComeFromTheDefaultModel()
{
    HandFile hand;
    hand.ids = { { "root", 1 }, { "surface", 2 }, { "shared", 3 }, { "lines", 4 } };
    hand.objects = [](QDataStream& s) {
        s << qint32(1) << qint32(0) << qint32(1) << QStringLiteral("root") << qint32(2);
        s << qint32(3) << qint32(2) << QStringLiteral("surface") << qint32(3) << false << qint32(0);
        s << qint32(7) << qint32(4) << QStringLiteral("lines") << qint32(3);
    };
    ReaderFixture f;
    auto* standard = new Model(QStringLiteral("standard"));
    auto* shared = new Material(nullptr, QStringLiteral("shared"), QStringLiteral("shared"));
    standard->addMaterial(shared);
    f.project->setDefaultModel(standard);

    const std::unique_ptr<Model> read = f.import(f.store("m.vq2", hand.bytes()));
    QCOMPARE(f.result.code, 1);
    // Surfaces fall back on the project's materials, other elements on their default.
    QCOMPARE(dynamic_cast<Surface*>(read->repository().findElement("surface"))->material(), shared);
    QCOMPARE(dynamic_cast<ObjectLines*>(read->repository().findElement("lines"))->material()->id(),
        QStringLiteral("default-mat-lines"));
}

void TestVq2Reader::emptyDataRecordIsPassedOver()
{
    HandFile hand;
    hand.ids = { { "root", 1 }, { "surface", 2 } };
    hand.objects = rootWithSurface;
    hand.data = [](QDataStream& s) {
        s << qint32(2) << qint32(14);
        surfaceData(s, 7.0);
    };
    ReaderFixture f;
    const std::unique_ptr<Model> read = f.import(f.store("d.vq2", hand.bytes()));
    QCOMPARE(f.result.code, 1);
    auto* surface = dynamic_cast<Surface*>(read->repository().findElement("surface"));
    QCOMPARE(surface->triangleCount(), 12);
    QCOMPARE(surface->boundingBox()->minPoint().x, 7.0);
}

void TestVq2Reader::secondSurfaceDataOverwritesTheFirst()
{
    HandFile hand;
    hand.ids = { { "root", 1 }, { "surface", 2 } };
    hand.objects = rootWithSurface;
    hand.data = [](QDataStream& s) {
        s << qint32(2);
        surfaceData(s, 7.0);
        surfaceData(s, 20.0);
    };
    ReaderFixture f;
    const std::unique_ptr<Model> read = f.import(f.store("d.vq2", hand.bytes()));
    QCOMPARE(f.result.code, 1);
    auto* surface = dynamic_cast<Surface*>(read->repository().findElement("surface"));
    QCOMPARE(surface->triangleCount(), 12);
    QCOMPARE(int(surface->points().size()), 8);
    QCOMPARE(surface->boundingBox()->minPoint().x, 20.0);
    QVERIFY(f.sink.lines.contains(
        QStringLiteral("Data of object 'surface' (surface) already processed, overwrite.")));
}

void TestVq2Reader::elementsMoveByTheImportTransformation()
{
    ReaderFixture f;
    Model* model = f.newModel("m");
    GeometricContainer* root = f.add<GeometricContainer>(model, model->modelRoot(), "R");
    f.addSurface(model, root, "S", geometry3D::Point(110, 20, 0), nullptr);
    f.add<ObjectPoint>(model, root, "P")->setPosition(geometry3D::Point(105, 20, 1));
    auto* text = f.add<ObjectText>(model, root, "T");
    text->setVertices({ geometry3D::Point(100, 30, 0) });
    TextItem item;
    item.setText(QStringLiteral("north"));
    item.setRotation(0.25);
    item.setVertexIndex(0);
    text->addTextItem(item);
    const QString file = f.write(model, "m.vq2", 0);

    f.options.shift = geometry3D::Point(100, 20, 0);
    f.options.setRotationAngle(90.0);
    const std::unique_ptr<Model> read = f.import(file);
    QCOMPARE(f.result.code, 1);
    auto* point = dynamic_cast<ObjectPoint*>(read->repository().findElement("P"));
    QVERIFY(near(point->position(), geometry3D::Point(0, 5, 1)));
    auto* surface = dynamic_cast<Surface*>(read->repository().findElement("S"));
    QVERIFY(near(surface->boundingBox()->minPoint(), geometry3D::Point(-2, 10, 0)));
    // A text turns once with the model: its position and its angle.
    auto* readText = dynamic_cast<ObjectText*>(read->repository().findElement("T"));
    QCOMPARE(readText->itemCount(), 1);
    QVERIFY(near(readText->itemPosition(readText->textItem(0)), geometry3D::Point(-10, 0, 0)));
    QVERIFY(std::abs(readText->textItem(0).rotationZ() - (0.25 + M_PI / 2)) < tolerance);
}

void TestVq2Reader::alignmentsGetTheirStationObjects()
{
    ReaderFixture f;
    Model* model = f.newModel("m");
    GeometricContainer* root = f.add<GeometricContainer>(model, model->modelRoot(), "R");
    auto* alignment = f.add<ObjectAlignment>(model, root, "A");
    alignment->setGeometry(2, 1,
        { lineRecord(geometry3D::Point(0, 0, 0), geometry3D::Point(50, 0, 0), 100.0),
            lineRecord(geometry3D::Point(50, 0, 0), geometry3D::Point(80, 0, 0)) },
        100.0, 0.0);
    const QString file = f.write(model, "a.vq2", 0);
    const std::unique_ptr<Model> read = f.import(file);
    QCOMPARE(f.result.code, 1);
    auto* station = dynamic_cast<ObjectPoint*>(read->repository().findElement("A:P2"));
    QVERIFY(station);
    QVERIFY(near(station->position(), geometry3D::Point(80, 0, 0)));
    QVERIFY(read->repository().findElement("A:L1"));
    // An alignment without material in the file keeps none.
    QCOMPARE(
        dynamic_cast<ObjectAlignment*>(read->repository().findElement("A"))->material(), nullptr);
}

void TestVq2Reader::countsBeyondTheBytesLeftFail_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const qint32 huge = 0x7fffffff;
    HandFile ids;
    ids.ids = { { "a", 1 } };
    QByteArray idBytes = ids.bytes();
    // The ID count follows the header: overwrite it.
    const int idCountAt = idBytes.indexOf(QByteArray("\0\0\0\2\0\0\0\1", 8)) + 4;
    QDataStream patch(&idBytes, QIODevice::ReadWrite);
    patch.device()->seek(idCountAt);
    patch << huge;
    QTest::newRow("ID mapping") << idBytes;

    HandFile materials;
    materials.materials = [&](QDataStream& s) { s << huge; };
    QTest::newRow("materials") << materials.bytes();
    HandFile roots;
    roots.objects = [&](QDataStream& s) { s << huge; };
    QTest::newRow("root containers") << roots.bytes();
    HandFile children;
    children.ids = { { "root", 1 } };
    children.objects = [&](QDataStream& s) {
        s << qint32(1) << qint32(0) << qint32(1) << QStringLiteral("root") << huge;
    };
    QTest::newRow("children") << children.bytes();
    HandFile data;
    data.data = [&](QDataStream& s) { s << huge; };
    QTest::newRow("data records") << data.bytes();
    HandFile texts;
    texts.ids = { { "root", 1 }, { "text", 2 } };
    texts.objects = [](QDataStream& s) {
        s << qint32(1) << qint32(0) << qint32(1) << QStringLiteral("root") << qint32(1);
        s << qint32(5) << qint32(2) << QStringLiteral("text") << qint32(-1);
    };
    texts.data = [&](QDataStream& s) { s << qint32(1) << qint32(6) << qint32(2) << huge; };
    QTest::newRow("text items") << texts.bytes();
    HandFile types;
    types.types = [&](QDataStream& s) { s << huge; };
    QTest::newRow("property types") << types.bytes();
    HandFile values;
    values.values = [&](QDataStream& s) { s << huge; };
    QTest::newRow("values") << values.bytes();

    HandFile deep;
    deep.ids = { { "c", 1 } };
    deep.objects = [](QDataStream& s) {
        s << qint32(1) << qint32(0) << qint32(1) << QStringLiteral("root") << qint32(1);
        for (int i = 0; i < 2000; ++i)
            s << qint32(1) << qint32(1) << QString() << false << qint32(-1) << qint32(1);
        s << qint32(2) << qint32(1) << QString();
    };
    QTest::newRow("nesting too deep") << deep.bytes();

    HandFile nested;
    nested.ids = { { "root", 1 }, { "surface", 2 } };
    nested.objects = rootWithSurface;
    nested.types = [](QDataStream& s) {
        s << qint32(1) << QStringLiteral("Depth") << qint32(model::DataTypeString) << QString();
    };
    nested.values = [](QDataStream& s) {
        s << qint32(1) << qint32(0) << qint32(2)
          << QVariant(QVariantList { 1, QVariantList { 2 } });
    };
    QTest::newRow("value of a kind no property holds") << nested.bytes();
}

void TestVq2Reader::countsBeyondTheBytesLeftFail()
{
    QFETCH(QByteArray, bytes);

    ReaderFixture f;
    const QString file = f.store("bad.vq2", bytes);
    const std::unique_ptr<Model> read = f.import(file);
    QCOMPARE(f.result.code, -2);
    QCOMPARE(f.result.message(), QStringLiteral("Failed to read file [%1].").arg(file));
}

void TestVq2Reader::damagedFilesFailWithoutHarm()
{
    ReaderFixture f;
    RichModel rich(f);
    QFile written(f.write(rich.model, QStringLiteral("rich.vq2"), 0));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();

    // Every cut ends inside some section, before the set marker.
    const int step = qMax(1, bytes.size() / 200);
    for (int size = 0; size < bytes.size(); size += step) {
        const std::unique_ptr<Model> read = f.import(f.store("cut.vq2", bytes.left(size)));
        QVERIFY2(f.result.code == -2, qPrintable(QString::number(size)));
    }
    // Changed bytes may still read, but never crash the program.
    QRandomGenerator random(62);
    for (int round = 0; round < 200; ++round) {
        QByteArray damaged = bytes;
        for (int i = 0; i < 4; ++i)
            damaged[random.bounded(damaged.size())] = char(random.bounded(256));
        const std::unique_ptr<Model> read = f.import(f.store("damaged.vq2", damaged));
        QVERIFY(f.result.code == 1 || f.result.code == -2);
        if (read)
            releaseRepresentatives(*read);
    }
}

void TestVq2Reader::compressedSizeBeyondTheDataIsNotBelieved()
{
    HandFile hand;
    QByteArray bytes = compressed(hand.bytes());
    // A claim of nearly 4 GB for some hundred bytes.
    bytes[0] = char(0xF0);
    ReaderFixture f;
    const std::unique_ptr<Model> read = f.import(f.store("claim.vq2", bytes));
    QCOMPARE(f.result.code, -2);

    // A claim that is too small is no reason to refuse the data.
    QByteArray small = compressed(hand.bytes());
    small[3] = char(4);
    const std::unique_ptr<Model> again = f.import(f.store("small.vq2", small));
    QCOMPARE(f.result.code, 1);
}

QTEST_MAIN(TestVq2Reader)
#include "tst_vq2Reader.moc"
