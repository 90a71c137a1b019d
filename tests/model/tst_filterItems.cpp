// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/Filter.h"
#include "model/filters/FilterItem.h"
#include "model/filters/filterMatching.h"
#include "model/values/dataTypes.h"

#include <QtTest>

using namespace model;

namespace {

const double tolerance = 0.0001;

/// The items of a pattern on a property of the data type, with the kind chosen.
FilterItemList itemsOf(const QString& pattern, int dataType, int* kindOut = nullptr,
    QStringList* wordsOut = nullptr, const QString& name = QStringLiteral("P"))
{
    QStringList words;
    int kind = 0;
    FilterItemList items
        = Filter(pattern, PropertyTypeKey(name, dataType)).createFilterItems(words, kind);
    if (kindOut)
        *kindOut = kind;
    if (wordsOut)
        *wordsOut = words;
    return items;
}

/// Whether a value passes the pattern on a property of the data type, the value read as the
/// filter kind asks (an invalid value stands for an element without value).
bool patternMatches(const QString& pattern, int dataType, const QVariant& value)
{
    int kind = 0;
    const FilterItemList items = itemsOf(pattern, dataType, &kind);
    const bool hasValue = value.isValid();
    switch (kind) {
    case Filter::KindText:
        return matchesAnyStringFilter(hasValue ? value.toString() : QString(), items);
    case Filter::KindId:
        return matchesAnyFilterItem(hasValue ? value.toString() : QString(), items);
    case Filter::KindNumber: {
        const double number = value.toDouble();
        return matchesAnyDoubleFilter(hasValue ? &number : nullptr, items, tolerance);
    }
    case Filter::KindDateTime: {
        const QDateTime time = value.toDateTime();
        return matchesAnyDateTimeFilter(hasValue ? &time : nullptr, items);
    }
    default:
        return false;
    }
}

QStringList operatorsOf(const FilterItemList& items)
{
    QStringList result;
    for (const auto& item : items)
        result << item->operatorText();
    return result;
}

} // namespace

/// Filter patterns turned into items, and how the items match values.
class TestFilterItems : public QObject
{
    Q_OBJECT

private slots:
    void defaultFilter();
    void patternsMatchValues_data();
    void patternsMatchValues();
    void wordsAndKinds_data();
    void wordsAndKinds();
    void kindLeftToTheCaller();
    void operatorsJoinTheNextWord();
    void operatorSplitting_data();
    void operatorSplitting();
    void textMatching_data();
    void textMatching();
    void identifiersKeepCase();
    void numberReading_data();
    void numberReading();
    void numberMatching_data();
    void numberMatching();
    void dateTimeMatching_data();
    void dateTimeMatching();
    void listsCombineByOr();
    void itemEqualityComparesOperators();
};

void TestFilterItems::defaultFilter()
{
    const Filter filter;
    QVERIFY(filter.pattern.isEmpty());
    QVERIFY(filter.key.name().isEmpty());
    QCOMPARE(filter.key.dataType(), -1);
    QVERIFY(filter.checkInh);

    Filter copy = filter;
    copy.pattern = "x";
    QVERIFY(filter.pattern.isEmpty());
}

