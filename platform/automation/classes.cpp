/*
 * Keeps one table from lower-cased ProgID to a factory and a weak reference to a running object.
 * The two can be registered in either order, since each registration sets only its own field.
 */
#include "platform/automation/classes.h"

#include "platform/automation/text.h"

#include <map>

namespace qpx::inline automation {

namespace {

struct ClassEntry {
    Factory factory;
    std::weak_ptr<Object> running;
};

std::map<std::string, ClassEntry>& classes()
{
    // Built on first use, so classes can be registered during static initialisation.
    static std::map<std::string, ClassEntry> entries;
    return entries;
}

// Returns a copy, so a factory may replace its own registration while it runs. An unknown ProgID
// gives an empty entry and adds nothing to the table.
ClassEntry entryOf(std::string_view progId)
{
    const auto found = classes().find(text::lower(progId));
    return found == classes().end() ? ClassEntry() : found->second;
}

} // namespace

void registerClass(std::string_view progId, Factory factory)
{
    classes()[text::lower(progId)].factory = std::move(factory);
}

ObjectPtr createObject(std::string_view progId)
{
    const Factory factory = entryOf(progId).factory;
    if (!factory)
        throw Error(ErrorCode::CannotCreateObject);
    return factory();
}

void registerRunningObject(std::string_view progId, std::weak_ptr<Object> object)
{
    classes()[text::lower(progId)].running = std::move(object);
}

ObjectPtr getRunningObject(std::string_view progId)
{
    ObjectPtr object = entryOf(progId).running.lock();
    if (!object)
        throw Error(ErrorCode::CannotCreateObject);
    return object;
}

} // namespace qpx::inline automation
