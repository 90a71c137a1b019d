// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/LinkTypeModel.h"

#include "basic/IUserQuestions.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

namespace orvaneCore {

namespace {

const QString listElement = QStringLiteral("linkTargetList");
const QString entryElement = QStringLiteral("linkTarget");
const QString docTypeElement = QStringLiteral("docType");
const QString targetElement = QStringLiteral("target");

} // namespace

QString LinkTypeModel::target(const QString& docType) const
{
    const auto found = m_types.find(docType);
    return found == m_types.end() ? QString() : found->second->target;
}

bool LinkTypeModel::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    std::unique_ptr<LinkType> pending;
    while (!reader.atEnd()) {
        if (reader.isEndElement() && reader.name() == listElement)
            break;
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == entryElement)
                pending = std::make_unique<LinkType>();
            else if (pending && reader.name() == docTypeElement)
                pending->docType = reader.readElementText();
            else if (pending && reader.name() == targetElement)
                pending->target = reader.readElementText();
        } else if (reader.isEndElement() && reader.name() == entryElement && pending
            && !pending->docType.isEmpty()) {
            const QString docType = pending->docType;
            m_types[docType] = std::move(pending);
        }
    }
    file.close();
    if (reader.hasError()) {
        basic::userQuestions().critical(
            QCoreApplication::translate("orvaneCore::LinkTypeModel", "XML parse error"),
            QCoreApplication::translate(
                "orvaneCore::LinkTypeModel", "Error: %1, line: %2, column: %3")
                    .arg(reader.errorString())
                    .arg(reader.lineNumber())
                    .arg(reader.columnNumber())
                + QLatin1Char('\n')
                + QCoreApplication::translate("orvaneCore::LinkTypeModel", "File: %1").arg(path));
        return false;
    }
    return true;
}

} // namespace orvaneCore
