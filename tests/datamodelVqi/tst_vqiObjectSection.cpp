// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/DataVqi.h"
#include "datamodelVqi/FactoryBase.h"
#include "datamodelVqi/VqiObjectSectionReader.h"

#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "support/RecordingProgress.h"
#include "support/textFiles.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace domainGeometry3D;
using datamodelVqi::DataVqi;

namespace {

/// A factory that deletes the model it made when the test ends.
class OwningFactory : public datamodelVqi::FactoryBase
{
public:
    ~OwningFactory() override { deleteModel(); }
};

/// One import of a file into a fresh factory with the namespace "ns", with what it logged.
struct Import
{
    Import() { factory.options().idNamespace = QStringLiteral("ns"); }
    OwningFactory factory;
    DataVqi reader { nullptr, nullptr };
    testSupport::RecordingProgress log;
    basic::ErrorCode result;

    void run(const QString& path) { result = reader.importFile(&factory, path, &log); }
    template <typename T> T* element(const char* id) const
    {
        return dynamic_cast<T*>(factory.findObject(QString::fromLatin1(id)));
    }
    const model::IProperty* property(const char* id, const char* name, int dataType) const
    {
        return factory.model()->repository().findProperty(
            QString::fromLatin1(id), QString::fromLatin1(name), dataType);
    }
};

/// The object tree of the hand-made file: a root container moved and turned, a container, a
/// wall with a material, an opening and a cut part of it, a line set, a text and a generic
/// object.
const char* const objectTree = R"(<?xml version="1.0" encoding="UTF-8"?>
<objects projectID="P1" createdBy="anna" vqiversion="1.7">
  <objectSection unit="mm">
    <propertySection version="1.7"><propInst nr="1" name="Fire" datatype="xs:string">F90</propInst><propSet refID="W">1</propSet></propertySection>
    <materialSection>
      <material ID="m1" name="Brick">
        <amb r="255" g="0" b="0"/>
        <diff r="0" g="255" b="0"/>
        <trans v="0.25"/>
        <shin v="0.5"/>
        <tex file="brick.png"/>
      </material>
    </materialSection>
    <rootContainer ID="R" name="Site" vTrans="1000 2000 0" mRot="0 -1 0 1 0 0 0 0 1">
      <container ID="C" name="Storey">
        <object3D ID="W" name="Wall" matID="m1" refID="X"/>
        <object3D ID="D" name="Door" negative="true" refID="W"/>
        <object3D ID="P" name="Part" negative="false" refID="W"/>
      </container>
      <objectLines ID="L" name="Axis" matID="m1"/>
      <objectText ID="T" name="Label"/>
      <genericObject ID="G" name="Thing"/>
    </rootContainer>
  </objectSection>
  <objectDataSection>
    <data3D refID="W">
      <p x="0" y="0" z="0"/>
      <p x="1000" y="0" z="0"/>
      <p x="0" y="1000" z="0"/>
      <p x="1000" y="1000" z="0"/>
      <pl points=" 0 1 3 2 ">
        <t p1="0" p2="1" p3="3" tex="0 0 1 0 1 1"/>
        <t p1="1" p2="3" p3="0" tex="9 9 9 9 9 9"/>
        <t p1="0" p2="3" p3="2"><tex coords="0 0 1 1 0 1"/></t>
        <t p1="0" p2="1" p3="4" tex="8 8 8 8 8 8"/>
      </pl>
      <optOBB ref="0 0 0" vx="1000 0 0" vy="0 1000 0" vz="0 0 10"/>
    </data3D>
    <data3D refID="D">
      <p x="0" y="0" z="0"/><p x="1" y="0" z="0"/><p x="0" y="1" z="0"/>
      <t p1="0" p2="1" p3="2"/>
    </data3D>
    <data3D refID="P">
      <p x="0" y="0" z="0"/><p x="1000" y="0" z="0"/><p x="1000" y="1000" z="0"/>
      <pl points="0 1 2"/>
      <pl points="3 3 3"/>
    </data3D>
    <dataLines refID="L">
      <p x="0" y="0" z="0"/><p x="1000" y="0" z="0"/>
      <l p1="0" p2="1"/><l p1="0" p2="2"/>
    </dataLines>
    <dataText refID="T">
      <dataTextItem c="A" h="100" rz="0.5" x="0" y="0" z="0"/>
      <dataTextItem c="B" h="100" r="0.25" x="0" y="0" z="0"/>
    </dataText>
  </objectDataSection>
</objects>
)";

} // namespace

