#pragma once

#include "platform/reportkit/model/controls.h"
#include "platform/reportkit/model/element_list.h"
#include "platform/reportkit/pages/page.h"

namespace qpx::reportkit {

class SectionList;

/// From back to front.
class ControlList : public ElementList<Control> {
public:
    /// Adds a control of this ProgID under a name such as "Field3", which no other control of the report has.
    std::shared_ptr<Control> Add(std::string_view progId);

    template <std::derived_from<Control> Kind>
    std::shared_ptr<Kind> Add()
    {
        return std::static_pointer_cast<Kind>(Add(Kind::progId));
    }

    /// Adds a control that exists already, such as one that moves here from another section.
    void adopt(std::shared_ptr<Control> control) { elements_.push_back(std::move(control)); }

private:
    friend class SectionList;
    std::weak_ptr<const SectionList* const> siblings_;
};

class Section : public Element {
public:
    static constexpr auto interfaceName = "Section";

    explicit Section(SectionType type) : Type(type) {}
    const TypeInfo& type() const override;
    const Properties& properties() const override;

    const SectionType Type;
    ControlList Controls;

    Twips Height = 0;
    bool Visible = true;
    /// Whether the section grows to hold its controls, and shrinks with them.
    bool CanGrow = true;
    bool CanShrink = false;
    Backing BackStyle = Backing::Transparent;
    Color BackColor = Color::White;
    /// A group header's key: a new group begins where this column or expression changes.
    std::string DataField;
    /// May hold the subs OnFormat and OnBeforePrint, which run in this order each time that the section prints.
    std::string Script;
    /// The order in which columns would fill. A section has one column, so both orders give the same page.
    std::int32_t ColumnDirection = 0;
};

/// From top to bottom. Group headers and footers pair off outwards from the detail section.
class SectionList : public ElementList<Section> {
public:
    /// A position beyond the end is the subscript error.
    std::shared_ptr<Section> Insert(std::int32_t position, std::string name, SectionType type, Twips height);
    std::shared_ptr<Section> Add(std::string name, SectionType type, Twips height);

    /// The control of this name in any section, or a null pointer.
    std::shared_ptr<Control> findControl(std::string_view name) const;

    /// Replaces the sections with independent copies of the others.
    void copyFrom(const SectionList& other);

private:
    /// Lets a section that outlives its report know that it has.
    std::shared_ptr<const SectionList* const> self_ = std::make_shared<const SectionList* const>(this);
};

} // namespace qpx::reportkit
