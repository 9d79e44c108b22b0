/*
 * Keeps numbered grouping levels in a report's layout, each a group header and footer around the
 * detail section. There is no separate list of levels: the section names are derived from the
 * level number and looked up in the layout, so those names must stay intact. `setGroupBys` is the
 * bulk path, which adds or rebinds a level per entry through `addGroup` and takes away the rest
 * through `removeGroup`. `updateGroup` and `getGroups` go by the order of the group headers
 * instead, and so also see those that the user made by hand.
 */
#include "reportdesigner/grouping.h"

namespace qpx::reportdesigner {
namespace {

/// As many as the formatting page offers.
constexpr std::int16_t levelCount = 3;

/// The names that make up a level.
struct Level {
    // Level 2 has the sections "qpxHeader2" and "qpxFooter2", with "qpxGroupText2" and
    // "qpxGroupField2" in the header. `number` must stay the first member, as the others are built
    // from it.
    explicit Level(std::int16_t index) : number(toString(index)) {}

    const std::string number;
    const std::string header = "qpxHeader" + number;
    const std::string footer = "qpxFooter" + number;
    const std::string caption = "qpxGroupText" + number;
    const std::string value = "qpxGroupField" + number;
};

std::vector<Section*> groupHeaders(const Report& report)
{
    std::vector<Section*> headers;
    for (const auto& section : report.Sections) {
        if (section->Type == SectionType::GroupHeader)
            headers.push_back(section.get());
    }
    return headers;
}

std::int32_t lastDetailIndex(const Report& report)
{
    // Without a detail section, the index runs out of range.
    std::int32_t index = report.Sections.Count() - 1;
    while (report.Sections.Item(index)->Type != SectionType::Detail)
        --index;
    return index;
}

void insertLevel(Report& report, const Level& level, const std::string& sNameField, const std::string& sIDField)
{
    // Inserting the header moves the detail section down by one, hence the footer's offset of 2.
    // With the detail at index 2, the header takes 2, the detail moves to 3 and the footer goes in
    // at 4. A level that is added later thus lies inside the earlier ones.
    const std::int32_t detail = lastDetailIndex(report);
    const auto header = report.Sections.Insert(detail, level.header, SectionType::GroupHeader, 260);
    report.Sections.Insert(detail + 2, level.footer, SectionType::GroupFooter, 0);
    header->DataField = sIDField.empty() ? sNameField : sIDField;

    auto& caption = addControl<Field>(*header, level.caption);
    caption.Text = sNameField + ": ";
    caption.Width = 3500;
    caption.MultiLine = caption.WordWrap = false;

    auto& value = addControl<Field>(*header, level.value);
    value.DataField = value.Text = sNameField;
    value.Left = caption.Width;
    value.Width = 5000;
    caption.Font = value.Font = {.name = "Arial", .size = 10, .bold = true};
}

void rebindLevel(Section& header, const Level& level, const std::string& sNameField, const std::string& sIDField)
{
    // Stores the new key and compares the old one in a single step. If the key is the same, the
    // texts are left alone, including what the user has changed in them.
    if (std::exchange(header.DataField, sIDField) == sIDField)
        return;
    bool hasCaption = false;
    for (Field* field : controlsOf<Field>(header)) {
        if (field->Name == level.caption) {
            field->Text = sNameField;
            hasCaption = true;
        } else if (field->Name == level.value) {
            field->DataField = field->Text = sNameField;
        }
    }
    // Without the caption field, the old name may still stand in some other control, which only
    // the user can judge.
    if (!hasCaption && header.Controls.Count() > 0)
        tellUser("The " + sNameField + " grouping contains a text element that may need to be updated.");
}

} // namespace

void setGroupBys(Workspace& workspace, const std::string& groupXMLStr)
{
    std::int16_t index = 1;
    for (const auto& entry :
         xml::Document::parse(groupXMLStr)->selectElements("//grouping/groupby[@groupname != '']")) {
        const std::string name = toString(entry->getAttribute("groupname"));
        // An entry named "Not Supported" still uses up its number, so that level keeps whatever
        // sections it has and later entries keep their places.
        if (name != "Not Supported")
            addGroup(workspace, name, toString(entry->getAttribute("groupid")), index);
        index = toInteger(index + 1);
    }
    // After one entry, `index` is 2 here, so levels 2 and 3 are removed. After three or more,
    // nothing is.
    for (; index <= levelCount; ++index)
        removeGroup(workspace, index);
}

xml::DocumentPtr getGroups(Workspace& workspace)
{
    const auto document = xml::Document::create();
    const auto root = document->appendElement("grouping");
    for (const Section* header : groupHeaders(workspace.report())) {
        const auto entry = root->appendElement("groupby");
        entry->setAttribute("groupname", header->DataField);
        entry->setAttribute("groupid", header->DataField);
        entry->setAttribute("headername", header->Name);
    }
    return document;
}

void addGroup(Workspace& workspace, const std::string& sNameField, const std::string& sIDField, std::int16_t index)
{
    const Level level(index);
    if (Section* header = findSection(workspace.report(), level.header))
        rebindLevel(*header, level, sNameField, sIDField);
    else
        insertLevel(workspace.report(), level, sNameField, sIDField);
}

void removeGroup(Workspace& workspace, std::int16_t iGroupIndex)
{
    const Level level(iGroupIndex);
    for (const std::string& name : {level.header, level.footer}) {
        // A level may be absent, or may have lost one of its two sections.
        if (findSection(workspace.report(), name))
            workspace.report().Sections.Remove(name);
    }
}

void setGroupName(Workspace& workspace, std::int16_t index, const std::string& sHeaderName)
{
    const Level level(index);
    const std::string footerName = footerNameOf(sHeaderName);
    const auto rename = [&](std::string& name) {
        if (name == sHeaderName)
            name = level.header;
        if (name == footerName)
            name = level.footer;
    };
    for (const auto& section : workspace.report().Sections) {
        const auto fields = controlsOf<Field>(*section);
        // Must run before the rename below, which changes the section name that it tests. The
        // first field becomes the level's value field, so that a later `addGroup` can rebind it.
        if (section->Name == sHeaderName && !fields.empty())
            fields.front()->Name = level.value;
        rename(section->Name);
        // Summary fields refer to their group by section name, so they have to follow the rename.
        for (Field* field : fields)
            rename(field->SummaryGroup);
    }
}

void updateGroup(Workspace& workspace, const Variant& iGroupIndex, const Variant& sDataField)
{
    int count = 0;
    for (Section* header : groupHeaders(workspace.report())) {
        // The count must go up for each header, matched or not: index 2 is the second group header
        // from the top.
        if (isCode(iGroupIndex, ++count))
            header->DataField = toString(sDataField);
    }
}

} // namespace qpx::reportdesigner
