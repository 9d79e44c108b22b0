/*
 * Wraps typed C++ functions so that they can be called with a span of Arguments. signatureOf
 * deduces the parameter types, Signature::bind stores their descriptions and a closure, and each
 * call of that closure builds a Frame. The Frame inherits one Slot for each parameter, and the
 * Parameter specialisation behind it decides how the argument is converted, passed and written
 * back. Events run the other way: bindEvent turns typed values into Arguments for a handler.
 */
#pragma once

#include "platform/automation/type_info.h"

#include <type_traits>

// The machinery behind describe.h: it turns a C++ signature into a call by name.

namespace qpx::inline automation::binding {

/// A parameter taken by value or by constant reference.
template <typename T>
class Parameter {
public:
    using Value = std::remove_cvref_t<T>;
    static ParameterInfo info() { return {.type = Converter<Value>::name}; }

    // The index is not checked, so the span must already have an entry for every required
    // parameter. An omitted one is converted from Empty.
    Parameter(Arguments arguments, std::size_t index) : value_(fromVariant<Value>(arguments[index].value())) {}
    // Moves the value out, so it can be fetched only once for each call.
    Value&& get() { return std::move(value_); }
    void writeBack() {}

private:
    Value value_;
};

/// A plain reference. The caller's variable is written only when the callee changed the value, so that it otherwise
/// keeps its subtype.
template <typename T>
requires(!std::is_const_v<T>) class Parameter<T&> {
public:
    static ParameterInfo info() { return {.type = Converter<T>::name, .byRef = true}; }

    Parameter(Arguments arguments, std::size_t index)
        : argument_(arguments[index]), received_(fromVariant<T>(argument_.value())), value_(received_)
    {
    }
    T& get() { return value_; }
    void writeBack()
    {
        // The comparison is with the converted value, not with the argument, because a conversion
        // on the way in must not count as a change.
        if (!(value_ == received_))
            argument_.assign(toVariant<T>(value_));
    }

private:
    // The order of these three members matters: received_ is converted from argument_, and value_
    // is copied from received_.
    Argument& argument_;
    T received_;
    T value_;
};

// Absent means either that the span is too short or that the argument is marked as omitted. An
// Empty that was passed explicitly is present and gets converted.
template <typename T>
class Parameter<std::optional<T>> {
public:
    static ParameterInfo info() { return {.type = Converter<T>::name, .optional = true}; }

    Parameter(Arguments arguments, std::size_t index)
    {
        if (index < arguments.size() && !arguments[index].omitted())
            value_.emplace(fromVariant<T>(arguments[index].value()));
    }
    std::optional<T>&& get() { return std::move(value_); }
    void writeBack() {}

private:
    std::optional<T> value_;
};

template <typename T>
class Parameter<const std::optional<T>&> : public Parameter<std::optional<T>> {
    using Parameter<std::optional<T>>::Parameter;
};

/// An optional Variant by reference.
template <>
class Parameter<Argument&> {
public:
    static ParameterInfo info() { return {.type = "Variant", .byRef = true, .optional = true}; }

    Parameter(Arguments arguments, std::size_t index) : given_(index < arguments.size() ? &arguments[index] : nullptr)
    {
    }
    // The callee assigns straight to the caller's Argument, which leaves nothing to write back.
    // Without one it gets the frame's own omitted_, and what it assigns there ends with the call.
    Argument& get() { return given_ ? *given_ : omitted_; }
    void writeBack() {}

private:
    Argument* given_;
    Argument omitted_;
};

// Hands over the rest of the span itself, so assignments reach the caller's Arguments directly.
// With no arguments left the span is empty.
template <>
class Parameter<Arguments> {
public:
    static ParameterInfo info() { return {.type = "Variant()", .byRef = true, .optional = true, .variadic = true}; }

    Parameter(Arguments arguments, std::size_t index)
        : rest_(index < arguments.size() ? arguments.subspan(index) : Arguments())
    {
    }
    Arguments get() { return rest_; }
    void writeBack() {}

private:
    Arguments rest_;
};

// The index makes each base class of a Frame distinct. Two parameters of the same type would
// otherwise name the same base twice, which C++ does not allow.
template <std::size_t Index, typename T>
struct Slot : Parameter<T> {
    explicit Slot(Arguments arguments) : Parameter<T>(arguments, Index) {}
};

template <typename Indexes, typename... Parameters>
struct Frame;

/// The converted arguments of one call, from left to right.
template <std::size_t... Indexes, typename... Parameters>
struct Frame<std::index_sequence<Indexes...>, Parameters...> : Slot<Indexes, Parameters>... {
    // Bases are initialised in the order of their declaration, which gives the conversion from
    // left to right. If one fails, the function is not called and nothing is written back.
    explicit Frame([[maybe_unused]] Arguments arguments) : Slot<Indexes, Parameters>(arguments)... {}

