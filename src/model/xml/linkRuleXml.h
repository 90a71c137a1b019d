// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QXmlStreamReader;
class QXmlStreamWriter;

namespace model {

class IProject;
class LinkRule;
class LinkRuleModel;

// The XML form of a project's link rules: "linkRuleModel" with the rules ("lrList") and the
// elements they were assigned to ("lrMap"), embedded in the per-domain project and model files.

/// One "lr" element: ID, name, active, and the right and left property (name and data type).
void writeLinkRule(QXmlStreamWriter& writer, const LinkRule& rule);
/// The whole "linkRuleModel" element.
void writeLinkRuleModel(QXmlStreamWriter& writer, const LinkRuleModel& rules);
/// Reads a "linkRuleModel" element up to its end: adds its rules to the model (for the project's
/// domain) and assigns them to the project's elements. Assignments whose element or rule is
/// missing are dropped.
void readLinkRuleModel(QXmlStreamReader& reader, IProject& project, LinkRuleModel& rules);

} // namespace model
