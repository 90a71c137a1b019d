// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace domainBim {

/// The application's configuration as the BIM project reads it: the format new geometry model
/// files are stored in and whether the quantity take-off domain is on. The application owns it
/// and hands it to the project.
class ApplicationConfig
{
public:
    /// Model files as VQI XML.
    static const int storageFormatXml = 0;
    /// Model files as VQI binary.
    static const int storageFormatBinary = 1;
    /// Model files as VQ2.
    static const int storageFormatVq2 = 2;

    int storageFormat() const { return m_storageFormat; }
    void setStorageFormat(int format) { m_storageFormat = format; }
    bool isQtoEnabled() const { return m_qtoEnabled; }
    void setQtoEnabled(bool enabled) { m_qtoEnabled = enabled; }

private:
    int m_storageFormat = storageFormatXml;
    bool m_qtoEnabled = false;
};

} // namespace domainBim
