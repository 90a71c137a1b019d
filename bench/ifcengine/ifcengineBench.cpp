// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the IFC engine: opens each file the way the IFC import does (header first, then
// with the schema the header names), walks every attribute of every instance by name as its
// declared kind, and prints the times and the peak memory; then opens it again and tessellates
// every product the way the import does (buffers copied out, conceptual faces read): in the
// importer's order (entity by entity) with all workers and with one, and in file order, each
// with its wall and CPU time (the whole process, workers included) and peak memory. When Node
// and the build's web-ifc package are there, web-ifc opens and tessellates the same file in the
// same run (single-threaded), and a table compares the two.
//   ifcengineBench [--copies N] [--no-peer] [--no-walk] [FILE.ifc ...]
// --copies N writes the generated walls-and-openings file with N copies and measures it too.

#include "platform/ifcengine/engine.h"
#include "platform/ifcengine/geometry/GeometryStore.h"
#include "platform/ifcengine/geometry/engineGeometry.h"

#include "support/processMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <time.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace ifcengine;

namespace {

using benchSupport::resetPeak;
using benchSupport::statusKb;

QString schemaFile(const QString& schema)
{
    if (schema.isEmpty() || schema.contains("IFC2X3") || schema.contains("IFC2X2")
        || schema.contains("IFC2X_") || schema.contains("IFC20"))
        return QStringLiteral("IFC2X3_TC1.exp");
    if (schema.contains("IFC4X3"))
        return QStringLiteral("IFC4x3_RC2.exp");
    if (schema.contains("IFC4X2"))
        return QStringLiteral("IFC4x2.exp");
    if (schema.contains("IFC4X1"))
        return QStringLiteral("IFC4x1.exp");
    if (schema.contains("IFC4") || schema.contains("IFC2X4"))
        return QStringLiteral("IFC4_ADD2_TC1.exp");
    return QString();
}

struct WalkCounts
{
    long long instances = 0;
    long long values = 0;
};

void walkAggregate(SdaiAggr aggregate, WalkCounts* counts, int depth)
{
    const SdaiInteger n = sdaiGetMemberCount(aggregate);
    for (SdaiInteger i = 0; i < n; ++i) {
        double real = 0;
        SdaiInstance instance = 0;
        SdaiAggr nested = 0;
        const char16_t* text = nullptr;
        if (engiGetAggrElement(aggregate, i, sdaiREAL, &real)
            || engiGetAggrElement(aggregate, i, sdaiINSTANCE, &instance)
            || engiGetAggrElement(aggregate, i, sdaiUNICODE, &text)) {
            ++counts->values;
        } else if (depth < 4 && engiGetAggrElement(aggregate, i, sdaiAGGR, &nested)) {
            walkAggregate(nested, counts, depth + 1);
        }
    }
}

WalkCounts walk(SdaiModel model)
{
    WalkCounts counts;
    const std::int64_t entities = engiGetEntityCount(model);
    for (std::int64_t e = 0; e < entities; ++e) {
        const SdaiEntity entity = engiGetEntityElement(model, e);
        const SdaiAggr extent = sdaiGetEntityExtent(model, entity);
        const SdaiInteger members = sdaiGetMemberCount(extent);
        if (members == 0)
            continue;
        const std::int64_t attributes = engiGetEntityNoArguments(entity);
        for (SdaiInteger m = 0; m < members; ++m) {
            SdaiInstance instance = 0;
            engiGetAggrElement(extent, m, sdaiINSTANCE, &instance);
            ++counts.instances;
            for (std::int64_t a = 0; a < attributes; ++a) {
                const char16_t* name = nullptr;
                SdaiPrimitiveType type = 0;
                engiGetEntityArgumentName(entity, a, sdaiUNICODE, &name);
                engiGetEntityArgumentType(entity, a, &type);
                if (type == sdaiAGGR) {
                    SdaiAggr aggregate = 0;
                    if (sdaiGetAttrBN(instance, name, sdaiAGGR, &aggregate))
                        walkAggregate(aggregate, &counts, 0);
                    continue;
                }
                if (type == sdaiADB) {
                    SdaiADB adb = 0;
                    const char16_t* text = nullptr;
                    if (sdaiGetAttrBN(instance, name, sdaiADB, &adb)
                        && sdaiGetADBValue(adb, sdaiUNICODE, &text))
                        ++counts.values;
                    continue;
                }
                // Every simple kind writes at most 8 bytes; texts are pointers.
                std::int64_t buffer = 0;
                if (sdaiGetAttrBN(instance, name, type == sdaiSTRING ? sdaiUNICODE : type, &buffer))
                    ++counts.values;
            }
        }
    }
    return counts;
}

struct TessellationCounts
{
    long long products = 0;
    long long withGeometry = 0;
    long long triangles = 0;
};

double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Every product in the order the importer asks for them: IfcProduct's own instances, then each
// subtype's, depth first in schema order; then the space boundaries. In file order when asked.
TessellationCounts tessellate(SdaiModel model, bool fileOrder)
{
    TessellationCounts counts;
    const std::int64_t entities = engiGetEntityCount(model);
    std::vector<std::vector<SdaiEntity>> children(static_cast<std::size_t>(entities));
    std::vector<SdaiEntity> all(static_cast<std::size_t>(entities));
    for (std::int64_t e = 0; e < entities; ++e)
        all[static_cast<std::size_t>(e)] = engiGetEntityElement(model, e);
    for (std::int64_t e = 0; e < entities; ++e) {
        const SdaiEntity parent = engiGetEntityParent(all[static_cast<std::size_t>(e)]);
        for (std::int64_t p = 0; parent && p < entities; ++p) {
            if (all[static_cast<std::size_t>(p)] == parent)
                children[static_cast<std::size_t>(p)].push_back(all[static_cast<std::size_t>(e)]);
        }
    }
    std::vector<SdaiInstance> order;
    std::function<void(SdaiEntity)> walk = [&](SdaiEntity entity) {
        const SdaiAggr extent = sdaiGetEntityExtent(model, entity);
        for (SdaiInteger m = 0; m < sdaiGetMemberCount(extent); ++m) {
            SdaiInstance instance = 0;
            engiGetAggrElement(extent, m, sdaiINSTANCE, &instance);
            order.push_back(instance);
        }
        for (std::int64_t e = 0; e < entities; ++e) {
            if (all[static_cast<std::size_t>(e)] == entity) {
                for (SdaiEntity child : children[static_cast<std::size_t>(e)])
                    walk(child);
            }
        }
    };
    if (const SdaiEntity product = sdaiGetEntity(model, "IfcProduct"))
        walk(product);
    const SdaiAggr boundaries = sdaiGetEntityExtentBN(model, "IfcRelSpaceBoundary");
    for (SdaiInteger m = 0; m < sdaiGetMemberCount(boundaries); ++m) {
        SdaiInstance instance = 0;
        engiGetAggrElement(boundaries, m, sdaiINSTANCE, &instance);
        order.push_back(instance);
    }
    if (fileOrder) {
        std::sort(order.begin(), order.end(), [](SdaiInstance a, SdaiInstance b) {
            return internalGetP21Line(a) < internalGetP21Line(b);
        });
    }
    std::vector<float> vertices;
    std::vector<std::int32_t> indices;
    for (SdaiInstance instance : order) {
        ++counts.products;
        const std::int64_t bytes = SetFormat(model, (1u << 8) | (1u << 9) | (1u << 10) | (1u << 28),
            (1u << 2) | (1u << 3) | (1u << 8) | (1u << 9) | (1u << 10) | (1u << 28));
        setFilter(model, 1 | 2 | (1 << 28), 1 | 2 | (1 << 28));
        circleSegments(36, 5);
        std::int64_t vertexCount = 0, indexCount = 0;
        CalculateInstance(instance, &vertexCount, &indexCount, nullptr);
        if (vertexCount > 0 && indexCount > 0) {
            ++counts.withGeometry;
            vertices.resize(static_cast<std::size_t>(vertexCount * bytes / 4));
            indices.resize(static_cast<std::size_t>(indexCount));
            UpdateInstanceVertexBuffer(instance, vertices.data());
            UpdateInstanceIndexBuffer(instance, indices.data());
            const std::int64_t faces = getConceptualFaceCnt(instance);
            for (std::int64_t f = 0; f < faces; ++f) {
                std::int64_t start = 0, triangles = 0;
                const std::int64_t face = getConceptualFaceEx(instance, f, &start, &triangles,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
                GetConceptualFaceMaterial(face);
                counts.triangles += triangles / 3;
            }
        }
        cleanMemory(model, 0);
    }
    return counts;
}

// One measured way of opening and tessellating a file: wall and CPU milliseconds of each.
struct Run
{
    double openMs = 0, openCpuMs = 0, tessellateMs = 0, tessellateCpuMs = 0;
    double peakMb = 0;
    TessellationCounts counts;
    bool ok = false;
};

// The rows of the closing table, one per file.
struct Row
{
    QString file;
    double fileMb = 0;
    Run all, one, fileOrder;
    bool peer = false;
    double peerOpenMs = 0, peerOpenCpuMs = 0, peerTessellateMs = 0, peerTessellateCpuMs = 0;
    double peerPeakMb = 0;
};
std::vector<Row> g_rows;

Run openAndTessellate(const QString& path, int workers, bool fileOrder)
{
    Run run;
    GeometryStore::setWorkerLimit(workers);
    malloc_trim(0);
    resetPeak();
    const long rssBefore = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    double cpu = cpuMs();
    const SdaiModel header
        = sdaiOpenModelBNUnicode(0, reinterpret_cast<const char16_t*>(path.utf16()), nullptr);
    QString schema;
    const char16_t* item = nullptr;
    for (int i = 0; header && GetSPFFHeaderItem(header, 9, i, sdaiUNICODE, &item) == 0; ++i)
        schema += QString::fromUtf16(item) + ";";
    sdaiCloseModel(header);
    const QString exp = schemaFile(schema.toUpper());
    const SdaiModel model = exp.isEmpty()
        ? 0
        : sdaiOpenModelBNUnicode(0, reinterpret_cast<const char16_t*>(path.utf16()),
            reinterpret_cast<const char16_t*>(exp.utf16()));
    if (!model)
        return run;
    run.openMs = timer.nsecsElapsed() / 1e6;
    run.openCpuMs = cpuMs() - cpu;
    timer.restart();
    cpu = cpuMs();
    run.counts = tessellate(model, fileOrder);
    run.tessellateMs = timer.nsecsElapsed() / 1e6;
    // The workers' time counts up to here, the closing (which stops them) not.
    run.tessellateCpuMs = cpuMs() - cpu;
    run.peakMb = (statusKb("VmHWM:") - rssBefore) / 1024.0;
    sdaiCloseModel(model);
    GeometryStore::setWorkerLimit(-1);
    run.ok = true;
    return run;
}

// The best of three runs by wall time.
Run bestOf(const QString& path, int workers, bool fileOrder)
{
    Run best;
    for (int k = 0; k < 3; ++k) {
        const Run r = openAndTessellate(path, workers, fileOrder);
        if (r.ok && (!best.ok || r.openMs + r.tessellateMs < best.openMs + best.tessellateMs))
            best = r;
    }
    return best;
}

void measureTessellation(const QString& path, double fileMb, bool peer)
{
    const QString u16path = QFileInfo(path).absoluteFilePath();
    Row row;
    row.file = QFileInfo(path).fileName();
    row.fileMb = fileMb;
    row.all = bestOf(u16path, -1, false);
    row.fileOrder = bestOf(u16path, -1, true);
    row.one = bestOf(u16path, 1, false);
    const struct
    {
        const char* name;
        const Run& run;
    } runs[] = { { "all workers", row.all }, { "all, file order", row.fileOrder },
        { "one worker", row.one } };
    for (const auto& r : runs) {
        if (!r.run.ok)
            continue;
        std::printf("  engine (%-15s): open %8.1f ms (cpu %8.1f) + tessellate %8.1f ms (cpu "
                    "%8.1f)  %lld of %lld products, %lld triangles, peak %7.1f MB (%.2fx file)\n",
            r.name, r.run.openMs, r.run.openCpuMs, r.run.tessellateMs, r.run.tessellateCpuMs,
            r.run.counts.withGeometry, r.run.counts.products, r.run.counts.triangles, r.run.peakMb,
            r.run.peakMb / fileMb);
    }
    const QString modules = QStringLiteral(ZELTA_NODE_MODULES);
    if (peer && QFileInfo::exists(modules + "/web-ifc")) {
        QProcess node;
        node.start(QStringLiteral(ZELTA_NODE),
            { QStringLiteral(ZELTA_IFC_PEERS) + "/webIfcTessellate.js", modules, u16path, "36" });
        if (!node.waitForFinished(1800000) || node.exitCode() != 0) {
            std::printf(
                "  web-ifc: tessellation failed: %s\n", node.readAllStandardError().constData());
        } else {
            const QByteArray out = node.readAllStandardOutput();
            std::printf("  web-ifc: %s", out.constData());
            const QJsonObject o = QJsonDocument::fromJson(out).object();
            row.peer = true;
            row.peerOpenMs = o.value("openMs").toDouble();
            row.peerOpenCpuMs = o.value("openCpuMs").toDouble();
            row.peerTessellateMs = o.value("tessellateMs").toDouble();
            row.peerTessellateCpuMs = o.value("tessellateCpuMs").toDouble();
            row.peerPeakMb = o.value("peakMB").toDouble();
        }
    }
    g_rows.push_back(row);
}

// The closing table: open plus tessellation, wall and CPU milliseconds, and how many times
// faster than web-ifc.
void printTable()
{
    std::printf("\n| file | web-ifc wall / cpu ms | engine all workers wall / cpu ms | engine one "
                "worker wall / cpu ms | engine file order wall ms | wall x | cpu x (one "
                "worker) | peak MB engine / web-ifc |\n|---|---|---|---|---|---|---|---|\n");
    for (const Row& r : g_rows) {
        const double peerWall = r.peerOpenMs + r.peerTessellateMs;
        const double peerCpu = r.peerOpenCpuMs + r.peerTessellateCpuMs;
        const double allWall = r.all.openMs + r.all.tessellateMs;
        const double allCpu = r.all.openCpuMs + r.all.tessellateCpuMs;
        const double oneWall = r.one.openMs + r.one.tessellateMs;
        const double oneCpu = r.one.openCpuMs + r.one.tessellateCpuMs;
        const double fileWall = r.fileOrder.openMs + r.fileOrder.tessellateMs;
        std::printf("| %s (%.1f MB) | ", qPrintable(r.file), r.fileMb);
        if (r.peer)
            std::printf("%.0f / %.0f | ", peerWall, peerCpu);
        else
            std::printf("- | ");
        std::printf(
            "%.0f / %.0f | %.0f / %.0f | %.0f | ", allWall, allCpu, oneWall, oneCpu, fileWall);
        if (r.peer)
            std::printf("%.1f | %.1f | %.0f / %.0f |\n", peerWall / allWall, peerCpu / oneCpu,
                r.all.peakMb, r.peerPeakMb);
        else
            std::printf("- | - | %.0f / - |\n", r.all.peakMb);
    }
}

void measure(const QString& path, bool peer, bool walkAttributes)
{
    const QString u16path = QFileInfo(path).absoluteFilePath();
    const double fileMb = QFileInfo(path).size() / 1048576.0;
    std::printf("%s (%.1f MB)\n", qPrintable(QFileInfo(path).fileName()), fileMb);
    setStringUnicode(1);
    // The best of three opens (the first also builds the shared schema tables); the peak
    // memory is that of the last open and walk.
    double openMs = 1e300;
    long rssBefore = 0;
    SdaiModel model = 0;
    QString schema;
    for (int run = 0; run < 3; ++run) {
        if (model)
            sdaiCloseModel(model);
        // Give freed memory back first, so that the peak counts this open alone.
        malloc_trim(0);
        resetPeak();
        rssBefore = statusKb("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        const SdaiModel header = sdaiOpenModelBNUnicode(
            0, reinterpret_cast<const char16_t*>(u16path.utf16()), nullptr);
        schema.clear();
        const char16_t* item = nullptr;
        for (int i = 0; header && GetSPFFHeaderItem(header, 9, i, sdaiUNICODE, &item) == 0; ++i)
            schema += QString::fromUtf16(item) + ";";
        sdaiCloseModel(header);
        const QString exp = schemaFile(schema.toUpper());
        model = exp.isEmpty()
            ? 0
            : sdaiOpenModelBNUnicode(0, reinterpret_cast<const char16_t*>(u16path.utf16()),
                reinterpret_cast<const char16_t*>(exp.utf16()));
        openMs = std::min(openMs, timer.nsecsElapsed() / 1e6);
        if (!model)
            break;
    }
    if (!model) {
        std::printf("  engine: cannot open (schema '%s')\n", qPrintable(schema));
        return;
    }
    if (!walkAttributes) {
        sdaiCloseModel(model);
        std::printf("  engine : open %8.1f ms\n", openMs);
        measureTessellation(path, fileMb, peer);
        return;
    }
    QElapsedTimer timer;
    const long peakOpen = statusKb("VmHWM:") - rssBefore;
    timer.start();
    const WalkCounts counts = walk(model);
    const double walkMs = timer.nsecsElapsed() / 1e6;
    const long peakWalk = statusKb("VmHWM:") - rssBefore;
    sdaiCloseModel(model);
    std::printf("  engine : open %8.1f ms  peak %7.1f MB (%.2fx file)  | walk %8.1f ms  %lld "
                "instances, %lld values, peak %7.1f MB (%.2fx file)\n",
        openMs, peakOpen / 1024.0, peakOpen / 1024.0 / fileMb, walkMs, counts.instances,
        counts.values, peakWalk / 1024.0, peakWalk / 1024.0 / fileMb);
    const QString modules = QStringLiteral(ZELTA_NODE_MODULES);
    if (peer && !QFileInfo::exists(modules + "/web-ifc")) {
        std::printf("  web-ifc: not installed in the build folder\n");
        peer = false;
    }
    if (peer) {
        QProcess node;
        node.start(QStringLiteral(ZELTA_NODE),
            { QStringLiteral(ZELTA_IFC_PEERS) + "/webIfcOpen.js", modules, u16path });
        if (!node.waitForFinished(600000) || node.exitCode() != 0)
            std::printf("  web-ifc: failed: %s\n", node.readAllStandardError().constData());
        else
            std::printf("  web-ifc: %s", node.readAllStandardOutput().constData());
    }
    measureTessellation(path, fileMb, peer);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList files;
    int copies = 0;
    bool peer = true;
    bool walkAttributes = true;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--copies" && i + 1 < args.size())
            copies = args[++i].toInt();
        else if (args[i] == "--no-peer")
            peer = false;
        else if (args[i] == "--no-walk")
            walkAttributes = false;
        else
            files << args[i];
    }
    QTemporaryDir temp;
    if (copies > 0) {
        const QString out = temp.filePath(QStringLiteral("walls-%1.ifc").arg(copies));
        const int rc = QProcess::execute(QStringLiteral(ZELTA_NODE),
            { QStringLiteral(ZELTA_IFC_PEERS) + "/make-walls-ifc.js", out, "--copies",
                QString::number(copies) });
        if (rc != 0) {
            std::fprintf(stderr, "could not write the --copies file (node exit %d)\n", rc);
            return 1;
        }
        files << out;
    }
    if (files.isEmpty()) {
        std::fprintf(
            stderr, "usage: ifcengineBench [--copies N] [--no-peer] [--no-walk] [FILE.ifc ...]\n");
        return 2;
    }
    for (const QString& file : files)
        measure(file, peer, walkAttributes);
    printTable();
    return 0;
}
