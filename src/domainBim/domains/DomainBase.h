// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {
class IProgress;
}

namespace model {
class IModel;
class IProject;
} // namespace model

namespace domainBim {

class BimProject;
class DataProviderBase;

/// The small owner that binds one domain into the BIM project: it owns the domain project, the
/// domain's data provider and whatever else the domain needs in the project, knows its domain
/// bit, makes new empty models of its domain and clears the domain when a project is closed.
/// The BIM project is not owned.
class DomainBase
{
public:
    explicit DomainBase(BimProject* project);
    virtual ~DomainBase();
    DomainBase(const DomainBase&) = delete;
    DomainBase& operator=(const DomainBase&) = delete;

    /// The domain bit; 0 for an object that serves no domain.
    virtual int domainType() const = 0;
    /// Empties the domain when a project is closed.
    virtual void clear() = 0;
    /// Writes the domain's own side files into the folder: 1 written, 2 unchanged, negative on
    /// failure; 0 for a domain without files of its own.
    virtual int saveDomainFiles(const QString& folder, basic::IProgress* progress);
    /// Writes the property programs of the domain's provider: 0 for a domain whose programs
    /// the project writes itself.
    virtual int saveDomainPropertyPrograms(const QString& folder);

    /// The domain project; null for an object without one.
    virtual model::IProject* domainProject() const { return nullptr; }
    /// The domain's data provider; null for an object without one.
    virtual DataProviderBase* dataProvider() const { return nullptr; }
    /// A new empty model of the domain with the name, added to the domain project; null when
    /// none could be made. The domain project holds it from then on.
    virtual model::IModel* createModel(const QString& name);

    BimProject* project() const { return m_project; }

protected:
    /// Binds the provider to the project and registers it with the domain project.
    void bindDataProvider(DataProviderBase& provider);
    /// The domain project's clear, then the provider's refresh.
    void clearDomainProject();
    /// Gives a model the domain project made its root name (unless empty) and adds it to the
    /// domain project; null stays null.
    model::IModel* addNewModel(model::IModel* model, const QString& name);
    /// Appends "Model/Document [%1] created." with the model's project file name to the
    /// project's log, translated in the context.
    void logModelCreated(const char* context, const model::IModel& model);

private:
    BimProject* m_project;
};

} // namespace domainBim
