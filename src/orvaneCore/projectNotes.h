// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvaneCore {

/// One note as the project's notes file keeps it: title, mark, HTML text and the PNG images the
/// text shows, by name.
struct NoteRecord
{
    QString title;
    bool mark = false;
    QString html;
    QHash<QString, QByteArray> images;
};

/// Reads the notes file (".cdoc"): a 32-bit note count, then per note a 32-bit image count with
/// that many pairs of name and PNG bytes, the meta text "title:-:mark" and the HTML. Counts and
/// lengths are checked against the bytes left, so a damaged file ends the read with an error
/// and the notes read before it. The title is the text before the last ":-:".
basic::ErrorCode readNotesFile(const QString& path, QList<NoteRecord>& notes);

/// The note templates of the templates folder: files whose names begin with "Notes" or end
/// with ".notes.html" (letter case counts), by name ignoring letter case.
QStringList noteTemplateFiles(const QString& templatesFolder);

/// The text of a note template with every "[[RELPATH]]" replaced by the template's folder
/// relative to the project folder and ending in "/" (the absolute folder for a template
/// elsewhere). Empty when the file cannot be read.
QString noteTemplateText(const QString& path, const QString& projectFolder);

} // namespace orvaneCore
