#pragma once

#include "platform/data/internal/table.h"

// The form in which recordsets travel to and from the server: a schema, then the rows with their pending changes.

namespace qpx::data {

constexpr std::string_view schemaNamespace = "uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882";
constexpr std::string_view typeNamespace = "uuid:C2F41010-65B3-11d1-A29F-00AA00C14882";
constexpr std::string_view rowsetNamespace = "urn:schemas-microsoft-com:rowset";
constexpr std::string_view rowNamespace = "#RowsetSchema";

/// A table without rows, and the names under which its columns appear in them.
struct Schema {
    Table table;
    std::string rowName;
    std::vector<std::string> attributeNames;
};

Schema readSchema(const xml::Element& schema);
Table readTable(const xml::Element& root);
std::string writeTable(const Table& table);

bool isNamed(const xml::Element& element, std::string_view namespaceUri, std::string_view name);
/// The first child of this name, or the error that says that this is not a recordset.
std::shared_ptr<xml::Element> requiredChild(const xml::Element& parent, std::string_view namespaceUri,
                                            std::string_view name);

} // namespace qpx::data
