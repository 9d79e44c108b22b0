/*
 * Turns the designer's workspace into what is stored for a template: the saved layout, and an XML
 * list of the view's columns that it uses. The layout export first changes the live layout
 * according to its kind and then saves it, so the scripts and the cleared picture are part of what
 * is stored. The field export walks either the letter's merge fields or the report's controls and
 * group headers, and hands the names it finds to one `UsedFields`, which decides whether a name is
 * a column and whether it has been listed already.
 */
#include "reportdesigner/exports.h"

#include "platform/automation/text.h"
#include "platform/forms/dialogs.h"
#include "reportdesigner/calculated/percentage.h"
#include "reportdesigner/calculated/template_equation.h"
#include "reportdesigner/lookups.h"
#include "reportdesigner/merge_fields.h"
#include "reportdesigner/scripts.h"

#include <set>

namespace qpx::reportdesigner {
namespace {

constexpr std::uint32_t largestLayout = 2'560'000;

void finishLayout(Workspace& workspace)
{
    switch (workspace.kind()) {
    case Kind::Letter:
        workspace.detail().Script = mergeScript(workspace.letterBody().Text());
        workspace.mirrorLayout();
        break;
    case Kind::Report:
        // The check comes first, so a refused report keeps the section scripts it had.
        checkOperands(workspace.report());
        for (const auto& section : workspace.report().Sections)
            section->Script = calculationScript(*section);
        break;
    case Kind::ClaimForm:
        // A claim prints on the insurer's own paper: the picture only guided the layout.
        workspace.background().Picture = nullptr;
        break;
    default: break;
    }
}

/// The field list document, while it is being written.
class UsedFields {
public:
    explicit UsedFields(const data::Recordset& view)
    {
        for (const data::Column& column : view.columns())
            unlisted_.insert(column.name);
    }

    /// Lists a field of the view, once. Returns its element if it was listed now.
    xml::ElementPtr list(const std::string& name) { return unlisted_.contains(name) ? append(name) : nullptr; }

    /// A rule is no field of the view, and is listed as often as it is used.
    void listRule(const Field& field)
    {
        // A tag such as "12;A" gives ruleid "12" and ruletype "A". Without a semicolon, the
        // ruletype attribute is left off.
        const auto element = append(field.DataField);
        const auto parts = text::split(field.Tag, ";");
        element->setAttribute("ruleid", parts.empty() ? "" : parts[0]);
        if (parts.size() > 1)
            element->setAttribute("ruletype", parts[1]);
    }

    const xml::DocumentPtr document = xml::Document::create();

private:
    xml::ElementPtr append(const std::string& name)
    {
        // Erasing the name is what makes `list` return null for it the second time. A rule takes
        // part too: if its name is a column, that column is not listed again after it.
        unlisted_.erase(name);
        const auto element = root_->appendElement("field");
        element->setAttribute("fieldname", name);
        return element;
    }

    // Members are initialised in the order of their declaration, so `document` must stay above
    // this one.
    const xml::ElementPtr root_ = document->appendElement("fields");
    std::set<std::string> unlisted_;
};

/// What may be a column in a binding: all of it, or else the text before its first "[" and each name in brackets.
std::vector<std::string> parseExpressionFields(const std::string& expression)
{
    // "[Price] * [Qty]" splits into "", "Price] * " and "Qty]", and ends as "", "Price" and "Qty".
    // A piece that is no column is dropped later by `list`.
    auto pieces = text::split(expression, "[");
    if (pieces.size() < 2)
        return {expression};
    for (std::string& piece : pieces)
        piece = piece.substr(0, piece.find(']'));
    return pieces;
}

void listField(UsedFields& used, const Field& field)
{
    if (field.DataField == percentage.entry)
        return;
    if (field.Name.starts_with(names::rulePrefix))
        return used.listRule(field);
    // An equation keeps its expression in the tag, so the tag is parsed in place of the binding.
    const bool isEquation = field.Name.starts_with(names::calcPrefix);
    for (const std::string& name : parseExpressionFields(isEquation ? field.Tag : field.DataField))
        used.list(name);
}

void listLayoutFields(UsedFields& used, const Report& report)
{
    for (const auto& section : report.Sections) {
        for (const Field* field : controlsOf<Field>(*section))
            listField(used, *field);
    }
    // Group keys come second. A key that a field already shows was listed above, so `list` returns
    // null and it gets no mark; a key that was not listed before gets visible="0".
    for (const auto& section : report.Sections) {
        if (section->Type != SectionType::GroupHeader || section->DataField.empty())
            continue;
        if (const auto element = used.list(section->DataField))
            element->setAttribute("visible", "0");
    }
}

void listMergeFields(UsedFields& used, const reportkit::RichEdit& reLetter)
{
    for (const std::string& name : getMergeFields(reLetter.Text())) {
        if (!isDateMergeField(name))
            used.list(name);
    }
}

} // namespace

data::RecordsetPtr exportTemplate(Workspace& workspace)
{
    required(workspace.rptLayout);
    finishLayout(workspace);

    const auto record = std::make_shared<data::Recordset>();
    record->appendColumn({.name = "Template",
                          .type = data::FieldType::Binary,
                          .definedSize = largestLayout,
                          .attributes = data::attribute::unspecified});
    record->Open();
    record->AddNew();
    record->setValue("Template", workspace.report().SaveLayout());
    // Cleared only once the layout has been saved, so a failed export leaves the template marked
    // as new.
    workspace.bNewTemplate = false;
    return record;
}

xml::DocumentPtr exportFieldsXML(Workspace& workspace)
{
    if (!workspace.rsData) {
        forms::showMessage("Unable to determine Field List.", "Field List Export Error");
        return nullptr;
    }

    const auto rsExportFields = loadFieldList(workspace, FieldListUse::Export);
    UsedFields used(*rsExportFields);
    if (workspace.kind() == Kind::Letter) {
        workspace.mirrorLayout();
        listMergeFields(used, workspace.letterBody());
    } else {
        listLayoutFields(used, workspace.report());
    }
    return used.document;
}

} // namespace qpx::reportdesigner
