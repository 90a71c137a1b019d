// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace basic {

/// True for "true" in any letter case and for "1", surrounding white space ignored.
bool toBool(const QString& text);
/// "true" or "false".
QString boolToString(bool value);
/// The translated "yes" or "no".
QString yesNoText(bool value);
/// True when the trimmed, lower-cased text is the translated "yes".
bool isYesText(const QString& text);

/// Shortens a text longer than width (at least 7) to exactly width characters with " ... " in
/// the middle.
QString elideMiddle(const QString& text, int width);
/// The part after the first "::", or the whole text.
QString unscopedName(const QString& text);
/// scope + "::" + name, or the name alone for an empty scope.
QString joinScoped(const QString& name, const QString& scope);
/// Removes the character from the start of the text as long as it starts with it.
void stripLeading(QString& text, QChar character);
/// Removes white space from the end of the text.
void chopTrailingSpaces(QString& text);
/// The text without non-printable characters and without < > : " / \ | ? *.
QString sanitizeFileName(const QString& text);
/// The name itself when free, else "name<sep>(n)" with the first free n from 2.
QString uniqueName(const QString& name, const QSet<QString>& taken, QChar separator);
/// Splits at the separator; double quotes protect separators and are dropped; empty parts are
/// dropped.
QStringList splitQuoted(const QString& text, QChar separator);
/// Converts zero-terminated UTF-8 into the caller's UTF-16 buffer of the given capacity
/// (terminator included); the text is cut to fit. Returns the number of units written without
/// the terminator.
int utf8ToWide(const char* utf8, char16_t* buffer, int capacity);
/// The logged-on operating-system user.
QString userName();

/// Rounds half away from zero; negative decimals round to tens, hundreds and so on.
double roundToDecimals(double value, int decimals);
/// Station (chainage) text: 12345.678 with 3 decimals gives "12+345.678".
QString formatStation(double value, int decimals);

double radToDeg(double x);
double degToRad(double x);
double gonToRad(double x);
/// Angle in radians from its cosine and sine.
double angleFromCosSin(double cosine, double sine);

/// Three corners with two floats each (texture coordinates and the like) of one triangle.
struct CornerPairs
{
    float values[3][2];
};
/// Swaps the pairs of corners a and b (each 0..2, different); any other combination is a no-op.
void swapCornerPairs(CornerPairs& pairs, int a, int b);

/// Copies a folder with all its entries, or a single file, to the target path.
bool copyRecursively(const QString& source, const QString& target);
/// Removes the folder's listed files and sub-folders (hidden entries stay), then the folder
/// itself, which fails silently while entries remain.
void removeDirRecursively(const QString& path);
/// Removes a folder tree; links are removed as links, never followed. With includeHidden hidden
/// and system entries go too. True when the folder is gone (or never existed).
bool removeFolderTree(const QString& path, bool includeHidden, bool stopAtFirstFailure);

} // namespace basic
