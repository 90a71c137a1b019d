// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/TableModel.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class QPixmap;

namespace xqtgl {

class xQGLView;

/// The project's viewpoints as a table (Preview, Name, Description, Created). It owns them,
/// gives each an integer key and hears of their changes, which it passes on as
/// viewpointChanged. Storing images and element sets is the project's business: a derived model
/// supplies it. GUI thread only.
class xQGLViewModel : public basic::TableModel
{
    Q_OBJECT

public:
    explicit xQGLViewModel(QObject* parent = nullptr);
    /// Deletes the viewpoints it holds.
    ~xQGLViewModel() override;

    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_viewpoints.size(); }
    /// The creation time, the creator and the name.
    QString rowSearchText(int row) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /// Takes the viewpoint under the first key from keyHint on that is not in use, lists it
    /// last and answers the key.
    int addViewpoint(int keyHint, xQGLView* viewpoint);
    const QList<xQGLView*>& viewpoints() const { return m_viewpoints; }
    /// The first viewpoint of that name in list order; without caseSensitive letter case is
    /// ignored. Null when there is none.
    xQGLView* viewpointByName(const QString& name, bool caseSensitive) const;
    QSet<QString> viewpointNames() const;
    int lastKey() const { return m_lastKey; }

    /// Stores the full image of the viewpoint; false when it cannot.
    virtual bool writeViewpointImage(const QString& viewpointId, const QPixmap& image) = 0;
    /// Replaces the viewpoint's stored visible and selected elements by the current ones, as
    /// its storage flags ask.
    virtual void storeViewpointElements(xQGLView* viewpoint) = 0;

    /// Called by a viewpoint that changed: marks the model modified and announces it.
    void notifyViewpointChanged(xQGLView* viewpoint);

signals:
    void viewpointChanged(xqtgl::xQGLView* viewpoint);

private:
    int m_lastKey = 0;
    QHash<int, xQGLView*> m_keys;
    QList<xQGLView*> m_viewpoints;
};

} // namespace xqtgl
