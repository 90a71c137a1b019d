// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/DataVqi.h"
#include "datamodelVqi/FactoryBase.h"
#include "datamodelVqi/VqiPropertySectionReader.h"
#include "datamodelVqi/VqiPropertySectionWriter.h"
#include "datamodelVqi/VqiWriterBase.h"

#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyValueFactory.h"
#include "support/RecordingProgress.h"
#include "support/StubPropertyProvider.h"
#include "support/TestProject.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

using datamodelVqi::VqiPropertySectionWriter;
using datamodelVqi::VqiWriterBase;

namespace {

/// A provider whose values the test sets, owned by it.
class ValueProvider : public testSupport::StubPropertyProvider
{
public:
    using StubPropertyProvider::StubPropertyProvider;
    ~ValueProvider() override { qDeleteAll(m_values); }

    void set(const QString& id, const QString& name, int dataType, const QVariant& value,
        const QString& unit = QString())
    {
        m_values.insert(id + QLatin1Char('|') + model::propertyTypeKeyString(name, dataType),
            model::createPropertyValue(name, dataType, model::DomainGeometry, unit, false, value));
        m_types.insert(model::propertyTypeKeyString(name, dataType),
            model::PropertyTypeKey(name, dataType));
    }
    model::IProperty* property(
        model::IContainerObject* object, const QString& name, int dataType, bool, bool*) override
    {
        auto* element = dynamic_cast<model::IObject*>(object);
        return element ? m_values.value(element->id() + QLatin1Char('|')
                             + model::propertyTypeKeyString(name, dataType))
                       : nullptr;
    }
    void collectPropertyTypes(int, QHash<QString, model::PropertyTypeKey>& out) override
    {
        for (auto it = m_types.cbegin(); it != m_types.cend(); ++it)
            out.insert(it.key(), it.value());
    }

private:
    QHash<QString, model::IProperty*> m_values;
    QHash<QString, model::PropertyTypeKey> m_types;
};

/// A geometry project whose values are those of the first provider that has one.
class ValueProject : public testSupport::TestProject
{
public:
    ValueProject()
        : TestProject(model::DomainGeometry)
    { }
    QVariant evaluatedValue(model::IObject* object, const model::PropertyTypeKey& key, bool,
        bool, bool*, bool, QSet<QString>&) override
    {
        for (ValueProvider* provider : qAsConst(providers)) {
            auto* member = dynamic_cast<model::IContainerObject*>(object);
            if (model::IProperty* value
                = provider->property(member, key.name(), key.dataType(), false, nullptr))
                return value->value();
        }
        return QVariant();
    }
    QList<ValueProvider*> providers;
};

/// A model of generic objects below one root container "root", exported by a writer whose
/// options list the providers.
struct Fixture
{
    ValueProject project;
    domainGeometry3D::Model model { QStringLiteral("m") };
    domainGeometry3D::GeometricContainer* root;
    VqiWriterBase writer;
    testSupport::RecordingProgress log;

    explicit Fixture(const QStringList& objectIds)
        : root(new domainGeometry3D::GeometricContainer(model.modelRoot(), "root", "root"))
    {
        model.repository().addElement(root);
        for (const QString& id : objectIds)
            model.repository().addElement(new domainGeometry3D::GenericElement(root, id, id));
        writer.setGeometryProject(&project);
        writer.pushProgress(&log);
    }
    void use(ValueProvider& provider)
    {
        project.providers << &provider;
        writer.exportOptions().providers << &provider;
    }
    QByteArray write(bool instances)
    {
        QByteArray out;
        QXmlStreamWriter xml(&out);
        VqiPropertySectionWriter section(writer);
        if (instances)
            section.writePropertySection(xml, &model);
        else
            section.writeProviderPropertySection(xml, &model);
        return out;
    }
};

/// Collects the debug lines written while it lives.
class DebugLines
{
public:
    DebugLines()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& line) { s_lines << line; });
    }
    ~DebugLines() { qInstallMessageHandler(m_previous); }
    static QStringList s_lines;

private:
    QtMessageHandler m_previous;
};
QStringList DebugLines::s_lines;

class OwningFactory : public datamodelVqi::FactoryBase
{
public:
    ~OwningFactory() override { deleteModel(); }
};

} // namespace

/// Writing the property section of a VQI XML export in both forms.
class TestVqiPropertySectionWriter : public QObject
{
    Q_OBJECT

private slots:
    void instancesAreShared();
    void valueWithSeparatorTextStaysWhole();
    void writtenSectionsReadBack_data();
    void writtenSectionsReadBack();
    void typeOfTwoProvidersIsWrittenOnce();
    void inactiveTypesAreLeftOut();
};

