// The user search: finds, sorts, selects and adds staff users.

(function () {
    "use strict";

    const [usernameCol, ssnCol, birthDateCol, idCol] = [1, 5, 7, 8];

    demo.page("User search", {
        open() {
            let users = null;
            const select = () => {
                const [, username, firstName, , lastName] = users.GetSelectedUser();
                furniture.status(`Selected: ${firstName} ${lastName} (${username})`);
            };
            furniture.button("Search", () => users.StartSearchUser());
            furniture.button("Add new", demo.reporting(() => users.AddNew()));
            const selectButton = furniture.button("Select", select);
            selectButton.enabled = false;
            furniture.label("Care providers are grey, and cannot be selected. Click a heading to sort.");

            users = embed("QPXUserSearchUI.CtlSearch");
            users.XMLExecuteObject = demo.callObject();
            users.ServerName = document.location.hostname;
            users.attachEvent("EnableSelect", () => (selectButton.enabled = true));
            users.attachEvent("DisableSelect", () => (selectButton.enabled = false));
            users.attachEvent("SelectedUser", select);
            users.attachEvent("AddedUser", () => furniture.status(`Added as ${users.AddedUser}`));
        },

        tour() {
            const rows = () => user.read("grdUser").cells;
            const status = () => user.read("lblStatus").text;
            const addNew = () => demo.dialogsOf(() => user.click("Add new")).map(box => box.text);

            user.click("Search");
            user.click("grdUser", { row: 0, col: usernameCol });
            demo.check(!user.read("Select").enabled, "a care provider not to be selectable");
            user.click("grdTitle", { row: 0, col: birthDateCol - 1 });
            user.doubleClick("grdUser", { row: 0, col: usernameCol });
            demo.checkEqual(status(), "Selected: Tilda Larsen (tlarsen)", "the status");
            demo.screenshot("user-search.png");

            user.type("txtUserID", "ivale");
            user.type("txtFName", "Iris");
            user.type("txtLName", "Vale");
            user.choose("CmbGender", "Female");
            user.type("txtDOB", "062290");
            user.type("txtSSN", "904140004");
            demo.check(/SSN already exists/.test(addNew()), "a colleague's SSN to be refused");
            user.type("txtSSN", "999020001");
            demo.checkEqual(addNew(), [], "the messages");

            user.click("Search");
            demo.checkEqual(rows().map(row => [row[usernameCol], row[ssnCol], row[birthDateCol], `Added as ${row[idCol]}`]),
                [["ivale", "999-02-0001", "06/22/1990", status()]], "the new user");
        },
    });
})();
