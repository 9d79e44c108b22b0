include("../expect.js");

const client = new ActiveXObject("QPXFingerPrintClient.IClient");
client.Document = document;
client.XMLRequest = new ActiveXObject("Microsoft.XMLHTTP");
const reader = new ActiveXObject("StandIn.Reader");
const id = ref("");

expectEqual(client.IsBioLinkConnected(), true);
expectEqual(client.GetLearnedModel(17), true);
expectEqual([client.Login(id), id.value], [true, "17"]);

reader.Finger = 2;
expectEqual([client.Login(id), id.value], [false, "0"]);

// A page's own request object need not have a status.
client.XMLRequest = {Open() {}, send() {}, responseText: "True*9"};
expectEqual([client.Login(id), id.value], [true, "9"]);

// Headless, nobody could close a window that waits for ever.
reader.Finger = 0;
expectEqual([client.Login(id), id.value], [false, true]);
expectEqual(reader.OpenHandles, 0);
