// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/ModelFileFormats.h"

#include "datamodelVq2/DataVq2.h"
#include "datamodelVq2/Factory.h"
#include "datamodelVq2/Vq2Writer.h"
#include "datamodelVqi/DataVqi.h"
#include "datamodelVqi/FactoryBase.h"
#include "domainBim/imports/ImportOptions.h"
#include "domainGeometry3D/model/Model.h"

namespace orvaneCore {

namespace {

// Factories never delete their model themselves: the caller takes it after a read that
// succeeded, and a failed read's half-made model goes here.
std::unique_ptr<domainGeometry3D::Model> modelOfRead(
    domainBim::FactoryGeometry& factory, const basic::ErrorCode& result)
{
    if (result.succeeded())
        return factory.takeModel();
    factory.deleteModel();
    return nullptr;
}

} // namespace

void ModelFileFormats::installVq2(domainGeometry3D::Project* project)
{
    writeVq2 = [project](domainGeometry3D::Model* model, QDataStream& stream,
                   basic::IProgress* progress) {
        // Model files keep the whole model, shown or not, with its original materials.
        datamodelVq2::Vq2Writer writer(project);
        return writer.writeModel(model, stream, progress);
    };
    readVq2 = [project](basic::ErrorCode& error, const QString& path,
                  const domainBim::ImportOptions& options, basic::IProgress* progress) {
        datamodelVq2::Factory factory;
        factory.options() = options;
        datamodelVq2::DataVq2 reader(project);
        reader.importFile(error, &factory, path, progress);
        return modelOfRead(factory, error);
    };
}

void ModelFileFormats::installVqiReaders(
    model::IGlobalProject* project, domainGeometry3D::Project* geometry)
{
    using ImportEntry = basic::ErrorCode (datamodelVqi::DataVqi::*)(
        datamodelVqi::FactoryBase*, const QString&, basic::IProgress*);
    const auto reader = [project, geometry](ImportEntry import) {
        return [project, geometry, import](basic::ErrorCode& error, const QString& path,
                   const domainBim::ImportOptions& options, basic::IProgress* progress) {
            datamodelVqi::FactoryBase factory;
            factory.options() = options;
            datamodelVqi::DataVqi reader(project, geometry);
            error = (reader.*import)(&factory, path, progress);
            return modelOfRead(factory, error);
        };
    };
    readVqiXml = reader(&datamodelVqi::DataVqi::importFile);
    readVqb = reader(&datamodelVqi::DataVqi::importBinaryFile);
}

} // namespace orvaneCore
