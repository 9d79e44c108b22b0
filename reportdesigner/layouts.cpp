/*
 * Holds the starting layouts as constant tables and builds a fresh report from the one that fits
 * the workspace. `designFor` picks the table, `newLayout` copies paper, margins and print width
 * and adds the sections in table order, and `build` adds the controls to each. The tables are only
 * read, so a change to a finished report does not reach the next one. Sizes are in twips, 1440 to
 * the inch, and are written out by hand, so a change of paper or margin has to be carried through
 * to the widths and heights that depend on it.
 */
#include "reportdesigner/layouts.h"

#include "platform/automation/text.h"
#include "platform/printing/job_settings.h"

namespace qpx::reportdesigner {
namespace {

using reportkit::PageOrientation;

// Decides which type of control `build` makes. `TypedText` and `BoundText` both give a rich text
// box, but only the second is bound to a column and given a font.
enum class Holds { Caption, Column, Picture, TypedText, BoundText, Signature };

// The tables fill this by position and `build` unpacks it by position, so a new or moved member
// has to be matched in both.
struct ControlDesign {
    const char* name;
    Holds holds;
    Rect bounds;
    /// A label's caption, or the column that the control is bound to.
    const char* content = "";
};

// A height of 0 still adds the section, only collapsed. Controls and script may be left out of a
// table entry.
struct SectionDesign {
    const char* name;
    SectionType type;
    Twips height;
    std::vector<ControlDesign> controls = {};
    std::string_view script = {};
};

// The order matters, as the tables fill it by position and `newLayout` unpacks it the same way.
// The label's {250, 180, 260, 100} means left 250, right 180, top 260 and bottom 100.
struct Margins {
    Twips left, right, top, bottom;
};

// The print width is the paper's width less the side margins, or close to it. For the letter,
// 12240 - 2160 - 2160 = 7920, and its body is 15840 - 1440 - 1440 = 12960 high. The label's detail
// section follows the same sum: 1620 - 260 - 100 = 1260.
struct LayoutDesign {
    reportkit::PaperSettings paper;
    Margins margins;
    Twips printWidth;
    std::vector<SectionDesign> sections;
    std::string_view script = {};
};

constexpr reportkit::PaperSettings letterPaper{.PaperWidth = printing::letterPaper.width,
                                               .PaperHeight = printing::letterPaper.height,
                                               .Orientation = PageOrientation::Portrait};

// A letterhead's shapes have no height while the body grows, and get theirs back just before it prints.
constexpr std::string_view flattenShapes = R"(Sub OnReportStart
	for i = 0 to  rpt.sections("detail").controls.count - 1
		if left(rpt.sections("detail").controls(i).name, 5) = "Shape" then
			rpt.sections("detail").controls(i).tag = rpt.sections("detail").controls(i).height
			rpt.sections("detail").controls(i).height = 0
		end if
	next
End Sub
)";

// Pairs with `flattenShapes`, which puts each height into the shape's tag when the report starts,
// so a layout with one script needs the other. Both find shapes by the first five letters of the
// name. The cint function accepts up to 32767, well above the 15840 of a letter sheet.
constexpr std::string_view restoreShapes = R"(sub OnBeforePrint
	for i = 0 to  rpt.sections("detail").controls.count - 1
		if left(rpt.sections("detail").controls(i).name, 5) = "Shape" then
			rpt.sections("detail").controls(i).height = cint(rpt.sections("detail").controls(i).tag)
		end if
	next
end sub
Sub OnFormat

End Sub
)";

// clang-format off

/// A letter, whose body fills the page.
const LayoutDesign ActiveReport1{
    .paper = letterPaper, .margins = {2160, 2160, 1440, 1440}, .printWidth = 7920,
    .sections = {
        {names::detail, SectionType::Detail, 12960, {{names::letterBody, Holds::TypedText, {0, 0, 7920, 12960}}}},
    },
};

/// A report.
const LayoutDesign ActiveReport2{
    .paper = letterPaper, .margins = {720, 720, 1440, 1440}, .printWidth = 10800,
    .sections = {
        {names::reportHeader, SectionType::ReportHeader, 0},
        {names::pageHeader, SectionType::PageHeader, 1230, {
            {names::filterCriteria, Holds::Caption, {0, 810, 14400, 450}, "Filter Criteria Will Display Here"},
        }},
        {names::detail, SectionType::Detail, 2880},
        {names::pageFooter, SectionType::PageFooter, 150},
        {names::reportFooter, SectionType::ReportFooter, 360},
    },
};

/// A label.
const LayoutDesign ActiveReport3{
    .paper = {reportkit::PaperSettings::userDefined, 5040, 1620, PageOrientation::Landscape},
    .margins = {250, 180, 260, 100}, .printWidth = 4500,
    .sections = {{names::detail, SectionType::Detail, 1260}},
};

