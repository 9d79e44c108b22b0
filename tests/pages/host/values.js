include("../expect.js");

const list = new ActiveXObject("vba.collection");
const own = { Name: "own" };
const cases = [
    [7, "Long"], [3e9, "Double"], [0.5, "Double"], ["Zoë 😀\0.", "String"], ["한 \uD800, \uDFFF\uD83D", "String"],
    [true, "Boolean"], [null, "Null"],
    [new Date(1931, 6, 9, 16, 20, 5), "Date"], [[1, ["a", undefined]], "Variant()"], [new Uint8Array([0, 255]), "Byte()"],
    [list, "Collection"], [own, "Object"],
];
for (const [value, type] of cases) {
    const held = new ActiveXObject("VBA.Collection");
    held.ADD(value);
    expectEqual(call(held, "Item", 1).type, type);
    expectEqual(held(1), value, type);
    release(held);
    expectError(91, () => held.Count);
}
release(null);
release(undefined);
expectTrue(ref(own).value === own, "a script object to come back as itself");
expectEqual(Array.from(ref(new Uint8Array([1, 2, 3]).subarray(1)).value), [2, 3]);

expectEqual([ref().type, ref(7, "Integer").type, ref(null, "Nothing").type], ["Empty", "Integer", "Nothing"]);
expectEqual([ref("1.23456", "Currency").value, ref(null, "Nothing").value, ref(2) + 1], [1.2346, null, 3]);
expectEqual(ref(new Date(1931, 6, 9, 16, 20), "String").value, "7/9/1931 4:20:00 PM");

expectEqual([ref(1, "Variant").type, ref([1], "Variant()").type], ["Long", "Variant()"]);

const xml = new ActiveXObject("MSXML2.DOMDocument");
xml.loadXML("<a><b/><c/></a>");
expectEqual(xml.documentElement.childNodes[1].nodeName, "c");
expectEqual(String(new ActiveXObject("ADODB.Recordset")), "[object Recordset]");

const exec = new ActiveXObject("QPXXMLClient.QPXExecute");
exec.Document = document;
exec.Document = null;
expectEqual(call(exec, "Document").type, "Nothing");
expectError(94, () => { exec.Path = null; });

const error = expectError(438, () => list.Missing);
expectEqual(error.description, "Object doesn't support this property or method");
expectTrue(error instanceof Error && error.source !== "", "an Error with a source");
// Calling a member fails as reading it does, whether the object lacks it or has been let go of.
const recordset = new ActiveXObject("ADODB.Recordset");
const released = new ActiveXObject("VBA.Collection");
release(released);
for (const [number, read, called] of [
    [438, () => recordset.Nope, () => recordset.Nope(1)],
    [438, () => list.Missing, () => list.Missing()],
    [438, () => recordset.Fields.Nope, () => recordset.Fields["Nope"]("SSN")],
    [91, () => released.Count, () => released.Add(1)],
]) {
    const fromRead = expectError(number, read);
    const fromCall = expectError(number, called);
    expectEqual([fromCall.source, fromCall.description], [fromRead.source, fromRead.description], String(called));
    expectTrue(fromCall instanceof Error, "an Error from the call");
}
expectEqual([new TypeError("own").number, Object.assign(new TypeError("own"), { number: 5 }).number], [undefined, 5]);
expectError(449, () => list.Add(undefined));
expectError(450, () => { list.Count = 1; });
expectError(429, () => new ActiveXObject("No.Such"));
const cycle = [];
cycle.push(cycle);
expectError(7, () => list.Add(cycle));

// Components reach script objects by name, in any letter case.
const counter = {
    total: 1,
    sizes: [10, 20],
    add(amount) { return this.total += amount; },
    fail() { throw Object.assign(new Error("refused"), { number: 1234 }); },
};
put(counter, "TOTAL", 5);
expectEqual([call(counter, "Add", 2).value, call(counter, "Sizes", 1).value], [7, 20]);
expectEqual(expectError(1234, () => call(counter, "Fail")).description, "refused");
expectError(438, () => call(counter, "Subtract"));
expectTrue(call({ list }, "List").value === list, "a component held by a script object to be handed over, not called");

// Objects keep their identity, and survive, while the collector works.
for (let i = 0; i < 20000; ++i)
    list.Add(i % 2 ? ref(i) : new ActiveXObject("VBA.Collection"));
expectTrue(list(1) === list.Item(1) && list(19999).Count === 0 && list(20000) === 19999, "the items to be intact");
