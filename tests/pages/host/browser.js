include("../expect.js");

expectEqual([location.protocol, location.hostname, location.port], ["https:", "clinic.example", "8443"]);
expectEqual(call(call(document.parentWindow, "Location"), "HostName").value, "clinic.example");

document.cookie = "KDQRZ=1; path=/";
expectEqual(document.cookie, "a=1; b=2; KDQRZ=1");

call(window.top, "Navigate", "/login.asp");
expectEqual(window.navigatedTo, "/login.asp");

var ReportName = "Aging";
expectEqual(call(window, "reportname").value, "Aging");

setTimeout(word => setTimeout(() => console.log(word, [1, 2])), 20, "third");
clearTimeout(setTimeout(() => console.log("cancelled"), 1));
setTimeout(() => console.log("second"));
console.log("first");
