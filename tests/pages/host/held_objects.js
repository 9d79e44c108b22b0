// Holds objects in a variable, an array and a closure while the page makes garbage and collects it, also from the
// handlers of events that come during a call and from timeouts, and lets go of others meanwhile. What the page still
// holds must work throughout; the sanitizers watch for anything freed under it.
include("../expect.js");

const xml = new ActiveXObject("MSXML2.DOMDocument");
xml.loadXML("<patient><name>Okafor</name><visits/></patient>");

const inVariable = xml.documentElement.firstChild;
const inArray = [xml.documentElement.childNodes, new ActiveXObject("VBA.Collection")];
inArray[1].Add("kept");
const inClosure = (list => () => list)(xml.selectNodes("//visits"));
let letGo = Array.from({length: 50}, () => xml.documentElement.childNodes);

function checkHeld(when) {
    expectEqual([inVariable.text, inArray[0].length, inArray[1](1), inClosure().item(0).nodeName],
                ["Okafor", 2, "kept", "visits"], when);
}

/// Makes objects that nobody holds, lets go of some that the page held, and has the collector run.
function churn() {
    for (let i = 0; i < 2000; ++i)
        xml.documentElement.childNodes.item(i % 2);
    if (letGo.length > 0)
        release(letGo.pop());
    letGo.pop();
    gc();
}

const grid = embed("QPXFlexGrid.UserControl2", {Cols: "1", FixedCols: 0, Rows: 1});
for (let row = 0; row < 12; ++row)
    grid.AddItem(String((row * 7) % 12));
let compared = 0;
grid.attachEvent("Compare", (row1, row2, cmp) => {
    churn();
    checkHeld("while the grid sorts");
    cmp.value = Math.sign(Number(grid.TextMatrix(row1.value, 0)) - Number(grid.TextMatrix(row2.value, 0)));
    ++compared;
});
grid.Sort = 9;
expectTrue(compared > 0, "the grid to ask the page");
expectEqual(grid.TextMatrix(1, 0), "0");

let turns = 0;
function turn() {
    churn();
    checkHeld("in a timeout");
    if (++turns < 10)
        setTimeout(turn, 0);
    else
        release(grid);
}
setTimeout(turn, 0);
checkHeld("after the sort");
