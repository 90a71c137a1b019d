// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace model {

class IObject;

/// Stands for one model object in a script engine: created for a script run, handed to the
/// engine as a QObject (typically as the global "orvaneThis") and deleted by its creator when the
/// script has run. Scripts call ID() and name(). The object is not owned and may be null.
class ObjectWrapper : public QObject
{
    Q_OBJECT

public:
    ObjectWrapper(QObject* parent, IObject* object);

    IObject* object() const { return m_object; }

public slots:
    /// The object's ID; empty without an object.
    QString ID() const;
    /// The object's name; empty without an object.
    QString name() const;

private:
    IObject* m_object = nullptr;
};

} // namespace model
