// The demo's tour against the stand-in server, and then what a page asks by itself.
include("../expect.js");
include("../../../demo/shell.js");
include("../../../demo/usersearchui.js");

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
