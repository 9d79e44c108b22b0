/*
 * Carries a control or a data object between grids while the mouse button is held. The Drag base
 * finds the grid under the pointer and turns changes of grid into Leave, Enter and Over, while its
 * two subclasses decide which grids count and which events are raised. A data drag first asks the
 * source for data and effects. Once started, it ends by telling the source one final effect,
 * whether it was dropped, cancelled or handed to the desktop. carryDataOver, dropData and
 * toDataObject work without a Drag object as well.
 */
#include "platform/grid/qt/drag.h"

#include "platform/forms/qt/conversions.h"
#include "platform/forms/qt/peer.h"
#include "platform/grid/qt/view.h"

#include <QDrag>
#include <QMimeData>
#include <QUrl>

namespace qpx::grid {
namespace {

// Effects are passed to Qt and back as plain numbers in handToDesktop, which is right only while
// the bits are equal.
static_assert(effect::copy == Qt::CopyAction && effect::move == Qt::MoveAction);

/// A target that leaves the choice open gets a copy, so that the source never deletes by mistake.
std::int32_t singleEffect(std::int32_t effects)
{
    // Copy and move together give copy, move alone gives move, and neither gives zero.
    return effects & effect::copy ? effect::copy : effects & effect::move;
}

QMimeData* toMimeData(DataObject& data)
{
    auto mime = std::make_unique<QMimeData>();
    if (data.GetFormat(DataObject::filesFormat)) {
        // The result is not used here, since the paths are read from Files() afterwards.
        data.GetData(DataObject::filesFormat);
        QList<QUrl> urls;
        for (const Variant& path : data.Files()->items())
            urls.append(QUrl::fromLocalFile(forms::toQString(toString(path))));
        mime->setUrls(urls);
    }
    if (data.GetFormat(DataObject::textFormat))
        mime->setText(forms::toQString(toString(data.GetData(DataObject::textFormat))));
    // Ownership goes to the caller, and handToDesktop passes it on to the QDrag.
    return mime.release();
}

/// Tells the grids that the pointer passes when it enters, crosses and leaves them.
class Drag : public Gesture {
public:
    explicit Drag(View& source) : source_(source) {}

    bool isDrag() const override { return true; }

    bool move(const Mouse& mouse) override
    {
        mouse_ = mouse;
        const auto target = gridAt(mouse.global);
        // A target that has been destroyed since the last move locks to null, so it counts as no
        // grid at all.
        const bool entering = target != target_.lock();
        // Has to run before target_ is replaced, because it tells the old target.
        if (entering)
            leave();
        target_ = target;
        if (target)
            carry(forms::widgetOf<View>(*target), entering ? DragState::Enter : DragState::Over);
        return true;
    }

    void release(const Mouse& mouse) override
    {
        mouse_ = mouse;
        const auto target = target_.lock();
        // Only the grid that was last told of the drag can receive the drop. If the pointer is
        // over anything else by now, the drag is cancelled.
        if (target && target == gridAt(mouse.global))
            drop(forms::widgetOf<View>(*target));
        else
            cancel();
    }

    void cancel() override { leave(); }

protected:
    virtual bool isTarget(const FlexGrid& grid) const = 0;
    virtual void carry(View& target, DragState state) = 0;
    virtual void drop(View& target) = 0;

    void leave()
    {
        // target_ is emptied before the handler runs, so a second call, even from within that
        // handler, tells nobody twice.
        if (const auto target = std::exchange(target_, {}).lock())
            carry(forms::widgetOf<View>(*target), DragState::Leave);
    }

    View& source_;
    Mouse mouse_;

private:
    std::shared_ptr<FlexGrid> gridAt(QPoint global) const
    {
        const QWidget* window = source_.window();
        // childAt finds only widgets of the source's own window. It may give null or some other
        // widget, and the cast turns both into null.
        auto* view = dynamic_cast<View*>(window->childAt(window->mapFromGlobal(global)));
        return view && view->isEnabled() && isTarget(view->grid()) ? forms::share(view->grid()) : nullptr;
    }

    // Weak, so that a drag does not keep a grid alive that is removed on the way.
    std::weak_ptr<FlexGrid> target_;
};

class ControlDrag : public Drag {
public:
    explicit ControlDrag(View& source) : Drag(source) { source.setCursor(Qt::ClosedHandCursor); }

private:
    // Every grid is a target here, the source itself included.
    bool isTarget(const FlexGrid&) const override { return true; }

    void carry(View& target, DragState state) override
    {
        const forms::Point point = target.pointAt(mouse_.global);
        auto dragged = forms::share<forms::Control>(source_.grid());
        target.grid().guarded([&] { target.grid().DragOver(dragged, point.x, point.y, state); });
    }

    void drop(View& target) override
    {
        const forms::Point point = target.pointAt(mouse_.global);
        auto dragged = forms::share<forms::Control>(source_.grid());
        target.grid().DragDrop(dragged, point.x, point.y);
    }
};

class DataDrag : public Drag {
public:
    explicit DataDrag(View& source) : Drag(source)
    {
        // The event gets a copy of the pointer, so a handler that assigns to its argument cannot
        // replace data_. The connection lasts as long as wanted_, which keeps the captured this
        // from being used after the drag is gone.
        wanted_ = data_->Wanted.connect([this](std::int16_t format) {
            auto data = data_;
            source_.grid().OLESetData(data, format);
        });
    }

