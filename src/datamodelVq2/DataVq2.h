// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelVqi/IObjectProvider.h"

#include <QCoreApplication>
#include <QString>

namespace basic {
class ErrorCode;
class IProgress;
} // namespace basic

namespace datamodelVq2 {

class Factory;

/// The import entry of the program's own binary model files (VQ2), for imports of such files and
/// for the project's model cache files: it opens the file, undoes a whole-file compression, lets
/// a Vq2Reader read it into the factory's model and resolves the references the file leaves
/// open. As object provider it finds proxy targets among the elements of the project's models.
///
/// One entry serves one import on the GUI thread; the geometry project is not owned and may be
/// null. The factory keeps what was made also when the import fails; the caller takes the
/// model only for a result code above 0.
class DataVq2 : public datamodelVqi::IObjectProvider
{
    Q_DECLARE_TR_FUNCTIONS(datamodelVq2::DataVq2)

public:
    explicit DataVq2(domainGeometry3D::Project* project = nullptr);
    ~DataVq2() override;

    /// Imports the file into the factory. Result: 1 when it was read whole; 0 "Aborted" when the
    /// user cancelled; -1 "Could not open file [%1]"; -2 "Failed to read file [%1]." for
    /// content that is not a complete model file. Failures are told to the sink as errors too.
    void importFile(basic::ErrorCode& result, Factory* factory, const QString& fileName,
        basic::IProgress* progress);

    /// The translation in the header of the file (compressed or not): x, y and z are 0, 0, 0
    /// when the header has none. False, with x, y and z untouched, when the file cannot be
    /// opened, does not start with the header marker or ends inside the header's first texts.
    static bool readTransformation(const QString& fileName, double& x, double& y, double& z);

    /// The factory and the file of the running import; null and empty outside one.
    Factory* importFactory() const { return m_factory; }
    QString fileName() const override { return m_fileName; }

private:
    Factory* m_factory = nullptr;
    QString m_fileName;
};

} // namespace datamodelVq2
