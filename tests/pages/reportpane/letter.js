include("pane.js");

const { id, view } = templates.get("Referral letter");
pane.RunCustomTemplate(id, 1005, false, rowsOf(view), false, false, false, "", false, -1, undefined, false, "", true);

expectTrue(!user.read("&Word").visible, "a signed letter not to be editable");
exportTo("&PDF", "letter");
