// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "model/filters/Filter.h"

#include <QList>
#include <QSet>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace model {
class Element;
class IPropertyProvider;
} // namespace model

namespace domainGeometry3D {
class Model;
class Project;
} // namespace domainGeometry3D

namespace domainBim {

/// One condition of a rule group: the element's value of the pattern's property must match the
/// pattern. A pattern may refer to other values of the same element as "[[name]]". With skip, an
/// element without the property (or a referred value) does not fail the rule.
struct ObjectRule
{
    model::FilterPattern pattern;
    bool skip = false;
};

/// Rules that must all match; a tool's groups are alternatives.
struct RuleGroup
{
    QString name;
    QList<ObjectRule> rules;
};

/// The base of the tools that clean up freshly imported geometry (deleting elements, merging the
/// surfaces of a container): the elements to work on, the model under treatment and the rule
/// groups that pick elements by property values. The tools read themselves from the import
/// post-processing configuration and report through their progress sink.
class ObjectSelector : public basic::IProgressDelegate
{
public:
    /// What matchRule answers.
    enum Match { NoMatch = 0, NotApplicable = 1, Matches = 2 };

    /// The project (not owned, may be null) answers the rules' property lookups and is where
    /// elements are removed when no model is set.
    explicit ObjectSelector(domainGeometry3D::Project* project);
    ~ObjectSelector() override;

    /// Performs the tool on the elements (those the rules select with useRules), leaving out
    /// elements already in handled and adding those it creates. True when something was done.
    virtual bool run(bool useRules, QSet<model::Element*>& handled) = 0;
    /// The tool's element name in the configuration ("delete", "merge").
    virtual QString elementName() const = 0;
    virtual void readAttributes(QXmlStreamReader& reader) = 0;
    virtual void writeAttributes(QXmlStreamWriter& writer) const = 0;

    /// Reads the attributes and the "rulegroup" children up to the tool's end element. A group
    /// is kept only when every one of its rules was complete (name, data type and pattern given);
    /// false when some group was dropped.
    bool readXml(QXmlStreamReader& reader);

    /// The elements that some rule group selects: a group selects an element when it has rules
    /// and all of them match; only geometric elements take part.
    QSet<model::Element*> selectByRules() const;
    /// Whether the element's value of the rule's property matches the rule's pattern, with
    /// "[[name]]" references replaced by the element's values of the same data type (by nothing
    /// for xs:double and xs:float rules).
    Match matchRule(model::Element* element, const ObjectRule& rule) const;

    domainGeometry3D::Project* project() const { return m_project; }
    domainGeometry3D::Model* model() const { return m_model; }
    void setModel(domainGeometry3D::Model* model) { m_model = model; }
    const QList<model::Element*>& elements() const { return m_elements; }
    void setElements(const QList<model::Element*>& elements) { m_elements = elements; }
    const QList<RuleGroup>& ruleGroups() const { return m_ruleGroups; }
    void addRuleGroup(const RuleGroup& group) { m_ruleGroups.append(group); }

protected:
    /// The value of the element's property as text; false when the element has none.
    bool propertyText(
        model::Element* element, const QString& name, int dataType, QString& text) const;
    /// The candidates of a run: the rules' selection, or every element.
    QSet<model::Element*> candidates(bool useRules) const;

    domainGeometry3D::Project* m_project;
    model::IPropertyProvider* m_propertyProvider;
    domainGeometry3D::Model* m_model = nullptr;
    QList<model::Element*> m_elements;
    QList<RuleGroup> m_ruleGroups;
};

} // namespace domainBim
