// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/PropertyCode.h"

namespace domainBim {

namespace {

/// Stores a new program text; true when it differed (and the program was replaced).
bool replaceProgram(QString& code, QScriptProgram& program, const QString& text)
{
    if (code == text)
        return false;
    code = text;
    program = QScriptProgram(text, QString(), 1);
    return true;
}

} // namespace

void PropertyCode::setValueCode(const QString& text)
{
    if (replaceProgram(m_valueCode, m_valueProgram, text))
        m_valueCache.clear();
}

void PropertyCode::setFgColorCode(const QString& text)
{
    if (replaceProgram(m_fgColorCode, m_fgColorProgram, text))
        m_fgColorCache.clear();
}

void PropertyCode::setBgColorCode(const QString& text)
{
    if (replaceProgram(m_bgColorCode, m_bgColorProgram, text))
        m_bgColorCache.clear();
}

void PropertyCode::setCaching(bool caching)
{
    if (m_caching == caching)
        return;
    m_caching = caching;
    clearCaches();
}

void PropertyCode::clearCaches()
{
    m_valueCache.clear();
    m_fgColorCache.clear();
    m_bgColorCache.clear();
}

void PropertyCode::forgetObject(const model::IObject* object)
{
    m_valueCache.remove(object);
    m_fgColorCache.remove(object);
    m_bgColorCache.remove(object);
}

} // namespace domainBim
