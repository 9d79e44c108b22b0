include("../expect.js");

expectEqual([location.protocol, location.hostname, location.port], ["https:", "clinic.example", "8443"]);
expectEqual(call(call(document.parentWindow, "Location"), "HostName").value, "clinic.example");

document.cookie = "KDQRZ=1; path=/";
expectEqual(document.cookie, "a=1; b=2; KDQRZ=1");

call(window.top, "Navigate", "/login.asp");
expectEqual(window.navigatedTo, "/login.asp");

var ReportName = "Aging";
expectEqual(call(window, "reportname").value, "Aging");
window.ReportName = "Recall";
window.stamped = true;
expectEqual([ReportName, stamped], ["Recall", true]);

// A page's own variable of this name takes nothing away from it.
var host = "clinic.example";
expectTrue(new ActiveXObject("VBA.Collection") instanceof ActiveXObject, "an object");

setTimeout(word => setTimeout(() => Promise.resolve([1, 2]).then(x => x).then(x => console.log(word, x))), 20, "third");
clearTimeout(setTimeout(() => console.log("cancelled"), 1));
setTimeout(() => console.log("second"));
console.log("first");
