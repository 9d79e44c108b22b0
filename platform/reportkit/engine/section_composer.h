#pragma once

#include "platform/reportkit/engine/item_maker.h"
#include "platform/reportkit/engine/paginator.h"
#include "platform/reportkit/engine/summary.h"
#include "platform/reportkit/script/script.h"

namespace qpx::reportkit {

/// What the sections of one run share.
struct RunContext {
    Rows& rows;
    std::span<const GroupLevel> levels;
    const Bands& bands;
    const Paginator& paginator;
    script::Environment environment;
    /// Whether any script runs between two printings.
    bool scripted = false;
    std::int32_t pageCount = 0;
    Twips printWidth = 0;
};

/// Prints one section again and again: binds its controls to the current row, runs its script and arranges its items.
class SectionComposer {
public:
    SectionComposer(Section& section, const RunContext& context);

    const Section& section() const { return section_; }
    bool showsPageNumber() const { return showsPageNumber_; }

    /// Gives the controls the values of the current row.
    void bind();
    /// Gives the page fields the number of the current page.
    void bindPageFields();
    void runScript();
    /// The controls as they are now. A hidden section gives an empty block.
    Block compose() { return compose(section_.CanGrow); }
    /// The same, but as though the section might not grow: text that does not fit its box ends in an ellipsis.
    Block composeWithoutGrowing() { return compose(false); }

private:
    struct Slot {
        Control* control;
        Field* field;
        RichEdit* richEdit;
        bool isText;
        ItemMaker maker;
        /// The data field that `read` was made for. A script may change it.
        std::optional<std::string> boundTo;
        script::Reader read;
    };

    /// Where a control was designed, and where it ends once it has grown or been moved.
    struct Extent {
        Twips top;
        Twips bottom;
        Twips newBottom;
    };

    script::Reader readerFor(const Slot& slot) const;
    Block compose(bool mayGrow);
    Block blockSized(ItemMaker::Sizing sizing);
    Twips arrange(std::vector<Item>& items);
    void levelCells(Block& block) const;

    Section& section_;
    const RunContext& context_;
    script::Script script_;
    bool hasScript_;
    /// On a form everything stays in its printed box, whatever grows above it.
    bool isForm_;
    bool showsPageNumber_ = false;
    std::vector<Slot> slots_;
    /// One for each item of the block that is being composed.
    std::vector<Extent> extents_;
};

} // namespace qpx::reportkit
