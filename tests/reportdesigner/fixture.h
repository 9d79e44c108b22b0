#pragma once

#include "platform/automation/type_info.h"
#include "reportdesigner/report_designer.h"
#include "tests/support/automation.h"
#include "tests/support/fake_call_object.h"
#include "tests/support/forms.h"
#include "tests/support/manual_clock.h"

namespace qpx::reportdesigner {

namespace user = forms::user;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// The script of a hosting page.
class PageScript : public Object {
public:
    const TypeInfo& type() const override
    {
        static const TypeInfo info("Object");
        return info;
    }

    Variant invoke(std::string_view name, Access, Arguments) override
    {
        // While checkPage is empty the name falls through to MemberNotFound, as on a page that has
        // no such property.
        if (name == "checkPage" && checkPage)
            return *checkPage;
        if (name == "ShowRuleBuilder")
            return ++ruleBuilders;
        throw Error(ErrorCode::MemberNotFound);
    }

    std::optional<Variant> checkPage;
    int ruleBuilders = 0;
};

/// The control on a page, with a server that knows one view and a clock that stands at `stamp`.
class DesignerTest : public testing::Test {
protected:
    // Must spell the same moment as the clock below, since tests build the names of generated
    // controls from it.
    static inline const std::string stamp = "20240102030405";

    DesignerTest()
    {
        stage.pageScript = page;
        designer = stage.embed<ReportDesigner>();
        designer->put("XMLExecObject", exec);
        // The answers are built at each request, so a test that alters columns before open gets
        // the altered list.
        for (const char* method : {"ReportDBAccess.getFieldList", "ReportDBAccess.getImmGridFieldList"})
            exec->answer(method, [this](Arguments) { return data::Recordset::create(columns); });
        exec->answer("ReportDBAccess.RunSQLCommand", [this](Arguments) { return columnDescription; });
    }

    // May be called repeatedly in one test; the designer then starts on a new layout, and names
    // such as Field1 are free again.
    void open(const std::string& kind, const std::string& view = "dsCharges", int id = 0)
    {
        designer->call("initDesigner", id, kind, view, "42");
    }

    template <typename... Values>
    Variant call(std::string_view name, Values&&... values)
    {
        return designer->call(name, std::forward<Values>(values)...);
    }

    Report& report() { return designer->report(); }
    Section& section(std::string_view name) { return designer->section(name); }

    template <typename Kind = Field>
    Kind& control(const std::string& name)
    {
        // The name must exist and belong to a Kind. To ask whether a control is there at all, use
        // findControl, as DeleteGuard::remove does.
        return *objectAs<Kind>(report().Sections.findControl(name));
    }

    /// Adds a field by code, which raises no notification.
    Field& addField(std::string_view sectionName, std::string name, std::string column)
    {
        auto& field = addControl<Field>(section(sectionName), std::move(name));
        field.DataField = std::move(column);
        return field;
    }

    Texts sectionNames() { return namesOf(report().Sections); }
    Texts controlNames(std::string_view name) { return namesOf(section(name).Controls); }

    // Declared ahead of the stage and the designer, so it is set before they are created and
    // outlives them.
    test::ManualClock clock{{2024, 1, 2, 3, 4, 5}};
    test::Stage stage;
    const std::shared_ptr<PageScript> page = std::make_shared<PageScript>();
    const std::shared_ptr<test::FakeCallObject> exec = std::make_shared<test::FakeCallObject>();
    std::shared_ptr<ReportDesigner> designer;

    std::vector<data::Column> columns = [] {
        using enum data::FieldType;
        std::vector<data::Column> view{{"Patient"},          {"Doctor's Name"}, {"PatientID", Integer},
                                       {"Amount", Currency}, {"Qty", Double},   {"A/R Balance", Decimal},
                                       {"Rate [%]", Double}, {"Age", SmallInt}, {"Weight", Numeric}};
        for (const char* entry : {"Percentage Field", "Dataset Equation Field", "Template Equation Field",
                                  "Subtotal Field", "Grand Total Field"})
            view.push_back({entry, Integer});
        // These entries come in the same list as the real columns, but dropping one can create a
        // special control, depending on the kind of template.
        for (const char* entry : {"Rule Field", "Prescriber: Signature 1", "Prescriber: Signature 2",
                                  "Delegate: Signature", "Author: Digitized Signature"})
            view.push_back({entry});
        return view;
    }();
    Variant columnDescription =
        R"(<columns><column column="PatientID" NonSum="1"/><column column="Amount" NonSum="0"/></columns>)";

private:
    static Texts namesOf(const auto& elements)
    {
        // Keeps the order of the collection, on which the ElementsAre checks rely.
        Texts found;
        for (const auto& element : elements)
            found.push_back(element->Name);
        return found;
    }
};

} // namespace qpx::reportdesigner
