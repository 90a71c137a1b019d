// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QList>
#include <QString>
#include <QUuid>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace db {
class ConnectionData;
}

namespace domainBim {
class Document;
class NavigatorProjectInfo;
} // namespace domainBim

namespace domainGeometry3DGL {
class PainterOptions;
}

namespace xqtgl {
class xQGLWidgetOptions;
}

namespace orvaneCore {

class NavigatorProject;
class SavingOptions;

/// The project data file (".pfs"): what belongs to the project as a whole and to no single
/// domain: the active material mapping, who saved it with which program version and when, the
/// document list, the state of the 3D view, the remote data address, the project information
/// record, the database connection and the create-object options. Everything else lives in side
/// files named after it. Writes go through a side file, so a failed write keeps the earlier
/// file; a malformed file fails the read with the XML error and its line. GUI thread only.
class ProjectDataFile
{
public:
    explicit ProjectDataFile(NavigatorProject& project);

    /// 1 when written; -1 when the file could not be written (the earlier file stays).
    int write(const QString& fileName, const SavingOptions& options);
    /// Reads the file into the project and the connection record and returns the document
    /// entries in file order (owned by the caller). A file that cannot be opened or holds
    /// malformed XML gives an error (code below 0, with the file name and, for XML, the line and
    /// the reader's message) and no entries.
    QList<domainBim::Document*> read(
        const QString& fileName, db::ConnectionData& connection, basic::ErrorCode& error);

private:
    void writeDocumentList(QXmlStreamWriter& writer);
    void writeProjectInfo(QXmlStreamWriter& writer);
    void readProjectElement(QXmlStreamReader& reader, db::ConnectionData& connection,
        QList<domainBim::Document*>& documents);

    NavigatorProject& m_project;
};

// The view state: the 3D view's options with the geometry painter options ("visoptions") and the
// view's lights ("lights"). Writers start the element at the writer's position; readers stand
// on the element's start and read up to its end.
void writeViewOptions(QXmlStreamWriter& writer, const xqtgl::xQGLWidgetOptions& view,
    const domainGeometry3DGL::PainterOptions& painter);
void readViewOptions(QXmlStreamReader& reader, xqtgl::xQGLWidgetOptions& view,
    domainGeometry3DGL::PainterOptions& painter);
/// Light slots 0 to 5.
void writeLights(QXmlStreamWriter& writer, const xqtgl::xQGLWidgetOptions& view);
/// Each "light" in order into the next slot; slots past 7 are dropped.
void readLights(QXmlStreamReader& reader, xqtgl::xQGLWidgetOptions& view);

/// The "version" of the first "project" element; empty when the file cannot be opened or has
/// none.
QString readProjectFileVersion(const QString& fileName);
/// The document list, the saving stamp and project information and the connection of a project
/// without opening it: 0 when read, -1 when the file does not exist.
int readProjectSummary(const QString& fileName, QList<domainBim::Document*>& documents,
    domainBim::NavigatorProjectInfo& info, db::ConnectionData& connection);
/// Whether an entry's project file name equals the name exactly.
bool containsDocumentFile(const QList<domainBim::Document*>& documents, const QString& fileName);

} // namespace orvaneCore
