/*
 * Times a patient search and a sort by birth date in the search control itself, worked by key
 * presses, and compares 50,000 patients with 5,000. An object in the same process answers the
 * control's calls from XML text made beforehand, so the timed search includes parsing that text
 * but neither writing it nor a network. Each trial builds its own window, searches and checks the
 * result; a sort needs the rows of that search, so it runs after one.
 */
#include "bench/support/measure.h"
#include "platform/automation/describe.h"
#include "platform/forms/application.h"
#include "platform/forms/user.h"
#include "platform/forms/window.h"
#include "searchui/ctl_search.h"

#include <random>

// How the patient search grows with its result: from the reply's text to the painted grid, and then sorting it.

using namespace qpx;
using data::FieldType;
using data::Recordset;

namespace {

constexpr int few = 5'000;
constexpr int many = 50'000;

std::string patientsAsXml(int count)
{
    // The default seed is fixed and a braced list is evaluated from left to right, so each trial
    // gets the same patients.
    std::minstd_rand random;
    const auto number = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto word = [&](const char* stem) { return stem + std::to_string(number(1'000'000)); };
    std::vector<std::vector<Variant>> rows;
    for (int id = 1; id <= count; ++id) {
        // About one patient in forty has no birth date; the check after sorting needs such a
        // patient.
        const Variant born = number(40) == 0 ? Variant(Null()) : Date{11'000.0 + number(33'000)};
        rows.push_back({id, word("Last"), word("First"), word("M"), word("900-1"), 1 + number(2), born, word("CH-"),
                        word("(206) 5"), Null(), number(60'000) / 100.0, number(250'000) / 100.0, -number(80)});
    }
    return Recordset::create({{"PatientID", FieldType::Integer},
                              {"LastName"},
                              {"FirstName"},
                              {"MiddleName1"},
                              {"SSN"},
                              {"GenderID", FieldType::SmallInt},
                              {"DateOfBirth", FieldType::DBTimeStamp},
                              {"OrgPatientID"},
                              {"ResidentialPhoneNum1"},
                              {"PrimaryWorkPhone"},
                              {"PatientBalance", FieldType::Currency},
                              {"InsuranceBalance", FieldType::Currency},
                              {"TotalCredit", FieldType::Currency}},
                             std::move(rows))
        ->toXml();
}

/// A call object whose reply has already arrived.
class Server : public Object {
public:
    explicit Server(int patients) : reply_(patientsAsXml(patients)) {}

    const TypeInfo& type() const override
    {
        static const auto info = describe<Server>("Server").method("QPXEXEC", &Server::QPXEXEC);
        return info;
    }

private:
    data::RecordsetPtr QPXEXEC(const std::string&, const std::string& method, Arguments) const
    {
        // The arguments are ignored, so a search finds all patients whatever was typed. Any other
        // method gets the gender list, whose 1 and 2 are the patients' GenderID values.
        if (method == "SearchPatient")
            return Recordset::fromXml(reply_);
        return Recordset::create(
            {{"GenderID", FieldType::SmallInt}, {"LocalName"}, {"StandardName"}, {"IsDefaultField"}},
            {{1, "Male", "M", 0}, {2, "Female", "F", 0}});
    }

    std::string reply_;
};

enum class Step { Search, Sort };

double secondsFor(Step step, int patients)
{
    const auto trial = [&] {
        const forms::Application application(forms::Display::Headless);
        const auto window = std::make_shared<forms::Window>("Search", searchui::SearchForm::designSize);
        const auto control = std::make_shared<searchui::CtlSearch>();
        window->insert(control);
        window->show();
        control->put("XMLExecuteObject", std::make_shared<Server>(patients));
        control->setSearchType(searchui::Mode::Patient);
        control->setServerName("bench");
        forms::user::type("txtLName", "Last");
        forms::user::wait({});

        // The wait is timed with the key press, so that what the press leaves to be done
        // afterwards counts as well.
        const auto pressing = [](const char* key) {
            return bench::secondsOf([key] {
                forms::user::press(key);
                forms::user::wait({});
            });
        };
        const double searching = pressing("Enter");
        // Without this check a search that found nothing would pass for a fast one.
        if (control->call("GetPatientCount") != Variant(patients))
            throw std::logic_error("The search did not find the patients");
        if (step == Step::Search)
            return searching;

        // The birth date is the sort list's first entry.
        forms::user::press("Shift+Tab");
        const double sorting = pressing("Down");
        // Counted from 0, 6 is the place of DateOfBirth. An empty text there means that a patient
        // without a birth date is now the selected one.
        if (forms::user::read("cmbSort").text != "DOB" || control->GetSelected().array().at(6) != Variant(""))
            throw std::logic_error("The patients were not sorted");
        return sorting;
    };
    return bench::measure(trial).seconds;
}

} // namespace

int main()
{
    bench::reportRatio("Search that finds 50,000 patients, against 5,000", secondsFor(Step::Search, many),
                       secondsFor(Step::Search, few), "s", 12);
    // Sorting by comparison grows faster than its input: 50,000 * log2(50,000) is about 12.7 times
    // 5,000 * log2(5,000), which a target of 15 leaves room for.
    bench::reportRatio("Sorting 50,000 patients by birth date, against 5,000", secondsFor(Step::Sort, many),
                       secondsFor(Step::Sort, few), "s", 15);
    return bench::exitStatus();
}
