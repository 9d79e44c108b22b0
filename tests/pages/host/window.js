include("../expect.js");

const log = [];
furniture.menu(["One", "Two"], (title, index) => log.push(`${index} ${title}`));
furniture.label("Name:");
const name = furniture.textBox("txtName", "old");
furniture.list("lstSex", ["Female", "Male"], text => log.push(text));
const save = furniture.button("&Save", () => alert(`Saved ${name.text}`));
furniture.output("txtLog").text = "first\nsecond";

user.onDialog = dialog => log.push(`${dialog.kind}: ${dialog.text}`);
user.type("txtName", "Zoë");
user.press("Tab");
expectEqual(user.read("lstSex"), { text: "Female", visible: true, enabled: true, focused: true, items: ["Female", "Male"] });
user.choose("lstSex", "Male");
user.click("&Save");
save.enabled = false;
user.click("&Save");
user.choose("lstMenu", "Two");
expectEqual(log, ["Male", "message: Saved Zoë", "1 Two"]);
expectEqual(user.read("txtLog").text, "first\nsecond");

expectEqual(user.read("lblNavigation").visible, false);
document.parentWindow.top.navigate("/login.asp");
expectEqual(user.read("lblNavigation").text, "Navigated to /login.asp");
furniture.status("Ready");
user.screenshot(`${host.profile}/window.png`);

expectError(13, () => embed("VBA.Collection"));
furniture.button("Clear", () => furniture.clear());
user.click("Clear");
expectError(424, () => user.read("txtName"));
expectEqual(user.read("lblNavigation").visible, false);

user.onDialog = null;
alert("Nobody answers");
