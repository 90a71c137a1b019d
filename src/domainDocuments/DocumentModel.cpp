// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainDocuments/DocumentModel.h"

namespace domainDocuments {

DocumentModel::DocumentModel(const QString& id)
    : model::SimpleModel(id, QStringLiteral("Document Model"))
{ }

} // namespace domainDocuments
