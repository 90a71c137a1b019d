// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/UnitCatalog.h"

#include "basic/units.h"

#include <QCoreApplication>

#include <memory>

namespace basic {

namespace {

struct BuiltInUnit
{
    const char* name;
    bool translated;
    QString code;
    int dimension;
    int roundingDigits;
    QString baseUnitCode; // empty: the unit is its own base
    double scaleFactor;
};

const char* const context = "basic::UnitCatalog";

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

std::vector<BuiltInUnit> builtInUnits()
{
    const QString euro = QString(QChar(0x0080));
    return {
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Meter"), true, text("m"), 1, 6, {}, 1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Decimeter"), true, text("dm"), 1, 4, text("m"),
            0.1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Centimeter"), true, text("cm"), 1, 3, text("m"),
            0.01 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Millimeter"), true, text("mm"), 1, 2, text("m"),
            0.001 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Kilometer"), true, text("km"), 1, 2, text("m"),
            1000 },
        { "Inch", false, text("in"), 1, 3, text("m"), 0.0254 },
        { "Foot", false, text("ft"), 1, 5, text("m"), 0.3048 },
        { "Mile", false, text("mi"), 1, 2, text("m"), 1609.344 },
        { "Yard", false, text("yd"), 1, 6, text("m"), 0.9144 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Square meter"), true, text("m2"), 2, 6, {}, 1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Square millimeter"), true, text("mm2"), 2, 3,
            text("m2"), 1e-6 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Square centimeter"), true, text("cm2"), 2, 2,
            text("m2"), 1e-4 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Square kilometer"), true, text("km2"), 2, 2,
            text("m2"), 1e6 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Cubic meter"), true, text("m3"), 3, 3, {}, 1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Cubic millimeter"), true, text("mm3"), 3, 3,
            text("m3"), 1e-9 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Cubic centimeter"), true, text("cm3"), 3, 2,
            text("m3"), 1e-6 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Liter"), true, text("l"), 3, 2, text("m3"),
            0.001 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Cubic kilometer"), true, text("km3"), 3, 2,
            text("m3"), 1e9 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Kilogram"), true, text("kg"), 0, 2, {}, 1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Gram"), true, text("g"), 0, 2, text("kg"),
            0.001 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Ton"), true, text("t"), 0, 2, text("kg"), 1000 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Radian"), true, text("rad"), 0, 4, {}, 1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Grad"), true, text("\xc2\xb0"), 0, 2,
            text("rad"), 0.017453292519943295 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Gon"), true, text("gon"), 0, 2, text("rad"),
            0.015707963267948967 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Steradian"), true, text("sr"), 0, 2, {}, 1 },
        { "St\xc3\xbc"
          "ck",
            false, text("Stk"), 0, 1, {}, 1 },
        { "Pieces", false, text("psc"), 0, 1, text("Stk"), 1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Second"), true, text("s"), 0, 2, {}, 1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Minute"), true, text("min"), 0, 2, text("s"),
            60 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Hour"), true, text("h"), 0, 3, text("s"), 3600 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Day"), true, text("d"), 0, 3, text("s"), 86400 },
        // Stored data carries this code: the character 0x80 read as Latin-1, not the euro sign.
        { "Euro", false, euro, 0, 2, {}, 1 },
        { "Cent", false, text("ct"), 0, 1, euro, 0.01 },
        { "Newton", false, text("N"), 0, 2, {}, 1 },
        { "Kilonewton", false, text("kN"), 0, 2, text("N"), 1000 },
        { "Pascal", false, text("Pa"), 0, 2, {}, 1 },
        { "Kilopascal", false, text("kPa"), 0, 2, text("Pa"), 1000 },
        { "Megapascal", false, text("MPa"), 0, 2, text("Pa"), 1e6 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Kelvin"), true, text("K"), 0, 2, {}, 1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Degree Celsius"), true,
            text("\xc2\xb0"
                 "C"),
            0, 2, {}, 1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Meter per Second"), true, text("m/s"), 0, 2, {},
            1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Kilometer per hour"), true, text("km/h"), 0, 2,
            text("m/s"), 1 / 3.6 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Cubic meter per second"), true, text("m3/s"), 0,
            2, {}, 1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Liter per second"), true, text("l/s"), 0, 2,
            text("m3/s"), 0.001 },
        { "Ampere", false, text("A"), 0, 2, {}, 1 },
        { QT_TRANSLATE_NOOP("basic::UnitCatalog", "Mole"), true, text("mol"), 0, 2, {}, 1 },
        { "Candela", false, text("cd"), 0, 2, {}, 1 },
        { "Lumen", false, text("lm"), 0, 2, {}, 1 },
        { "Lux", false, text("lx"), 0, 2, {}, 1 },
        { "Joule", false, text("J"), 0, 2, {}, 1 },
        { "Volt", false, text("V"), 0, 2, {}, 1 },
        { "Watt", false, text("W"), 0, 2, {}, 1 },
        { "Hertz", false, text("Hz"), 0, 2, {}, 1 },
        { "Coulomb", false, text("C"), 0, 2, {}, 1 },
        { "Farad", false, text("F"), 0, 2, {}, 1 },
        // The ohm sign U+2126, not the Greek capital omega.
        { "Ohm", false, QString(QChar(0x2126)), 0, 2, {}, 1 },
        { "Siemens", false, text("S"), 0, 2, {}, 1 },
        { "Weber", false, text("Wb"), 0, 2, {}, 1 },
        { "Tesla", false, text("T"), 0, 2, {}, 1 },
        { "Henry", false, text("H"), 0, 2, {}, 1 },
        { "Bequerel", false, text("Bq"), 0, 2, {}, 1 },
        { "Gray", false, text("Gy"), 0, 2, {}, 1 },
        { "Sievert", false, text("Sv"), 0, 2, {}, 1 },
    };
}

} // namespace

