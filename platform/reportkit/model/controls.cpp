/*
 * Implements what report controls do beyond holding properties: creating and copying them by
 * ProgID, turning values into text, filling placeholders in rich text and fetching a signature's
 * picture. A copy starts as a new control of the same ProgID and then takes over the properties.
 * Rich text keeps its placeholders in Content and the row's values beside it, so one content
 * serves row after row. A signature's state follows from its address and its running transfer,
 * which setSrc(), the transfer's callback and stopLoading() change.
 */
#include "platform/reportkit/model/controls.h"

#include "platform/automation/convert.h"
#include "platform/automation/format.h"
#include "platform/automation/text.h"
#include "platform/automation/type_info.h"
#include "platform/http/transfer.h"
#include "platform/reportkit/text/rtf_reader.h"

namespace qpx::reportkit {

namespace {

// The fold stops at the first kind whose ProgID matches and constructs that one alone. Without a
// match the pointer stays null.
template <typename... Kinds>
std::shared_ptr<Control> createOneOf(std::string_view progId)
{
    std::shared_ptr<Control> control;
    ((text::equalsIgnoringCase(progId, Kinds::progId) && (control = std::make_shared<Kinds>())) || ...);
    return control;
}

/// As a page shows no picture that does not arrive, and goes on.
std::shared_ptr<const Drawing> drawingFrom(const http::Outcome& outcome) noexcept
{
    constexpr std::int32_t ok = 200;
    const auto* const reply = std::get_if<http::Reply>(&outcome);
    try {
        return reply && reply->status == ok ? Drawing::fromSvg(reply->body) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

std::shared_ptr<Control> Control::create(std::string_view progId)
{
    auto control = createOneOf<Field, Label, RichEdit, Image, Line, Shape, DataControl, Signature>(progId);
    if (!control)
        throw Error(ErrorCode::CannotCreateObject, "A report cannot hold a control \"" + std::string(progId) + "\".");
    return control;
}

std::shared_ptr<Control> Control::clone() const
{
    auto copy = create(type().progId());
    copy->copyPropertiesFrom(*this);
    return copy;
}

void Control::setBounds(const Rect& bounds)
{
    Left = bounds.left;
    Top = bounds.top;
    Width = bounds.width;
    Height = bounds.height;
}

Frame FramedControl::frame() const
{
    // A transparent control passes on no colour at all, though its BackColor keeps its value.
    return {BackStyle == Backing::Opaque ? std::optional(BackColor) : std::nullopt, Border};
}

std::string Field::textFor(const Variant& value) const
{
    // An empty value is no number, whatever the format; nor has a binary column any text.
    if (value.isEmpty() || value.isArray())
        return {};
    return OutputFormat.empty() ? toStringOrEmpty(value) : format(value, OutputFormat);
}

void RichEdit::setText(std::string_view text)
{
    // The control's font and colour are read at this moment, so they should be set before the
    // text.
    Content = readRichText(text, characterStyle());
}

void RichEdit::InsertField(const std::string& name, std::int32_t position)
{
    // Only a negative position is refused here; one past the end is left to Content.
    if (position < 0)
        throw Error(ErrorCode::InvalidCall);
    Content.insert(position, "[!" + name + "]", characterStyle());
}

void RichEdit::ReplaceField(const std::string& name, const Variant& value)
{
    // Lower case on both sides lets "Name" fill a placeholder "[!NAME]". A second value for a name
    // replaces the first.
    fieldValues_[text::lower(name)] = toStringOrEmpty(plainValue(value));
}

RichText RichEdit::shownText() const
{
    if (fieldValues_.empty())
        return Content;
    return Content.merged([&](std::string_view name) {
        const auto found = fieldValues_.find(text::lower(name));
        // No value and an empty value are different answers: a name given an empty text is found.
        return found == fieldValues_.end() ? std::nullopt : std::optional(found->second);
    });
}

void DataControl::setRecordset(std::shared_ptr<data::Recordset> recordset)
{
    recordset_ = std::move(recordset);
    // The noted row belongs to the old recordset and would mean nothing in the new one.
    firstRow.reset();
}

std::shared_ptr<Control> Signature::clone() const
{
    auto copy = Control::clone();
    // The copy shares the drawing, which is const, but not a transfer: a picture still on its way
    // reaches the original alone.
    copy->as<Signature>()->drawing = drawing;
    return copy;
}

Signature::Signature() = default;

// Defined here because the header only declares http::Transfer, and destroying the pointer to it
// needs the complete type.
Signature::~Signature() = default;

void Signature::setSrc(std::string address)
{
    // The earlier picture and its transfer go first, so an empty or unusable address leaves the
    // control blank.
    loading_.reset();
    drawing = nullptr;
    src_ = std::move(address);
    if (src_.empty())
        return;

    constexpr std::chrono::seconds patience{10};
    try {
        loading_ = http::startFetch({.url = http::Url::parse(src_)},
                                    {.connecting = patience, .silence = patience, .replyBytes = 16 * 1024 * 1024},
                                    [this](const http::Outcome& outcome) {
                                        // The drawing is set before the transfer is dropped,
                                        // because ReadyState() reports `complete` as soon as
                                        // loading_ is null.
                                        drawing = drawingFrom(outcome);
                                        loading_.reset();
                                    });
    } catch (const Error&) {
        // An address that is no web address has no picture to wait for.
    }
}

std::int32_t Signature::ReadyState() const
{
    if (src_.empty())
        return 0;
    // A failed fetch, a bad address and a stopped one count as complete too, so whoever waits for
    // the picture does not wait forever.
    return loading_ ? loading : complete;
}

void Signature::stopLoading()
{
    // The address stays, so the state turns to `complete` and not back to 0. Without a transfer
    // this does nothing.
    loading_.reset();
}

} // namespace qpx::reportkit
