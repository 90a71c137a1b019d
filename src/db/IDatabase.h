// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace basic {
class ErrorCode;
}

namespace db {

class ConnectionData;

/// A model that can be opened on a database connection and asked whether it is open: the
/// property database and the relational project store.
class IDatabase
{
public:
    virtual ~IDatabase() = default;

    /// Opens the database the record describes. The code of result is above 0 on success (2
    /// when a database was open already), 0 or below on failure with a message. readOnly opens
    /// the relational project store for reading only; the property database ignores it.
    virtual void openDB(basic::ErrorCode& result, const ConnectionData& data, bool readOnly) = 0;
    /// Whether the model's connection is open.
    virtual bool isOpen() const = 0;
};

} // namespace db