UnitCatalog::UnitCatalog(QObject* parent)
    : TableModel(parent)
{ }

QVariant UnitCatalog::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    if (index.row() < 0 || index.row() >= m_codeList.size())
        return QVariant();
    const QString& code = m_codeList.at(index.row());
    switch (index.column()) {
    case 0:
        return unitName(code);
    case 1:
        return code;
    case 2:
        return unitDimension(code);
    case 3:
        return unitScaleFactor(code);
    case 4:
        return unitBaseCode(code);
    case 5:
        return unitRoundingDigits(code);
    default:
        return QVariant();
    }
}

QStringList UnitCatalog::headerLabels() const
{
    static const QStringList labels {
        QCoreApplication::translate(context, "Name"),
        QCoreApplication::translate(context, "Code"),
        QCoreApplication::translate(context, "Dimension"),
        QCoreApplication::translate(context, "Scale factor"),
        QCoreApplication::translate(context, "Scales to unit"),
        QCoreApplication::translate(context, "Rounding digits"),
    };
    return labels;
}

void UnitCatalog::swapRows(int first, int second)
{
    if (first >= 0 && second >= 0 && first < m_codeList.size() && second < m_codeList.size())
        m_codeList.swapItemsAt(first, second);
}

int UnitCatalog::itemCount() const { return m_codeList.size(); }

QString UnitCatalog::rowSearchText(int) const { return QString(); }

bool UnitCatalog::addUnit(const QString& code)
{
    if (code.isEmpty() || m_codes.contains(code))
        return false;
    // Views attached to the catalogue must learn of the new row, or their row counts go stale.
    const int row = m_codeList.size();
    beginInsertRows(QModelIndex(), row, row);
    m_codes.insert(code, code);
    m_codeList.append(code);
    setVisibleRowCount(m_codeList.size());
    endInsertRows();
    return true;
}

double UnitCatalog::conversionFactor(const QString& fromCode, const QString& toCode)
{
    if (fromCode == toCode)
        return 1.0;
    if (unitBaseCode(fromCode) == toCode)
        return unitScaleFactor(fromCode);
    if (unitBaseCode(toCode) == fromCode) {
        const double factor = unitScaleFactor(toCode);
        return factor != 0.0 ? 1.0 / factor : 0.0;
    }
    return 0.0;
}

UnitCatalog* UnitCatalog::defaultCatalog()
{
    static std::unique_ptr<UnitCatalog> catalog;
    if (!catalog) {
        catalog = std::make_unique<UnitCatalog>();
        catalog->setName(QStringLiteral("DefaultUnitCatalog"));
        for (const BuiltInUnit& unit : builtInUnits()) {
            const QString name = unit.translated ? QCoreApplication::translate(context, unit.name)
                                                 : QString::fromUtf8(unit.name);
            const QString base = unit.baseUnitCode.isEmpty() ? unit.code : unit.baseUnitCode;
            catalog->addUnit(registerUnit(
                name, unit.code, unit.dimension, unit.roundingDigits, base, unit.scaleFactor));
        }
    }
    return catalog.get();
}

const QString& UnitCatalog::unitCode(const QString& code)
{
    static const QString none;
    const UnitCatalog* catalog = defaultCatalog();
    const auto found = catalog->m_codes.constFind(code);
    return found == catalog->m_codes.constEnd() ? none : found.value();
}

QString UnitCatalog::storedUnitCode(const QString& code)
{
    if (code.isEmpty())
        return code;
    const QString& listed = unitCode(code);
    return listed.isEmpty() ? ensureUnit(code) : listed;
}

} // namespace basic
