include("../expect.js");

const sizeOf = control => [control.GetFlexGridGrid().Width, control.GetFlexGridGrid().Height];

const first = embed("QPXFlexGrid.UserControl2", { Rows: 7 });
expectEqual(first.Rows, 7);
const second = embed("QPXFlexGrid.UserControl2");

// The two share the room that the window gains, until the page gives one a size of its own.
window.resizeTo(816, 824);
expectEqual([sizeOf(first), sizeOf(second)], [[12000, 6000], [12000, 6000]]);
furniture.resize(first, 3000, 2000);
expectEqual([sizeOf(first), sizeOf(second)], [[3000, 2000], [12000, 10000]]);

// A control may be released by the handler of its own click.
first.attachEvent("Click", () => release(first));
user.click("UserControl2", { row: 1, col: 1 });
expectEqual(sizeOf(second), [12000, 12120]);
expectEqual(user.read("MSFlexGrid1").cells.length, 2);

// What a small window has no room for is scrolled to, and is not squeezed out of use.
const below = furniture.textBox("txtBelow");
window.resizeTo(400, 200);
expectEqual(sizeOf(second)[1], 3600);
user.type("txtBelow", "reached");
user.click("MSFlexGrid1", { row: 1, col: 1 });
expectEqual([below.text, user.read("MSFlexGrid1").focused], ["reached", true]);