void TestFilterItems::patternsMatchValues_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("matches");

    const int text = DataTypeString;
    const int number = DataTypeDouble;
    const int id = DataTypeID;
    const int time = DataTypeDateTime;
    const QVariant none;
    const QDateTime afternoon(QDate(2020, 5, 4), QTime(15, 30));

    QTest::newRow("star finds a value") << "*" << text << QVariant("x") << true;
    QTest::newRow("star leaves out no value") << "*" << text << none << false;
    QTest::newRow("star leaves out an empty value") << "*" << text << QVariant("") << false;
    QTest::newRow("not star finds no value") << "!*" << text << none << true;
    QTest::newRow("not star leaves out a value") << "!*" << text << QVariant("x") << false;
    QTest::newRow("star on a number is text") << "*" << number << QVariant(3.0) << true;
    QTest::newRow("star on a number without value") << "*" << number << none << false;
    QTest::newRow("text ignores case") << "WALL*" << text << QVariant("wall-1") << true;
    QTest::newRow("star makes an identifier a text filter")
        << "AB*" << id << QVariant("ab1") << true;
    QTest::newRow("identifier keeps case") << "AB?" << id << QVariant("ab1") << false;
    QTest::newRow("identifier same case") << "AB?" << id << QVariant("AB1") << true;
    QTest::newRow("brackets literal") << "[x]" << text << QVariant("[x]") << true;
    QTest::newRow("brackets no set") << "[x]" << text << QVariant("x") << false;
    QTest::newRow("number within tolerance") << "5" << number << QVariant(5.00005) << true;
    QTest::newRow("number outside tolerance") << "5" << number << QVariant(5.0002) << false;
    QTest::newRow("not number within tolerance") << "!5" << number << QVariant(5.00005) << false;
    QTest::newRow("not number outside tolerance") << "!5" << number << QVariant(5.0002) << true;
    QTest::newRow("number without value") << "5" << number << none << false;
    QTest::newRow("German decimal comma") << "1,5" << number << QVariant(1.5) << true;
    QTest::newRow("German groups") << "1.234,5" << number << QVariant(1234.5) << true;
    QTest::newRow("C reading first") << "1.234" << number << QVariant(1.234) << true;
    QTest::newRow("C reading no groups") << "1.234" << number << QVariant(1234.0) << false;
    QTest::newRow("no number is zero") << "abc" << number << QVariant(0.0) << true;
    QTest::newRow("no number is not one") << "abc" << number << QVariant(1.0) << false;
    QTest::newRow("star on a number reads text") << "1*" << number << QVariant(12.0) << true;
    QTest::newRow("star on a number other text") << "1*" << number << QVariant(2.0) << false;
    QTest::newRow("spaced operator") << "> 5" << number << QVariant(6.0) << true;
    QTest::newRow("joined operator") << ">5" << number << QVariant(6.0) << true;
    QTest::newRow("spaced operator is strict") << "> 5" << number << QVariant(5.0) << false;
    QTest::newRow("joined operator is strict") << ">5" << number << QVariant(5.0) << false;
    QTest::newRow("lone operator finds empty text") << "wall >" << text << none << true;
    QTest::newRow("lone operator leaves other text")
        << "wall >" << text << QVariant("door") << false;
    QTest::newRow("lone operator on identifier") << ">" << id << none << true;
    QTest::newRow("lone operator on a number finds nothing") << ">" << number << none << false;
    QTest::newRow("lone operator on a number, zero") << ">" << number << QVariant(0.0) << false;
    QTest::newRow("lone operator beside a number") << "5 >" << number << QVariant(5.0) << true;
    QTest::newRow("a day takes its afternoon")
        << "2020-05-04" << time << QVariant(afternoon) << true;
    QTest::newRow("not a day leaves its afternoon")
        << "!2020-05-04" << time << QVariant(afternoon) << false;
    QTest::newRow("from noon leaves eleven")
        << ">=2020-05-04T12:00:00" << time << QVariant(QDateTime(QDate(2020, 5, 4), QTime(11, 0)))
        << false;
    QTest::newRow("lone hash has no items") << "#" << text << QVariant("#") << false;
    QTest::newRow("lone hash has no items, no value") << "#" << text << none << false;
    QTest::newRow("hash before a word") << "# wall" << text << QVariant("wall") << true;
    QTest::newRow("not equals is not") << "!=x" << text << QVariant("=x") << false;
    QTest::newRow("not equals takes x") << "!=x" << text << QVariant("x") << true;
}

void TestFilterItems::patternsMatchValues()
{
    QFETCH(QString, pattern);
    QFETCH(int, dataType);
    QFETCH(QVariant, value);
    QTEST(patternMatches(pattern, dataType, value), "matches");
}

void TestFilterItems::wordsAndKinds_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("items");

    QTest::newRow("empty pattern still sets the kind")
        << ""
        << "P" << int(DataTypeDouble) << QStringList() << 2 << 0;
    QTest::newRow("hash alone") << "#"
                                << "P" << int(DataTypeString) << QStringList { "#" } << 1 << 0;
    QTest::newRow("hash before a word")
        << "# wall"
        << "P" << int(DataTypeString) << QStringList { "#", "wall" } << 1 << 1;
    QTest::newRow("quoted words stay one")
        << "\"outer wall\"  door"
        << "P" << int(DataTypeString) << QStringList { "outer wall", "door" } << 1 << 2;
    QTest::newRow("star makes a number filter a text filter")
        << "1*"
        << "P" << int(DataTypeDouble) << QStringList { "1*" } << 1 << 1;
    QTest::newRow("object name is text whatever the type")
        << "5"
        << "_OBJECT_NAME_" << int(DataTypeDouble) << QStringList { "5" } << 1 << 1;
    QTest::newRow("boolean is text")
        << "true"
        << "P" << int(DataTypeBool) << QStringList { "true" } << 1 << 1;
    QTest::newRow("uri is text") << "a"
                                 << "P" << int(DataTypeURI) << QStringList { "a" } << 1 << 1;
    QTest::newRow("int is number") << "5"
                                   << "P" << int(DataTypeInt) << QStringList { "5" } << 2 << 1;
    QTest::newRow("date") << "2020-01-01"
                          << "P" << int(DataTypeDate) << QStringList { "2020-01-01" } << 3 << 1;
    QTest::newRow("id") << "AB"
                        << "P" << int(DataTypeIDREF) << QStringList { "AB" } << 4 << 1;
    QTest::newRow("equals sign is no operator")
        << "= 5"
        << "P" << int(DataTypeInt) << QStringList { "=", "5" } << 2 << 2;
}

