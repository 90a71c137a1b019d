// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

// Element and attribute names of the import post-processing configuration, shared by its
// reader, the tools and their writers.
namespace domainBim::toolXml {

inline const QLatin1String postprocess("postprocess");
inline const QLatin1String merge("merge");
inline const QLatin1String remove("delete");
inline const QLatin1String ruleGroup("rulegroup");
inline const QLatin1String rule("rule");
inline const QLatin1String name("name");
inline const QLatin1String propertyName("pname");
inline const QLatin1String propertyDataType("pdatatype");
inline const QLatin1String pattern("pattern");
inline const QLatin1String replaceContainer("replaceContainer");
inline const QLatin1String keepCommonProps("keepCommonProps");
inline const QLatin1String skipClosed("skipClosed");
inline const QLatin1String removeEmptyContainer("removeEmptyContainer");

} // namespace domainBim::toolXml
