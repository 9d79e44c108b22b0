// The page's reads, writes and calls of our objects, as the engine hands them to the kinds of engine_types.h.
//
// The engine caches where it found a property of an ordinary object. Ours have none of their own, so each of their
// reads and writes is sent to virtualGet and virtualPut instead, which ask the object's member table.

#include "host/engine_types.h"
#include "host/handle.h"
#include "host/script.h"
#include "platform/automation/type_info.h"

#include <private/qjsvalue_p.h>
#include <private/qv4lookup_p.h>
#include <private/qv4mm_p.h>
#include <private/qv4string_p.h>

#include <QScopedValueRollback>
#include <QStringView>

#include <algorithm>
#include <array>
#include <type_traits>

QT_BEGIN_NAMESPACE

namespace QV4 {

DEFINE_OBJECT_VTABLE(HostObject);
DEFINE_OBJECT_VTABLE(HostFunction);
DEFINE_OBJECT_VTABLE(HostMethod);

} // namespace QV4

QT_END_NAMESPACE

namespace qpx::host {

template <typename Action, typename Failing>
QV4::ReturnedValue Script::border(const Action& action, const Failing& failing)
{
    const QScopedValueRollback depth(nativeCalls_, nativeCalls_ + 1);
    try {
        releaseCollected();
        return action();
    } catch (...) {
        return throwInScript(failing);
    }
}

namespace {

using QV4::Encode;
using QV4::ExecutionEngine;
using QV4::PropertyKey;
using QV4::ReturnedValue;
using QV4::Scope;
using QV4::ScopedValue;
using QV4::Value;

/// A page that makes up the names that it reads could otherwise fill the table without end.
constexpr std::size_t mostSpellingsKept = 4096;

/// These come from the objects' prototype, before any member of the object's own that has the same name.
constexpr std::array<QStringView, 4> prototypeMembers{u"attachEvent", u"valueOf", u"toString", u"toJSON"};

std::string memberName(PropertyKey id)
{
    return id.toQString().toStdString();
}

bool isDigits(const QString& name)
{
    return !name.isEmpty() && std::ranges::all_of(name, [](QChar character) { return character.isDigit(); });
}

bool takesOnlyObjects(const Object& object, const std::string& property)
{
    const MemberInfo* writer = object.type().findMember(property, Access::Write);
    return writer && writer->kind == MemberKind::Set && writer->parameters.back().type != Converter<Variant>::name;
}

/// Calls a member for the page with the page's arguments.
ReturnedValue invoke(Handle& handle, std::string_view member, const Value* argv, int argc)
{
    Script& script = handle.script();
    return script.border([&] {
        const ObjectPtr object = handle.object();
        Script::Call call(script, argv, argc);
        return script.toScriptValue(required(object).invoke(member, Access::Read, call.arguments()));
    });
}

/// A read that does not call, `rs.EOF` or `fields[2]`. The engine loses an error thrown while it looks for a member
/// to call, so bridge.js takes note of it for the TypeError that replaces it.
ReturnedValue read(Handle& handle, const QString& name, std::string_view member, std::optional<double> index)
{
    Script& script = handle.script();
    return script.border(
        [&] {
            const ObjectPtr object = handle.object();
            if (!index)
                return script.toScriptValue(required(object).invoke(member, Access::Read, {}));
            Argument argument(script.fromScriptValue(Value::fromDouble(*index)));
            return script.toScriptValue(required(object).invoke(Object::defaultMember, Access::Read, {&argument, 1}));
        },
        [&](const QJSValue& thrown) { script.callBridge("noteFailure", {name, thrown}); });
}

template <typename Kind>
ReturnedValue get(const QV4::Managed* self, PropertyKey id, const Value* receiver, bool* hasProperty)
{
    Handle* const handle = static_cast<const Kind*>(self)->d()->handle;
    // The language looks for some symbols by itself, and a promise for `then`.
    const QString name = id.isSymbol() || !handle ? QString() : id.toQString();
    if (id.isSymbol() || !handle || name == u"then") {
        if (hasProperty)
            *hasProperty = false;
        return Encode::undefined();
    }
    if (std::ranges::find(prototypeMembers, QStringView(name)) != prototypeMembers.end()) {
        Scope scope(self->engine());
        const QV4::ScopedObject prototype(scope, static_cast<const Kind*>(self)->getPrototypeOf());
        return prototype->get(id, receiver, hasProperty);
    }
    if (hasProperty)
        *hasProperty = true;

    // Only an object that is called to be read is a function, and takes its indexes as names too: `fields[2]`.
    if (std::is_same_v<Kind, QV4::HostFunction> && isDigits(name))
        return read(*handle, name, Object::defaultMember, name.toDouble());
    if (!handle->object() || !id.isString())
        return read(*handle, name, memberName(id), std::nullopt);
    // A copy, since the page's handlers may meet further spellings while the member runs.
    const MemberSpellings::Member found =
        handle->script().memberSpellings().find(*handle, handle->object()->type(), id.asStringOrSymbol());
    if (!found.needsCall)
        return read(*handle, name, found.name, std::nullopt);

    ExecutionEngine& engine = handle->script().engine();
    Scope scope(&engine);
    const QV4::ScopedString spelling(scope, id.asStringOrSymbol());
    return engine.memoryManager->allocate<QV4::HostMethod>(static_cast<const Kind*>(self)->d(), spelling->d())
        ->asReturnedValue();
}

template <typename Kind>
bool put(QV4::Managed* self, PropertyKey id, const Value& value, Value*)
{
    Handle* const handle = static_cast<Kind*>(self)->d()->handle;
    if (!handle)
        return false;
    Script& script = handle->script();
    script.border([&] {
        if (id.isSymbol())
            throw Error(ErrorCode::MemberNotFound);
        const ObjectPtr object = handle->object();
        const std::string member = memberName(id);
        // A page reads Nothing as null, so that is also how it takes an object away again.
        const bool clears = value.isNull() && takesOnlyObjects(required(object), member);
        required(object).put(member, clears ? Variant::nothing() : script.fromScriptValue(value));
        return Encode::undefined();
    });
    // A failure has been thrown already, and the engine must not throw one of its own over it.
    return true;
}

template <typename Kind>
bool has(const QV4::Managed* self, PropertyKey id)
{
    const Handle* handle = static_cast<const Kind*>(self)->d()->handle;
    return handle && !id.isSymbol() && handle->has(memberName(id));
}

ReturnedValue resolveGetter(const QV4::Object* self, ExecutionEngine* engine, QV4::Lookup* lookup)
{
    lookup->getter = QV4::Lookup::getterFallback;
    return lookup->getter(lookup, engine, *self);
}

bool resolveSetter(QV4::Object* self, ExecutionEngine* engine, QV4::Lookup* lookup, const Value& value)
{
    lookup->setter = QV4::Lookup::setterFallback;
    return lookup->setter(lookup, engine, *self, value);
}

/// What a page shows for an object that has no text of its own.
QString label(const Handle& handle)
{
    return QString::fromStdString("[object " + handle.className() + "]");
}

/// What the language takes an object for where it wants a number or a text: the value of its default member, or else
/// its label.
ReturnedValue primitiveOf(const QV4::FunctionObject* function, const Value* self)
{
    ExecutionEngine& engine = *function->engine();
    Handle* const handle = handleOf(*self);
    if (!handle)
        return engine.newString(QStringLiteral("[object Object]"))->asReturnedValue();
    if (handle->indexable() || !handle->has(Object::defaultMember))
        return engine.newString(label(*handle))->asReturnedValue();
    Scope scope(&engine);
    ScopedValue value(scope, invoke(*handle, Object::defaultMember, nullptr, 0));
    if (scope.hasException())
        return Encode::undefined();
    return handleOf(*value) ? engine.newString(label(*handle))->asReturnedValue() : value->asReturnedValue();
}

ReturnedValue valueOf(const QV4::FunctionObject* function, const Value* self, const Value*, int)
{
    return primitiveOf(function, self);
}

ReturnedValue toString(const QV4::FunctionObject* function, const Value* self, const Value*, int)
{
    Scope scope(function);
    ScopedValue value(scope, primitiveOf(function, self));
    if (scope.hasException())
        return Encode::undefined();
    return value->toString(scope.engine)->asReturnedValue();
}

ReturnedValue toJSON(const QV4::FunctionObject* function, const Value* self, const Value*, int)
{
    const Handle* handle = handleOf(*self);
    return function->engine()->newString(handle ? label(*handle) : QStringLiteral("[object Object]"))->asReturnedValue();
}

ReturnedValue attachEvent(const QV4::FunctionObject* function, const Value* self, const Value* argv, int argc)
{
    Handle* const handle = handleOf(*self);
    if (!handle)
        return function->engine()->throwTypeError();
    const Value& event = argc > 0 ? argv[0] : Value::undefinedValue();
    const QJSValue handler = QJSValuePrivate::fromReturnedValue(argc > 1 ? argv[1].asReturnedValue() : Encode::undefined());
    return handle->script().border([&] {
        handle->attachEvent(event.toQStringNoThrow().toStdString(), handler);
        return Encode::undefined();
    });
}

/// For bridge.js, where a page's own object holds one of ours that a component reads with indexes.
ReturnedValue readDefault(const QV4::FunctionObject* function, const Value*, const Value* argv, int argc)
{
    Handle* const handle = argc > 0 ? handleOf(argv[0]) : nullptr;
    if (!handle)
        return function->engine()->throwTypeError();
    return invoke(*handle, Object::defaultMember, argv + 1, argc - 1);
}

} // namespace

const MemberSpellings::Member& MemberSpellings::find(const Handle& handle, const TypeInfo& type,
                                                     QV4::Heap::StringOrSymbol* spelling)
{
    if (const auto known = members_.find({&type, spelling}); known != members_.end())
        return known->second.member;
    if (members_.size() == mostSpellingsKept)
        members_.clear();
    std::string name = spelling->toQString().toStdString();
    const bool needsCall = handle.needsCall(name);
    QV4::PersistentValue kept(spelling->internalClass->engine, spelling->asReturnedValue());
    return members_.try_emplace({&type, spelling}, Entry{{std::move(name), needsCall}, std::move(kept)})
        .first->second.member;
}

void defineBorderFunctions(ExecutionEngine& engine, const QJSValue& bridge)
{
    Scope scope(&engine);
    QV4::ScopedObject prototype(
        scope, QJSValuePrivate::convertToReturnedValue(&engine, bridge.property("nativePrototype")));
    prototype->defineDefaultProperty(QStringLiteral("attachEvent"), attachEvent, 2);
    prototype->defineDefaultProperty(QStringLiteral("valueOf"), valueOf, 0);
    prototype->defineDefaultProperty(QStringLiteral("toString"), toString, 0);
    prototype->defineDefaultProperty(QStringLiteral("toJSON"), toJSON, 0);
    QV4::ScopedObject exports(scope, QJSValuePrivate::convertToReturnedValue(&engine, bridge));
    exports->defineDefaultProperty(QStringLiteral("readDefault"), readDefault, 1);
}

} // namespace qpx::host