void TestFilterItems::wordsAndKinds()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(int, dataType);
    int kind = 0;
    QStringList words;
    const FilterItemList items = itemsOf(pattern, dataType, &kind, &words, name);
    QTEST(words, "words");
    QTEST(kind, "kind");
    QTEST(int(items.size()), "items");

    // Every item is of the class of the kind.
    for (const auto& item : items) {
        switch (kind) {
        case Filter::KindText:
            QVERIFY(dynamic_cast<FilterItemString*>(item.get()));
            break;
        case Filter::KindNumber:
            QVERIFY(dynamic_cast<FilterItemDouble*>(item.get()));
            break;
        case Filter::KindDateTime:
            QVERIFY(dynamic_cast<FilterItemDateTime*>(item.get()));
            break;
        case Filter::KindId:
            QVERIFY(dynamic_cast<FilterItemID*>(item.get()));
            break;
        }
    }
}

void TestFilterItems::kindLeftToTheCaller()
{
    const Filter filter("a b", PropertyTypeKey("P", -1));
    QStringList words;
    int kind = Filter::KindId;
    FilterItemList items = filter.createFilterItems(words, kind);
    QCOMPARE(kind, int(Filter::KindId));
    QCOMPARE(int(items.size()), 2);
    QVERIFY(dynamic_cast<FilterItemID*>(items.front().get()));

    kind = 7;
    items = filter.createFilterItems(words, kind);
    QCOMPARE(kind, 7);
    QVERIFY(items.empty());
    QCOMPARE(words, QStringList({ "a", "b" }));
}

void TestFilterItems::operatorsJoinTheNextWord()
{
    // "> 5" and ">5" give the same item.
    FilterItemList spaced = itemsOf("> 5", DataTypeInt);
    FilterItemList joined = itemsOf(">5", DataTypeInt);
    QCOMPARE(int(spaced.size()), 1);
    QCOMPARE(int(joined.size()), 1);
    auto* a = static_cast<FilterItemDouble*>(spaced.front().get());
    auto* b = static_cast<FilterItemDouble*>(joined.front().get());
    QCOMPARE(a->operatorText(), QString(">"));
    QCOMPARE(a->target(), 5.0);
    QCOMPARE(b->operatorText(), QString(">"));
    QCOMPARE(b->target(), 5.0);

    const FilterItemList range = itemsOf("> 5 < 10", DataTypeDouble);
    QCOMPARE(operatorsOf(range), QStringList({ ">", "<" }));
    QCOMPARE(static_cast<FilterItemDouble*>(range.at(1).get())->target(), 10.0);

    // A lone operator at the end makes an item of the empty text.
    const FilterItemList lone = itemsOf(">", DataTypeInt);
    QCOMPARE(int(lone.size()), 1);
    QVERIFY(lone.front()->operatorText().isEmpty());
    QVERIFY(!static_cast<FilterItemDouble*>(lone.front().get())->hasTarget());
}

void TestFilterItems::operatorSplitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("operand");

    QTest::newRow("none") << "abc"
                          << ""
                          << "abc";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("not equals x") << "!=x"
                                  << "!"
                                  << "=x";
    QTest::newRow("less greater") << "<>3"
                                  << "<"
                                  << ">3";
    QTest::newRow("greater equal") << ">=2"
                                   << ">="
                                   << "2";
    QTest::newRow("less equal alone") << "<="
                                      << "<="
                                      << "";
    QTest::newRow("lone not") << "!"
                              << "!"
                              << "!";
}

void TestFilterItems::operatorSplitting()
{
    QFETCH(QString, text);
    const FilterItemID item(text);
    QTEST(item.operatorText(), "op");
    QTEST(item.operand(), "operand");
}

