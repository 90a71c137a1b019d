#pragma once

#include "model/IObject.h"
#include "model/IObservable.h"
#include "model/IPropertyConsumer.h"
#include "model/IPropertyProvider.h"

#include <QObject>

namespace model {

/// The base of every domain project (geometry, activities, building structure, work scopes and
/// the others): an object of its own domain that provides and consumes property values and whose
/// notices can be held. It holds the models of its domain; the project-wide operations of the
/// domain projects are built on these faces.
class IProject : public QObject,
                 public IObject,
                 public IPropertyProvider,
                 public IPropertyConsumer,
                 public IObservable
{
    Q_OBJECT

public:
    explicit IProject(QObject* parent = nullptr)
        : QObject(parent)
    { }

    /// The project's domain bit, both as object and as property provider.
    int domainType() const override = 0;
};

} // namespace model
