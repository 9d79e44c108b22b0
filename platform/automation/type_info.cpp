/*
 * Holds the published members and events of a class and runs members by name. add() stores a
 * member and notes its position under its name as the reader, the let or the set. invoke() looks
 * up that note, picks a position from the access and the arguments, checks the arguments and makes
 * the call. The notes are positions in members_, so its entries must keep their order.
 */
#include "platform/automation/type_info.h"

#include "platform/automation/text.h"

#include <algorithm>

namespace qpx::inline automation {

namespace {

// Where the identifiers that nobody chose begin.
constexpr std::int32_t firstMethodId = 0x60030000;
constexpr std::int32_t firstPropertyId = 0x68030000;

void checkArguments(const MemberInfo& member, Arguments arguments)
{
    const auto& parameters = member.parameters;
    // Only the last parameter is asked whether it takes any number of arguments. The surplus ones
    // are not checked below.
    const bool variadic = !parameters.empty() && parameters.back().variadic;
    if (arguments.size() > parameters.size() && !variadic)
        throw Error(ErrorCode::WrongArguments);

    // Goes by the parameters rather than the arguments, so that a required one beyond the end of
    // the list is noticed too.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].optional)
            continue;
        if (i >= arguments.size())
            throw Error(member.kind == MemberKind::Method ? ErrorCode::ArgumentNotOptional : ErrorCode::WrongArguments);
        if (arguments[i].omitted())
            throw Error(ErrorCode::ArgumentNotOptional);
    }
}

} // namespace

TypeInfo::TypeInfo(std::string progId, std::string clsid) : progId_(std::move(progId)), clsid_(std::move(clsid)) {}

TypeInfo::TypeInfo(const TypeInfo&) = default;

TypeInfo::~TypeInfo() = default;

std::string TypeInfo::className() const
{
    // Without a dot, rfind() gives npos, and adding 1 wraps it to 0, so the whole name is
    // returned.
    return progId_.substr(progId_.rfind('.') + 1);
}

namespace {

// Folds A to Z only. The hash and the comparison must both use it, since names that compare equal
// have to hash alike.
constexpr char folded(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character + 32) : character;
}

} // namespace

std::size_t TypeInfo::HashIgnoringCase::operator()(std::string_view name) const
{
    // FNV-1a, which is quick on the short names that members have.
    std::size_t hash = 14695981039346656037u;
    for (const char character : name)
        hash = (hash ^ static_cast<unsigned char>(folded(character))) * 1099511628211u;
    return hash;
}

bool TypeInfo::EqualIgnoringCase::operator()(std::string_view left, std::string_view right) const
{
    return std::ranges::equal(left, right, {}, folded, folded);
}

const TypeInfo::Accessors* TypeInfo::accessorsOf(std::string_view name) const
{
    // The empty name stands for the default member and is swapped for that member's real name
    // before the lookup.
    const auto found = accessors_.find(name == Object::defaultMember ? std::string_view(defaultMember_) : name);
    return found == accessors_.end() ? nullptr : &found->second;
}

const MemberInfo* TypeInfo::findMember(std::string_view name, Access access) const
{
    const Accessors* accessors = accessorsOf(name);
    if (!accessors)
        return nullptr;
    // There is no value to look at here, so a write prefers the let and takes the set only when
    // there is no let. invoke() can choose by the value.
    const auto index = access == Access::Read ? accessors->read : accessors->let ? accessors->let : accessors->set;
    return index ? &members_[*index] : nullptr;
}

const EventInfo* TypeInfo::findEvent(std::string_view name) const
{
    // The first match is taken, so of two events with the same name the one added earlier wins.
    const auto found = std::ranges::find_if(
        events_, [&](const EventInfo& event) { return text::equalsIgnoringCase(event.name, name); });
    return found == events_.end() ? nullptr : &*found;
}