void TestFilterItems::textMatching_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("matches");

    QTest::newRow("star matches a value") << "*"
                                          << "x" << true;
    QTest::newRow("star does not match the empty value") << "*"
                                                         << "" << false;
    QTest::newRow("not star matches the empty value") << "!*"
                                                      << "" << true;
    QTest::newRow("not star does not match a value") << "!*"
                                                     << "x" << false;
    QTest::newRow("case does not matter") << "WALL*"
                                          << "wall-1" << true;
    QTest::newRow("question mark is one character") << "w?ll"
                                                    << "wall" << true;
    QTest::newRow("question mark is not two") << "w?ll"
                                              << "waall" << false;
    QTest::newRow("whole value only") << "wall"
                                      << "wall-1" << false;
    QTest::newRow("brackets are literal") << "[x]"
                                          << "[x]" << true;
    QTest::newRow("brackets are no set") << "[x]"
                                         << "x" << false;
    QTest::newRow("not") << "!wall"
                         << "door" << true;
    QTest::newRow("not same") << "!wall"
                              << "WALL" << false;
    QTest::newRow("greater by code units") << ">b"
                                           << "c" << true;
    QTest::newRow("greater not for the empty value") << ">b"
                                                     << "" << false;
    QTest::newRow("less") << "<b"
                          << "a" << true;
    QTest::newRow("greater or equal") << ">=b"
                                      << "B" << true;
    QTest::newRow("less or equal") << "<=b"
                                   << "ba" << false;
    QTest::newRow("lone operator finds empty values") << "wall >"
                                                      << "" << true;
    QTest::newRow("lone operator with a value") << "wall >"
                                                << "door" << false;
}

void TestFilterItems::textMatching()
{
    QFETCH(QString, pattern);
    QFETCH(QString, value);
    const FilterItemList items = itemsOf(pattern, DataTypeString);
    QTEST(matchesAnyStringFilter(value, items), "matches");
}

void TestFilterItems::identifiersKeepCase()
{
    FilterItemList items;
    items.push_back(std::make_unique<FilterItemID>("AB*"));
    QVERIFY(!matchesAnyFilterItem("ab1", items));
    QVERIFY(matchesAnyFilterItem("AB1", items));
    // The text matcher passes identifier items over.
    QVERIFY(!matchesAnyStringFilter("AB1", items));

    // A pattern with a star is a text filter even on an identifier property, and ignores case.
    int kind = 0;
    const FilterItemList starred = itemsOf("AB*", DataTypeID, &kind);
    QCOMPARE(kind, int(Filter::KindText));
    QVERIFY(matchesAnyStringFilter("ab1", starred));
    const FilterItemList plain = itemsOf("AB1", DataTypeID, &kind);
    QCOMPARE(kind, int(Filter::KindId));
    QVERIFY(!matchesAnyFilterItem("ab1", plain));
}

void TestFilterItems::numberReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("target");

    QTest::newRow("German decimal comma") << "1,5" << 1.5;
    QTest::newRow("German groups") << "1.234,5" << 1234.5;
    QTest::newRow("C decimal point") << "1.5" << 1.5;
    QTest::newRow("C reading comes first") << "1.234" << 1.234;
    QTest::newRow("no C group separators") << "1,500" << 1.5;
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("operator and negative number") << "<=-2.5" << -2.5;
}

void TestFilterItems::numberReading()
{
    QFETCH(QString, text);
    const FilterItemDouble item(text);
    QTEST(item.target(), "target");
    QVERIFY(!item.isAny());
}

void TestFilterItems::numberMatching_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("matches");

    QTest::newRow("within tolerance") << "5" << true << 5.00005 << true;
    QTest::newRow("outside tolerance") << "5" << true << 5.0002 << false;
    QTest::newRow("not within") << "!5" << true << 5.00005 << false;
    QTest::newRow("not outside") << "!5" << true << 5.0002 << true;
    QTest::newRow("no value") << "5" << false << 0.0 << false;
    QTest::newRow("any with value") << "*" << true << 3.0 << true;
    QTest::newRow("any without value") << "*" << false << 0.0 << false;
    QTest::newRow("not any without value") << "!*" << false << 0.0 << true;
    QTest::newRow("not any with value") << "!*" << true << 1.0 << false;
    QTest::newRow("greater") << ">5" << true << 5.1 << true;
    QTest::newRow("greater not equal") << ">5" << true << 5.0 << false;
    QTest::newRow("greater or equal") << ">=5" << true << 5.0 << true;
    QTest::newRow("less") << "<5" << true << 4.9 << true;
    QTest::newRow("less or equal") << "<=5" << true << 5.1 << false;
    QTest::newRow("greater never without value") << ">5" << false << 0.0 << false;
    // Neither an ordered any-item nor an item without operand has anything to compare with.
    QTest::newRow("ordered any with value") << ">*" << true << 3.0 << false;
    QTest::newRow("ordered any without value") << "<=*" << false << 0.0 << false;
    QTest::newRow("empty operand without value") << "" << false << 0.0 << false;
    QTest::newRow("empty operand with value") << "" << true << 0.0 << false;
}

