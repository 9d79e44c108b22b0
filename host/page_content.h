#pragma once

#include "platform/forms/scroll_box.h"
#include "platform/forms/user_control.h"

namespace qpx::host {

/// What a page has put into its window, from top to bottom. Spare room is shared out among the controls that can
/// stretch, and what does not fit is scrolled to.
class PageContent : public forms::ScrollBox {
public:
    /// A block has a row to itself. Inline pieces stand side by side for as long as they fit.
    enum class Flow { Block, Inline };

    void append(const std::shared_ptr<forms::Control>& control, Flow flow, forms::Stretch stretch = {});
    /// The next inline piece starts a row.
    void breakRow() { breaksRow_ = true; }
    /// Does nothing if the object is not part of the content.
    void takeOut(const Object& object);

    /// The size at which no control is squeezed or out of sight. Never less than the present one.
    forms::Size wantedSize() const;

    /// The content may now want more room.
    Event<> grew;

protected:
    void resized() override { arrange(); }
    void childResized(forms::Control& child) override;

private:
    struct Item {
        std::shared_ptr<forms::Control> control;
        /// As designed, or as code last set it.
        forms::Size wanted;
        forms::Size given;
        Flow flow;
        bool startsRow;
        bool stretchesAcross;
        bool stretchesDown;
    };

    std::vector<Item>::iterator find(const Object& object);
    /// The items' places, before any stretches down.
    std::vector<forms::Rect> flow(forms::Twips width) const;
    std::vector<forms::Rect> layOut(forms::Size room) const;
    void arrange();

    std::vector<Item> items_;
    bool breaksRow_ = false;
    bool arranging_ = false;
};

} // namespace qpx::host
