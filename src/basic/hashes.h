// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCryptographicHash>
#include <QPair>
#include <QString>

class QUuid;

namespace basic {

/// Exactly `length` random hexadecimal digits (lower case) taken from new UUIDs; empty for a
/// length of 0 or less. Used for salts.
QString randomHexText(int length);
/// A GUID-shaped text (8-4-4-4-12, lower case) derived from the SHA-1 digest of the text: the same
/// text always gives the same result.
QString guidFromText(const QString& text);
/// 32-bit text hash used to build short keys: h = h * 37 + byte over the Latin-1 bytes (up to the
/// first zero byte) in wrapping unsigned arithmetic, reduced modulo 4294967295 at each step.
/// "abc" gives 136518.
qint32 stringHash(const QString& text);

/// True for 40 or 64 hexadecimal digits (either letter case).
bool isSha1OrSha256Hex(const QString& text);
/// True for exactly 64 hexadecimal digits (either letter case).
bool isSha256Hex(const QString& text);

/// Salted password hash: digest(salt + digest(password)) in lower-case hexadecimal. An empty
/// salt is replaced by 64 new random hexadecimal digits. Returns (hash, salt); an empty password
/// gives two empty texts.
QPair<QString, QString> hashPassword(const QString& password, const QString& salt,
    QCryptographicHash::Algorithm algorithm = QCryptographicHash::Sha1);
/// Iterated form: `rounds` times digest = raw digest(digest + password + salt). Returns
/// (hexadecimal of the final digest, salt); 0 rounds give an empty hash.
QPair<QString, QString> hashPasswordIterated(const QString& password, const QString& salt,
    QCryptographicHash::Algorithm algorithm, int rounds);
/// Checks a password against a stored hash made by either function above with 8192 rounds for the
/// iterated form: 40 digits are SHA-1 hashes, 64 digits SHA-256 hashes. The comparison is exact
/// (lower case, as produced) and takes the same time wherever the texts differ.
bool verifyPassword(const QString& password, const QString& storedHash, const QString& salt);

/// Exact comparison that takes the same time wherever two texts of equal length differ, so
/// comparing a guessed password or hash does not tell how much of it was right.
bool equalInConstantTime(const QString& a, const QString& b);

/// Plausibility check of an e-mail address (letters, umlauts and ß in any case, a dotted domain
/// and a top-level domain of 2 to 63 letters).
bool isValidEmail(const QString& text);
/// The 22-character IFC form of a UUID.
QString uuidToIfcGuid(const QUuid& uuid);

} // namespace basic
