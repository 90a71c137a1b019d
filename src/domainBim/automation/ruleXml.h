// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QXmlStreamReader;

namespace domainBim {

class Rule;

/// The rule of an automation file's element at the reader's position: "src" a script rule,
/// "list" a set rule (named by "name", a new UUID when empty), "foreach" a for-each rule, each
/// with its filter ("pName", "pType", "pattern", "checkInh") and domains ("domain") from the
/// attributes and its script from the element's text, trimmed. The reader ends on the
/// element's end. Null for any other element, which is left unread.
std::unique_ptr<Rule> readRule(QXmlStreamReader& reader);

} // namespace domainBim
