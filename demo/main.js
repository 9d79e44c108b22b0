// The demo: one window, with a menu of the components' pages.

include("pages.js");

furniture.menu(demo.titles(), demo.reporting(demo.open));
demo.reporting(demo.open)(demo.titles()[0]);
