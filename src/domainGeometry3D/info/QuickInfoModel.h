// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"
#include "model/reports/ObjectInfoModel.h"

#include <QDir>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace basic {
class IUserQuestions;
}

namespace domainGeometry3D {

/// A rule of the quick info: when every object has the same value text of the property and the
/// wildcard pattern (case-sensitive) matches it whole, the named template is used.
struct QuickInfoRule
{
    QString propName;
    /// A model::eDataType code; 0 for a type text that named none.
    int propDt = 0;
    QString pattern;
    /// The name of the quick-info template.
    QString quickInfo;
};

/// A named list of rules tried in order.
struct QuickInfoRuleGroup
{
    std::vector<std::unique_ptr<QuickInfoRule>> rules;
    QString name;
};

/// The quick info of the geometry domain: the HTML that describes a set of objects. It keeps the
/// named quick-info templates (files "*.quickinfo.xml"), one project-wide template
/// ("QuickInfo.html") and rule groups ("QuickInfo.rules.xml") that choose a named template by a
/// property value of the objects; only the first group is evaluated. Without a matching template
/// the project-wide one is filled, without that the default property table is shown. All files
/// live in the project's templates folder and are written as UTF-8 through a side file. GUI
/// thread only; the owner sets the project and, for the slot, the question interface.
class QuickInfoModel : public model::ObjectInfoModel
{
    Q_OBJECT

public:
    explicit QuickInfoModel(QObject* parent = nullptr);
    ~QuickInfoModel() override;

    /// Asked for the file of saveActivePropertiesAsHtmlTemplate and shown its notices; not owned.
    void setQuestions(basic::IUserQuestions* questions) { m_questions = questions; }

    QString htmlTemplate() const { return m_htmlTemplate; }
    void setHtmlTemplate(const QString& html) { m_htmlTemplate = html; }
    const std::vector<std::unique_ptr<QuickInfoRuleGroup>>& ruleGroups() const
    {
        return m_ruleGroups;
    }
    /// Appends a group (taken over).
    void appendRuleGroup(std::unique_ptr<QuickInfoRuleGroup> group);

    /// Appends the folder's quick-info templates, then replaces the project-wide template (empty
    /// without the file) and the rules with those of the folder.
    void load(const QDir& templatesFolder);
    /// The templates (base), then "QuickInfo.html" (not when the template is empty), then the
    /// rules; the first failure is reported, the other files are still written.
    basic::ErrorCode saveItems(const QString& folderPath) override;
    /// Removes the templates and the rules in one model reset.
    void clear() override;

    /// Replaces the rules with those of the folder's rules file; none when it cannot be opened.
    void readRules(const QString& folderPath);
    basic::ErrorCode writeRules(const QString& folderPath) const;

    /// The text for the objects: the template the first rule group chooses, else the project-wide
    /// template, else the default property table in the two colours.
    QString propertiesTableHtml(const QList<model::IContainerObject*>& objects,
        const QString& rowColour, const QString& alternateRowColour) override;
    /// The template name of the group's first rule that matches the objects; empty when none
    /// does or there are no objects.
    static QString selectTemplateName(const QuickInfoRuleGroup& group,
        const QList<model::IContainerObject*>& objects, model::IProject* project);

    /// Writes the HTML as UTF-8 through a side file; an empty text writes nothing. The outcome
    /// goes to the progress sink and, with showMessages, to a notice.
    basic::ErrorCode writeHtmlFile(const QString& fileName, const QString& html, bool showMessages);
    /// The template that lists the active property keys, sorted, one row each.
    static QString activePropertiesHtml(const QStringList& sortedKeys);

public slots:
    /// Asks for a file (the templates folder at first) and writes the template of the project's
    /// active properties into it; written to the project's "QuickInfo.html" it is used at once.
    void saveActivePropertiesAsHtmlTemplate();

private:
    QString m_htmlTemplate;
    std::vector<std::unique_ptr<QuickInfoRuleGroup>> m_ruleGroups;
    basic::IUserQuestions* m_questions = nullptr;
};

} // namespace domainGeometry3D
