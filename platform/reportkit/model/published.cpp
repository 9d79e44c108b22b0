/*
 * Offers the elements and their lists to callers that know members only by name, and decides which
 * of those members a script may use. An element class gets one TypeInfo, made from its property
 * table with its own methods added. Property names with a dot are grouped under a member that
 * returns a Part, which puts the prefix back and looks up the full name in its owner. Parts and
 * list objects share ownership of their element, so they stay usable after the caller lets go of
 * it.
 */
#include "platform/reportkit/model/published.h"

#include "platform/automation/describe.h"
#include "platform/data/recordset.h"
#include "platform/reportkit/model/report.h"

#include <set>

// The model as pages and report scripts call it by name.

namespace qpx::reportkit {

namespace {

/// The properties of an element whose names begin alike, as one object: a control's "Font", for example.
class Part : public Object {
public:
    Part(std::shared_ptr<Element> owner, std::string prefix) : owner_(std::move(owner)), prefix_(std::move(prefix)) {}

    const TypeInfo& type() const override
    {
        // Describes no members, since they depend on the owner and the prefix; invoke looks them
        // up itself.
        static const auto info = describe<Part>("Properties");
        return info;
    }

    Variant invoke(std::string_view name, Access access, Arguments arguments) override
    {
        // The prefix ends in the dot: with "Font." the name "Size" is looked up as "Font.Size", in
        // any letter case.
        const Property* const property = owner_->findProperty(prefix_ + std::string(name));
        if (!property)
            throw Error(ErrorCode::MemberNotFound);
        if (arguments.size() != (access == Access::Write ? 1 : 0))
            throw Error(ErrorCode::WrongArguments);
        if (access == Access::Read)
            return property->get(*owner_);
        property->set(*owner_, arguments.front().value());
        return {};
    }

private:
    std::shared_ptr<Element> owner_;
    std::string prefix_;
};

/// A reference to a member of an element that keeps the element alive.
template <typename Member>
std::shared_ptr<Member> share(Element& owner, Member& member)
{
    // The aliasing constructor of shared_ptr: the result points at member but shares the owner's
    // count. The owner has to be held by a shared_ptr already.
    return {owner.shared_from_this(), &member};
}

template <typename List>
class ListObject : public Object {
public:
    explicit ListObject(std::shared_ptr<List> shared) : list(std::move(shared)) {}
    const TypeInfo& type() const override;

