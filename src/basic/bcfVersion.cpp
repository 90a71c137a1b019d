// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/bcfVersion.h"

#include "basic/files.h"

#include <QFile>

// Resources compiled into a static library must be registered by name, outside any namespace.
static void initBcfVersionResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(bcfVersion);
        return true;
    }();
    Q_UNUSED(done)
}

namespace basic {

namespace {

const char* const versionResourceTemplate = ":/BCF/Resources/BCF/%1/bcf.version";

} // namespace

int bcfVersionNumber(const QString& versionText)
{
    if (versionText == QLatin1String("1.0"))
        return 10;
    if (versionText == QLatin1String("2.0"))
        return 20;
    if (versionText == QLatin1String("2.1"))
        return 21;
    return 0;
}

QString bcfFileSuffix(int versionNumber)
{
    return versionNumber == 21 ? QStringLiteral("bcf") : QStringLiteral("bcfzip");
}

bool writeBcfVersionFile(const QString& filePath, int versionNumber)
{
    if (versionNumber == 10)
        return true;
    QString version;
    if (versionNumber == 20)
        version = QStringLiteral("2.0");
    else if (versionNumber == 21)
        version = QStringLiteral("2.1");
    else
        return false;

    initBcfVersionResources();
    QFile resource(QString::fromLatin1(versionResourceTemplate).arg(version));
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    return writeFileSafely(filePath, resource.readAll()).succeeded();
}

} // namespace basic
