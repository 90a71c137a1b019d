// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/languages.h"

#include <QToolButton>

namespace basicGui {

/// Tool button that shows the interface language as its flag; the shell uses it in the language
/// settings and on the start page.
class LanguageSelector : public QToolButton
{
    Q_OBJECT

public:
    explicit LanguageSelector(QWidget* parent = nullptr);

    /// Shows the language; emits languageChanged() when notify is set and the language is new.
    void setLanguage(const basic::Language& language, bool notify = true);
    basic::Language language() const { return m_language; }

signals:
    void languageChanged();

private:
    basic::Language m_language;
};

} // namespace basicGui
