/*
 * Gives page scripts a simulated user, whose actions are mostly thin calls to forms::user with
 * defaults for the arguments left out. The type description binds each script name to a function
 * or lambda. Two members also need the page's Script: read builds a plain script object from what
 * a control shows, and answerDialogsWith installs a script function that is called for later
 * dialogs and whose answer is converted back.
 */
#include "host/simulated_user.h"

#include "host/page.h"
#include "platform/automation/describe.h"
#include "platform/forms/user.h"
#include "platform/system/files.h"

namespace qpx::host {

namespace {

using Record = std::vector<std::pair<std::string, Variant>>;
using Text = const std::string&;

const char* nameOf(forms::DialogKind kind)
{
    switch (kind) {
    case forms::DialogKind::Message: return "message";
    case forms::DialogKind::Open: return "open";
    case forms::DialogKind::Save: return "save";
    case forms::DialogKind::Print: return "print";
    // Leaves the switch for the return below, which also covers a kind that is not listed.
    case forms::DialogKind::Form: break;
    }
    return "form";
}

Variant toArray(const std::vector<std::string>& texts)
{
    return std::vector<Variant>(texts.begin(), texts.end());
}

// One coordinate is enough to name a cell, and the other is then 0: a column of 3 alone gives row
// 0, column 3. With neither, there is no cell.
std::optional<forms::Cell> cellAt(std::optional<int> row, std::optional<int> col)
{
    if (!row && !col)
        return std::nullopt;
    return forms::Cell{row.value_or(0), col.value_or(0)};
}

void click(SimulatedUser&, Text name, std::optional<int> row, std::optional<int> col,
           std::optional<std::int16_t> button, std::optional<std::int16_t> shift)
{
    // Without a button the left one is used, and without a shift state 0.
    forms::user::click(name, cellAt(row, col), button.value_or(forms::leftButton), shift.value_or(0));
}

void doubleClick(SimulatedUser&, Text name, std::optional<int> row, std::optional<int> col)
{
    forms::user::doubleClick(name, cellAt(row, col));
}

void drop(SimulatedUser&, Text entry, Text section, forms::Twips left, forms::Twips top)
{
    forms::user::drop(entry, section, {left, top});
}

} // namespace

const TypeInfo& SimulatedUser::type() const
{
    namespace user = forms::user;
    // Built once, on the first call, and shared by all instances.
    static const auto info =
        describe<SimulatedUser>("User")
            .method("click", &click)
            .method("doubleClick", &doubleClick)
            .method("type", [](SimulatedUser&, Text name, Text text) { user::type(name, text); })
            .method("press", [](SimulatedUser&, Text key) { user::press(key); })
            .method("choose", [](SimulatedUser&, Text name, Text item) { user::choose(name, item); })
            .method("drop", &drop)
            .method("drag", [](SimulatedUser&, Text name, int dx, int dy) { user::drag(name, dx, dy); })
            .method("wheel", [](SimulatedUser&, Text name, int notches,
                                std::optional<std::int16_t> shift) { user::wheel(name, notches, shift.value_or(0)); })
            .method("read", &SimulatedUser::read)
            .method("wait",
                    [](SimulatedUser&, std::optional<int> time) { user::wait(system::Milliseconds(time.value_or(0))); })
            .method("close", [](SimulatedUser&) { user::close(); })
            .method("screenshot", [](SimulatedUser&, Text path) { user::screenshot(system::nativePath(path)); })
            .method("answerDialogsWith", &SimulatedUser::answerDialogsWith);
    return info;
}

ObjectPtr SimulatedUser::read(const std::string& name)
{
    const forms::Reading reading = forms::user::read(name);
    Record record{
        {"text", reading.text},
        {"visible", reading.visible},
        {"enabled", reading.enabled},
        {"focused", reading.focused},
    };
    // The properties from here on exist only where the reading has them, so a script can tell a
    // control without a check state from one that is unchecked.
    if (reading.checked)
        record.emplace_back("checked", *reading.checked);
    if (reading.items)
        record.emplace_back("items", toArray(*reading.items));
    if (reading.cells) {
        // Each row is an array of its own, so the script sees cells[row][column].
        std::vector<Variant> rows;
        for (const auto& row : *reading.cells)
            rows.push_back(toArray(row));
        record.emplace_back("cells", std::move(rows));
    }
    return page_.script().makeRecord(record);
}

void SimulatedUser::answerDialogsWith(const Variant& handler)
{
    // Clears the handler for null and undefined as well as for plain values such as a string.
    if (!handler.isObject()) {
        forms::setDialogHandler({});
        return;
    }

    Script& script = page_.script();
    // The function is converted once, here, and the captured QJSValue keeps it from the collector
    // while the handler is installed.
    forms::setDialogHandler([&script, function = script.toScript(handler)](const forms::Dialog& dialog) -> Variant {
        const Record record{{"kind", nameOf(dialog.kind)}, {"title", dialog.title}, {"text", dialog.text}};
        // If the function throws, runCallback reports the error and returns null, so the dialog
        // gets the same answer as from a handler that returns null.
        const QJSValue answer = script.runCallback(function, {script.toScript(script.makeRecord(record))});
        // A handler that only takes notes may well return a number, such as the result of `push`.
        return answer.isString() || answer.isNull() ? script.fromScript(answer) : Variant();
    });
}

} // namespace qpx::host
