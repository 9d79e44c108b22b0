// The demo's tour against the stand-in server, and then what a page asks by itself.
include("../expect.js");
include("../../../demo/shell.js");
include("../../../demo/usersearchui.js");

// The tour answers each dialog that it expects. Any other is a failure that the control could only show.
user.onDialog = dialog => {
    throw new Error(`The tour did not expect this: [${dialog.title}] ${dialog.text}`);
};
demo.open("User search");
demo.tour();
furniture.clear();

const users = embed("QPXUserSearchUI.CtlSearch");
users.XMLExecuteObject = demo.callObject();
const site = ref(2);
expectEqual([users.DoesThisUsernameExist(site, " IVale "), site.value], [true, 1]);
expectEqual(users.DoesThisUsernameExist(site, "wholt"), false, "a user of another site");
expectEqual(users.DoesThisSSNExist(2, "915-25-0015"), true);
expectEqual(users.DoesThisSSNExist(2, "' OR ''='"), false);

// The server runs a count query's text as it comes, but lets it change nothing.
const exec = demo.callObject();
for (const statement of ["DELETE FROM Users", "ATTACH 'elsewhere.db' AS other", "PRAGMA journal_mode = DELETE"]) {
    const query = ref(statement);
    let refused = null;
    try {
        exec.QPXEXEC("QPXDataAccess.IDataAccess", "SQLExecuteReturningRS", query, "user");
    } catch (error) {
        refused = error;
    }
    expectTrue(refused && /not authorized/.test(refused.description), `"${statement}" refused`);
}