    bool start()
    {
        auto data = data_;
        // allowed_ starts as none and the handler adds effects to it. Any bits other than copy and
        // move are then masked away, and if nothing is left the drag does not begin.
        source_.grid().OLEStartDrag(data, allowed_);
        allowed_ &= effect::copy | effect::move;
        return allowed_ != effect::none;
    }

    bool move(const Mouse& mouse) override
    {
        // Comes first, so that a target left behind hears of it before the data goes to the
        // desktop.
        Drag::move(mouse);
        const QWidget* window = source_.window();
        if (!window->rect().contains(window->mapFromGlobal(mouse.global))) {
            handToDesktop();
            // The hand-over has already reported the final effect, so the gesture must end here.
            return false;
        }
        // A copy, so that what the handler writes cannot alter the effect that a drop goes by.
        std::int32_t effect = effect_;
        bool defaultCursors = true;
        source_.grid().OLEGiveFeedback(effect, defaultCursors);
        if (defaultCursors)
            source_.setCursor(cursor());
        return true;
    }

    void cancel() override
    {
        // The target hears that the drag has left before the source hears that it is complete.
        leave();
        complete(effect::none);
    }

private:
    bool isTarget(const FlexGrid& grid) const override { return grid.style().OLEDropMode == DropMode::Manual; }

    void carry(View& target, DragState state) override
    {
        // The target is asked on Leave too, but its answer no longer counts then.
        const std::int32_t wish = carryDataOver(target, data_, allowed_, mouse_, state);
        effect_ = state == DragState::Leave ? effect::none : wish;
    }

    void drop(View& target) override
    {
        // A target that last settled on no effect gets Leave through cancel, and not OLEDragDrop.
        if (effect_ == effect::none)
            cancel();
        else
            complete(dropData(target, data_, allowed_, mouse_));
    }

    Qt::CursorShape cursor() const
    {
        if (effect_ == effect::none)
            return Qt::ForbiddenCursor;
        return effect_ == effect::copy ? Qt::DragCopyCursor : Qt::DragMoveCursor;
    }

    void handToDesktop()
    {
        // Qt deletes the drag once the other program has fetched the data, which may be after exec returns.
        auto* drag = new QDrag(&source_);
        drag->setMimeData(toMimeData(*data_));
        // exec returns once the drag is over, and what it reports is narrowed to one effect before
        // the source is told.
        complete(singleEffect(drag->exec(Qt::DropActions::fromInt(allowed_))));
    }

    void complete(std::int32_t effect) { source_.grid().OLECompleteDrag(effect); }

    FlexGrid::Data data_ = std::make_shared<DataObject>();
    ScopedConnection wanted_;
    std::int32_t allowed_ = effect::none;
    /// What dropping here would do.
    std::int32_t effect_ = effect::none;
};

/// A handler that fails has taken nothing.
std::int32_t askTarget(View& target, std::int32_t allowed, const std::function<void(std::int32_t&)>& raise)
{
    // Starts as all that is allowed, so a handler that leaves it alone accepts. With copy and move
    // allowed, an untouched wish gives copy, one set to move gives move, and a bit that is not
    // allowed is dropped.
    std::int32_t wish = allowed;
    return target.grid().guarded([&] { raise(wish); }) ? singleEffect(wish & allowed) : effect::none;
}

} // namespace

std::shared_ptr<Gesture> dragControl(View& source)
{
    return std::make_shared<ControlDrag>(source);
}

std::shared_ptr<Gesture> dragData(View& source)
{
    const auto drag = std::make_shared<DataDrag>(source);
    return drag->start() ? drag : nullptr;
}

std::int32_t carryDataOver(View& target, FlexGrid::Data data, std::int32_t allowed, Mouse mouse, DragState state)
{
    const forms::Point point = target.pointAt(mouse.global);
    return askTarget(target, allowed, [&](std::int32_t& wish) {
        target.grid().OLEDragOver(data, wish, mouse.button, mouse.shift, point.x, point.y, state);
    });
}

std::int32_t dropData(View& target, FlexGrid::Data data, std::int32_t allowed, Mouse mouse)
{
    const forms::Point point = target.pointAt(mouse.global);
    return askTarget(target, allowed, [&](std::int32_t& wish) {
        target.grid().OLEDragDrop(data, wish, mouse.button, mouse.shift, point.x, point.y);
    });
}

FlexGrid::Data toDataObject(const QMimeData& mime)
{
    const auto data = std::make_shared<DataObject>();
    if (mime.hasText())
        data->SetData(mime.text().toStdString(), DataObject::textFormat);
    for (const QUrl& url : mime.urls()) {
        // Addresses that are not local files add no path to the data object.
        if (url.isLocalFile()) {
            // Sets the files format without a value, and the path is then added to the list.
            data->SetData(std::nullopt, DataObject::filesFormat);
            data->Files()->Add(url.toLocalFile().toStdString());
        }
    }
    return data;
}

} // namespace qpx::grid