void TestFilterItems::numberMatching()
{
    QFETCH(QString, pattern);
    QFETCH(bool, hasValue);
    QFETCH(double, value);
    // Built directly: in a pattern a star would make a text filter.
    FilterItemList items;
    items.push_back(std::make_unique<FilterItemDouble>(pattern));
    QTEST(matchesAnyDoubleFilter(hasValue ? &value : nullptr, items, tolerance), "matches");
}

void TestFilterItems::dateTimeMatching_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<bool>("matches");

    const QDateTime afternoon(QDate(2020, 5, 4), QTime(15, 30));
    const QDateTime eleven(QDate(2020, 5, 4), QTime(11, 0));
    const QDateTime midnight(QDate(2020, 5, 4), QTime(0, 0));
    QTest::newRow("a day matches any time on it") << "2020-05-04" << afternoon << true;
    QTest::newRow("another day") << "2020-05-05" << afternoon << false;
    QTest::newRow("after noon, not before") << ">=2020-05-04T12:00:00" << eleven << false;
    QTest::newRow("after noon") << ">=2020-05-04T12:00:00" << afternoon << true;
    // "!" before a day leaves out the whole day, as the day alone takes in the whole day.
    QTest::newRow("not the day leaves out its afternoon") << "!2020-05-04" << afternoon << false;
    QTest::newRow("not the day leaves out its midnight") << "!2020-05-04" << midnight << false;
    QTest::newRow("not the day keeps the day after")
        << "!2020-05-04" << QDateTime(QDate(2020, 5, 5), QTime(0, 0)) << true;
    QTest::newRow("not a moment keeps the rest of the day")
        << "!2020-05-04T15:30:00" << midnight << true;
    QTest::newRow("not a moment leaves out that moment")
        << "!2020-05-04T15:30:00" << afternoon << false;
    QTest::newRow("before") << "<2020-05-04" << QDateTime(QDate(2020, 5, 3), QTime(23, 0)) << true;
    QTest::newRow("any with value") << "*" << eleven << true;
    QTest::newRow("any without value") << "*" << QDateTime() << false;
    QTest::newRow("not any without value") << "!*" << QDateTime() << true;
    QTest::newRow("not any with value") << "!*" << eleven << false;
    QTest::newRow("ordered any with value") << ">*" << eleven << false;
    QTest::newRow("ordered any without value") << "<=*" << QDateTime() << false;
    QTest::newRow("no date never matches a value") << "yesterday" << eleven << false;
}

void TestFilterItems::dateTimeMatching()
{
    QFETCH(QString, pattern);
    QFETCH(QDateTime, value);
    FilterItemList items;
    items.push_back(std::make_unique<FilterItemDateTime>(pattern));
    QTEST(matchesAnyDateTimeFilter(value.isNull() ? nullptr : &value, items), "matches");
}

void TestFilterItems::listsCombineByOr()
{
    // Two "not" words together match every value; a range needs two filters.
    const FilterItemList nots = itemsOf("!a !b", DataTypeString);
    QVERIFY(matchesAnyStringFilter("a", nots));
    QVERIFY(matchesAnyStringFilter("b", nots));
    const FilterItemList bounds = itemsOf("> 1 < 5", DataTypeDouble);
    const double big = 100.0;
    QVERIFY(matchesAnyDoubleFilter(&big, bounds, tolerance));

    const FilterItemList none;
    QVERIFY(!matchesAnyStringFilter("a", none));
    QVERIFY(!matchesAnyDoubleFilter(&big, none, tolerance));
}

void TestFilterItems::itemEqualityComparesOperators()
{
    const FilterItemString a(">abc");
    const FilterItemString b(">xyz");
    const FilterItemString c("abc");
    QVERIFY(a == b);
    QVERIFY(a != c);
    QVERIFY(c == c);

    FilterItemDouble target("<3");
    target = FilterItemDouble("!4");
    QCOMPARE(target.operatorText(), QString("!"));
    QCOMPARE(target.itemType(), int(FilterItem::TypeNumber));
}

QTEST_GUILESS_MAIN(TestFilterItems)
#include "tst_filterItems.moc"
