// SPDX-License-Identifier: GPL-3.0-or-later
#include "layerGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace layers {
namespace {

struct Target
{
    QString name;
    QString dir;
    QStringList links;
    QStringList sources;
    bool library = false;
};

QString cleanPath(const QString& base, const QString& path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : base + QLatin1Char('/') + path);
}

bool readMap(const QString& mapFile, QList<Target>& targets, QString* error)
{
    QFile file(mapFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read the layer map %1").arg(mapFile);
        return false;
    }
    const QString base = QFileInfo(mapFile).absolutePath();
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const int space = line.indexOf(QLatin1Char(' '));
        const QString key = line.left(space);
        const QString value = space < 0 ? QString() : line.mid(space + 1);
        if (key == QLatin1String("target")) {
            targets.append(Target { value, {}, {}, {}, false });
        } else if (targets.isEmpty()) {
            continue;
        } else if (key == QLatin1String("dir")) {
            targets.last().dir = cleanPath(base, value);
        } else if (key == QLatin1String("links")) {
            targets.last().links = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        } else if (key == QLatin1String("source")) {
            targets.last().sources.append(cleanPath(base, value));
        } else if (key == QLatin1String("type")) {
            targets.last().library = value.endsWith(QLatin1String("LIBRARY"));
        }
    }
    return true;
}

} // namespace

QStringList wrongWayIncludes(
    const QString& mapFile, const QString& includeRoot, const QString& checkedRoot, QString* error)
{
    QList<Target> targets;
    if (!readMap(mapFile, targets, error))
        return {};

    QHash<QString, int> byName;
    QHash<QString, int> ownerOfFile;
    for (int i = 0; i < targets.size(); ++i) {
        byName.insert(targets[i].name, i);
        if (!targets[i].library)
            continue;
        for (const QString& source : qAsConst(targets[i].sources))
            ownerOfFile.insert(source, i);
    }

    auto ownerOf = [&](const QString& header) -> int {
        const auto listed = ownerOfFile.constFind(header);
        if (listed != ownerOfFile.constEnd())
            return *listed;
        int best = -1;
        for (int i = 0; i < targets.size(); ++i) {
            const QString prefix = targets[i].dir + QLatin1Char('/');
            if (targets[i].library && header.startsWith(prefix)
                && (best < 0 || targets[i].dir.size() > targets[best].dir.size()))
                best = i;
        }
        return best;
    };

    // Everything a target links, directly or through the libraries it links.
    auto linkedClosure = [&](int start) {
        QSet<int> seen { start };
        QList<int> pending { start };
        while (!pending.isEmpty()) {
            const int current = pending.takeLast();
            for (const QString& link : qAsConst(targets[current].links)) {
                const auto found = byName.constFind(link);
                if (found != byName.constEnd() && !seen.contains(*found)) {
                    seen.insert(*found);
                    pending.append(*found);
                }
            }
        }
        return seen;
    };

    static const QRegularExpression includeLine(
        QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"));
    const QString root = QDir::cleanPath(includeRoot);
    const QString checked = QDir::cleanPath(checkedRoot) + QLatin1Char('/');
    QStringList found;
    for (int i = 0; i < targets.size(); ++i) {
        const QSet<int> linked = linkedClosure(i);
        for (const QString& source : qAsConst(targets[i].sources)) {
            if (!source.startsWith(checked))
                continue;
            QFile file(source);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QString sourceDir = QFileInfo(source).absolutePath();
            int lineNumber = 0;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine());
                ++lineNumber;
                const QRegularExpressionMatch match = includeLine.match(line);
                if (!match.hasMatch())
                    continue;
                const QString name = match.captured(1);
                // A header beside the file wins, as the compiler takes it first.
                if (QFileInfo::exists(cleanPath(sourceDir, name)))
                    continue;
                const QString header = cleanPath(root, name);
                if (!QFileInfo::exists(header))
                    continue;
                const int owner = ownerOf(header);
                if (owner < 0 || linked.contains(owner))
                    continue;
                found.append(QStringLiteral("%1:%2: includes \"%3\", a header of %4, which %5 "
                                            "does not link")
                                 .arg(QDir(checkedRoot).relativeFilePath(source))
                                 .arg(lineNumber)
                                 .arg(name, targets[owner].name, targets[i].name));
            }
        }
    }
    return found;
}

} // namespace layers
