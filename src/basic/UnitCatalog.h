// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/TableModel.h"

#include <QMap>
#include <QStringList>

namespace basic {

/// Table of unit codes for views and dialogs, showing each code's registry definition. The
/// default catalogue lists the 63 built-in units; importers add their formats' codes to it.
class UnitCatalog : public TableModel
{
    Q_OBJECT

public:
    explicit UnitCatalog(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override;
    /// Units are not found by the text filter.
    QString rowSearchText(int row) const override;

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QStringList codes() const { return m_codeList; }

    /// Appends a code; false when it is empty or already listed.
    bool addUnit(const QString& code);

    /// Factor from one unit into another when one is the other's base unit; 1 for equal codes,
    /// else 0 (callers treat a factor near 0 as 1).
    static double conversionFactor(const QString& fromCode, const QString& toCode);
    /// The process-wide catalogue of the built-in units, built on first use.
    static UnitCatalog* defaultCatalog();
    /// The default catalogue's copy of a code, or an empty text for a code it does not list.
    static const QString& unitCode(const QString& code);
    /// The code a user or a file gave, made ready to store as a unit: the default catalogue's
    /// copy when it lists the code, else the code after entering it in the unit registry. An
    /// empty code stays empty and registers nothing.
    static QString storedUnitCode(const QString& code);

private:
    QString m_name;
    QMap<QString, QString> m_codes;
    QStringList m_codeList;
};

} // namespace basic
