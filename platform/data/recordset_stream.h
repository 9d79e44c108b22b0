#pragma once

#include "platform/data/recordset.h"
#include "platform/xml/document.h"

#include <exception>

namespace qpx::data {

class RowReader;

/// Reads the rows of recordsets in their XML form while a document loads, so that a large recordset never stands whole
/// as a tree. The document keeps the rest of each recordset, and its rows element is left empty.
///
///     RecordsetStream recordsets([](const xml::Element& root) { return isWanted(root); });
///     document->loadXML(text, &recordsets);
///     … recordsets.recordsetOf(*root) in place of Recordset::fromXml(*root)
class RecordsetStream : public xml::ChildStream {
public:
    /// `wanted` is asked about the root of each recordset as its rows begin, and should answer yes only for those
    /// that may be read through recordsetOf, since the document keeps none of the rows of those that it takes.
    explicit RecordsetStream(std::function<bool(const xml::Element& root)> wanted);
    ~RecordsetStream() override;

    bool takesChildrenOf(const xml::Element& rows) override;
    void take(const xml::Element& child) override;
    /// Only the groups of pending changes need more than their start tags.
    bool needsOnlyStartTag(std::string_view namespaceUri, std::string_view baseName) const override;
    void takeStartTag(const xml::StartTag& child) override;

    /// What Recordset::fromXml would give for the root, or raise, if its rows were streamed; null if they were not.
    /// Each is handed out once.
    RecordsetPtr recordsetOf(const xml::Element& root);

private:
    template <typename Child>
    void read(const Child& child);

    struct Reading {
        xml::ElementPtr root;
        std::unique_ptr<RowReader> rows;
        /// What reading the rows raised. The document's load goes on, since it may yet fail on its own account.
        std::exception_ptr failure;
    };

    std::function<bool(const xml::Element&)> wanted_;
    std::vector<Reading> readings_;
};

} // namespace qpx::data
