/*
 * Turns an automation call by name into a call of bridge.js: the name and arguments become script
 * values, and the answer comes back as a Variant.
 */
#include "host/script_object.h"

#include "host/script.h"
#include "platform/automation/type_info.h"

namespace qpx::host {

const TypeInfo& ScriptObject::type() const
{
    static const TypeInfo info("Object");
    return info;
}

Variant ScriptObject::invoke(std::string_view name, Access access, Arguments arguments)
{
    const auto alive = keepAlive();
    const auto script = script_.lock();
    // The object holds its script only weakly, so it can outlast the engine.
    if (!script)
        throw Error(ErrorCode::ObjectNotSet);

    QJSValueList values{value_, script->toScript(name)};
    for (const Argument& argument : arguments)
        values.append(script->toScript(argument.value()));
    return script->fromScript(script->callBridge(access == Access::Read ? "readMember" : "writeMember", values));
}

} // namespace qpx::host
