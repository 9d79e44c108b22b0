#include "tests/support/fake_call_object.h"

#include "platform/automation/classes.h"
#include "platform/automation/describe.h"

namespace qpx::test {

const TypeInfo& FakeCallObject::type() const
{
    static const auto info =
        describe<FakeCallObject>("QPXXMLClient.QPXExecute")
            .get("Document", &FakeCallObject::Document)
            .set("Document", &FakeCallObject::Document)
            .get("XMLRequest", &FakeCallObject::XMLRequest)
            .set("XMLRequest", &FakeCallObject::XMLRequest)
            .property("Path", &FakeCallObject::Path)
            .method("QPXEXEC", &FakeCallObject::QPXEXEC, {"ClassName", "MethodName", "Parameters"})
            .get("QPXClientFileSystem", [](FakeCallObject&) { return createObject("Scripting.FileSystemObject"); });
    return info;
}

std::vector<RecordedCall> FakeCallObject::callsTo(const std::string& name) const
{
    auto matching = calls;
    std::erase_if(matching, [&](const RecordedCall& call) { return call.name != name; });
    return matching;
}

Variant FakeCallObject::QPXEXEC(const std::string& className, const std::string& methodName, Arguments arguments)
{
    const std::string name = className + "." + methodName;
    calls.push_back({name, Path});
    for (const Argument& argument : arguments)
        calls.back().arguments.push_back(argument.value());
    const auto found = answers_.find(name);
    if (found == answers_.end())
        throw Error(ErrorCode::MemberNotFound, "The test has no answer to " + name);
    return Answer(found->second)(arguments);
}

} // namespace qpx::test