/// A form: a whole sheet on a background picture.
const LayoutDesign ActiveReport4{
    .paper = letterPaper, .margins = {0, 0, 0, 0}, .printWidth = 12240,
    .sections = {
        {names::detail, SectionType::Detail, 15840, {{names::background, Holds::Picture, {0, 0, 12240, 15840}}}},
    },
};

/// A correspondence letterhead.
const LayoutDesign ActiveReport5{
    .paper = letterPaper, .margins = {1440, 1440, 1152, 1152}, .printWidth = 9375,
    .sections = {
        {names::reportHeader, SectionType::ReportHeader, 2880, {
            {"Image1",     Holds::Picture, {0, 0, 9360, 990}},
            {"Field1",     Holds::Column,  {0, 1080, 2430, 360}, "Letter: Date"},
            {"fldRecName", Holds::Column,  {0, 1620, 4680, 270}, names::recipientColumn},
            {"Field2",     Holds::Column,  {0, 1920, 4680, 270}, "Recipient: Address Line 1"},
            {"Field5",     Holds::Column,  {0, 2220, 4680, 270}, "Recipient: Address Line 2"},
            {"Field3",     Holds::Column,  {0, 2520, 4680, 270}, "Recipient: City State Zip"},
        }},
        {names::pageHeader, SectionType::PageHeader, 0},
        {names::detail, SectionType::Detail, 1035, {
            {"reBody", Holds::BoundText, {0, 0, 9360, 1080}, "Letter: Body"},
        }, restoreShapes},
        {names::pageFooter, SectionType::PageFooter, 0},
        {names::reportFooter, SectionType::ReportFooter, 2940, {
            {"Field4", Holds::Column, {0, 810, 9270, 450}, "Author: Signature Block"},
            {"fldCC",  Holds::Column, {0, 1440, 9270, 450}, names::carbonCopyColumn},
            {"fldEnc", Holds::Column, {0, 2070, 9270, 450}, names::enclosuresColumn},
            {names::authorSignature, Holds::Signature, {}},
        }},
    },
    .script = flattenShapes,
};

// clang-format on

const LayoutDesign* designFor(const Workspace& workspace)
{
    switch (workspace.kind()) {
    case Kind::Letter: return &ActiveReport1;
    // A report that is not ordinary starts as a full sheet with a background picture, like the
    // forms.
    case Kind::Report: return workspace.isOrdinaryReport() ? &ActiveReport2 : &ActiveReport4;
    case Kind::Label: return &ActiveReport3;
    case Kind::ClaimForm:
    case Kind::RxForm: return &ActiveReport4;
    case Kind::Letterhead: return &ActiveReport5;
    case Kind::Other: break;
    }
    return nullptr;
}

void build(Section& section, const ControlDesign& design)
{
    const auto& [name, holds, bounds, content] = design;
    switch (holds) {
    case Holds::Caption: addControl<Label>(section, name, bounds).Caption = content; break;
    case Holds::Picture: addControl<reportkit::Image>(section, name, bounds); break;
    case Holds::TypedText: addControl<reportkit::RichEdit>(section, name, bounds); break;
    // Only the corner is passed on. The size does not come from the table, where the signature's
    // bounds are left empty.
    case Holds::Signature: addSignature(section, name, {bounds.left, bounds.top}); break;
    case Holds::Column: {
        auto& field = addControl<Field>(section, name, bounds);
        // The column name is also set as the text, so the design shows a name where the data will
        // go.
        field.DataField = field.Text = content;
        break;
    }
    case Holds::BoundText: {
        auto& body = addControl<reportkit::RichEdit>(section, name, bounds);
        body.DataField = content;
        body.Font = {"Times New Roman", 10};
        break;
    }
    }
}

std::string withCrLf(std::string_view script)
{
    // The literals above hold bare line feeds, and "a\nb" becomes "a\r\nb". A script that already
    // had "\r\n" would end up with a doubled "\r", so the tables must keep to "\n".
    return text::replaceAll(script, "\n", "\r\n");
}

} // namespace

std::shared_ptr<Report> newLayout(const Workspace& workspace)
{
    const LayoutDesign* design = designFor(workspace);
    if (!design)
        return nullptr;

    const auto report = std::make_shared<Report>();
    const auto& [left, right, top, bottom] = design->margins;
    report->PageSettings = {design->paper, left, right, top, bottom};
    report->PrintWidth = design->printWidth;
    report->Script = withCrLf(design->script);
    // Drops whatever sections a new report brings along, so that only those of the table remain.
    report->Sections.RemoveAll();
    for (const SectionDesign& sectionDesign : design->sections) {
        const auto section = report->Sections.Add(sectionDesign.name, sectionDesign.type, sectionDesign.height);
        section->Script = withCrLf(sectionDesign.script);
        for (const ControlDesign& control : sectionDesign.controls)
            build(*section, control);
    }
    return report;
}

} // namespace qpx::reportdesigner
