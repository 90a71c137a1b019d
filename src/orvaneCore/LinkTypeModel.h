// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <QString>

#include <memory>

namespace orvaneCore {

/// Where opening a link of one document type leads: a web address or a file path.
class LinkType
{
public:
    virtual ~LinkType() = default;
    QString docType;
    QString target;
};

/// The link targets of the project's document types, at most one per type (compared exactly),
/// read from the hand-made file "cfgLinkTarget.xml" of the project's templates folder.
class LinkTypeModel
{
public:
    LinkTypeModel() = default;
    LinkTypeModel(const LinkTypeModel&) = delete;
    LinkTypeModel& operator=(const LinkTypeModel&) = delete;

    /// Adds the file's entries to the table (a later entry of a type replaces the earlier one).
    /// False when the file cannot be opened or holds an XML error, which is shown through the
    /// user questions; entries before the error stay.
    bool readFile(const QString& path);
    bool contains(const QString& docType) const { return m_types.count(docType) > 0; }
    /// The target of the type; empty for an unknown type, which contains() tells apart.
    QString target(const QString& docType) const;
    int size() const { return static_cast<int>(m_types.size()); }
    void clear() { m_types.clear(); }

private:
    std::map<QString, std::unique_ptr<LinkType>> m_types;
};

} // namespace orvaneCore