Variant TypeInfo::invoke(Object& object, std::string_view name, Access access, Arguments arguments) const
{
    const Accessors* accessors = accessorsOf(name);
    if (!accessors)
        throw Error(ErrorCode::MemberNotFound);

    const bool writing = access == Access::Write;
    const MemberInfo* reader = accessors->read ? &members_[*accessors->read] : nullptr;
    const bool isPlainProperty = reader && reader->kind == MemberKind::Get && reader->parameters.empty();
    // Arguments that a property without parameters cannot take are indexes into its value: the
    // property is read first, then subscripted. A write always brings the new value as its last
    // argument, so there it takes two arguments to mean an index.
    if (isPlainProperty && arguments.size() > (writing ? 1u : 0u))
        return subscript(reader->call(object, {}), access, arguments);

    const MemberInfo* member = reader;
    if (writing) {
        const bool assignsObject = !arguments.empty() && arguments.back().value().isObject();
        // An object goes to the set if there is one, and any other value to the let. When only one
        // of the two exists, it takes both kinds.
        const auto writer = accessors->set && (assignsObject || !accessors->let) ? accessors->set : accessors->let;
        member = writer ? &members_[*writer] : nullptr;
    }
    // The name is known but not for this access, as when writing a property that has only a
    // reader.
    if (!member)
        throw Error(ErrorCode::WrongArguments);

    checkArguments(*member, arguments);
    return member->call(object, arguments);
}

void TypeInfo::add(MemberInfo member, std::optional<DispId> dispId)
{
    Accessors& accessors = accessors_[member.name];
    if (dispId) {
        member.dispId = dispId->value;
    } else if (const auto sibling = accessors.read ? accessors.read : accessors.let ? accessors.let : accessors.set) {
        // Takes the identifier already in use under this name, so that a property's reader and
        // writers share one.
        member.dispId = members_[*sibling].dispId;
    } else {
        member.dispId = member.kind == MemberKind::Method ? firstMethodId : firstPropertyId;
        // Looks for the first free number, stepping over chosen identifiers as well as earlier
        // automatic ones.
        while (std::ranges::find(members_, member.dispId, &MemberInfo::dispId) != members_.end())
            ++member.dispId;
    }

    auto& index = member.kind == MemberKind::Let   ? accessors.let
                  : member.kind == MemberKind::Set ? accessors.set
                                                   : accessors.read;
    // A second member of the same name and kind replaces the first in place. To override a base's
    // member, a class therefore has to add its own after addAllOf().
    if (!index) {
        index = members_.size();
        members_.emplace_back();
    }
    members_[*index] = std::move(member);
}

void TypeInfo::add(EventInfo event, std::optional<DispId> dispId)
{
    // Without a chosen identifier, events are numbered by their place from 1, so the third gets 3.
    event.dispId = dispId.value_or(std::ssize(events_) + 1).value;
    events_.push_back(std::move(event));
}

void TypeInfo::setDefaultMember(std::string_view name)
{
    defaultMember_ = name;
}

void TypeInfo::addAllOf(const TypeInfo& base)
{
    for (const MemberInfo& member : base.members_)
        add(member, member.dispId);
    for (const EventInfo& event : base.events_)
        add(event, event.dispId);
    // A default member that the class has already set is kept.
    if (defaultMember_.empty())
        defaultMember_ = base.defaultMember_;
}

Variant subscript(const Variant& value, Access access, Arguments arguments)
{
    // An object applies the arguments to its own default member, which may be a property that
    // leads back here with its value.
    if (value.isObject())
        return objectAs<Object>(value)->invoke(Object::defaultMember, access, arguments);
    // Elements of an array can be read this way but not written.
    if (!value.isArray() || access == Access::Write)
        throw Error(ErrorCode::WrongArguments);

    std::vector<std::int32_t> indexes;
    for (const Argument& argument : arguments)
        indexes.push_back(toLong(argument.value()));
    return value.array().at(value.array().positionOf(indexes));
}

} // namespace qpx::inline automation
