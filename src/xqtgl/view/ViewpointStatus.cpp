// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/ViewpointStatus.h"

#include "basic/identifiers.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "xqtgl/view/viewKeys.h"

namespace xqtgl {

ViewpointStatus::ViewpointStatus()
    : assigned(QDateTime::currentDateTime())
    , assignedBy(basic::userName())
    , id(basic::newUuidString())
{ }

QString ViewpointStatus::statusName(int bcfStatus)
{
    switch (bcfStatus) {
    case 1:
        return QStringLiteral("Error");
    case 2:
        return QStringLiteral("Warning");
    case 3:
        return QStringLiteral("Info");
    default:
        return QStringLiteral("Unknown");
    }
}

QVariantMap ViewpointStatus::toBcfCommentMap(const QString& topicGuid, const QString& viewpointGuid,
    const QString& commentText, int bcfVersion, const QString& keySeparator) const
{
    namespace names = bcfCommentNames;
    basic::OrderedKeyGenerator keys(0, keySeparator);
    QVariantMap map;
    // Version 2.1 moved the status to the topic; earlier versions keep it per comment.
    if (bcfVersion <= 20) {
        if (!verbalStatus.isEmpty())
            map.insert(keys.nextKey(names::verbalStatus), verbalStatus);
        map.insert(keys.nextKey(names::status), statusName(bcfStatus));
    }
    map.insert(keys.nextKey(names::guid), id);
    map.insert(keys.nextKey(names::date), assigned.toString(Qt::ISODate));
    map.insert(keys.nextKey(names::author), assignedBy);
    const bool takesGivenText = bcfVersion < 20 && !commentText.isEmpty();
    map.insert(keys.nextKey(names::comment), takesGivenText ? commentText : comment);
    QVariantMap reference;
    if (bcfVersion < 21) {
        reference.insert(keys.nextKey(names::guid), topicGuid);
        map.insert(keys.nextKey(names::topic), reference);
    } else {
        reference.insert(keys.nextKey(names::guid), viewpointGuid);
        map.insert(keys.nextKey(names::viewpoint), reference);
    }
    return map;
}

QVariantMap ViewpointStatus::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(statusKeys::verbalStatus, verbalStatus);
    map.insert(statusKeys::bcfStatus, bcfStatus);
    // With milliseconds, so that an entry read back compares equal to the one written.
    map.insert(statusKeys::assigned, assigned.toString(Qt::ISODateWithMs));
    map.insert(statusKeys::assignedBy, assignedBy);
    map.insert(statusKeys::comment, comment);
    map.insert(statusKeys::id, id);
    map.insert(statusKeys::assignedTo, assignedTo);
    basic::removeKeys(map, excludedKeys);
    return map;
}

bool ViewpointStatus::read(const QVariantMap& map)
{
    bool present = false;
    auto text = [&map, &present](QLatin1String key, QString& field) {
        if (!map.contains(key))
            return;
        field = map.value(key).toString();
        present = true;
    };
    text(statusKeys::verbalStatus, verbalStatus);
    if (map.contains(statusKeys::bcfStatus)) {
        bcfStatus = map.value(statusKeys::bcfStatus).toInt();
        present = true;
    }
    if (map.contains(statusKeys::assigned)) {
        assigned = QDateTime::fromString(map.value(statusKeys::assigned).toString(), Qt::ISODate);
        present = true;
    }
    text(statusKeys::assignedBy, assignedBy);
    text(statusKeys::comment, comment);
    text(statusKeys::id, id);
    text(statusKeys::assignedTo, assignedTo);
    return present;
}

} // namespace xqtgl
