// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"

#include <QDateTime>
#include <QString>

namespace xqtgl {

/// One status entry of a viewpoint: a comment with a status kind, its author, date and
/// assignee. Viewpoints keep a list of them; the BCF export turns each into a markup comment
/// through toBcfCommentMap.
class ViewpointStatus : public basic::ISerializable
{
public:
    /// Status 0, assigned now by the current user, a new GUID, empty texts.
    ViewpointStatus();
    ViewpointStatus(const ViewpointStatus&) = default;
    ViewpointStatus& operator=(const ViewpointStatus&) = default;

    /// Text of a status kind: "Error" (1), "Warning" (2), "Info" (3), "Unknown" for any other.
    static QString statusName(int bcfStatus);

    /// The BCF markup comment of this entry. Keys are a running number of five digits (from 0)
    /// plus the separator plus the element name, so that the map's order is the schema order;
    /// a nested element's "Guid" is numbered before its parent. bcfVersion is the BCF version
    /// times ten (10, 20, 21).
    QVariantMap toBcfCommentMap(const QString& topicGuid, const QString& viewpointGuid,
        const QString& commentText, int bcfVersion, const QString& keySeparator) const;

    /// The seven keys; the date as ISO 8601 text.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes each key present; true when any was.
    bool read(const QVariantMap& map) override;

    QString verbalStatus;
    /// 1 Error, 2 Warning, 3 Info, other values Unknown.
    int bcfStatus = 0;
    QDateTime assigned;
    QString assignedBy;
    QString comment;
    /// GUID of the entry, without braces.
    QString id;
    QString assignedTo;
};

} // namespace xqtgl
