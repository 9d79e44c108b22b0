#include "platform/workstation/workstation.h"

#include "platform/automation/classes.h"

namespace qpx::workstation {

namespace {

constexpr auto applicationClass = "CCMDW.MDW";
/// The patient class of the workstation's CcBase library, which we know only by its identifier.
constexpr auto patientClass = "{F58DC0C0-EE83-11D2-A108-002018805EC4}";

} // namespace

std::string Test::id() const
{
    return toString(required(test_).call("ID"));
}

TestKind Test::kind() const
{
    return fromVariant<TestKind>(required(test_).call("Kind"));
}

std::shared_ptr<Workstation> Workstation::attach()
{
    return std::make_shared<Workstation>(getRunningObject(applicationClass));
}

std::shared_ptr<Workstation> Workstation::start()
{
    return std::make_shared<Workstation>(createObject(applicationClass));
}

ObjectPtr Workstation::newPatientRecord()
{
    return createObject(patientClass);
}

Workstation::Workstation(ObjectPtr application) : application_(std::move(application))
{
    listen("OnQuit", [this](const ObjectPtr&) { OnQuit(); });
    listen("OnNewTest", [this](const ObjectPtr& test) { OnNewTest(Test(test)); });
    listen("OnNewInterpretation", [this](const ObjectPtr& test) { OnNewInterpretation(Test(test)); });
    listen("OnUpdateTest", [this](const ObjectPtr& test) { OnUpdateTest(Test(test)); });
    listen("OnUpdatePatient", [this](const ObjectPtr& record) {
        Object& patient = required(record);
        OnUpdatePatient(
            {toString(patient.call("Number")), toInteger(patient.call("Smoking")), toInteger(patient.call("Astma"))});
    });
}

void Workstation::listen(std::string_view event, std::function<void(const ObjectPtr&)> handler)
{
    listeners_.emplace_back(application_->attachEvent(event, [handler = std::move(handler)](Arguments arguments) {
        handler(arguments.empty() ? nullptr : toObject(arguments.front().value()));
    }));
}

void Workstation::show()
{
    application_->call("ShowWindow");
}

void Workstation::hide()
{
    application_->call("HideWindow");
}

void Workstation::bringToFront()
{
    application_->call("BringToFront");
}

void Workstation::quit()
{
    application_->call("Quit");
}

bool Workstation::logOn(const std::string& user, const std::string& password)
{
    return toBoolean(application_->call("LogOn", user, password));
}

bool Workstation::isLoggedOn()
{
    return toBoolean(application_->call("IsLoggedOn"));
}

std::string Workstation::currentUserName()
{
    return toString(application_->child("CurrentUser")->call("Name"));
}

bool Workstation::findPatient(const std::string& number)
{
    return toBoolean(application_->call("FindPatient", number));
}

void Workstation::loadPatient(const std::string& number)
{
    application_->call("LoadPatient", number);
}

void Workstation::addPatient(const ObjectPtr& record)
{
    application_->call("AddPatient", record);
}

ObjectPtr Workstation::currentPatient()
{
    return toObject(application_->call("CurrentPatient"));
}

void Workstation::requestNewTest(TestKind kind)
{
    application_->call("NewTest", toVariant(kind));
}

void Workstation::startTest(TestKind kind)
{
    application_->call("StartTest", toVariant(kind));
}

bool Workstation::findTest(const std::string& id)
{
    return toBoolean(application_->call("FindTest", id));
}

void Workstation::loadTest(const std::string& id)
{
    application_->call("LoadTest", id);
}

void Workstation::afterLoad()
{
    application_->call("Refresh");
}

} // namespace qpx::workstation
