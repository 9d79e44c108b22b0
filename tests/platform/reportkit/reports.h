#pragma once

#include "platform/data/recordset.h"
#include "platform/reportkit/model/report.h"

#include <gmock/gmock.h>

// What the kit's tests build their reports from, and read their pages with.

namespace qpx::reportkit {

using Texts = std::vector<std::string>;

/// A report on Letter paper with margins of an inch and only a detail section, bound to these rows.
inline std::shared_ptr<Report> reportOver(data::RecordsetPtr rows, Twips detailHeight = 270)
{
    auto report = std::make_shared<Report>();
    report->Sections.RemoveAll();
    const auto source = report->Sections.Add("Detail", SectionType::Detail, detailHeight)->Controls.Add<DataControl>();
    source->Name = "dcRptData";
    source->setRecordset(std::move(rows));
    return report;
}

/// One column, "Text".
inline data::RecordsetPtr rowsOf(const std::vector<Variant>& texts)
{
    std::vector<std::vector<Variant>> rows;
    for (const Variant& text : texts)
        rows.push_back({text});
    return data::Recordset::create({{"Text"}}, rows);
}

inline Field& addField(Section& section, std::string dataField, Twips left = 0, Twips top = 0, Twips width = 1440)
{
    Field& field = *section.Controls.Add<Field>();
    field.DataField = std::move(dataField);
    field.setBounds({left, top, width, field.Height});
    return field;
}

inline Label& addLabel(Section& section, std::string caption, Twips left = 0, Twips top = 0, Twips width = 1440)
{
    Label& label = *section.Controls.Add<Label>();
    label.Caption = std::move(caption);
    label.setBounds({left, top, width, label.Height});
    return label;
}

/// Each strip's texts, joined by "|".
inline Texts stripsOf(const Page& page)
{
    Texts strips;
    for (const Strip& strip : page.strips) {
        std::string joined;
        for (const Item& item : page.itemsOf(strip)) {
            if (const auto* const text = std::get_if<TextItem>(&item))
                joined += "|" + text->text;
            else if (const auto* const rich = std::get_if<RichTextItem>(&item))
                joined += "|" + rich->text.plainText();
        }
        strips.push_back(joined.erase(0, 1));
    }
    return strips;
}

/// Runs the report and gives the strips of each page.
inline std::vector<Texts> run(Report& report)
{
    report.Run();
    std::vector<Texts> pages;
    for (const Page& page : report.Pages->pages())
        pages.push_back(stripsOf(page));
    return pages;
}

} // namespace qpx::reportkit