QT_BEGIN_NAMESPACE

namespace QV4 {

using qpx::host::Handle;

template <typename Base>
void Heap::HostValue<Base>::destroy()
{
    if (handle)
        handle->script().collected(handle, this);
    Base::destroy();
}

template <typename Self, typename Base>
ReturnedValue HostMembers<Self, Base>::virtualGet(const Managed* self, PropertyKey id, const Value* receiver,
                                                  bool* hasProperty)
{
    return qpx::host::get<Self>(self, id, receiver, hasProperty);
}

template <typename Self, typename Base>
bool HostMembers<Self, Base>::virtualPut(Managed* self, PropertyKey id, const Value& value, Value* receiver)
{
    return qpx::host::put<Self>(self, id, value, receiver);
}

template <typename Self, typename Base>
bool HostMembers<Self, Base>::virtualHasProperty(const Managed* self, PropertyKey id)
{
    return qpx::host::has<Self>(self, id);
}

template <typename Self, typename Base>
ReturnedValue HostMembers<Self, Base>::virtualResolveLookupGetter(const Object* self, ExecutionEngine* engine,
                                                                  Lookup* lookup)
{
    return qpx::host::resolveGetter(self, engine, lookup);
}

template <typename Self, typename Base>
bool HostMembers<Self, Base>::virtualResolveLookupSetter(Object* self, ExecutionEngine* engine, Lookup* lookup,
                                                         const Value& value)
{
    return qpx::host::resolveSetter(self, engine, lookup, value);
}

template struct Heap::HostValue<Heap::Object>;
template struct Heap::HostValue<Heap::FunctionObject>;
template struct HostMembers<HostObject, Object>;
template struct HostMembers<HostFunction, FunctionObject>;

ReturnedValue HostFunction::virtualCall(const FunctionObject* self, const Value*, const Value* argv, int argc)
{
    Handle* const handle = static_cast<const HostFunction*>(self)->d()->handle;
    if (!handle)
        return self->engine()->throwTypeError();
    return qpx::host::invoke(*handle, qpx::Object::defaultMember, argv, argc);
}

ReturnedValue HostMethod::virtualCall(const FunctionObject* self, const Value*, const Value* argv, int argc)
{
    const Heap::HostMethod* method = static_cast<const HostMethod*>(self)->d();
    Handle* const handle = qpx::host::handleOf(method->owner.get());
    if (!handle)
        return self->engine()->throwTypeError();
    return qpx::host::invoke(*handle, method->name->toQString().toStdString(), argv, argc);
}

} // namespace QV4

QT_END_NAMESPACE
