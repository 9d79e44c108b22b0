#include "tests/support/fake_document.h"

#include "platform/automation/describe.h"

namespace qpx::test {

const TypeInfo& FakeDocument::type() const
{
    const auto itself = [](FakeDocument& self) { return self.shared_from_this(); };
    static const auto info =
        describe<FakeDocument>("HTMLDocument")
            .get("parentWindow", itself)
            .get("window", itself)
            .get("top", itself)
            .get("location", itself)
            .get("hostname", &FakeDocument::HostName)
            .get("protocol", &FakeDocument::protocol)
            .get("cookie", &FakeDocument::cookie)
            .method("navigate", [](FakeDocument& self, const std::string& target) { self.navigatedTo = target; },
                    {"Url"});
    return info;
}

} // namespace qpx::test
