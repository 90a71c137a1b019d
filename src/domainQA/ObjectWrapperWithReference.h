// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/ObjectWrapper.h"

namespace domainQA {

class ObjectCheckResult;

/// Stands for a check result in a post-processing script (as orvaneThis): besides the result's
/// ID() and name() it answers refID(), the ID of the object the result checked.
class ObjectWrapperWithReference : public model::ObjectWrapper
{
    Q_OBJECT

public:
    ObjectWrapperWithReference(QObject* parent, ObjectCheckResult* result);

public slots:
    /// The checked object's ID; empty without one.
    QString refID() const;

private:
    ObjectCheckResult* m_result;
};

} // namespace domainQA
