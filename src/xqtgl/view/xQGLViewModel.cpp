// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/xQGLViewModel.h"

#include "xqtgl/view/xQGLView.h"

namespace xqtgl {

xQGLViewModel::xQGLViewModel(QObject* parent)
    : basic::TableModel(parent)
{
    // Listeners may queue the signal or spy on it.
    qRegisterMetaType<xQGLView*>();
}

xQGLViewModel::~xQGLViewModel()
{
    const QList<xQGLView*> viewpoints = m_viewpoints;
    m_viewpoints.clear();
    m_keys.clear();
    for (xQGLView* viewpoint : viewpoints) {
        viewpoint->setModel(nullptr);
        delete viewpoint;
    }
}

QStringList xQGLViewModel::headerLabels() const
{
    return { tr("Preview"), tr("Name"), tr("Description"), tr("Created") };
}

void xQGLViewModel::swapRows(int first, int second)
{
    if (first >= 0 && second >= 0 && first < m_viewpoints.size() && second < m_viewpoints.size())
        m_viewpoints.swapItemsAt(first, second);
}

QString xQGLViewModel::rowSearchText(int row) const
{
    if (row < 0 || row >= m_viewpoints.size())
        return QString();
    const xQGLView* viewpoint = m_viewpoints.at(row);
    return viewpoint->created().toString(Qt::ISODate) + QLatin1Char(' ') + viewpoint->createdBy()
        + QLatin1Char(' ') + viewpoint->name();
}

QVariant xQGLViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_viewpoints.size())
        return QVariant();
    const xQGLView* viewpoint = m_viewpoints.at(index.row());
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && index.column() == 1)
        return viewpoint->name();
    if (role == Qt::DecorationRole && index.column() == 0)
        return viewpoint->thumbnail();
    return QVariant();
}

int xQGLViewModel::addViewpoint(int keyHint, xQGLView* viewpoint)
{
    if (!viewpoint)
        return -1;
    beginResetModelNested();
    int key = keyHint;
    while (m_keys.contains(key))
        ++key;
    m_keys.insert(key, viewpoint);
    m_viewpoints.append(viewpoint);
    m_lastKey = key;
    setModified(true);
    endResetModelNested();
    viewpoint->setModel(this);
    return key;
}

xQGLView* xQGLViewModel::viewpointByName(const QString& name, bool caseSensitive) const
{
    const Qt::CaseSensitivity sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (xQGLView* viewpoint : m_viewpoints) {
        if (viewpoint->name().compare(name, sensitivity) == 0)
            return viewpoint;
    }
    return nullptr;
}

QSet<QString> xQGLViewModel::viewpointNames() const
{
    QSet<QString> names;
    for (const xQGLView* viewpoint : m_viewpoints)
        names.insert(viewpoint->name());
    return names;
}

void xQGLViewModel::notifyViewpointChanged(xQGLView* viewpoint)
{
    setModified(true);
    emit viewpointChanged(viewpoint);
}

} // namespace xqtgl
