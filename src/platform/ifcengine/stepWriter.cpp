// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/stepWriter.h"

#include "platform/ifcengine/Model.h"

#include <QDateTime>
#include <QSaveFile>

#include <charconv>
#include <cmath>

namespace ifcengine {

namespace {

// Lists nest at most this deep, as in files read.
constexpr int kMaxListDepth = 256;
// Written text is handed to the file in blocks of about this size.
constexpr std::size_t kBlockSize = 1u << 20;

const char kHexDigits[] = "0123456789ABCDEF";

void appendHex(std::string& out, std::uint32_t value, int digits)
{
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out.push_back(kHexDigits[(value >> shift) & 0xF]);
}

void appendQuoted(std::string& out, const std::u16string& text)
{
    out.push_back('\'');
    out += encodeStepString(text);
    out.push_back('\'');
}

class StepOutput
{
public:
    StepOutput(const Model& model, QSaveFile& file)
        : m_model(model)
        , m_file(file)
    {
        m_out.reserve(kBlockSize + 4096);
    }

    QString error;

    bool header()
    {
        m_out += "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(";
        list(0, true);
        m_out.push_back(',');
        item(1, QStringLiteral("2;1"));
        m_out += ");\nFILE_NAME(";
        item(2, QString());
        m_out.push_back(',');
        item(3, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        m_out.push_back(',');
        list(4, true);
        m_out.push_back(',');
        list(5, true);
        for (int i = 6; i <= 8; ++i) {
            m_out.push_back(',');
            item(i, QString());
        }
        m_out += ");\nFILE_SCHEMA(";
        const std::u16string* text = nullptr;
        if (m_model.headerItem(9, 0, &text) || !m_model.schema()) {
            list(9, true);
        } else {
            m_out += "('";
            m_out += m_model.schema()->identifier();
            m_out += "')";
        }
        m_out += ");\nENDSEC;\nDATA;\n";
        return flush();
    }

    bool data()
    {
        const Schema* schema = m_model.schema();
        const std::size_t count = schema ? m_model.instanceCount() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t index = static_cast<std::uint32_t>(i);
            const Schema::Entity& entity = schema->entity(m_model.instanceEntity(index));
            m_out.push_back('#');
            appendNumber(m_model.instanceId(index));
            m_out.push_back('=');
            m_out += entity.upperName;
            m_out.push_back('(');
            for (std::size_t a = 0; a < entity.attributes.size(); ++a) {
                if (a > 0)
                    m_out.push_back(',');
                Value v;
                if (!m_model.argument(index, static_cast<int>(a), &v)) {
                    m_out.push_back(entity.attributes[a].derived ? '*' : '$');
                    continue;
                }
                if (!value(v, 0)) {
                    error = QStringLiteral("#%1 holds lists nested deeper than %2 levels.")
                                .arg(static_cast<qulonglong>(m_model.instanceId(index)))
                                .arg(kMaxListDepth);
                    return false;
                }
            }
            m_out += ");\n";
            if (m_out.size() >= kBlockSize && !flush())
                return false;
        }
        m_out += "ENDSEC;\nEND-ISO-10303-21;\n";
        return flush();
    }

private:
    const Model& m_model;
    QSaveFile& m_file;
    std::string m_out;

    bool flush()
    {
        if (m_out.empty())
            return true;
        const qint64 written = m_file.write(m_out.data(), static_cast<qint64>(m_out.size()));
        const bool ok = written == static_cast<qint64>(m_out.size());
        m_out.clear();
        if (!ok)
            error = m_file.errorString();
        return ok;
    }

    void appendNumber(std::uint64_t n)
    {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), n);
        m_out.append(buffer, result.ptr);
    }

    // A header item as one string; fallback when it was never set.
    void item(int item, const QString& fallback)
    {
        const std::u16string* text = nullptr;
        if (m_model.headerItem(item, 0, &text))
            appendQuoted(m_out, *text);
        else
            appendQuoted(m_out, fallback.toStdU16String());
    }

