// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/vqiPropertyData.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>

class QXmlStreamReader;

namespace datamodelVqi {

class IObjectProvider;

/// Reads the "propertySection" of a VQI XML file and hands every property value it names to the
/// factory of the running import. Two forms exist: from version "1.7" on a table of distinct
/// values ("propInst") and one set of value numbers per object ("propSet"); before that one
/// self-describing "property" element per value.
///
/// Object IDs pass through the provider's ID replacement map and get the import's ID namespace;
/// objects that the import left out (the skipped IDs of a DataVqi provider) get no values. A
/// cancel raises the reader error "Aborted"; a cut-off file keeps what was read. The provider
/// and its factory are not owned. GUI thread only.
class VqiPropertySectionReader
{
    Q_DECLARE_TR_FUNCTIONS(VqiPropertySectionReader)

public:
    explicit VqiPropertySectionReader(IObjectProvider* provider);
    virtual ~VqiPropertySectionReader();

    /// At the start element "propertySection": reads the section in the form its version names
    /// ("1.7" and later as compared as texts, so "1.10" is the older form); elsewhere nothing.
    void readPropertySection(QXmlStreamReader& reader, const QString& version);

    void readInstanceSection(QXmlStreamReader& reader);
    void readPropInst(QXmlStreamReader& reader);
    void readPropSet(QXmlStreamReader& reader);
    void readPropertyList(QXmlStreamReader& reader);
    void readProperty(QXmlStreamReader& reader);

    /// The values of the "propInst" elements read so far by number.
    const QMap<int, model::vqiPropertyData>& instances() const { return m_instances; }

private:
    /// The object ID of a "refID" text: mapped, then in the import's ID namespace.
    QString objectId(const QString& refId) const;
    /// The (mapped) ID with the import's ID namespace in front, when it has one.
    QString inNamespace(const QString& id) const;
    bool isSkipped(const QString& objectId) const;
    void store(const model::vqiPropertyData& record) const;
    QString filePrefix() const;
    /// Reads up to the end of the section, calling read() at each start element; false when the
    /// section ended early (cancel or end of the file).
    template <typename Read> bool readSectionItems(QXmlStreamReader& reader, Read read);

    IObjectProvider* m_provider;
    QMap<int, model::vqiPropertyData> m_instances;
};

} // namespace datamodelVqi
