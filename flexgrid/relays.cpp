#include "flexgrid/interface.h"
#include "flexgrid/user_control2.h"

// The control's events, each of which passes on the inner grid's event of the same name.

namespace qpx::flexgrid {
namespace {

/// Pages receive every parameter by reference. This says what stands behind the reference.
enum class Passing {
    /// The grid's own argument.
    Through,
    /// A copy, whose changes are dropped.
    Copy,
    /// A copy in pixels instead of twips.
    Pixels,
    /// A copy that is stored back afterwards, which fails unless it is still a control.
    WrittenBack,
};

struct Parameter {
    const char* name;
    const char* type;
    Passing passing = Passing::Through;
};

struct Relay {
    const char* name;
    std::vector<Parameter> parameters;
};

constexpr Parameter button{"Button", "Integer"};
constexpr Parameter shift{"Shift", "Integer"};
constexpr Parameter x{"x", "Single", Passing::Pixels};
constexpr Parameter y{"Y", "Single", Passing::Pixels};
constexpr Parameter keyCode{"KeyCode", "Integer"};
constexpr Parameter source{"Source", "Object", Passing::WrittenBack};
constexpr Parameter state{"State", "Integer"};
constexpr Parameter data{"Data", grid::DataObject::interfaceName};
constexpr Parameter effect{"Effect", "Long"};

/// In interface order. Dispatch identifiers count up from 1.
const Relay relays[] = {
    {"Click"},
    {"Compare", {{"Row1", "Long", Passing::Copy}, {"Row2", "Long", Passing::Copy}, {"Cmp", "Integer"}}},
    {"DblClick"},
    {"DragDrop", {source, x, y}},
    {"DragOver", {source, x, y, state}},
    {"EnterCell"},
    {"GotFocus"},
    {"KeyDown", {keyCode, shift}},
    {"KeyPress", {{"KeyAscii", "Integer"}}},
    {"KeyUp", {keyCode, shift}},
    {"LeaveCell"},
    {"LostFocus"},
    {"MouseDown", {button, shift, x, y}},
    {"MouseMove", {button, shift, x, y}},
    {"MouseUp", {button, shift, x, y}},
    {"OLECompleteDrag", {effect}},
    {"OLEDragDrop", {data, effect, button, shift, x, y}},
    {"OLEDragOver", {data, effect, button, shift, x, y, state}},
    {"OLEGiveFeedback", {effect, {"DefaultCursors", "Boolean"}}},
    {"OLESetData", {data, {"DataFormat", "Integer"}}},
    {"OLEStartDrag", {data, {"AllowedEffects", "Long"}}},
    {"RowColChange"},
    {"Scroll"},
    {"SelChange"},
    {"Validate", {{"Cancel", "Boolean"}}},
};

/// Serves both axes: the platform's screen has the same logical resolution across and down, on every display.
std::int32_t ConvertTwipsToPixels(std::int32_t twips)
{
    return toLong(static_cast<double>(twips) / forms::twipsPerInch * forms::pixelsPerInch);
}

Variant copyFor(Passing passing, const Variant& value)
{
    return passing == Passing::Pixels ? Variant(static_cast<float>(ConvertTwipsToPixels(toLong(value)))) : value;
}

void passOn(const Relay& relay, Arguments fromGrid, const EventHandler& handler)
{
    std::vector<Variant> copies(fromGrid.size());
    std::vector<Argument> toPage(fromGrid.begin(), fromGrid.end());
    for (std::size_t i = 0; i < fromGrid.size(); ++i) {
        if (const Passing passing = relay.parameters[i].passing; passing != Passing::Through) {
            copies[i] = copyFor(passing, fromGrid[i].value());
            toPage[i] = inOut(copies[i]);
        }
    }
    handler(toPage);
    for (std::size_t i = 0; i < fromGrid.size(); ++i) {
        if (relay.parameters[i].passing == Passing::WrittenBack)
            fromGrid[i].assign(copies[i]);
    }
}

EventInfo eventOf(const Relay& relay)
{
    EventInfo event{.name = relay.name};
    for (const Parameter& parameter : relay.parameters)
        event.parameters.push_back({.name = parameter.name, .type = parameter.type, .byRef = true});
    event.connect = [&relay](Object& self, EventHandler handler) {
        return static_cast<UserControl2&>(self).listenToGrid(
            relay.name,
            [&relay, handler = std::move(handler)](Arguments arguments) { passOn(relay, arguments, handler); });
    };
    return event;
}

} // namespace

void Interface::relayEvents()
{
    for (std::int32_t id = 1; const Relay& relay : relays)
        add(eventOf(relay), id++);
}

} // namespace qpx::flexgrid