    // A header item as a list of strings; ('') when it was never set and must not be empty.
    void list(int item, bool atLeastOne)
    {
        m_out.push_back('(');
        const std::u16string* text = nullptr;
        int sub = 0;
        for (; m_model.headerItem(item, sub, &text); ++sub) {
            if (sub > 0)
                m_out.push_back(',');
            appendQuoted(m_out, *text);
        }
        if (sub == 0 && atLeastOne)
            m_out += "''";
        m_out.push_back(')');
    }

    bool value(const Value& v, int depth)
    {
        if (depth > kMaxListDepth)
            return false;
        if (v.isInstanceIndex()) {
            if (v.position >= m_model.instanceCount()) {
                m_out.push_back('$');
            } else {
                m_out.push_back('#');
                appendNumber(m_model.instanceId(static_cast<std::uint32_t>(v.position)));
            }
            return true;
        }
        if (v.type == Value::kWrittenList) {
            const Aggregate* list = m_model.aggregate(static_cast<std::uint32_t>(v.position));
            m_out.push_back('(');
            for (std::size_t m = 0; list && m < list->values.size(); ++m) {
                if (m > 0)
                    m_out.push_back(',');
                if (!value(list->values[m], depth + 1))
                    return false;
            }
            m_out.push_back(')');
            return true;
        }
        if (v.type == Value::kWrittenTyped) {
            const Adb* typed = m_model.adb(static_cast<std::uint32_t>(v.position));
            if (!typed) {
                m_out.push_back('$');
                return true;
            }
            if (!*typed->typePath)
                return value(typed->value, depth + 1);
            m_out += typed->typePath;
            m_out.push_back('(');
            if (!value(typed->value, depth + 1))
                return false;
            m_out.push_back(')');
            return true;
        }
        const std::string_view t = m_model.text(v);
        switch (v.tokenType()) {
        case TokenType::Integer:
        case TokenType::Real:
        case TokenType::List:
        case TokenType::Typed:
            if (t.empty())
                m_out.push_back('$');
            else
                m_out += t;
            break;
        case TokenType::String:
            m_out.push_back('\'');
            m_out += t;
            m_out.push_back('\'');
            break;
        case TokenType::Enumeration:
            m_out.push_back('.');
            m_out += t;
            m_out.push_back('.');
            break;
        case TokenType::Binary:
            m_out.push_back('"');
            m_out += t;
            m_out.push_back('"');
            break;
        case TokenType::Reference:
            m_out.push_back('#');
            m_out += t;
            break;
        case TokenType::Derived:
            m_out.push_back('*');
            break;
        default:
            m_out.push_back('$');
            break;
        }
        return true;
    }
};

} // namespace

std::string formatStepReal(double value)
{
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    const std::string_view shortest(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = shortest.find('e');
    const std::string_view mantissa = shortest.substr(0, e);
    std::string out(mantissa);
    if (mantissa.find('.') == std::string_view::npos)
        out.push_back('.');
    if (e != std::string_view::npos) {
        out.push_back('E');
        out += shortest.substr(e + 1);
    }
    return out;
}

std::string encodeStepString(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    int run = 0; // the escape open: 0 none, 2 \X2\, 4 \X4\.
    auto close = [&]() {
        if (run != 0)
            out += "\\X0\\";
        run = 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0x20 && c <= 0x7E) {
            close();
            out.push_back(static_cast<char>(c));
            if (c == '\'' || c == '\\')
                out.push_back(static_cast<char>(c));
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        const int width = c > 0xFFFF ? 4 : 2;
        if (run != width) {
            close();
            out += width == 4 ? "\\X4\\" : "\\X2\\";
            run = width;
        }
        appendHex(out, static_cast<std::uint32_t>(c), width == 4 ? 8 : 4);
    }
    close();
    return out;
}

bool isStepName(std::string_view text)
{
    if (text.empty())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && (i == 0 || c < '0' || c > '9'))
            return false;
    }
    return true;
}

bool writeStepFile(const Model& model, const QString& path, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("Cannot write '%1': %2").arg(path, file.errorString());
        return false;
    }
    StepOutput output(model, file);
    if (!output.header() || !output.data()) {
        file.cancelWriting();
        *error = QStringLiteral("Cannot write '%1': %2").arg(path, output.error);
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("Cannot write '%1': %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace ifcengine
