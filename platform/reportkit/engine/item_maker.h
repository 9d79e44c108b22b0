#pragma once

#include "platform/reportkit/model/controls.h"

namespace qpx::reportkit {

/// Turns one control, as it is at each printing, into an item.
class ItemMaker {
public:
    enum class Sizing { AsDesigned, ToText };

    /// A control that no script can change is looked at only once.
    ItemMaker(const Control& control, bool mayChange);

    /// The item stands in `box`, whose height follows the text if the control may grow or shrink.
    /// A data control has none.
    std::optional<Item> make(const Rect& box, Sizing sizing = Sizing::ToText);

private:
    TextItem makeText(const Rect& box, Sizing sizing);
    RichTextItem makeRichText(const RichEdit& control, const Rect& box, Sizing sizing) const;
    void refreshStyle();

    const Control& control_;
    const PlainTextControl* plain_;
    const Field* field_;
    bool mayChange_;
    std::shared_ptr<const TextStyle> style_;
    const Typeface* typeface_ = nullptr;
};

} // namespace qpx::reportkit
