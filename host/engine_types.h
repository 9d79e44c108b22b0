#pragma once

// The engine's own kinds of value for our objects. A read, a write or a call of one goes straight to the object's member
// table, with no script in between and nothing made for the occasion; and when the collector claims one, the object
// learns of it at once (see Script::collected). They stand on the engine's private interface, which holds for the Qt
// that we build against. Only script.cpp, script_values.cpp and border.cpp include this.

#include "platform/automation/type_info.h"

#include <private/qv4functionobject_p.h>
#include <private/qv4object_p.h>
#include <private/qv4persistent_p.h>

#include <QJSValue>

#include <unordered_map>

namespace qpx::host {
class Handle;
} // namespace qpx::host

QT_BEGIN_NAMESPACE

namespace QV4 {

namespace Heap {

/// What the engine keeps of one of our objects.
template <typename Base>
struct HostValue : Base {
    void init(qpx::host::Handle* handle)
    {
        Base::init();
        this->handle = handle;
    }
    void destroy();

    /// Null once the script has ended.
    qpx::host::Handle* handle;
};

/// An object, as the page holds it.
struct HostObject : HostValue<Object> {};
/// An object that the page calls to read it, as `rs.Fields("SSN")`.
struct HostFunction : HostValue<FunctionObject> {};

#define HostMethodMembers(class, Member)                                                                              \
    Member(class, Pointer, Object*, owner)                                                                           \
    Member(class, Pointer, String*, name)

/// A method of one of those, as `rs.MoveNext` gives it before it is called.
DECLARE_HEAP_OBJECT(HostMethod, FunctionObject)
{
    DECLARE_MARKOBJECTS(HostMethod)

    void init(Object * owner, String * name)
    {
        FunctionObject::init();
        this->owner.set(internalClass->engine, owner);
        this->name.set(internalClass->engine, name);
    }
};

} // namespace Heap

/// How both kinds take a page's reads and writes. border.cpp defines it for each.
template <typename Self, typename Base>
struct HostMembers : Base {
    static ReturnedValue virtualGet(const Managed* self, PropertyKey id, const Value* receiver, bool* hasProperty);
    static bool virtualPut(Managed* self, PropertyKey id, const Value& value, Value* receiver);
    static bool virtualHasProperty(const Managed* self, PropertyKey id);
    static ReturnedValue virtualResolveLookupGetter(const Object* self, ExecutionEngine* engine, Lookup* lookup);
    static bool virtualResolveLookupSetter(Object* self, ExecutionEngine* engine, Lookup* lookup, const Value& value);
};

struct HostObject : HostMembers<HostObject, Object> {
    V4_OBJECT2(HostObject, Object)
    V4_NEEDS_DESTROY
};

struct HostFunction : HostMembers<HostFunction, FunctionObject> {
    V4_OBJECT2(HostFunction, FunctionObject)
    V4_NEEDS_DESTROY

    static ReturnedValue virtualCall(const FunctionObject* self, const Value* thisObject, const Value* argv, int argc);
};

struct HostMethod : FunctionObject {
    V4_OBJECT2(HostMethod, FunctionObject)

    static ReturnedValue virtualCall(const FunctionObject* self, const Value* thisObject, const Value* argv, int argc);
};

} // namespace QV4

QT_END_NAMESPACE

namespace qpx::host {

/// The handle that a value of the script holds, or null for any other value.
inline Handle* handleOf(const QV4::Heap::Base* value)
{
    if (value->internalClass->vtable == QV4::HostObject::staticVTable())
        return static_cast<const QV4::Heap::HostObject*>(value)->handle;
    if (value->internalClass->vtable == QV4::HostFunction::staticVTable())
        return static_cast<const QV4::Heap::HostFunction*>(value)->handle;
    return nullptr;
}

inline Handle* handleOf(const QV4::Value& value)
{
    return value.isManaged() ? handleOf(value.heapObject()) : nullptr;
}

/// What the border has learnt of a class's members, by the names that the page's code spells them with. The engine gives
/// every spelling of a name one string, whose address then stands for the spelling: that spares a page that reads a
/// member again and again the conversion of the name and its lookup in the class's table.
class MemberSpellings {
public:
    struct Member {
        std::string name;
        /// Whether reading it gives a function to call: see Handle::needsCall.
        bool needsCall;
    };

    /// What it gives holds until the next call, which may forget it.
    const Member& find(const Handle& handle, const TypeInfo& type, QV4::Heap::StringOrSymbol* spelling);

private:
    struct Key {
        const TypeInfo* type;
        const QV4::Heap::StringOrSymbol* spelling;
        bool operator==(const Key&) const = default;
    };
    struct HashKey {
        std::size_t operator()(const Key& key) const
        {
            return std::hash<const void*>()(key.type) ^ std::hash<const void*>()(key.spelling) * 31;
        }
    };
    struct Entry {
        Member member;
        /// Keeps the spelling, so that its address is not given to another.
        QV4::PersistentValue spelling;
    };

    std::unordered_map<Key, Entry, HashKey> members_;
};

/// Gives the prototype of our objects the members that every one of them has, `attachEvent` and what the language asks
/// of an object to show it, and gives bridge.js what it needs of our objects.
void defineBorderFunctions(QV4::ExecutionEngine& engine, const QJSValue& bridge);

} // namespace qpx::host
