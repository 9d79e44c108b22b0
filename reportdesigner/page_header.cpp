/*
 * Builds, recognises and removes the parts of a report's page header: a title label, and three
 * items that each consist of a label and a field. The `items` table drives both directions:
 * addItem reads it to build an item, and the small tests read it to recognise one.
 * setPageHeaderOptions surveys the header and then removes or adds item by item, while
 * editHeaderItem carries out one requested step. The table, HeaderItem, Presences and the wanted
 * flags share one order, so a new item needs the same place in each.
 */
#include "reportdesigner/page_header.h"

#include "platform/automation/text.h"

namespace qpx::reportdesigner {
namespace {

using reportkit::SummaryKind;
using reportkit::TextAlignment;

struct ItemDesign {
    const char* label;
    const char* field;
    Twips top;
    const char* caption;
    const char* text;
    /// The page number has none: it is a running count of pages.
    std::string_view expression = {};
    const char* format = "";

    bool isPageNumber() const { return expression.empty(); }
};

/// In the order of HeaderItem.
constexpr std::array<ItemDesign, 3> items{{
    {"lblPageNumber", "fldPageNumber", 0, "Page:", "Page"},
    {"lblDate", "fldDate", 270, "Date:", "Date", "=date()"},
    {"lblTime", "fldTime", 540, "Time:", "Time", "=time()", "h:mm AM/PM"},
}};

const ItemDesign& designOf(HeaderItem item)
{
    return items.at(static_cast<std::size_t>(item));
}

/// Older templates have "Page: 1 of 3".
bool isCaptionOf(const ItemDesign& item, const std::string& text)
{
    return text == item.caption || (item.isPageNumber() && text == "of");
}

bool shows(const ItemDesign& item, const Field& field)
{
    return item.isPageNumber() ? field.SummaryType == SummaryKind::PageCount : field.DataField == item.expression;
}

// Goes by content, not by control name, so an item is recognised under whatever name it has. A
// field matches by its text or by what it shows, a label by its caption alone.
bool isPartOf(const ItemDesign& item, const Control& control)
{
    if (const auto* field = control.as<Field>())
        return isCaptionOf(item, field->Text) || shows(item, *field);
    const auto* label = control.as<Label>();
    return label && isCaptionOf(item, label->Caption);
}

bool anyItem(const auto& test)
{
    return std::ranges::any_of(items, test);
}

std::int16_t titleWidthOf(const Report& report)
{
    const auto& page = report.PageSettings;
    // The factor 1.0 moves the subtraction to floating point, ahead of the narrowing to 16 bits.
    // Paper of 12240 with side margins of 1440 gives 9360.
    return toInteger(1.0 * page.PaperWidth - page.LeftMargin - page.RightMargin);
}

void removeItem(Workspace& workspace, const ItemDesign& item)
{
    auto& controls = workspace.section(names::pageHeader).Controls;
    const auto before = controls.Count();
    // Runs backwards because a removal shifts the later controls down by one; a forward loop would
    // skip the control after each one removed.
    for (auto index = before - 1; index >= 0; --index) {
        if (isPartOf(item, *controls.Item(index)))
            controls.Remove(index);
    }
    if (controls.Count() == before)
        throw Error(ErrorCode::SubscriptOutOfRange);
}

void addItem(Workspace& workspace, const ItemDesign& item)
{
    const Twips iTitleWidth = titleWidthOf(required(workspace.rptLayout));
    Section& header = workspace.section(names::pageHeader);
    // The label ends where the field begins, and 20 twips stay free at the right: with a title
    // width of 9360 the label runs from 7720 to 8350 and the field from 8350 to 9340.
    auto& label = addControl<Label>(header, item.label, {iTitleWidth - 1640, item.top, 630, 270});
    auto& field = addControl<Field>(header, item.field, {iTitleWidth - 1010, item.top, 990, 270});
    label.Font = field.Font = {"Arial", 9};
    label.Alignment = field.Alignment = TextAlignment::Right;
    label.Caption = item.caption;
    field.Text = item.text;
    field.DataField = item.expression;
    field.OutputFormat = item.format;
    // Without an expression the DataField is empty, so these settings make the field a page
    // number, and `shows` later knows it by the SummaryType.
    if (item.isPageNumber()) {
        field.SummaryFunc = reportkit::SummaryFunction::Count;
        field.SummaryRunning = reportkit::RunningScope::Report;
        field.SummaryType = SummaryKind::PageCount;
    }
}

/// An older form is a field that shows the item under a name of its own.
enum class Presence { Absent, ByName, OlderForm };

using Presences = std::array<Presence, items.size()>;

// OlderForm outranks ByName whatever the order of the controls: `max` keeps it when a named
// control comes later, and the second branch overwrites a ByName. A header with both fldDate and
// another field on =date() therefore reports OlderForm, and setPageHeaderOptions does not leave
// the item as it stands.
Presences survey(const Section& header)
{
    Presences found{};
    for (const auto& control : header.Controls) {
        const auto* field = control->as<Field>();
        const auto named = std::ranges::find(items, control->Name, &ItemDesign::field);
        const auto shown = std::ranges::find_if(items, [&](const auto& item) { return field && shows(item, *field); });
        if (named != items.end())
            found[named - items.begin()] = std::max(found[named - items.begin()], Presence::ByName);
        else if (shown != items.end())
            found[shown - items.begin()] = Presence::OlderForm;
    }
    return found;
}

/// The text of a label or field that is neither the filter's caption nor part of an item.
std::optional<std::string> titleTextOf(const Control& control)
{
    const auto* field = control.as<Field>();
    if (field && !anyItem([&](const auto& item) { return shows(item, *field); }))
        return field->Text;
    const auto* label = control.as<Label>();
    if (label && label->Name != names::filterCriteria &&
        !anyItem([&](const auto& item) { return isCaptionOf(item, label->Caption); }))
        return label->Caption;
    return std::nullopt;
}

std::vector<Label*> titlesOf(const Section& header)
{
    auto labels = controlsOf<Label>(header);
    std::erase_if(labels, [](const Label* label) { return label->Name != names::title; });
    return labels;
}

} // namespace

void addReportTitle(Workspace& workspace, const std::string& rptTitle, const std::string& titleReplace)
{
    Section& header = workspace.section(names::pageHeader);
    if (!titleReplace.empty()) {
        header.Controls.Remove(titleReplace);
    } else if (const auto titles = titlesOf(header); !titles.empty()) {
        // The header may hold several labels with the title's name, and all get the same text. A
        // new label is added only if there is none or a control is being replaced.
        for (Label* title : titles)
            title->Caption = rptTitle;
        return;
    }
    auto& title = addControl<Label>(header, names::title, {0, 0, titleWidthOf(workspace.report()), 360});
    title.Font = {.name = "Arial", .size = 14, .bold = true};
    title.Alignment = TextAlignment::Center;
    title.Caption = rptTitle;
}

Variant getTitle(Workspace& workspace)
{
    const auto titles = titlesOf(workspace.section(names::pageHeader));
    // Of several title labels the last one answers.
    return titles.empty() ? "" : titles.back()->Caption;
}

xml::DocumentPtr getTitleControls(Workspace& workspace)
{
    const auto document = xml::Document::create();
    const auto root = document->appendElement("controls");
    for (const auto& control : workspace.section(names::pageHeader).Controls) {
        if (const auto text = titleTextOf(*control)) {
            const auto element = root->appendElement("control");
            element->setAttribute("name", control->Name);
            element->setAttribute("text", *text);
        }
    }
    return document;
}

void removeControls(Workspace& workspace, const std::string& section, const Variant& arrControls)
{
    const Array& controls = arrControls.array();
    if (controls.rank() == 0)
        throw Error(ErrorCode::SubscriptOutOfRange);
    // The upper bound decides, not the number of elements: with bounds 0 to 3 the names at 1, 2
    // and 3 are removed, and with an upper bound of 0 none.
    for (std::int32_t index = 1; index <= controls.bounds().front().upper; ++index)
        workspace.section(section).Controls.Remove(controls.at(controls.positionOf({&index, 1})));
}

void editHeaderItem(Workspace& workspace, HeaderItem item, const std::string& mode)
{
    // For "replace" the removal must come first: later it would match the new item too, and if it
    // throws, nothing has been added. An unknown mode does nothing.
    if (mode == "remove" || mode == "replace")
        removeItem(workspace, designOf(item));
    if (mode == "new" || mode == "replace")
        addItem(workspace, designOf(item));
}

std::string headerItemControl(Workspace& workspace, HeaderItem item)
{
    const ItemDesign& design = designOf(item);
    for (const Field* field : controlsOf<Field>(workspace.section(names::pageHeader))) {
        // Only here does the expression's letter case not count.
        if (design.isPageNumber() ? shows(design, *field) : text::lower(field->DataField) == design.expression)
            return field->Name;
    }
    return {};
}

void setPageHeaderOptions(Workspace& workspace, bool bIncludePageNumber, bool bIncludeDate, bool bIncludeTime)
{
    workspace.mirrorLayout();
    const Section& header = workspace.section(names::pageHeader);
    // Taken once, before the first change. A new template counts as having no items, so the wanted
    // ones are added without a look at the header.
    const Presences present = workspace.bNewTemplate ? Presences{} : survey(header);
    const std::array wanted{bIncludePageNumber, bIncludeDate, bIncludeTime};
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (wanted[i] && present[i] == Presence::ByName)
            continue;
        // Reached by an unwanted item or by a wanted older form, which is removed here and added
        // again below in the present form.
        if (present[i] != Presence::Absent)
            removeItem(workspace, items[i]);
        if (wanted[i])
            addItem(workspace, items[i]);
    }
}

// Goes by name and kind of control, unlike isPartOf, so an item under another name does not count.
bool belongsToFormatting(const Control& control)
{
    if (control.as<Label>())
        return control.Name == names::title || anyItem([&](const auto& item) { return control.Name == item.label; });
    return control.as<Field>() && anyItem([&](const auto& item) { return control.Name == item.field; });
}

} // namespace qpx::reportdesigner
