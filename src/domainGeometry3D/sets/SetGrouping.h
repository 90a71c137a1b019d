// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

namespace basic {
class IProgress;
class IUserQuestions;
} // namespace basic

namespace model {
class Element;
class IContainer;
class IObjectHierarchy;
class IProject;
class PropertyTypeKey;
} // namespace model

namespace domainGeometry3D {

class GroupByPropertyListConfig;
class ISetFileOwner;
class SelectionSetsContainer;

/// Groups elements into nested selection sets by the values of a list of properties, one level
/// per property, and chooses the elements a grouping takes part in. The geometry project hands
/// its sets, its property values and its question interface to it.
class SetGrouping
{
public:
    /// The set tree of sets, values and property storage of project; resets announced on
    /// selectionSetModel (may be null); questions may be null (then a question counts as No).
    SetGrouping(model::IProject& project, ISetFileOwner& sets,
        model::IObjectHierarchy* selectionSetModel, basic::IUserQuestions* questions);

    /// A new set below parent (the set root when null) named name (or "/key1/key2..."), holding
    /// one sub-set per distinct value of the first key, and so on; every element lands in the
    /// set of its values unless one of them is excluded. With more keys than maxItems (above 0)
    /// the user is asked first; null when declined. A cancellation through the sink keeps what
    /// was grouped so far.
    SelectionSetsContainer* createSelectionSetsFromProperties(
        const QList<model::Element*>& elements, const QList<model::PropertyTypeKey>& keys,
        int maxItems, double intervalSize, const QString& name, const QSet<QString>& excluded,
        basic::IProgress* progress, model::IContainer* parent);

    /// The elements of start that a grouping with the configuration takes part in: openings,
    /// parts and composite elements are taken, replaced or left out as the configuration says.
    static QSet<model::Element*> groupingElements(
        const QSet<model::Element*>& start, const GroupByPropertyListConfig& config);

    /// The name of the group of a value of a property of the data type.
    static QString valueText(const QVariant& value, int dataType, double intervalSize);

private:
    void groupElement(model::Element* element, const QList<model::PropertyTypeKey>& keys,
        SelectionSetsContainer* top, const QSet<QString>& excluded, double intervalSize);

    model::IProject& m_project;
    ISetFileOwner& m_sets;
    model::IObjectHierarchy* m_selectionSetModel;
    basic::IUserQuestions* m_questions;
};

/// "vqSourceName": the property by which a generated group remembers the value it was made for.
const QString& sourceNamePropertyName();
/// Registers the source-name property type (text, geometry domain) and makes it read-only in
/// the project.
void registerSourceNameProperty(model::IProject& project);

} // namespace domainGeometry3D