/// The object section of VQI XML files: the unit, materials, root containers with their model
/// transformation, containers and objects.
class TestVqiObjectSection : public QObject
{
    Q_OBJECT

private slots:
    void unitOfTheFile_data();
    void unitOfTheFile();
    void objectTreeIsRead_data();
    void objectTreeIsRead();
    void modelTransformationOfRoot_data();
    void modelTransformationOfRoot();
    void dataBeforeObjectsImportNoGeometry();

private:
    QString write(const QString& name, const QString& content);
    QTemporaryDir m_dir;
};

QString TestVqiObjectSection::write(const QString& name, const QString& content)
{
    const QString path = m_dir.filePath(name);
    testSupport::writeText(path, content);
    return path;
}

void TestVqiObjectSection::unitOfTheFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("scale");
    QTest::newRow("FOOT") << "FOOT" << "ft" << 0.3048;
    QTest::newRow("mm") << "mm" << "mm" << 0.001;
    QTest::newRow("metre") << "m" << "m" << 1.0;
    QTest::newRow("no unit") << "furlong-ish" << "" << 1.0;
    QTest::newRow("missing") << "" << "" << 1.0;
}

void TestVqiObjectSection::unitOfTheFile()
{
    QFETCH(QString, text);
    const datamodelVqi::FileUnit unit = datamodelVqi::fileUnit(text);
    QTEST(unit.code, "code");
    QFETCH(double, scale);
    QVERIFY(qFuzzyCompare(unit.scale, scale));
}

void TestVqiObjectSection::objectTreeIsRead_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("readOpenings");
    QString compact = QString::fromUtf8(objectTree);
    compact.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    QTest::newRow("indented") << QString::fromUtf8(objectTree) << true;
    QTest::newRow("no white space between elements") << compact << true;
    QString otherRoot = QString::fromUtf8(objectTree);
    otherRoot.replace(QStringLiteral("<objects "), QStringLiteral("<model "));
    otherRoot.replace(QStringLiteral("</objects>"), QStringLiteral("</model>"));
    QTest::newRow("root element not objects") << otherRoot << true;
    QTest::newRow("openings left out") << QString::fromUtf8(objectTree) << false;
}