void TestVqiPropertySectionWriter::instancesAreShared()
{
    Fixture f({ "2", "10" });
    ValueProvider values;
    values.set("2", "Storey", model::DataTypeString, "EG");
    values.set("10", "Storey", model::DataTypeString, "EG");
    // One text under two data types, and a type registered with a unit.
    values.set("2", "Code", model::DataTypeString, "7");
    values.set("2", "Code", model::DataTypeInt, 7);
    values.set("10", "WidthVqiTest", model::DataTypeDouble, 1.5, "m");
    f.use(values);
    const QByteArray xml = f.write(true);

    QXmlStreamReader reader(xml);
    QStringList instances;
    QStringList sets;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("propInst")) {
            const QXmlStreamAttributes a = reader.attributes();
            instances << a.value("name") + "/" + a.value("datatype") + "/"
                    + a.value("unit") + (a.hasAttribute("unit") ? "!" : "") + "="
                    + reader.readElementText();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("propSet")) {
            sets << reader.attributes().value("refID").toString();
        }
    }
    instances.sort();
    QCOMPARE(instances,
        QStringList({ "Code/xs:int/=7", "Code/xs:string/=7", "Storey/xs:string/=EG",
            "WidthVqiTest/xs:double/m!=1.5" }));
    // Sets in the text order of their object's number text.
    QCOMPARE(sets, QStringList({ "10", "2" }));
    QVERIFY(xml.contains("version=\"1.7\""));
    QVERIFY(f.log.lines.contains("  0 inactive property type excluded."));
}

void TestVqiPropertySectionWriter::valueWithSeparatorTextStaysWhole()
{
    Fixture f({ "a" });
    ValueProvider values;
    values.set("a", "Note", model::DataTypeString, "left#~#right");
    f.use(values);
    QVERIFY(f.write(true).contains(">left#~#right</propInst>"));
}

void TestVqiPropertySectionWriter::writtenSectionsReadBack_data()
{
    QTest::addColumn<bool>("instances");
    QTest::newRow("1.7") << true;
    QTest::newRow("1.3") << false;
}

void TestVqiPropertySectionWriter::writtenSectionsReadBack()
{
    QFETCH(bool, instances);
    Fixture f({ "w1", "w2" });
    f.writer.indexOf("root");
    f.writer.indexOf("w1");
    f.writer.indexOf("w2");
    ValueProvider values(QStringLiteral("model"));
    values.set("w1", "Storey", model::DataTypeString, "EG");
    values.set("w2", "Storey", model::DataTypeString, "EG");
    values.set("w2", "Area", model::DataTypeDouble, 12.5);
    values.set("w2", "Host", model::DataTypeIDREF, "w1");
    values.set("root", "Count", model::DataTypeInt, 2);
    f.use(values);
    const QByteArray xml = f.write(instances);

    OwningFactory factory;
    datamodelVqi::DataVqi provider(nullptr, nullptr);
    provider.setFactory(&factory);
    factory.beginModel();
    for (auto it = f.writer.table().cbegin(); it != f.writer.table().cend(); ++it)
        provider.idReplacementMap().insert(QString::number(it.value()), it.key());
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    datamodelVqi::VqiPropertySectionReader(&provider).readPropertySection(
        reader, reader.attributes().value("version").toString());

    const model::Repository& read = factory.model()->repository();
    QCOMPARE(read.findProperty("w1", "Storey", model::DataTypeString)->value().toString(),
        QString("EG"));
    QCOMPARE(read.findProperty("w2", "Storey", model::DataTypeString)->value().toString(),
        QString("EG"));
    QCOMPARE(read.findProperty("w2", "Area", model::DataTypeDouble)->value().toDouble(), 12.5);
    QCOMPARE(read.findProperty("w2", "Host", model::DataTypeIDREF)->value().toString(),
        QString("w1"));
    QCOMPARE(read.findProperty("root", "Count", model::DataTypeInt)->value().toLongLong(), 2LL);
    QVERIFY(!read.findProperty("w1", "Area", model::DataTypeDouble));
}

void TestVqiPropertySectionWriter::typeOfTwoProvidersIsWrittenOnce()
{
    Fixture f({ "a" });
    ValueProvider later(QStringLiteral("later--one"), 20);
    ValueProvider first(QStringLiteral("first"), 10);
    later.set("a", "Fire", model::DataTypeString, "F90");
    first.set("a", "Fire", model::DataTypeString, "F30");
    f.use(later);
    f.use(first);
    DebugLines debug;
    const QByteArray xml = f.write(false);
    QCOMPARE(xml.count("<property "), 1);
    QVERIFY(xml.contains(">F30</property>"));
    QVERIFY(xml.contains("<!-- first --><property"));
    QVERIFY(xml.contains("<!-- later__one -->"));
    QVERIFY(DebugLines::s_lines.contains(
        "Property type Fire##xs:string already written by provider with higher priority"));
}

void TestVqiPropertySectionWriter::inactiveTypesAreLeftOut()
{
    Fixture f({ "a" });
    ValueProvider values;
    values.set("a", "Kept", model::DataTypeString, "k");
    values.set("a", "Dropped", model::DataTypeString, "d");
    f.use(values);
    f.project.propertyTypeModel().setActive(
        model::propertyTypeKeyString("Dropped", model::DataTypeString), false);
    f.writer.exportOptions().excludeInactiveTypes = true;
    const QByteArray table = f.write(true);
    QVERIFY(table.contains(">k<"));
    QVERIFY(!table.contains(">d<"));
    QVERIFY(f.log.lines.contains("  1 inactive property type excluded."));
    const QByteArray list = f.write(false);
    QVERIFY(list.contains(">k<"));
    QVERIFY(!list.contains(">d<"));
}

QTEST_GUILESS_MAIN(TestVqiPropertySectionWriter)
#include "tst_vqiPropertySectionWriter.moc"
