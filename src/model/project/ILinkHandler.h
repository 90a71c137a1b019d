// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariantMap>

namespace model {

/// A component that knows how to open some of the links the user or a script activates (for
/// example a document container of a web service). Handlers register with the global project,
/// which offers every link to them before it opens the link itself, and which does not own
/// them; a handler unregisters itself before it is destroyed.
class ILinkHandler
{
public:
    virtual ~ILinkHandler() = default;

    /// Offers the link, described by a map whose "URL" entry is the link text: 1 when the
    /// handler opened it, -1 when the link is the handler's but opening it failed, any other
    /// value when the link is not the handler's.
    virtual int handleLink(const QVariantMap& link) = 0;
};

/// The key of the link text in a link description.
inline const QString linkUrlKey = QStringLiteral("URL");

} // namespace model
