// SPDX-License-Identifier: GPL-3.0-or-later
#include "basicGui/LanguageSelector.h"

#include <QIcon>

// Resources compiled into a static library must be registered by name, outside any namespace.
static void initLanguageResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(language);
        return true;
    }();
    Q_UNUSED(done)
}

namespace basicGui {

LanguageSelector::LanguageSelector(QWidget* parent)
    : QToolButton(parent)
{
    initLanguageResources();
    setAutoRaise(true);
}

void LanguageSelector::setLanguage(const basic::Language& language, bool notify)
{
    if (language.nativeName == m_language.nativeName)
        return;
    m_language = language;
    setIcon(QIcon(QStringLiteral(":/language/Resources/language/%1_16x16.png").arg(language.code)));
    setToolTip(language.nativeName);
    if (notify)
        emit languageChanged();
}

} // namespace basicGui