    template <typename Result, typename Function, typename Class>
    Variant run(const Function& function, Class& object)
    {
        Variant result;
        // The result is converted inside the try block, so references are also written back when
        // that conversion fails. The write-back after success stands outside it, so that an error
        // there does not start a second round.
        try {
            if constexpr (std::is_void_v<Result>)
                std::invoke(function, object, Slot<Indexes, Parameters>::get()...);
            else
                result = toVariant<Result>(std::invoke(function, object, Slot<Indexes, Parameters>::get()...));
        } catch (...) {
            // What a failed call had already written to its references still reaches the caller.
            (Slot<Indexes, Parameters>::writeBack(), ...);
            throw;
        }
        (Slot<Indexes, Parameters>::writeBack(), ...);
        return result;
    }
};

template <typename ResultType, typename... Parameters>
struct Signature {
    using Result = std::remove_cvref_t<ResultType>;

    template <typename Class, typename Function>
    static MemberInfo bind(Function function)
    {
        MemberInfo member{.parameters = {Parameter<Parameters>::info()...}};
        if constexpr (!std::is_void_v<Result>)
            member.result = Converter<Result>::name;
        // Each call has its own frame, so nested calls of the same member do not share converted
        // values. The cast is unchecked: the object must be a Class.
        member.call = [function = std::move(function)](Object& object, Arguments arguments) {
            Frame<std::index_sequence_for<Parameters...>, Parameters...> frame(arguments);
            return frame.template run<Result>(function, static_cast<Class&>(object));
        };
        return member;
    }
};

// The signature of a member function, or of a function or lambda that takes the object first. Never defined.
template <typename R, typename C, typename... P>
Signature<R, P...> signatureOf(R (C::*)(P...));
template <typename R, typename C, typename... P>
Signature<R, P...> signatureOf(R (C::*)(P...) const);
template <typename R, typename C, typename... P>
Signature<R, P...> signatureOf(R (*)(C&, P...));
template <typename R, typename Lambda, typename C, typename... P>
Signature<R, P...> signatureOfLambda(R (Lambda::*)(C&, P...) const);
// Taking the address of operator() needs a lambda with a single, non-generic call operator, and
// the overload above matches only a const one.
template <typename Lambda>
decltype(signatureOfLambda(&Lambda::operator())) signatureOf(const Lambda&);

template <typename Class, typename Function>
MemberInfo bindFunction(Function function)
{
    // decltype does not evaluate the call, which is why signatureOf needs no body.
    return decltype(signatureOf(function))::template bind<Class>(std::move(function));
}

/// Reading through a function, or straight from a data member.
template <typename Class, typename Reader>
MemberInfo bindReader(Reader reader)
{
    // signatureOf matches functions only, so a data member gets its signature here: the member's
    // type as result and no parameters.
    if constexpr (std::is_member_object_pointer_v<Reader>)
        return Signature<std::invoke_result_t<Reader, Class&>>::template bind<Class>(reader);
    else
        return bindFunction<Class>(std::move(reader));
}

/// Writing through a function, or straight to a data member.
template <typename Class, typename Writer>
MemberInfo bindWriter(Writer writer)
{
    if constexpr (std::is_member_object_pointer_v<Writer>) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Writer, Class&>>;
        // The lambda gives the data member the shape of a setter with one parameter, so it is
        // converted like an ordinary call.
        return bindFunction<Class>([writer](Class& object, Value value) { object.*writer = std::move(value); });
    } else {
        return bindFunction<Class>(std::move(writer));
    }
}

/// An event's argument as a late-bound handler receives it.
template <typename Declared, typename Value>
Argument eventArgument(Value& value)
{
    // Only a parameter declared as a non-const reference lets the handler change the event's
    // variable. For const int& the types differ, and the handler gets a copy.
    if constexpr (std::is_same_v<Declared, std::remove_const_t<Value>&>)
        return inOut(value);
    else
        return toVariant<std::remove_const_t<Value>>(value);
}

// Owner is deduced apart from Class, so an event inherited from a base can be bound too.
template <typename Class, typename Owner, typename... Parameters>
EventInfo bindEvent(Event<Parameters...> Owner::*event)
{
    return {
        .parameters = {Parameter<Parameters>::info()...}, .connect = [event](Object& object, EventHandler handler) {
            return (static_cast<Class&>(object).*event).connect([handler = std::move(handler)](Parameters... values) {
                // By-reference Arguments point into values, so a handler must not keep them after
                // it returns.
                std::array<Argument, sizeof...(Parameters)> arguments{eventArgument<Parameters>(values)...};
                handler(arguments);
            });
        }};
}

} // namespace qpx::inline automation::binding
