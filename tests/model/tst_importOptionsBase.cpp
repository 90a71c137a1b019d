// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/ImportOptionsBase.h"
#include "model/values/dataTypes.h"

#include <QtTest>

using model::Filter;
using model::FilterBookmark;
using model::ImportOptionsBase;
using model::PropertyTypeKey;

namespace {

FilterBookmark rule(const QString& id, const QString& pattern)
{
    FilterBookmark bookmark(id);
    bookmark.setName(id + QStringLiteral(" rule"));
    bookmark.filters().append(
        Filter(pattern, PropertyTypeKey(QStringLiteral("ifcType"), model::DataTypeString)));
    return bookmark;
}

ImportOptionsBase optionsWithTwoRules()
{
    ImportOptionsBase options;
    options.idNamespace = QStringLiteral("A_");
    options.unit = QStringLiteral("mm");
    options.ignoreFilters = { rule(QStringLiteral("r1"), QStringLiteral("IfcSpace")),
        rule(QStringLiteral("r2"), QStringLiteral("IfcOpeningElement")) };
    return options;
}

} // namespace

class TestImportOptionsBase : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const ImportOptionsBase options;
        QVERIFY(!options.applyToAll);
        QVERIFY(options.userName.isEmpty());
        QVERIFY(options.unit.isEmpty());
        QVERIFY(options.idNamespace.isEmpty());
        QVERIFY(!options.namespaceFromFileName);
        QVERIFY(!options.namespaceForContainersOnly);
        QVERIFY(options.modelId.isEmpty());
        QVERIFY(options.modelName.isEmpty());
        QVERIFY(options.ignoreFilters.isEmpty());
        QVERIFY(!options.readEmptyProperties);
    }

    void copiesOwnTheirRules()
    {
        const ImportOptionsBase source = optionsWithTwoRules();
        ImportOptionsBase copied(source);
        ImportOptionsBase assigned;
        assigned = source;
        for (ImportOptionsBase* options : { &copied, &assigned }) {
            QCOMPARE(options->ignoreFilters.size(), 2);
            QCOMPARE(options->unit, QStringLiteral("mm"));
            options->ignoreFilters[0].filters()[0].pattern = QStringLiteral("IfcWall");
            options->ignoreFilters[1].setName(QStringLiteral("changed"));
            options->ignoreFilters[1].filters().clear();
        }
        QCOMPARE(source.ignoreFilters.at(0).filters().at(0).pattern, QStringLiteral("IfcSpace"));
        QCOMPARE(source.ignoreFilters.at(1).name(), QStringLiteral("r2 rule"));
        QCOMPARE(source.ignoreFilters.at(1).filters().size(), 1);
        QCOMPARE(copied.ignoreFilters.at(0).filters().at(0).pattern, QStringLiteral("IfcWall"));
    }

    void selfAssignmentKeepsTheRules()
    {
        ImportOptionsBase options = optionsWithTwoRules();
        ImportOptionsBase& same = options;
        options = same;
        QCOMPARE(options.ignoreFilters.size(), 2);
        QCOMPARE(options.ignoreFilters.at(1).filters().at(0).pattern,
            QStringLiteral("IfcOpeningElement"));
        QCOMPARE(options.idNamespace, QStringLiteral("A_"));
    }
};

QTEST_GUILESS_MAIN(TestImportOptionsBase)
#include "tst_importOptionsBase.moc"
