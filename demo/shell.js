// What the demo's pages share. Each page is a file that pages.js includes, and that registers itself:
//
//     demo.page("Title", {
//         open() { … },   // Embeds the control and some furniture.
//         tour() { … },   // Plays a user through the open page, and throws if a step fails.
//         close() { … },  // Optional. The controls and the furniture are taken out afterwards.
//     });
//
// The three share `this`.

var demo = (function () {
    "use strict";

    const pages = new Map();
    let current = null;

    function open(title) {
        if (current && current.close)
            current.close();
        furniture.clear();
        furniture.status("");
        furniture.title(`QPX demo: ${title}`);
        current = pages.get(title);
        current.open();
    }

    function output(name) {
        const files = new ActiveXObject("Scripting.FileSystemObject");
        const folder = `${host.profile}/out`;
        if (!files.FolderExists(folder))
            files.CreateFolder(folder);
        return `${folder}/${name}`;
    }

    function check(condition, what) {
        if (!condition)
            throw new Error(`Expected ${what}`);
    }

    return {
        page(title, page) {
            pages.set(title, page);
        },

        titles: () => Array.from(pages.keys()),
        open,
        tour: () => current.tour(),

        // The path of a file that the demo leaves behind.
        output,
        screenshot: name => user.screenshot(output(name)),

        // A call object for the demo's server, made as the application's pages make theirs.
        callObject() {
            const exec = new ActiveXObject("QPXXMLClient.QPXExecute");
            exec.Document = document;
            exec.XMLRequest = new ActiveXObject("Microsoft.XMLHTTP");
            return exec;
        },

        // Wraps a button's handler, so that a component's error is shown to the user and does not fail the page.
        reporting: action => (...args) => {
            try {
                action(...args);
            } catch (error) {
                alert(error.message);
            }
        },

        check,

        checkEqual(actual, expected, what) {
            const [found, wanted] = [actual, expected].map(value => JSON.stringify(value));
            check(found === wanted, `${what} to be ${wanted}, not ${found}`);
        },

        waitUntil(condition, what, limit = 5000) {
            const end = Date.now() + limit;
            while (!condition() && Date.now() < end)
                user.wait(20);
            check(condition(), what);
        },

        // Runs the action and returns the dialogs that it opened. Each answer, in turn, is a button's caption, a path,
        // a printer's name, null, or a function that is given the dialog to work or answer.
        dialogsOf(action, ...answers) {
            const earlier = user.onDialog;
            const dialogs = [];
            user.onDialog = dialog => {
                dialogs.push(dialog);
                const answer = answers.length > 0 ? answers.shift() : null;
                return typeof answer === "function" ? answer(dialog) : answer;
            };
            try {
                action();
            } finally {
                user.onDialog = earlier;
            }
            return dialogs;
        },
    };
})();

// Room for the largest page, the designer's, on a screen of 1366 by 768.
window.resizeTo(1356, 690);
