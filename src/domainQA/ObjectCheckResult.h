// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainQA/CheckBaseElement.h"

namespace domainQA {

/// The result of checking one object: a node of a check model that refers to the object it
/// checked. The reference is kept as an ID while the object is not loaded and as a pointer (not
/// owned) once it is resolved.
class ObjectCheckResult : public CheckBaseElement
{
public:
    using CheckBaseElement::CheckBaseElement;

    /// The checked object; null while it is not resolved.
    model::IObject* checkedElement() const { return m_checkedElement; }
    /// The checked object's ID while it is set, else the stored ID.
    QString checkedElementId() const;
    /// Stores the object and its ID (an empty ID for null).
    void setCheckedElement(model::IObject* element);

private:
    model::IObject* m_checkedElement = nullptr;
    QString m_checkedElementId;
};

} // namespace domainQA
