// The page's window: `embed`, `alert`, `LoadPicture`, `user` and `furniture`.
//
// Controls and furniture stand in the order in which the page makes them. Each maker returns a piece with `text` and
// `enabled`. Sizes are in twips. The window grows to fit them, and scrolls where the screen is too small for that.
//
//     furniture.label(text)                      These four stand side by side until the row is full,
//     furniture.button(caption, onClick)         or until furniture.newRow().
//     furniture.textBox(name, text, width)
//     furniture.list(name, items, onChoose)      Starts on its first item. Calls onChoose(text, index).
//     furniture.output(name)                     Many lines, which the user can only read.
//     furniture.picture(name)                    Shows the picture file whose path is its `text`.
//     furniture.menu(items, onChoose)            The list "lstMenu" down the left side.
//     furniture.status(text)                     The line "lblStatus" at the bottom.
//     furniture.title(text)
//     furniture.resize(control, width, height)   An embedded control then no longer follows the window's size.
//     furniture.clear()                          Leaves only the menu and the status, and releases the controls.

(function (global) {
    "use strict";

    const { furniture, user: hands } = global.hostWindow;
    delete global.hostWindow;

    const user = {
        click: (name, { row, col, button, shift } = {}) => hands.click(name, row, col, button, shift),
        doubleClick: (name, { row, col } = {}) => hands.doubleClick(name, row, col),
        wheel: (name, notches, { shift } = {}) => hands.wheel(name, notches, shift),
    };
    for (const action of ["type", "press", "choose", "drop", "drag", "read", "wait", "close", "screenshot"])
        user[action] = hands[action];

    let onDialog = null;
    Object.defineProperty(user, "onDialog", {
        get: () => onDialog,
        set: handler => {
            onDialog = handler;
            hands.answerDialogsWith(typeof handler === "function" ? handler : null);
        },
    });

    Object.assign(global, {
        furniture,
        user,
        embed: furniture.embed,
        LoadPicture: furniture.loadPicture,
        alert: text => furniture.alert(text === undefined ? "" : String(text)),
    });
    // As in a browser, this size is in pixels.
    Object.assign(window, { resizeTo: furniture.resizeWindow, close: furniture.closeWindow });
})(this);
