// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/projectNotes.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace orvaneCore {

namespace {

const QString metaSeparator = QStringLiteral(":-:");
// The least a note takes in the file: its image count and two empty texts.
constexpr qint64 minimumNoteSize = 12;
// The least an image takes: an empty name and empty bytes.
constexpr qint64 minimumImageSize = 8;

class BoundedReader
{
public:
    explicit BoundedReader(const QByteArray& data)
        : m_data(data)
        , m_stream(data)
    { }
    qint64 remaining() const { return m_data.size() - m_stream.device()->pos(); }
    bool readCount(qint32& count, qint64 itemSize)
    {
        if (remaining() < 4)
            return false;
        m_stream >> count;
        return m_stream.status() == QDataStream::Ok && count >= 0
            && qint64(count) * itemSize <= remaining();
    }
    bool readBytes(QByteArray& bytes)
    {
        quint32 length = 0;
        if (!readLength(length))
            return false;
        bytes = length == 0xffffffffu ? QByteArray() : m_data.mid(int(position()), int(length));
        return skip(length);
    }
    bool readText(QString& text)
    {
        quint32 length = 0;
        if (!readLength(length) || (length != 0xffffffffu && length % 2 != 0))
            return false;
        if (length == 0xffffffffu) {
            text.clear();
            return true;
        }
        // Texts are UTF-16 in big-endian order.
        text.resize(int(length / 2));
        const char* bytes = m_data.constData() + position();
        for (int i = 0; i < text.size(); ++i)
            text[i] = QChar(ushort((uchar(bytes[2 * i]) << 8) | uchar(bytes[2 * i + 1])));
        return skip(length);
    }

private:
    qint64 position() const { return m_stream.device()->pos(); }
    bool readLength(quint32& length)
    {
        if (remaining() < 4)
            return false;
        m_stream >> length;
        return m_stream.status() == QDataStream::Ok
            && (length == 0xffffffffu || qint64(length) <= remaining());
    }
    bool skip(quint32 length)
    {
        if (length == 0xffffffffu)
            return true;
        return m_stream.skipRawData(int(length)) == int(length);
    }

    const QByteArray& m_data;
    QDataStream m_stream;
};

} // namespace

basic::ErrorCode readNotesFile(const QString& path, QList<NoteRecord>& notes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return basic::ErrorCode(-1,
            QCoreApplication::translate("orvaneCore::NavigatorProject",
                "Could not open file [%1] for reading.")
                .arg(path));
    const QByteArray data = file.readAll();
    file.close();
    BoundedReader reader(data);
    const basic::ErrorCode damaged(-2,
        QCoreApplication::translate("orvaneCore::NavigatorProject", "Failed to read file [%1].")
            .arg(path));
    qint32 noteCount = 0;
    if (!reader.readCount(noteCount, minimumNoteSize))
        return damaged;
    for (qint32 n = 0; n < noteCount; ++n) {
        NoteRecord note;
        qint32 imageCount = 0;
        if (!reader.readCount(imageCount, minimumImageSize))
            return damaged;
        for (qint32 i = 0; i < imageCount; ++i) {
            QString name;
            QByteArray png;
            if (!reader.readText(name) || !reader.readBytes(png))
                return damaged;
            note.images.insert(name, png);
        }
        QString meta;
        if (!reader.readText(meta) || !reader.readText(note.html))
            return damaged;
        // A title may hold the separator itself; the mark follows the last one.
        const int split = meta.lastIndexOf(metaSeparator);
        if (split < 0) {
            note.title = meta;
        } else {
            note.title = meta.left(split);
            const QString mark = meta.mid(split + metaSeparator.size()).trimmed();
            note.mark = mark.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                || mark == QLatin1String("1");
        }
        notes.append(note);
    }
    return basic::ErrorCode::success();
}

QStringList noteTemplateFiles(const QString& templatesFolder)
{
    QStringList paths;
    const QDir dir(templatesFolder);
    if (templatesFolder.isEmpty() || !dir.exists())
        return paths;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.startsWith(QLatin1String("Notes")) || name.endsWith(QLatin1String(".notes.html")))
            paths.append(entry.absoluteFilePath());
    }
    return paths;
}

QString noteTemplateText(const QString& path, const QString& projectFolder)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    QString text = stream.readAll();
    QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    // Only a leading project folder goes, so a folder of similar name elsewhere stays whole.
    const QString prefix = QDir(projectFolder).absolutePath() + QLatin1Char('/');
    if (!projectFolder.isEmpty() && folder.startsWith(prefix))
        folder = folder.mid(prefix.size());
    text.replace(QStringLiteral("[[RELPATH]]"), folder);
    return text;
}

} // namespace orvaneCore
