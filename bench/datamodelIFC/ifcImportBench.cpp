// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the IFC import: runs DataIFCEngine::importFile on each file into a fresh factory
// and prints the wall time of every phase (from one log line of the import to the next), the
// whole import and the peak memory of the process. Without file arguments it measures
// AC14-FZK-Haus.ifc (Debian package assimp-testmodels) and a generated walls-and-openings file
// with 2000 copies (needs Node).
//   bench_ifcImport [--copies N] [FILE.ifc ...]

#include "datamodelIFC/DataIFCEngine.h"
#include "datamodelIFC/Factory.h"

#include "basic/ErrorCode.h"
#include "basic/IProgress.h"

#include "support/processMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

using benchSupport::resetPeak;
using benchSupport::statusKb;

/// Notes the time of every log line, so that each phase's time is the gap to the next line.
class PhaseClock : public basic::IProgress
{
public:
    PhaseClock() { clock.start(); }
    void setProgress(double) override { }
    void message(const QString& line) override
    {
        if (!line.isEmpty())
            phases.push_back({ line, clock.nsecsElapsed() });
    }

    QElapsedTimer clock;
    std::vector<std::pair<QString, qint64>> phases;
};

class OwningFactory : public datamodelIFC::Factory
{
public:
    ~OwningFactory() override { deleteModel(); }
};

void measure(const QString& file)
{
    resetPeak();
    const long before = statusKb("VmHWM:");
    PhaseClock clock;
    basic::ErrorCode result;
    {
        OwningFactory factory;
        factory.options().readOpenings = true;
        datamodelIFC::DataIFCEngine engine;
        engine.importFile(result, &factory, file, &clock);
        clock.message(QStringLiteral("(model deleted)"));
    }
    const qint64 total = clock.clock.nsecsElapsed();
    std::printf("%s (%.1f MB), result code %d\n", qPrintable(QFileInfo(file).fileName()),
        QFileInfo(file).size() / 1e6, result.code);
    for (std::size_t i = 0; i + 1 < clock.phases.size(); ++i) {
        const double ms = (clock.phases[i + 1].second - clock.phases[i].second) / 1e6;
        std::printf("  %10.1f ms  %s\n", ms, qPrintable(clock.phases[i].first.left(60)));
    }
    std::printf("  %10.1f ms  whole import\n", total / 1e6);
    std::printf(
        "  peak memory %.1f MB (%.1f MB before)\n\n", statusKb("VmHWM:") / 1024.0, before / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList files;
    int copies = 2000;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--copies") && i + 1 < args.size())
            copies = args[++i].toInt();
        else
            files << args[i];
    }
    QTemporaryDir temp;
    if (files.isEmpty()) {
        if (QFileInfo::exists(QStringLiteral(ZELTA_FZK_HAUS)))
            files << QStringLiteral(ZELTA_FZK_HAUS);
        else
            std::fprintf(stderr, "AC14-FZK-Haus.ifc is not installed (assimp-testmodels)\n");
        const QString out = temp.filePath(QStringLiteral("walls-%1.ifc").arg(copies));
        const int rc = QProcess::execute(QStringLiteral(ZELTA_NODE),
            { QStringLiteral(ZELTA_IFC_PEERS) + "/make-walls-ifc.js", out, "--copies",
                QString::number(copies) });
        if (rc == 0)
            files << out;
        else
            std::fprintf(stderr, "could not write the walls file (node exit %d)\n", rc);
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_ifcImport [--copies N] [FILE.ifc ...]\n");
        return 2;
    }
    for (const QString& file : files)
        measure(file);
    return 0;
}