void TestVqiObjectSection::objectTreeIsRead()
{
    QFETCH(QString, content);
    QFETCH(bool, readOpenings);
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(m_dir.filePath("brick.png")));
    Import import;
    import.factory.options().readOpenings = readOpenings;
    // The import turns a quarter about (1, 0) and lowers by 0.5.
    import.factory.options().setRotationAngle(90.0);
    import.factory.options().rotationPoint = geometry3D::Point(1.0, 0.0, 0.0);
    import.factory.options().shift = geometry3D::Point(0.0, 0.0, 0.5);
    import.run(write("tree.vqixml", content));

    QCOMPARE(import.result.code, 1);
    QCOMPARE(import.factory.options().unit, QStringLiteral("mm"));
    QCOMPARE(import.reader.unitScale(), 0.001);
    auto* root = import.element<GeometricContainer>("ns::R");
    auto* container = import.element<GeometricContainer>("ns::C");
    QVERIFY(root && container);
    QCOMPARE(root->parent(), static_cast<model::IContainer*>(import.factory.model()->rootContainer()));
    QCOMPARE(container->parent(), static_cast<model::IContainer*>(root));
    const model::IProperty* fileName
        = import.property("ns::R", "ImportFileName", model::DataTypeString);
    QVERIFY(fileName);
    QCOMPARE(fileName->value().toString(), QStringLiteral("tree.vqixml"));

    auto* wall = import.element<Surface>("ns::W");
    QVERIFY(wall);
    QCOMPARE(wall->parent(), static_cast<model::IContainer*>(container));
    QCOMPARE(import.reader.rootContainerOf(wall), root);
    // The object's reference, namespaced; a cut part has none, and is linked to its host.
    // The property section inside the object section reaches its reader.
    const model::IProperty* fire = import.property("ns::W", "Fire", model::DataTypeString);
    QVERIFY(fire);
    QCOMPARE(fire->value().toString(), QStringLiteral("F90"));
    const model::IProperty* reference = import.property("ns::W", "vqiRefID", model::DataTypeIDREF);
    QVERIFY(reference);
    QCOMPARE(reference->value().toString(), QStringLiteral("ns::X"));
    QVERIFY(!import.property("ns::P", "vqiRefID", model::DataTypeIDREF));
    auto* door = import.element<Surface>("ns::D");
    QCOMPARE(bool(door), readOpenings);
    QCOMPARE(import.reader.skippedIds().contains("ns::D"), !readOpenings);
    if (door) {
        QVERIFY(door->isOpening());
        QCOMPARE(door->parent(), static_cast<model::IContainer*>(wall));
    }

    Material* brick = wall->material();
    QVERIFY(brick);
    QCOMPARE(brick->name(), QStringLiteral("Brick"));
    QCOMPARE(brick->ambient().red, 1.0f);
    QCOMPARE(brick->diffuse().green, 1.0f);
    QCOMPARE(brick->diffuse().alpha, 0.75f);
    QCOMPARE(brick->transparency(), 0.25f);
    QVERIFY(brick->hasTexture());
    auto* lines = import.element<ObjectLines>("ns::L");
    QVERIFY(lines);
    QCOMPARE(lines->material(), brick);

    // Geometry: the root's quarter turn and translation (1, 2, 0) m, the unit mm, the offset
    // and the import's quarter turn about (1, 0), worked out per point below.
    QCOMPARE(wall->triangleCount(), 2);
    const auto near = [](const geometry3D::Point& a, const geometry3D::Point& b) {
        return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9
            && std::abs(a.z - b.z) < 1e-9;
    };
    QVector<geometry3D::Point> points(wall->points().cbegin(), wall->points().cend());
    // (0, 0, 0): turned (0, 0, 0), metres, + (1, 2, 0) -> (1, 2, 0); minus offset and centre
    // (0, 2, -0.5); turned a quarter about the centre -> (-2 + 1, 0, -0.5).
    QVERIFY(std::any_of(points.cbegin(), points.cend(),
        [&](const geometry3D::Point& p) { return near(p, geometry3D::Point(-1, 0, -0.5)); }));
    // (1000, 0, 0): turned (0, 1000, 0) -> (0, 1, 0) m -> (1, 3, 0) -> (0, 3, -0.5) -> (-2, 0).
    QVERIFY(std::any_of(points.cbegin(), points.cend(),
        [&](const geometry3D::Point& p) { return near(p, geometry3D::Point(-2, 0, -0.5)); }));
    // (1000, 1000, 0): turned (-1000, 1000, 0) -> (0, 3, 0) -> (-1, 3, -0.5) -> (-2, -1).
    QVERIFY(std::any_of(points.cbegin(), points.cend(),
        [&](const geometry3D::Point& p) { return near(p, geometry3D::Point(-2, -1, -0.5)); }));
    // The refused duplicate and the triangle past the points leave no texture coordinates.
    QCOMPARE(wall->textureCoordinates().size(), 2);
    QCOMPARE(wall->textureCoordinates().at(1)[2], 1.0f);
    QCOMPARE(wall->textureCoordinates().at(1)[3], 1.0f);
    // The box: corner as a point, edges turned and scaled only.
    QVERIFY(near(wall->obb().corner(), geometry3D::Point(-1, 0, -0.5)));
    QVERIFY(near(wall->obb().axis(2), geometry3D::Point(0, 0, 0.01)));

    // Outlines without triangles make a line element; the outline of one index is dropped.
    auto* part = import.element<ObjectLines>("ns::P");
    QVERIFY(part);
    QCOMPARE(part->lines().size(), 2);
    QCOMPARE(part->parent(), static_cast<model::IContainer*>(container));
    // The line to the index equal to the point count is dropped.
    QCOMPARE(lines->lines().size(), 1);
    QCOMPARE(lines->totalLength(), 1.0);
    // Two items at one place share one point.
    auto* text = import.element<ObjectText>("ns::T");
    QVERIFY(text);
    QCOMPARE(text->itemCount(), 2);
    QCOMPARE(text->points().size(), std::size_t(1));
    QCOMPARE(text->textItem(1).rotationZ(), 0.25 + M_PI / 2.0);
    // Generic objects are left out unless the options ask for them.
    QVERIFY(!import.element<GenericElement>("ns::G"));
    QVERIFY(import.reader.skippedIds().contains("ns::G"));

    // The root's model translation in metres and its quarter turn.
    import.reader.selectRootTransformation(root);
    QVERIFY(import.reader.hasTranslation());
    QCOMPARE(import.reader.translation(), geometry3D::Point(1.0, 2.0, 0.0));
    QVERIFY(import.reader.hasRotation());
}

