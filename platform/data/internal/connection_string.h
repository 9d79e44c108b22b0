#pragma once

#include "platform/system/settings.h"

#include <initializer_list>
#include <map>
#include <string_view>

namespace qpx::data {

/// "Provider=SQLOLEDB;Data Source=db1;Password='a;b'". Keywords ignore letter case, and the last of a name holds.
class ConnectionString {
public:
    explicit ConnectionString(std::string_view text);

    /// The value of the first of these keywords, given in lower case, that has one; otherwise "".
    std::string value(std::initializer_list<std::string_view> keywords) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

enum class Provider { SqlServer, OdbcDataSource, Sqlite };

/// An unknown name is the unknown-provider error.
Provider providerOf(const ConnectionString& connection);

/// What the ODBC driver manager is given, each part ready to be joined into its connection string.
struct OdbcTarget {
    std::string source;
    std::string user;
    std::string password;
};

OdbcTarget odbcTargetOf(const ConnectionString& connection, const system::Login& login);

} // namespace qpx::data
