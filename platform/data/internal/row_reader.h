#pragma once

#include "platform/data/internal/value_text.h"
#include "platform/data/internal/xml_form.h"
#include "platform/xml/document.h"

#include <unordered_map>

namespace qpx::data {

/// Reads the children of a recordset's rows element into its table, one at a time and in their order.
class RowReader {
public:
    /// Nearly every cell takes memory, even one that its row leaves out, so a small document could otherwise ask for
    /// any amount. A row of a table without columns counts as one. At 40 bytes a cell, a recordset at the limit takes
    /// 400 MB, so that it and the largest reply that may bring it stay within twice the reply's limit.
    static constexpr std::size_t maxCells = 10'000'000;

    explicit RowReader(Schema schema, std::size_t cellLimit = maxCells);
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    /// A row, a group of pending changes, or something else, which is passed over.
    void read(const xml::Element& child);
    /// A row or something else, read by its start tag alone, which is all that such a child needs.
    void read(const xml::StartTag& child);
    Table finish() && { return std::move(table_); }

private:
    /// `Tag` is an element or a start tag.
    template <typename Tag>
    bool isRow(const Tag& element) const;
    template <typename Build>
    void add(const Build& build);
    void readPending(const xml::Element& group, RowStatus status);
    template <typename Tag>
    Row completeRow(const Tag& element, RowStatus status) const;
    Row insertedRow(const xml::Element& element) const;
    Row updatedRow(const xml::Element& update) const;
    std::shared_ptr<xml::Element> rowIn(const xml::Element& parent) const;
    template <typename Tag>
    void readValues(const Tag& element, Row& row) const;
    std::optional<std::size_t> columnNamed(std::string_view name, std::size_t expected) const;
    Variant parsed(std::string_view text, std::size_t column) const;

    Schema schema_;
    Table& table_;
    std::vector<ValueParser> parsers_;
    std::unordered_map<std::string_view, std::size_t> columnsByName_;
    std::size_t cellLimit_;
    /// The first column in which a row must have a value.
    std::optional<std::size_t> firstWithoutNull_;
};

} // namespace qpx::data
