/*
 * Finds, names, inserts and copies the sections and controls of a report. Lookups by name ignore
 * letter case and give the first match. Each section that SectionList inserts gets a weak link to
 * that list, through which ControlList::Add sees the names in use in the other sections.
 */
#include "platform/reportkit/model/section.h"

#include "platform/automation/convert.h"
#include "platform/automation/text.h"

namespace qpx::reportkit {

namespace {

auto named(std::string_view name)
{
    return [name](const auto& element) { return text::equalsIgnoringCase(element->Name, name); };
}

} // namespace

template <typename T>
std::shared_ptr<T> ElementList<T>::find(std::string_view name) const
{
    const auto found = std::ranges::find_if(elements_, named(name));
    return found == end() ? nullptr : *found;
}

template <typename T>
std::size_t ElementList<T>::positionOf(const Variant& indexOrName) const
{
    const auto* const name = indexOrName.getIf<std::string>();
    // A name that is not found gives the distance to the end, which is Count(), so the check below
    // refuses it like a bad number.
    const auto position = name ? std::ranges::find_if(elements_, named(*name)) - begin() : toLong(indexOrName);
    if (position < 0 || position >= Count()) {
        throw Error(ErrorCode::SubscriptOutOfRange,
                    "There is no " + text::lower(T::interfaceName) + " \"" + toString(indexOrName) + "\".");
    }
    return position;
}

// The member templates are defined here and not in a header, so a list of another element type
// needs its own line.
template class ElementList<Control>;
template class ElementList<Section>;

std::shared_ptr<Control> ControlList::Add(std::string_view progId)
{
    auto control = Control::create(progId);
    const auto siblings = siblings_.lock();
    int number = 0;
    // Counts up from 1 until the name is free: with Field1 here and Field2 in another section, the
    // next is Field3. This list is searched by itself too, because `siblings` is null once the
    // section list is gone.
    do
        control->Name = control->typeName() + std::to_string(++number);
    while (find(control->Name) || (siblings && (*siblings)->findControl(control->Name)));
    return elements_.emplace_back(std::move(control));
}

std::shared_ptr<Section> SectionList::Insert(std::int32_t position, std::string name, SectionType type, Twips height)
{
    if (position < 0 || position > Count())
        throw Error(ErrorCode::SubscriptOutOfRange);
    if (type < SectionType::ReportHeader || type > SectionType::Detail)
        throw Error(ErrorCode::InvalidCall, "There is no such type of section.");

    auto section = std::make_shared<Section>(type);
    section->Name = std::move(name);
    section->Height = height;
    section->Controls.siblings_ = self_;
    return *elements_.insert(begin() + position, std::move(section));
}

std::shared_ptr<Section> SectionList::Add(std::string name, SectionType type, Twips height)
{
    return Insert(Count(), std::move(name), type, height);
}

std::shared_ptr<Control> SectionList::findControl(std::string_view name) const
{
    for (const auto& section : *this) {
        if (auto control = section->Controls.find(name))
            return control;
    }
    return nullptr;
}

void SectionList::copyFrom(const SectionList& other)
{
    // These copied pointers keep the originals alive if `other` is this same list, which RemoveAll
    // empties.
    const auto originals = other.elements_;
    RemoveAll();
    for (const auto& original : originals) {
        const auto section = Add(original->Name, original->Type, original->Height);
        section->copyPropertiesFrom(*original);
        // adopt leaves the clone's name as it is, where Add would number it anew.
        for (const auto& control : original->Controls)
            section->Controls.adopt(control->clone());
    }
}

} // namespace qpx::reportkit
