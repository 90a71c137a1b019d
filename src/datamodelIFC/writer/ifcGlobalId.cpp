// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/writer/ifcGlobalId.h"

#include <cstring>

namespace datamodelIFC {

namespace {

const char base64Alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
constexpr int globalIdLength = 22;
/// How often a null GUID from the source is answered by asking again.
constexpr int newGuidAttempts = 8;

} // namespace

bool toBase64Digits(std::uint32_t number, char* out, int n)
{
    if (n >= 6 || n < 1)
        return false;
    char digits[6];
    digits[n - 1] = '\0';
    for (int i = n - 2; i >= 0; --i) {
        digits[i] = base64Alphabet[number % 64u];
        number /= 64u;
    }
    if (number != 0)
        return false;
    std::memcpy(out, digits, static_cast<std::size_t>(n));
    return true;
}

char* compressGuid(const QUuid& guid, char* buffer, int length)
{
    if (length < globalIdLength + 1)
        return nullptr;
    const std::uint32_t parts[6] = {
        guid.data1 >> 24,
        guid.data1 & 0xFFFFFFu,
        (std::uint32_t(guid.data2) << 8) | (std::uint32_t(guid.data3) >> 8),
        ((std::uint32_t(guid.data3) & 0xFFu) << 16) | (std::uint32_t(guid.data4[0]) << 8)
            | guid.data4[1],
        (std::uint32_t(guid.data4[2]) << 16) | (std::uint32_t(guid.data4[3]) << 8) | guid.data4[4],
        (std::uint32_t(guid.data4[5]) << 16) | (std::uint32_t(guid.data4[6]) << 8) | guid.data4[7],
    };
    char text[globalIdLength + 1];
    int position = 0;
    for (int i = 0; i < 6; ++i) {
        const int n = i == 0 ? 3 : 5;
        if (!toBase64Digits(parts[i], text + position, n))
            return nullptr;
        position += n - 1;
    }
    std::memcpy(buffer, text, sizeof text);
    return buffer;
}

char* newCompressedGuid(char* buffer, int length, const std::function<QUuid()>& source)
{
    const QUuid guid = source();
    if (guid.isNull())
        return nullptr;
    return compressGuid(guid, buffer, length);
}

char* newCompressedGuid(char* buffer, int length)
{
    return newCompressedGuid(buffer, length, [] { return QUuid::createUuid(); });
}

std::u16string newIfcGlobalId(const std::function<QUuid()>& source)
{
    // An empty GlobalId would be written as it is and break the file's uniqueness; a null GUID
    // is therefore never taken.
    for (int attempt = 0; attempt < newGuidAttempts; ++attempt) {
        char buffer[32] = {};
        if (newCompressedGuid(buffer, sizeof buffer, source))
            return std::u16string(buffer, buffer + std::strlen(buffer));
    }
    return {};
}

std::u16string newIfcGlobalId()
{
    return newIfcGlobalId([] { return QUuid::createUuid(); });
}

std::u16string ifcGlobalIdOrNew(const char16_t* text)
{
    std::u16string id = text && *text ? std::u16string(text) : newIfcGlobalId();
    if (id.size() > globalIdLength)
        id.resize(globalIdLength);
    return id;
}

std::u16string ifcGlobalIdOrNew(const QString& text)
{
    return ifcGlobalIdOrNew(
        text.isEmpty() ? nullptr : reinterpret_cast<const char16_t*>(text.utf16()));
}

} // namespace datamodelIFC
