// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

// Element and attribute names of VQI XML model files, shared by their writer and readers.
namespace datamodelVqi::xml {

constexpr QLatin1String fileSuffix("vqixml");
constexpr QLatin1String csvSuffix("csv");

constexpr QLatin1String objects("objects");
constexpr QLatin1String content("content");
constexpr QLatin1String idMapping("IDMapping");
constexpr QLatin1String objectSection("objectSection");
constexpr QLatin1String extendedObjectSection("extendedObjectSection");
constexpr QLatin1String objectDataSection("objectDataSection");
constexpr QLatin1String topologySection("topologySection");

// Attributes of the root element "objects".
constexpr QLatin1String projectId("projectID");
constexpr QLatin1String createdBy("createdBy");
constexpr QLatin1String sourceApp("sourceApp");
constexpr QLatin1String sourceFormat("sourceFormat");
constexpr QLatin1String created("created");
constexpr QLatin1String vqiVersion("vqiversion");
constexpr QLatin1String sourceFileName("sourceFileName");

} // namespace datamodelVqi::xml
