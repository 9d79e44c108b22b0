/*
 * Checks how objects are called by member name, with a small Counter as the object under test.
 * Counter describes its members once in type(), and call, put and child look names up there,
 * convert the arguments and run the C++ member. The cases follow that path: lookup and conversion,
 * refusal before the member runs, writing references back, and events raised in the middle of a
 * call. The last test covers creation by ProgID and the lookup of running objects.
 */
#include "platform/automation/classes.h"
#include "platform/automation/collection.h"
#include "platform/automation/describe.h"
#include "tests/support/automation.h"

namespace qpx {
namespace {

class Counter : public Object {
public:
    const TypeInfo& type() const override
    {
        // Built on the first call and shared by all counters, so the lambdas get their instance as
        // a parameter instead of capturing one.
        static const auto info = describe<Counter>("Test.Counter")
                                     .property("Total", &Counter::total)
                                     .get("Notes", 0xfffffe00, &Counter::notes)
                                     .method("Add", &Counter::Add, {byRef("Amount"), "Times"})
                                     .method("Rename",
                                             [](Counter&, std::string& name, bool fail) {
                                                 // Leaving "7" alone lets a test see what happens to
                                                 // a reference that the member did not change.
                                                 if (name != "7")
                                                     name += '!';
                                                 // Throws only after the name has changed, so that a
                                                 // test can see whether the change survives the
                                                 // failure.
                                                 if (fail)
                                                     throw Error(ErrorCode::InvalidCall);
                                             })
                                     .method("Fill",
                                             [](Counter&, const std::string& with, Arguments rest) {
                                                 for (Argument& argument : rest)
                                                     argument.assign(with);
                                             })
                                     .event("Adding", &Counter::Adding, {"Amount", "Cancel"})
                                     .byDefault("Total");
        return info;
    }

    // An omitted Times arrives as an empty optional and counts as 1.
    std::int32_t Add(std::int16_t amount, std::optional<std::int32_t> times)
    {
        bool cancel = false;
        // Handlers get cancel by reference and run before total changes, so a cancelled call adds
        // 0 and returns the old total.
        Adding(amount, cancel);
        return total += cancel ? 0 : amount * times.value_or(1);
    }

    std::int32_t total = 0;
    std::shared_ptr<Collection> notes = std::make_shared<Collection>();
    Event<std::int16_t, bool&> Adding;
};

TEST(Dispatch, FindsMembersInAnyCaseAndConvertsArguments)
{
    const auto counter = std::make_shared<Counter>();
    counter->put("TOTAL", "10");
    // 2.5 becomes the 16-bit Amount 2, half to even, so 10 + 2 = 12.
    EXPECT_EQ(counter->call("add", 2.5), Variant(12));
    // An empty Argument stands for one left out, so Times falls back to 1 and 12 + 1 = 13.
    EXPECT_EQ(counter->call("Add", 1, Argument()), Variant(13));
    EXPECT_EQ(counter->call("Add", 1, 7), Variant(20));
    // An object converts to text through its default member, here Total.
    EXPECT_EQ(toString(counter), "20");

    counter->child("Notes")->call("Add", "first", "Key");
    // Notes itself takes no index; the argument goes on to the collection it returns, which counts
    // from 1 and finds keys in any case.
    EXPECT_EQ(counter->call("Notes", 1), Variant("first"));
    EXPECT_EQ(counter->call("Notes", "KEY"), Variant("first"));
}

TEST(Dispatch, RefusesBadCallsBeforeTheMemberRuns)
{
    const auto counter = std::make_shared<Counter>();
    EXPECT_ERROR(ErrorCode::MemberNotFound, counter->call("Subtract"));
    EXPECT_ERROR(ErrorCode::ArgumentNotOptional, counter->call("Add", Argument(), 1));
    EXPECT_ERROR(ErrorCode::WrongArguments, counter->call("Add", 1, 2, 3));
    EXPECT_ERROR(ErrorCode::WrongArguments, counter->put("Notes", 1));
    // 40000 lies above 32767, the largest value of the 16-bit Amount, and so fails during
    // conversion.
    EXPECT_ERROR(ErrorCode::Overflow, counter->call("Add", 40000));
    EXPECT_ERROR(ErrorCode::SubscriptOutOfRange, counter->call("Notes", 0));
    EXPECT_ERROR(ErrorCode::ObjectRequired, counter->child("Total"));
    EXPECT_ERROR(ErrorCode::TypeMismatch, objectAs<Collection>(counter));
    // Total would have moved if one of the refused calls to Add had reached its body.
    EXPECT_EQ(counter->total, 0);
}

TEST(Dispatch, WritesReferencesBack)
{
    const auto counter = std::make_shared<Counter>();
    // The member sees the text "7", but as it leaves it unchanged the variable keeps its number
    // and does not turn into a string.
    Variant untouched = 7;
    counter->call("Rename", inOut(untouched), false);
    EXPECT_EQ(untouched, Variant(7));

    std::string name = "a";
    EXPECT_ERROR(ErrorCode::InvalidCall, counter->call("Rename", inOut(name), true));
    EXPECT_EQ(name, "a!");

    std::int16_t number = 0;
    counter->call("Fill", "12", inOut(name), inOut(number));
    EXPECT_EQ(number, 12);
    // The references are filled in order: name takes "x" before number refuses it, and that first
    // assignment stays.
    EXPECT_ERROR(ErrorCode::TypeMismatch, counter->call("Fill", "x", inOut(name), inOut(number)));
    EXPECT_EQ(name, "x");
}

TEST(Events, HandlersMayCancelDisconnectAndReleaseTheSource)
{
    auto counter = std::make_shared<Counter>();
    const std::weak_ptr<Counter> watched = counter;
    Connection once;
    // The handler captures the connection by reference because it is assigned only after
    // attachEvent returns; by the time the handler runs it can disconnect itself.
    once = counter->attachEvent("adding", [&](Arguments arguments) {
        arguments[1].assign(true);
        once.disconnect();
    });
    EXPECT_EQ(counter->call("Add", 5), Variant(0));

    // This drops the last outside reference while Add is still running, and Add goes on to update
    // total afterwards. The call must therefore keep the object alive until it returns, and no
    // longer.
    counter->Adding.connect([&](std::int16_t, bool&) { counter.reset(); });
    EXPECT_EQ(counter->call("Add", 5), Variant(5));
    EXPECT_TRUE(watched.expired());
}

TEST(Classes, AreCreatedByProgIdAndRunOnlyWhileHeld)
{
    registerClass<Counter>("Test.Counter");
    ObjectPtr counter = createObject("test.COUNTER");
    EXPECT_EQ(Variant(counter).typeName(), "Counter");
    EXPECT_ERROR(ErrorCode::CannotCreateObject, createObject("Test.Missing"));

    registerRunningObject("Test.Counter", counter);
    EXPECT_EQ(getRunningObject("Test.Counter"), counter);
    // The table of running objects does not keep its entries alive, so releasing the last holder
    // ends the registration's use.
    counter.reset();
    EXPECT_ERROR(ErrorCode::CannotCreateObject, getRunningObject("Test.Counter"));
}

} // namespace
} // namespace qpx
