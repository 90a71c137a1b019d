// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startUp.h"

#include "app/StartOptions.h"
#include "orvaneCore/Remote.h"

#include "basic/variantMap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTranslator>

namespace {

const char* const translationModules[] = { "core", "model", "visualisation", "domainGeometry",
    "domainActivities", "domainWorkScope", "domainDocuments", "domainBuildingStructure",
    "domainBim", "datamodel3ds", "datamodelVqi", "datamodelVq2", "datamodelDwf", "datamodelDwg",
    "datamodelIFC", "datamodelSkp", "datamodelMpp", "datamodelMpx", "datamodelOBJ", "datamodelVRML",
    "datamodelLaserScan", "datamodelLandXML", "datamodelGAEB", "datamodelAstaPP", "datamodelPPL",
    "orvaneCore", "qt", "orvaneZelta" };

} // namespace

int installTranslators(const QString& languageCode)
{
    registerShellResources();
    if (languageCode == QLatin1String("en"))
        return 0;
    int installed = 0;
    for (const char* module : translationModules) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral(":/ts/Resources/ts/%1_%2")
                                 .arg(QLatin1String(module), languageCode))) {
            // A catalogue without translated entries is installed as well; the application only
            // reports it as not installed.
            QCoreApplication::installTranslator(translator);
            ++installed;
        } else {
            delete translator;
        }
    }
    return installed;
}

QString firstProjectInFolder(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return QString();
    const QFileInfoList entries = dir.entryInfoList(QDir::NoFilter, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString suffix = entry.suffix();
        if (suffix == QLatin1String("pfs") || suffix == QLatin1String("vqa"))
            return entry.absoluteFilePath();
    }
    return QString();
}

void openFirstProject(const StartOptions& options, const QString& programFolder,
    const std::function<void()>& hideSplash, const std::function<void(const QString&)>& open)
{
    if (options.optionCount > 0) {
        if (options.file.isEmpty())
            return;
        if (options.file.toLower().endsWith(QLatin1String("ifc")))
            hideSplash();
        open(options.file);
        return;
    }
    const QString file = firstProjectInFolder(programFolder + QStringLiteral("/project"));
    if (!file.isEmpty())
        open(file);
}

quint32 serverPortOf(const StartOptions& options)
{
    return options.srvPort != 0 ? options.srvPort : orvaneCore::Remote::defaultServerPort;
}

quint32 clientPortOf(const StartOptions& options)
{
    return options.cltPort != 0 ? options.cltPort : orvaneCore::Remote::defaultClientPort;
}

QVariantMap runLogMap(const QDateTime& started, const QString& instanceId,
    const QString& displayName, const QString& version, quint32 clientPort, quint32 serverPort)
{
    QVariantMap map;
    map.insert(QStringLiteral("Started"), started.toString(Qt::ISODate));
    map.insert(QStringLiteral("ID"), instanceId);
    map.insert(QStringLiteral("Prg"), displayName);
    map.insert(QStringLiteral("Version"), version);
    map.insert(QStringLiteral("cltPort"), int(clientPort));
    map.insert(QStringLiteral("srvPort"), int(serverPort));
    return map;
}

QString writeRunLog(const QString& folder, const QDateTime& started, const QVariantMap& map)
{
    if (!QDir().mkpath(folder))
        return QString();
    const QString path = folder + QLatin1Char('/')
        + started.toString(QStringLiteral("yyyy-MM-dd_HHmmss")) + QStringLiteral("_zelta.log");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return QString();
    file.write(basic::variantMapToJson(map).toUtf8());
    return file.commit() ? path : QString();
}

static void initTranslationResources() { Q_INIT_RESOURCE(translations); }

static void initShellResources() { Q_INIT_RESOURCE(shell); }

void registerShellResources()
{
    static const bool registered = (initShellResources(), initTranslationResources(), true);
    Q_UNUSED(registered)
}
