#pragma once

#include "platform/automation/object.h"

#include <map>

namespace qpx::test {

/// One QPXEXEC, with its arguments as they arrived.
struct RecordedCall {
    /// "Class.Name.Method".
    std::string name;
    std::string path;
    /// An omitted argument is Empty.
    std::vector<Variant> arguments;
};

/// Stands for "QPXXMLClient.QPXExecute" in a component's unit tests, without a server.
///
///     const auto exec = std::make_shared<test::FakeCallObject>();
///     exec->answer("QPXRegistration.QPXSearch.SearchPatient", [](Arguments) { return people(); });
///     exec->answer("Some.Class.Save", [](Arguments arguments) { arguments[1].assign(17); return true; });
class FakeCallObject : public Object {
public:
    using Answer = std::function<Variant(Arguments)>;

    const TypeInfo& type() const override;

    /// `name` is the class name, a full stop and the method name. A call that has no answer is an error.
    void answer(const std::string& name, Answer answer) { answers_[name] = std::move(answer); }

    /// The calls to one method, in order.
    std::vector<RecordedCall> callsTo(const std::string& name) const;

    std::vector<RecordedCall> calls;
    std::string Path = "/TarskPractice/common/process.asp";
    ObjectPtr Document;
    ObjectPtr XMLRequest;

private:
    Variant QPXEXEC(const std::string& className, const std::string& methodName, Arguments arguments);

    std::map<std::string, Answer> answers_;
};

} // namespace qpx::test