void TestVqiObjectSection::modelTransformationOfRoot_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<bool>("hasTranslation");
    QTest::addColumn<geometry3D::Point>("translation");
    QTest::addColumn<bool>("hasRotation");
    QTest::addColumn<QString>("errorLine");

    QTest::newRow("x beyond the plan") << R"(vTrans="1e11 5 2")" << true
                                       << geometry3D::Point(0, 5, 2) << false
                                       << "Reset invalid model translation value (x = ";
    QTest::newRow("lower-case names") << R"(vtrans="1 2 3" mrot="0 -1 0 1 0 0 0 0 1")" << true
                                      << geometry3D::Point(1, 2, 3) << true << "";
    QTest::newRow("two numbers") << R"(vTrans="1 2")" << false << geometry3D::Point(0, 0, 0)
                                 << false << "";
    QTest::newRow("identity rotation") << R"(mRot="1 0 0 0 1 0 0 0 1")" << false
                                       << geometry3D::Point(0, 0, 0) << false << "";
}

void TestVqiObjectSection::modelTransformationOfRoot()
{
    QFETCH(QString, attributes);
    QFETCH(bool, hasTranslation);
    QFETCH(geometry3D::Point, translation);
    QFETCH(bool, hasRotation);
    QFETCH(QString, errorLine);
    Import import;
    import.run(write("root.vqixml",
        QStringLiteral("<objects projectID=\"P1\"><objectSection unit=\"m\"><rootContainer ID=\"R\" "
                       "%1/></objectSection></objects>")
            .arg(attributes)));
    auto* root = import.element<GeometricContainer>("ns::R");
    QVERIFY(root);
    import.reader.selectRootTransformation(root);
    QCOMPARE(import.reader.hasTranslation(), hasTranslation);
    QCOMPARE(import.reader.translation(), translation);
    QCOMPARE(import.reader.hasRotation(), hasRotation);
    const bool logged = std::any_of(import.log.lines.cbegin(), import.log.lines.cend(),
        [&](const QString& line) { return !errorLine.isEmpty() && line.startsWith(errorLine); });
    QCOMPARE(logged, !errorLine.isEmpty());
}

void TestVqiObjectSection::dataBeforeObjectsImportNoGeometry()
{
    Import import;
    import.run(write("early.vqixml",
        QStringLiteral("<objects projectID=\"P1\"><objectDataSection><dataLines refID=\"L\">"
                       "<p x=\"0\" y=\"0\" z=\"0\"/><p x=\"1\" y=\"0\" z=\"0\"/>"
                       "<l p1=\"0\" p2=\"1\"/></dataLines></objectDataSection><objectSection>"
                       "<rootContainer ID=\"R\"><objectLines ID=\"L\"/></rootContainer>"
                       "</objectSection></objects>")));
    auto* lines = import.element<ObjectLines>("ns::L");
    QVERIFY(lines);
    QCOMPARE(lines->lineCount(), 0);
}

QTEST_MAIN(TestVqiObjectSection)
#include "tst_vqiObjectSection.moc"
