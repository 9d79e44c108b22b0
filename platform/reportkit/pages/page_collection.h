#pragma once

#include "platform/automation/object.h"
#include "platform/reportkit/pages/page.h"

namespace qpx::reportkit {

/// The finished pages of a report. The viewer, the printer and the exports read nothing else.
class PageCollection : public Object {
public:
    static constexpr auto interfaceName = "Pages";

    const TypeInfo& type() const override;

    std::int32_t Count() const { return static_cast<std::int32_t>(pages_.size()); }
    std::span<const Page> pages() const { return pages_; }

    /// Takes the pages of a run.
    void assign(std::vector<Page> pages);

    /// The saved-pages format.
    Bytes Save() const;
    /// Takes the bytes that Save gave. Anything else is the invalid-file-format error, and changes nothing.
    void Load(const Variant& savedPages);
    /// Whether the pages came from Load, so that there is no layout to run again.
    bool loaded() const { return loaded_; }

    /// Raised when the pages have been replaced.
    Event<> Changed;

private:
    std::vector<Page> pages_;
    bool loaded_ = false;
};

} // namespace qpx::reportkit
