// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainQto {

/// Names one catalogue (or project instance) in the outside vendor's catalogue database. A plain
/// record, copied by value.
struct TvxCatalogIdentifier
{
    /// No instance.
    static constexpr int sourceNone = 0;
    /// A project instance.
    static constexpr int sourceProject = 1;
    /// A catalogue instance.
    static constexpr int sourceCatalog = 2;

    QString catalogBusinessKey;
    QString licenseeBusinessKey;
    QString organizationBusinessKey;
    /// The catalogue's display name, used as the model's name.
    QString name;
    int modelSourceType = sourceNone;

    /// True when the three business keys are set and the source type is not none; the name is
    /// not needed.
    bool isValid() const
    {
        return !catalogBusinessKey.isEmpty() && !licenseeBusinessKey.isEmpty()
            && !organizationBusinessKey.isEmpty() && modelSourceType != sourceNone;
    }
    /// "qto:<type>#<licensee>#<organisation>#<catalogue>": the ID of the model that holds the
    /// catalogue.
    QString key() const
    {
        return QStringLiteral("qto:%1#%2#%3#%4")
            .arg(modelSourceType)
            .arg(licenseeBusinessKey, organizationBusinessKey, catalogBusinessKey);
    }
};

} // namespace domainQto
