// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/SimpleModel.h"

namespace domainDocuments {

/// One model of documents; its root container holds the document containers.
class DocumentModel : public model::SimpleModel
{
public:
    /// A model with the ID (a new UUID when empty) and an unnamed root container.
    explicit DocumentModel(const QString& id = QString());
};

} // namespace domainDocuments
