// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QString>

class QXmlStreamWriter;

namespace basic {
class IProgress;
}

// The location side file of a project ("<project>.location.xml"): the model box, the direction
// of north with the project's latitude and longitude, the model range and the three reference
// points, below the root "location".

namespace domainGeometry {

class LocationData;

/// readLocationFile: the file does not exist.
constexpr int locationFileMissing = -1;
/// readLocationFile: the document ends inside "globalPosition".
constexpr int locationFileEndsInGlobalPosition = -2;
/// readLocationFile: the file exists but cannot be opened.
constexpr int locationFileNotOpened = -3;
/// readLocationFile: the file is not well-formed XML.
constexpr int locationFileNotWellFormed = -4;

/// Writes "bbox", "globalPosition", "modelRange" and "refPoint" into the open root element.
/// Stored numbers keep every digit; the latitude and longitude have 14 decimals and the
/// reference points 6, finer than the setters take.
void writeLocationXml(QXmlStreamWriter& writer, const LocationData& location);
/// Writes the whole file through a side file, so a failed write keeps the earlier file; the
/// success code, or a failure with a message naming the file.
basic::ErrorCode writeLocationFile(const QString& fileName, const LocationData& location);
/// Reads a location file into the location, through its setters (the box and the model range
/// directly; model range points are appended to those there). 1 after reading, else one of
/// the negative codes above; a read that fails may have set some values already, so callers
/// read into a copy and keep it only on success. The sink, when given, receives "Reading
/// Location from [%1]." and, on failure, an error line.
int readLocationFile(const QString& fileName, LocationData& location, basic::IProgress* progress);

} // namespace domainGeometry
