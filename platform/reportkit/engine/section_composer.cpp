/*
 * Prints a section in steps that the caller must keep in order: bind gives the controls their
 * values, runScript lets the script change them, and compose makes items from the controls as they
 * then stand. Binding after the script would overwrite the values it had set. The slots are built
 * once and carry each control's reader and item maker from one printing to the next. extents_ is
 * rebuilt whenever a block is sized and runs parallel to that block's items.
 */
#include "platform/reportkit/engine/section_composer.h"

#include "platform/automation/convert.h"

#include <numeric>

namespace qpx::reportkit {

namespace {

constexpr std::string_view onFormat = "OnFormat";
constexpr std::string_view onBeforePrint = "OnBeforePrint";

bool isPageField(const Field* field)
{
    return field && field->SummaryType == SummaryKind::PageCount;
}

/// Whether a picture lies behind the whole section, as that of a claim form does. It may have been left out for
/// printing on paper that bears the form already.
bool isForm(const Section& section, Twips printWidth)
{
    return std::ranges::any_of(section.Controls, [&](const std::shared_ptr<Control>& control) {
        return control->as<Image>() && control->Top <= 0 && control->bounds().bottom() >= section.Height &&
               control->Left <= 0 && control->bounds().right() >= printWidth;
    });
}

} // namespace

SectionComposer::SectionComposer(Section& section, const RunContext& context)
    : section_(section),
      context_(context),
      script_(section.Script, section.Name, context.environment),
      hasScript_(script_.handles(onFormat) || script_.handles(onBeforePrint)),
      isForm_(isForm(section, context.printWidth))
{
    for (const auto& control : section.Controls) {
        if (control->as<DataControl>())
            continue;
        // A slot holds plain pointers, so the section must keep these controls for as long as the
        // composer lives.
        slots_.push_back({.control = control.get(),
                          .field = control->as<Field>(),
                          .richEdit = control->as<RichEdit>(),
                          .isText = control->as<TextControl>() != nullptr,
                          .maker = ItemMaker(*control, context.scripted)});
        showsPageNumber_ = showsPageNumber_ || isPageField(slots_.back().field);
    }
}

void SectionComposer::bind()
{
    for (Slot& slot : slots_) {
        // boundTo starts without a value, which equals no string, so the first call makes a reader
        // for every slot. Later calls make one only where the data field has changed.
        if (slot.boundTo != slot.control->DataField) {
            slot.boundTo = slot.control->DataField;
            slot.read = readerFor(slot);
        }
        if (slot.richEdit)
            slot.richEdit->forgetFieldValues();
        if (slot.read && slot.field)
            slot.field->DataValue = slot.read();
        else if (slot.read && slot.richEdit)
            slot.richEdit->setText(toStringOrEmpty(slot.read()));
    }
    if (showsPageNumber_)
        bindPageFields();
}

void SectionComposer::bindPageFields()
{
    // This can also be called alone after a page has been turned, and then no row is read again. A
    // running page field gets the page number at its own left edge, the others the page count.
    for (Slot& slot : slots_) {
        if (isPageField(slot.field)) {
            const bool running = slot.field->SummaryRunning != RunningScope::None;
            slot.field->DataValue = running ? context_.paginator.pageNumberAt(slot.field->Left) : context_.pageCount;
        }
    }
}

script::Reader SectionComposer::readerFor(const Slot& slot) const
{
    // Without a reader, bind leaves the value alone, and bindPageFields supplies it.
    if (isPageField(slot.field))
        return {};
    if (slot.field && slot.field->SummaryType != SummaryKind::None) {
        // The summary lives inside the reader and keeps its total from row to row. A new reader
        // therefore starts the total afresh.
        const auto summary = std::make_shared<Summary>(*slot.field, section_, context_.levels, context_.rows);
        return [summary] { return summary->value(); };
    }
    return slot.control->DataField.empty() ? script::Reader() : context_.rows.readerOf(slot.control->DataField);
}

void SectionComposer::runScript()
{
    if (!hasScript_)
        return;
    // The cursor must stand on the current row before the handlers run, since they may read the
    // recordset directly.
    context_.rows.showToScripts();
    script_.run(onFormat);
    script_.run(onBeforePrint);
}

Block SectionComposer::compose(bool mayGrow)
{
    if (!section_.Visible)
        return {.section = section_.Type};

    const Twips designed = std::max(0, section_.Height);
    // A control that was designed to end below its section has not grown out by ending there: with
    // a section of 1000 and a designed bottom of 1200, only a new bottom above 1200 counts.
    Block block = blockSized(ItemMaker::Sizing::ToText);
    // What grew out of a section that may not would be printed over the next one, or beyond the paper.
    const auto grewOut = [&](const Extent& extent) { return extent.newBottom > std::max(designed, extent.bottom); };
    if (!mayGrow && std::ranges::any_of(extents_, grewOut))
        block = blockSized(ItemMaker::Sizing::AsDesigned);
    // A taller block keeps its height only if it may grow, a shorter one only if it may shrink.
    // With a design of 1000, a need of 1300 is cut to 1000 when mayGrow is false, and a need of
    // 700 is raised to 1000 unless CanShrink is set.
    if (!(block.height > designed ? mayGrow : section_.CanShrink))
        block.height = designed;
    block.designedHeight = std::min(designed, block.height);
    if (block.height > designed && !isForm_)
        levelCells(block);

    // The background comes after levelCells because it shifts the items by one against extents_.
    if (section_.BackStyle == Backing::Opaque) {
        const ShapeItem background{
            .bounds = {0, 0, context_.printWidth, block.height}, .pen = {PenStyle::None}, .fill = section_.BackColor};
        block.items.insert(block.items.begin(), background);
    }
    return block;
}

/// The block is as tall as its items need.
Block SectionComposer::blockSized(ItemMaker::Sizing sizing)
{
    Block block{.section = section_.Type};
    block.items.reserve(slots_.size());
    extents_.clear();
    for (Slot& slot : slots_) {
        const Control& control = *slot.control;
        if (!control.Visible || (slot.isText && control.Width <= 0))
            continue;
        const Rect box = slot.isText ? context_.bands.narrowed(control.bounds()) : control.bounds();
        const Rect& made = boundsOf(block.items.emplace_back(*slot.maker.make(box, sizing)));
        // Each item gets its extent here, in the same pass, so a skipped control leaves no gap in
        // either list.
        extents_.push_back({box.top, box.bottom(), made.bottom()});
        block.flows = block.flows || slot.richEdit;
    }
    block.height = arrange(block.items);
    return block;
}

/// The bordered cells of a row end together, also when only one of them has grown.
void SectionComposer::levelCells(Block& block) const
{
    for (std::size_t index = 0; index < extents_.size(); ++index) {
        auto* const cell = std::get_if<TextItem>(&block.items[index]);
        // Only cells designed to end at the section's foot are stretched. The height is measured
        // from the present top, which arrange may have lowered.
        if (cell && cell->style->frame.hasSides() && extents_[index].bottom == section_.Height)
            cell->bounds.height = block.height - cell->bounds.top;
    }
}

/// Moves each item so that it keeps its distance from all that was designed above it, and gives the height they need.
Twips SectionComposer::arrange(std::vector<Item>& items)
{
    // How far the lowest of the controls that end above this line has moved.
    const auto shiftAbove = [&](Twips line) {
        // The two maxima are taken separately, so a neighbour that reaches lower absorbs growth.
        // If one control grows from 300 to 500 and another stays at 400, a line at 450 moves by
        // 500 - 400 = 100.
        Twips designed = 0;
        Twips actual = 0;
        for (const Extent& other : extents_) {
            // The second test keeps a control without height from counting as above its own top.
            if (other.bottom <= line && other.top < line) {
                designed = std::max(designed, other.bottom);
                actual = std::max(actual, other.newBottom);
            }
        }
        return actual - designed;
    };

    const auto hasChanged = [](const Extent& extent) { return extent.newBottom != extent.bottom; };
    if (!isForm_ && std::ranges::any_of(extents_, hasChanged)) {
        std::vector<std::size_t> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        // Going from the top down matters: whatever ends above an item also begins above it, so
        // its newBottom is final by the time shiftAbove reads it.
        std::ranges::sort(order, {}, [&](std::size_t index) { return extents_[index].top; });
        for (const std::size_t index : order) {
            const Twips shift = shiftAbove(extents_[index].top);
            boundsOf(items[index]).top += shift;
            extents_[index].newBottom = checkedHeight(std::int64_t{extents_[index].newBottom} + shift);
        }
    }

    // The gap under the lowest control is kept: if it ends at 800 in a section of 1000 and grows
    // to 900, the section needs 1100.
    Twips needed = std::max(0, section_.Height) + shiftAbove(INT32_MAX);
    for (const Extent& extent : extents_)
        needed = std::max(needed, extent.newBottom);
    return std::max(0, needed);
}

} // namespace qpx::reportkit