    const std::shared_ptr<List> list;

private:
    // Holds what both kinds of list have in common. Add is left to the specializations of type(),
    // because its arguments differ.
    static Description<ListObject> describeList(std::string name)
    {
        return describe<ListObject>(std::move(name))
            .get("Count", [](ListObject& self) { return self.list->Count(); })
            .get("Item", [](ListObject& self, const Variant& index) { return self.list->Item(index); }, {"Index"})
            .method("Remove", [](ListObject& self, const Variant& index) { self.list->Remove(index); }, {"Index"})
            .byDefault("Item");
    }
};

template <>
const TypeInfo& ListObject<ControlList>::type() const
{
    static const auto info =
        describeList("Controls")
            .method("Add", [](ListObject& self, const std::string& progId) { return self.list->Add(progId); },
                    {"ProgID"});
    return info;
}

template <>
const TypeInfo& ListObject<SectionList>::type() const
{
    static const auto info =
        describeList("Sections")
            .method("Add",
                    [](ListObject& self, std::int32_t position, std::string name, SectionType type, Twips height) {
                        // The caller gives a position, so this goes to Insert and not to the
                        // list's own Add.
                        return self.list->Insert(position, std::move(name), type, height);
                    },
                    {"Position", "Name", "Type", "Height"});
    return info;
}

template <typename List>
ObjectPtr publish(Element& owner, List& list)
{
    return std::make_shared<ListObject<List>>(share(owner, list));
}

// The lambdas keep references to the entries of properties, so the table has to outlive the
// TypeInfo. The static tables behind properties() do.
TypeInfo describeProperties(const Properties& properties)
{
    auto info = describe<Element>("Element");
    for (const Property& property : properties) {
        // "Font.Name" adds a member Font; "Font.Size" then finds Font already there and adds
        // nothing.
        const auto dot = property.name.find('.');
        if (dot == std::string::npos) {
            info.property(
                property.name, [&property](Element& element) { return property.get(element); },
                [&property](Element& element, const Variant& value) { property.set(element, value); });
        } else if (const auto part = property.name.substr(0, dot); !info.findMember(part, Access::Read)) {
            // Passing the element as its own member gives a shared pointer to the whole element.
            // Each read makes a new Part.
            info.get(part, [part](Element& element) -> ObjectPtr {
                return std::make_shared<Part>(share(element, element), part + '.');
            });
        }
    }
    return info;
}

template <typename Class>
Description<Class> describeElement(const Class& element, std::string progId = Class::progId)
{
    return describe<Class>(std::move(progId)).inherit(describeProperties(element.properties()));
}

template <typename Class>
const TypeInfo& propertiesAlone(const Class& element)
{
    // Each Class has its own copy of this variable. It is built from the first element that asks,
    // which suits the later ones because they share its table.
    static const auto info = describeElement(element);
    return info;
}

Bytes saveLayout(Report& report, const std::optional<std::string>& destination, std::optional<std::int32_t> /*format*/)
{
    // A destination may be left out or empty. Any other is refused, so that nobody takes the
    // layout for written to a file.
    if (!destination.value_or("").empty())
        throw Error(ErrorCode::InvalidCall, "A layout is saved to bytes, not to a file.");
    return report.SaveLayout();
}

} // namespace

const TypeInfo& Label::type() const
{
    return propertiesAlone(*this);
}

const TypeInfo& Field::type() const
{
    return propertiesAlone(*this);
}

const TypeInfo& Image::type() const
{
    return propertiesAlone(*this);
}

const TypeInfo& Line::type() const
{
    return propertiesAlone(*this);
}

const TypeInfo& Shape::type() const
{
    return propertiesAlone(*this);
}

const TypeInfo& RichEdit::type() const
{
    static const auto info = describeElement(*this)
                                 .method("InsertField", &RichEdit::InsertField, {"Name", "Position"})
                                 .method("ReplaceField", &RichEdit::ReplaceField, {"Name", "Value"});
    return info;
}

const TypeInfo& DataControl::type() const
{
    static const auto info =
        describeElement(*this).property("Recordset", &DataControl::Recordset, &DataControl::setRecordset);
    return info;
}

const TypeInfo& Signature::type() const
{
    static const auto info = describeElement(*this)
                                 .property("src", &Signature::src, &Signature::setSrc)
                                 .get("ReadyState", &Signature::ReadyState);
    return info;
}

const TypeInfo& Section::type() const
{
    // Built from whichever section asks first, group header or not. That fits them all, because
    // the two property tables differ only in what is listed.
    static const auto info = describeElement(*this, "Section")
                                 .get("Type", &Section::Type)
                                 .get("Controls", [](Section& section) { return publish(section, section.Controls); })
                                 .byDefault("Name");
    return info;
}

const TypeInfo& Report::type() const
{
    static const auto info =
        describeElement(*this)
            .get("Sections", [](Report& report) { return publish(report, report.Sections); })
            .get("Pages", &Report::Pages)
            .method("SaveLayout", &saveLayout, {"Destination", "Format"})
            .method("LoadLayout", &Report::LoadLayout, {"Source"})
            // A run is always over when the call returns.
            .method("Run", [](Report& report, std::optional<bool>) { report.Run(); }, {"InBackground"});
    return info;
}

bool scriptMayUse(const Object& object, std::string_view member, Access access)
{
    // These may be read on an object of any class, but being here gives no right to write. The
    // comparison is exact, so the names match only in lower case.
    static const std::set<std::string_view> readable{
        Object::defaultMember, "sections",     "controls",  "item",        "count",  "type", "font", "border",
        "pagesettings",        "replacefield", "recordset", "recordcount", "fields", "name", "value"};

    if (access == Access::Read && readable.contains(member))
        return true;
    // Declared properties are plain data, and a member that does not exist has an error of its own.
    const auto* const element = dynamic_cast<const Element*>(&object);
    // An element lets through its declared properties and names it does not have; its other
    // members are refused. So Recordset of a DataControl can be read, through the set above, but
    // not written, as it is a member without being a declared property. Of the other objects only
    // a Part passes, since its members are properties of its owner.
    return element ? element->findProperty(member) || !element->type().findMember(member, access)
                   : dynamic_cast<const Part*>(&object) != nullptr;
}

} // namespace qpx::reportkit
