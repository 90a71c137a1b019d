// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/hashes.h"

#include "basic/identifiers.h"

#include <QRegularExpression>
#include <QUuid>

namespace basic {

namespace {

const int saltLength = 64;
const int verifyRounds = 8192;

QByteArray hexDigest(const QByteArray& data, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(data, algorithm).toHex();
}

} // namespace

bool equalInConstantTime(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    ushort difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= a.at(i).unicode() ^ b.at(i).unicode();
    return difference == 0;
}

QString randomHexText(int length)
{
    if (length <= 0)
        return QString();
    QString text;
    while (text.size() < length)
        text += QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128));
    text.truncate(length);
    return text;
}

QString guidFromText(const QString& text)
{
    QString hex = QString::fromLatin1(hexDigest(text.toUtf8(), QCryptographicHash::Sha1)).left(32);
    hex.insert(20, QLatin1Char('-'));
    hex.insert(16, QLatin1Char('-'));
    hex.insert(12, QLatin1Char('-'));
    hex.insert(8, QLatin1Char('-'));
    return hex;
}

qint32 stringHash(const QString& text)
{
    quint32 h = 0;
    const QByteArray bytes = text.toLatin1();
    for (char c : bytes) {
        if (c == 0)
            break;
        h = (h * 37u + static_cast<unsigned char>(c)) % 4294967295u;
    }
    return static_cast<qint32>(h);
}

bool isSha1OrSha256Hex(const QString& text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9A-Fa-f]{2}){20,}")));
    return (text.size() == 40 || text.size() == 64) && pattern.match(text).hasMatch();
}

bool isSha256Hex(const QString& text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9A-Fa-f]{2}){32}")));
    return text.size() == 64 && pattern.match(text).hasMatch();
}

QPair<QString, QString> hashPassword(
    const QString& password, const QString& salt, QCryptographicHash::Algorithm algorithm)
{
    if (password.isEmpty())
        return qMakePair(QString(), QString());
    const QString usedSalt = salt.isEmpty() ? randomHexText(saltLength) : salt;
    const QByteArray inner = hexDigest(password.toUtf8(), algorithm);
    const QByteArray hash = hexDigest(usedSalt.toUtf8() + inner, algorithm);
    return qMakePair(QString::fromLatin1(hash), usedSalt);
}

QPair<QString, QString> hashPasswordIterated(const QString& password, const QString& salt,
    QCryptographicHash::Algorithm algorithm, int rounds)
{
    if (password.isEmpty())
        return qMakePair(QString(), QString());
    const QString usedSalt = salt.isEmpty() ? randomHexText(saltLength) : salt;
    const QByteArray tail = password.toUtf8() + usedSalt.toUtf8();
    QByteArray digest;
    for (int i = 0; i < rounds; ++i)
        digest = QCryptographicHash::hash(digest + tail, algorithm);
    return qMakePair(QString::fromLatin1(digest.toHex()), usedSalt);
}

bool verifyPassword(const QString& password, const QString& storedHash, const QString& salt)
{
    if (password.isEmpty() || storedHash.isEmpty() || salt.isEmpty())
        return false;
    QCryptographicHash::Algorithm algorithm;
    if (storedHash.size() == 40)
        algorithm = QCryptographicHash::Sha1;
    else if (storedHash.size() == 64)
        algorithm = QCryptographicHash::Sha256;
    else
        return false;
    // Both forms are computed and compared so that the time taken does not depend on which one
    // the stored hash has.
    const bool simple
        = equalInConstantTime(storedHash, hashPassword(password, salt, algorithm).first);
    const bool iterated = equalInConstantTime(
        storedHash, hashPasswordIterated(password, salt, algorithm, verifyRounds).first);
    return simple || iterated;
}

bool isValidEmail(const QString& text)
{
    // Anchored as a whole: a trailing line break must not slip through as "$" would let it.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(
            QString::fromUtf8(u8"[a-zäöüß0-9._%&$#~+-]+@(?:[a-zäöüß0-9-]+\\.)+[a-z]{2,63}")),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

QString uuidToIfcGuid(const QUuid& uuid) { return toIfcGuidString(uuid.toString()); }

} // namespace basic
