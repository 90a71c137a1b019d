// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QString>

#include <functional>
#include <memory>

class QDataStream;
class QXmlStreamWriter;

namespace basic {
class IProgress;
}

namespace domainActivities {
class TaskModel;
}

namespace domainBim {
class ImportOptions;
}

namespace model {
class IGlobalProject;
}

namespace domainGeometry3D {
class Model;
class Project;
}

namespace orvaneCore {

/// The writers and readers of the model file formats that the project keeps its models in,
/// by suffix. A format whose module is not part of the build has no entry; the project then
/// reports the file as not written or not read. The project installs the VQ2 pair and the VQI
/// readers itself; tests put fakes in.
struct ModelFileFormats
{
    /// Writes the model into the stream; false when it did not write a complete model.
    using BinaryWriter = std::function<bool(
        domainGeometry3D::Model* model, QDataStream& stream, basic::IProgress* progress)>;
    /// Writes the model as one XML document; false on failure.
    using XmlWriter = std::function<bool(
        domainGeometry3D::Model* model, QXmlStreamWriter& writer, basic::IProgress* progress)>;
    /// Reads the file into a new model with the options' model ID and name; null with the error
    /// set when nothing was read.
    using Reader = std::function<std::unique_ptr<domainGeometry3D::Model>(basic::ErrorCode& error,
        const QString& path, const domainBim::ImportOptions& options, basic::IProgress* progress)>;

    /// Writes the schedule, or its activity mapping, as one XML document; false on failure.
    using ScheduleWriter = std::function<bool(domainActivities::TaskModel* model,
        QXmlStreamWriter& writer, basic::IProgress* progress)>;
    /// Writes the geometry project's object relations as one XML document; false on failure.
    using RelationsWriter
        = std::function<bool(QXmlStreamWriter& writer, basic::IProgress* progress)>;

    BinaryWriter writeVqb;
    BinaryWriter writeVq2;
    XmlWriter writeVqiXml;
    Reader readVqiXml;
    Reader readVqiCsv;
    Reader readVqb;
    Reader readVq2;
    ScheduleWriter writeSchedule;
    ScheduleWriter writeActivityMapping;
    RelationsWriter writeObjectRelations;

    /// The VQ2 writer and reader for models of the geometry project (not owned).
    void installVq2(domainGeometry3D::Project* project);
    /// The VQI XML and VQI binary readers for models of the project (neither owned).
    void installVqiReaders(model::IGlobalProject* project, domainGeometry3D::Project* geometry);
};

} // namespace orvaneCore
