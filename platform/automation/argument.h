#pragma once

#include "platform/automation/converter.h"

#include <span>

namespace qpx::inline automation {

/// One argument of a call by name: a value, a reference to the caller's variable (see inOut), or left out.
class Argument {
public:
    /// An omitted argument.
    Argument() = default;
    template <std::convertible_to<Variant> T>
    Argument(T&& value) : value_(std::forward<T>(value)), omitted_(false)
    {
    }

    bool omitted() const { return omitted_; }
    bool isReference() const { return variable_ != nullptr; }
    /// Empty when omitted.
    const Variant& value() const { return value_; }

    /// Replaces the value, and the caller's variable if there is one. A typed variable converts it, which may fail.
    void assign(Variant value);

    template <typename T>
    friend Argument inOut(T& variable);

private:
    Variant value_;
    bool omitted_ = true;
    void* variable_ = nullptr;
    Variant (*store_)(void* variable, const Variant& value) = nullptr;
};

/// Passes a variable by reference: what the callee assigns to the argument lands in it.
template <typename T>
Argument inOut(T& variable)
{
    Argument argument(toVariant<T>(variable));
    argument.variable_ = &variable;
    argument.store_ = [](void* target, const Variant& value) {
        return toVariant<T>(*static_cast<T*>(target) = fromVariant<T>(value));
    };
    return argument;
}

/// The arguments of a call. As the last parameter of a published method it takes all that remain.
using Arguments = std::span<Argument>;

} // namespace qpx::inline automation
