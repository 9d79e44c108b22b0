// The demo's tour designs, stores, reopens and runs a template of each kind. The test judges what they print.

include("../../../demo/shell.js");
include("../../../demo/reportdesigner.js");

user.onDialog = dialog => {
    throw new Error(`The tour did not expect this: [${dialog.title}] ${dialog.text}`);
};
demo.open("Report designer");
demo.tour();
