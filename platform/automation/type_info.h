#pragma once

#include "platform/automation/object.h"

#include <optional>
#include <unordered_map>

namespace qpx::inline automation {

/// A dispatch identifier. Interfaces write them in hexadecimal, so the high ones arrive unsigned.
struct DispId {
    constexpr DispId(std::int64_t id) : value(static_cast<std::int32_t>(id)) {}

    std::int32_t value;
};

struct ParameterInfo {
    std::string name;
    std::string type;
    bool byRef = false;
    bool optional = false;
    /// Takes all the remaining arguments.
    bool variadic = false;
};

enum class MemberKind { Method, Get, Let, Set };

/// A method, or one accessor of a property.
struct MemberInfo {
    std::string name;
    MemberKind kind;
    std::int32_t dispId;
    std::vector<ParameterInfo> parameters;
    /// Empty when there is no result.
    std::string result;
    std::function<Variant(Object&, Arguments)> call;
};

struct EventInfo {
    std::string name;
    std::int32_t dispId;
    std::vector<ParameterInfo> parameters;
    std::function<Connection(Object&, EventHandler)> connect;
};

/// What a class publishes. describe.h builds one.
class TypeInfo {
public:
    explicit TypeInfo(std::string progId, std::string clsid = {});
    TypeInfo(const TypeInfo&);
    ~TypeInfo();

    const std::string& progId() const { return progId_; }
    const std::string& clsid() const { return clsid_; }
    /// The ProgID's last word: "Recordset" for "ADODB.Recordset".
    std::string className() const;

    /// In interface order.
    const std::vector<MemberInfo>& members() const { return members_; }
    const std::vector<EventInfo>& events() const { return events_; }

    /// The accessor that serves this access, or a null pointer. Letter case is ignored.
    const MemberInfo* findMember(std::string_view name, Access access) const;
    const EventInfo* findEvent(std::string_view name) const;

    /// Checks the arguments and calls the member. Arguments that a plain property has no use for go on to its value,
    /// as in `Fields("SSN")`.
    Variant invoke(Object& object, std::string_view name, Access access, Arguments arguments) const;

protected:
    /// Without an identifier the member shares that of its other accessor, or gets the next free one.
    void add(MemberInfo member, std::optional<DispId> dispId);
    void add(EventInfo event, std::optional<DispId> dispId);
    void setDefaultMember(std::string_view name);
    void addAllOf(const TypeInfo& base);

private:
    struct Accessors {
        std::optional<std::size_t> read, let, set;
    };
    /// Member names are ASCII, and pages spell them in any letter case.
    struct HashIgnoringCase {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct EqualIgnoringCase {
        using is_transparent = void;
        bool operator()(std::string_view left, std::string_view right) const;
    };

    const Accessors* accessorsOf(std::string_view name) const;

    std::string progId_;
    std::string clsid_;
    std::string defaultMember_;
    std::vector<MemberInfo> members_;
    std::vector<EventInfo> events_;
    std::unordered_map<std::string, Accessors, HashIgnoringCase, EqualIgnoringCase> accessors_;
};

/// Applies indexes to a value: an object's default member takes them, an array gives its element.
Variant subscript(const Variant& value, Access access, Arguments arguments);

} // namespace qpx::inline automation
