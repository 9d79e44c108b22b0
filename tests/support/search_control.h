#pragma once

#include "platform/data/recordset.h"
#include "tests/support/automation.h"
#include "tests/support/fake_call_object.h"
#include "tests/support/forms.h"

// What the tests of the patient search and of the user search share.

namespace qpx::test {

using Texts = std::vector<std::string>;
using Values = std::vector<Variant>;

inline data::RecordsetPtr genders()
{
    using data::FieldType;
    return data::Recordset::create(
        {{"GenderID", FieldType::SmallInt}, {"LocalName"}, {"StandardName"}, {"IsDefaultField", FieldType::SmallInt}},
        {{7, "Male", "M  ", 0}, {8, "Female", "F  ", 0}, {9, "Unknown", "U  ", 1}});
}

/// A search control on a stage, with a fake call object that knows the genders.
template <typename Control>
class SearchControlTest : public ::testing::Test {
protected:
    SearchControlTest()
    {
        exec->answer("QPXLookupProject.QPXLookupServer.GetAllRows", [](Arguments) { return genders(); });
        control->put("XMLExecuteObject", exec);
    }

    void answer(const std::string& method, const Variant& result)
    {
        exec->answer(method, [result](Arguments) { return result; });
    }

    void listenTo(const Texts& names)
    {
        for (const std::string& name : names)
            control->attachEvent(name, [this, name](Arguments) { events_.push_back(name); });
    }

    /// The events listened to that were raised since the last call.
    Texts takeEvents() { return std::exchange(events_, {}); }

    Values lastArguments(const std::string& method) const
    {
        const auto calls = exec->callsTo(method);
        return calls.empty() ? Values() : calls.back().arguments;
    }

    static Texts column(const std::string& grid, int col)
    {
        const auto rows = *forms::user::read(grid).cells;
        Texts texts;
        for (const Texts& row : rows)
            texts.push_back(row.at(col));
        return texts;
    }

    Stage stage;
    std::shared_ptr<FakeCallObject> exec = std::make_shared<FakeCallObject>();
    std::shared_ptr<Control> control = stage.embed<Control>();

private:
    Texts events_;
};

} // namespace qpx::test
