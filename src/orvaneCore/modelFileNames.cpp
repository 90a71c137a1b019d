// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/modelFileNames.h"

#include "domainBim/project/ApplicationConfig.h"
#include "model/repository/MetaData.h"

#include <QFileInfo>

namespace orvaneCore {

namespace {

const QString orvaneInfix = QStringLiteral(".orvane");
constexpr int storeLinkKind = 3;

} // namespace

QString ProjectFileNames::take(const QString& stem, const QString& rest)
{
    QString name = stem + rest;
    for (int n = 1; contains(name); ++n)
        name = stem + QLatin1Char('~') + QString::number(n) + rest;
    insert(name);
    return name;
}

QString modelFileSuffix(model::MetaData& metaData, bool pointCloud, int format, bool storeConnected)
{
    QString suffix;
    if (pointCloud)
        suffix = QStringLiteral("vqls");
    else if (format == domainBim::ApplicationConfig::storageFormatBinary)
        suffix = QStringLiteral("vqb");
    else if (format == domainBim::ApplicationConfig::storageFormatVq2)
        suffix = QStringLiteral("vq2");
    else
        suffix = QStringLiteral("vqixml");
    if (metaData.projectLinkKind() == storeLinkKind) {
        if (storeConnected)
            suffix = pointCloud ? QStringLiteral("lsdb") : QStringLiteral("geodb");
        else
            metaData.setProjectModelRecID(QString());
    }
    return suffix;
}

void assignModelFileName(model::MetaData& metaData, bool pointCloud, int format,
    bool storeConnected, ProjectFileNames& used)
{
    const QString current = metaData.projectFileName();
    const QString suffix = modelFileSuffix(metaData, pointCloud, format, storeConnected);
    QString stem;
    QString rest;
    if (current.isEmpty()) {
        stem = QFileInfo(metaData.exportFileName()).completeBaseName();
        // A source that is itself a model file ("Tower.orvane.vq2") keeps its one ".orvane".
        if (stem.endsWith(orvaneInfix))
            stem.chop(orvaneInfix.size());
        rest = orvaneInfix + QLatin1Char('.') + suffix;
    } else {
        stem = QFileInfo(current).completeBaseName();
        rest = QLatin1Char('.') + suffix;
    }
    const QString name = used.take(stem, rest);
    if (name != current)
        metaData.markUpdated();
    metaData.setProjectFileName(name);
}

} // namespace orvaneCore
