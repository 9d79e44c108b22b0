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

} // namespace

SectionComposer::SectionComposer(Section& section, const RunContext& context)
    : section_(section),
      context_(context),
      script_(section.Script, section.Name, context.environment),
      hasScript_(script_.handles(onFormat) || script_.handles(onBeforePrint))
{
    for (const auto& control : section.Controls) {
        if (control->as<DataControl>())
            continue;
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
    for (Slot& slot : slots_) {
        if (isPageField(slot.field)) {
            const bool running = slot.field->SummaryRunning != RunningScope::None;
            slot.field->DataValue = running ? context_.paginator.pageNumberAt(slot.field->Left) : context_.pageCount;
        }
    }
}

script::Reader SectionComposer::readerFor(const Slot& slot) const
{
    if (isPageField(slot.field))
        return {};
    if (slot.field && slot.field->SummaryType != SummaryKind::None) {
        const auto summary = std::make_shared<Summary>(*slot.field, section_, context_.levels, context_.rows);
        return [summary] { return summary->value(); };
    }
    return slot.control->DataField.empty() ? script::Reader() : context_.rows.readerOf(slot.control->DataField);
}

void SectionComposer::runScript()
{
    if (!hasScript_)
        return;
    context_.rows.showToScripts();
    script_.run(onFormat);
    script_.run(onBeforePrint);
}

Block SectionComposer::compose()
{
    Block block{.section = section_.Type};
    if (!section_.Visible)
        return block;

    block.items.reserve(slots_.size());
    extents_.clear();
    for (Slot& slot : slots_) {
        const Control& control = *slot.control;
        if (!control.Visible || (slot.isText && control.Width <= 0))
            continue;
        const Rect box = slot.isText ? context_.bands.narrowed(control.bounds()) : control.bounds();
        const Rect& made = boundsOf(block.items.emplace_back(*slot.maker.make(box)));
        extents_.push_back({box.top, box.bottom(), made.bottom()});
        block.flows = block.flows || slot.richEdit;
    }

    block.designedHeight = std::max(0, section_.Height);
    block.height = arrange(block.items);
    block.designedHeight = std::min(block.designedHeight, block.height);
    if (section_.BackStyle == Backing::Opaque) {
        const ShapeItem background{
            .bounds = {0, 0, context_.printWidth, block.height}, .pen = {PenStyle::None}, .fill = section_.BackColor};
        block.items.insert(block.items.begin(), background);
    }
    return block;
}

/// Moves each item so that it keeps its distance from all that was designed above it, and gives the section's height.
Twips SectionComposer::arrange(std::vector<Item>& items)
{
    // How far the lowest of the controls that end above this line has moved.
    const auto shiftAbove = [&](Twips line) {
        Twips designed = 0;
        Twips actual = 0;
        for (const Extent& other : extents_) {
            if (other.bottom <= line && other.top < line) {
                designed = std::max(designed, other.bottom);
                actual = std::max(actual, other.newBottom);
            }
        }
        return actual - designed;
    };

    if (std::ranges::any_of(extents_, [](const Extent& extent) { return extent.newBottom != extent.bottom; })) {
        std::vector<std::size_t> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {}, [&](std::size_t index) { return extents_[index].top; });
        for (const std::size_t index : order) {
            const Twips shift = shiftAbove(extents_[index].top);
            boundsOf(items[index]).top += shift;
            extents_[index].newBottom = checkedHeight(std::int64_t{extents_[index].newBottom} + shift);
        }
    }

    const Twips designed = std::max(0, section_.Height);
    Twips needed = designed + shiftAbove(INT32_MAX);
    for (const Extent& extent : extents_)
        needed = std::max(needed, extent.newBottom);
    return (needed > designed ? section_.CanGrow : section_.CanShrink) ? std::max(0, needed) : designed;
}

} // namespace qpx::reportkit
