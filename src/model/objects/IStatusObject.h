// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IObject.h"

#include <QtGlobal>

namespace model {

/// Bits of the display status word of an object.
enum eStatusFlag {
    StatusSelected = 2,
    StatusVisible = 4,
    StatusLocked = 8,
    /// A fourth display flag; the core only stores and reports it.
    StatusFlag16 = 16
};

/// An object with a word of display status bits. A new object is visible, not selected, not
/// locked. The setters only change their bit; change signals belong to the project.
class IStatusObject : public IObject
{
public:
    virtual bool isVisible() const { return m_status & StatusVisible; }
    virtual bool isSelected() const { return m_status & StatusSelected; }
    virtual bool isLocked() const { return m_status & StatusLocked; }
    virtual bool isFlag16() const { return m_status & StatusFlag16; }
    virtual quint32 status() const { return m_status; }

    void setVisible(bool on) { setBit(StatusVisible, on); }
    void setSelected(bool on) { setBit(StatusSelected, on); }
    void setLocked(bool on) { setBit(StatusLocked, on); }
    void setFlag16(bool on) { setBit(StatusFlag16, on); }

protected:
    quint32 m_status = StatusVisible;

private:
    void setBit(quint32 bit, bool on)
    {
        if (on)
            m_status |= bit;
        else
            m_status &= ~bit;
    }
};

} // namespace model
