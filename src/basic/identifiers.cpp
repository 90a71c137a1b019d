// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/identifiers.h"

#include <QRegularExpression>
#include <QUuid>

namespace basic {

namespace {

const char ifcAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

int ifcDigitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 36;
    if (u == '_')
        return 62;
    if (u == '$')
        return 63;
    return -1;
}

// Appends value as `digits` base-64 digits, most significant first.
bool appendBase64(QString& out, quint32 value, int digits)
{
    QChar buffer[4];
    for (int i = digits - 1; i >= 0; --i) {
        buffer[i] = QLatin1Char(ifcAlphabet[value & 63u]);
        value >>= 6;
    }
    if (value != 0)
        return false;
    for (int i = 0; i < digits; ++i)
        out.append(buffer[i]);
    return true;
}

bool readBase64(const QString& text, int from, int digits, quint32& value)
{
    value = 0;
    for (int i = from; i < from + digits; ++i) {
        const int digit = ifcDigitValue(text.at(i));
        if (digit < 0)
            return false;
        value = value * 64u + static_cast<quint32>(digit);
    }
    return true;
}

QString compress(const QUuid& uuid)
{
    const quint32 d1 = uuid.data1;
    const quint32 d2 = uuid.data2;
    const quint32 d3 = uuid.data3;
    const uchar* d4 = uuid.data4;
    const quint32 numbers[6] = {
        d1 >> 24,
        d1 & 0xFFFFFFu,
        (d2 << 8) | (d3 >> 8),
        ((d3 & 0xFFu) << 16) | (quint32(d4[0]) << 8) | d4[1],
        (quint32(d4[2]) << 16) | (quint32(d4[3]) << 8) | d4[4],
        (quint32(d4[5]) << 16) | (quint32(d4[6]) << 8) | d4[7],
    };
    QString out;
    out.reserve(22);
    if (!appendBase64(out, numbers[0], 2))
        return QString();
    for (int i = 1; i < 6; ++i) {
        if (!appendBase64(out, numbers[i], 4))
            return QString();
    }
    return out;
}

} // namespace

QString createUuidString() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString newUuidString() { return createUuidString(); }

QUuid uuidFromString(const QString& text)
{
    const QUuid uuid(text);
    if (!uuid.isNull())
        return uuid;
    QString digits = text;
    digits.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    if (digits.size() != 32)
        return QUuid();
    digits.insert(20, QLatin1Char('-'));
    digits.insert(16, QLatin1Char('-'));
    digits.insert(12, QLatin1Char('-'));
    digits.insert(8, QLatin1Char('-'));
    return QUuid(digits);
}

QString uuidToIdString(const QUuid& uuid)
{
    if (uuid.isNull())
        return QString();
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

bool isGuidString(const QString& text)
{
    if (text.startsWith(QLatin1Char('{')) && !text.endsWith(QLatin1Char('}')))
        return false;
    static const QRegularExpression pattern(
        QStringLiteral("^[{]?[0-9A-F]{8}[-]?([0-9A-F]{4}[-]?){3}[0-9A-F]{12}[}]?$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

bool isIfcGuidString(const QString& text)
{
    // 22 digits of six bits hold 132 bits; a UUID has 128, so the first digit is at most 3.
    // A larger first digit would decode, its top bits cut off, to the UUID of another GUID.
    static const QRegularExpression pattern(QStringLiteral("^[0-3][0-9a-zA-Z_$]{21}$"));
    return pattern.match(text).hasMatch();
}

QString toIfcGuidString(const QString& text)
{
    const QUuid uuid(text);
    if (!uuid.isNull())
        return compress(uuid);
    // Texts already in the compressed form pass through; anything else of 22 characters is no
    // identifier at all and must not be written into an IFC file as one.
    if (text.size() == 22 && isIfcGuidString(text))
        return text;
    return QString();
}

QString fromIfcGuidString(const QString& text)
{
    if (!isIfcGuidString(text))
        return QString();
    quint32 n[6];
    if (!readBase64(text, 0, 2, n[0]))
        return QString();
    for (int i = 1; i < 6; ++i) {
        if (!readBase64(text, 2 + (i - 1) * 4, 4, n[i]))
            return QString();
    }
    const quint32 data1 = (n[0] << 24) + n[1];
    const quint32 data2 = (n[2] >> 8) & 0xFFFFu;
    const quint32 data3 = ((n[2] & 0xFFu) << 8) | (n[3] >> 16);
    const quint32 bytes[8] = {
        (n[3] >> 8) & 0xFFu,
        n[3] & 0xFFu,
        (n[4] >> 16) & 0xFFu,
        (n[4] >> 8) & 0xFFu,
        n[4] & 0xFFu,
        (n[5] >> 16) & 0xFFu,
        (n[5] >> 8) & 0xFFu,
        n[5] & 0xFFu,
    };
    return QString::asprintf("%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", data1, data2,
        data3, bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
}

QString ifcGuidToId(const QString& text) { return QStringLiteral("ID") + fromIfcGuidString(text); }

} // namespace basic
