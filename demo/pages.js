// The demo's pages, in the order of its menu: one for each component.

include("shell.js");

include("xmlclient.js");
include("fingerprint.js");
include("searchui.js");
include("usersearchui.js");
include("flexgrid.js");
include("labelmaker.js");
include("imaging.js");
include("cardiolink.js");
include("reportdesigner.js");
include("reportpane.js");
