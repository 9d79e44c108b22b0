// The grid control: a week's appointments, with merged headings and cells, sorted by a click on a heading.

(function () {
    "use strict";

    const sort = { numbers: 3, text: 5, custom: 9 };
    const headingRows = 2;

    const days = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday"];
    const providers = ["Dr. Amara Osei", "Dr. Henrik Dahl", "Priya Nair, NP"];
    const lastNames = ["Okafor", "Lindqvist", "Baptiste", "Moreau", "Tanaka", "Whitby", "Álvarez", "Novak", "Haddad"];
    const firstNames = ["Ada", "Tomas", "Celeste", "Jun", "Ruth", "Omar", "Ingrid"];
    const reasons = ["Annual physical", "Blood pressure follow-up", "Resting ECG", "Spirometry", "Medication review"];
    const statuses = ["Confirmed", "Confirmed", "Arrived", "Confirmed", "Cancelled", "Unconfirmed", "Confirmed"];

    // A column with a `key` is sorted through the Compare event.
    const columns = [
        { group: "Appointment", title: "Day", align: "<", width: 1300, key: text => days.indexOf(text) },
        { group: "Appointment", title: "Provider", align: "<", width: 1700, sort: sort.text },
        { group: "Appointment", title: "Time", align: "^", width: 900, sort: sort.text },
        { group: "Patient", title: "Name", align: "<", width: 2100, sort: sort.text },
        { group: "Patient", title: "Born", align: "^", width: 1300, key: Date.parse },
        { group: "Patient", title: "Balance", align: ">", width: 1200, sort: sort.numbers },
        { group: "Visit", title: "Reason", align: "<", width: 2700, sort: sort.text },
        { group: "Visit", title: "Status", align: "^", width: 1400, sort: sort.text },
    ];
    const [dayCol, providerCol, , nameCol, bornCol, balanceCol, , statusCol] = columns.keys();

    const statusLooks = {
        Arrived: { CellBackColor: 0xd8f0d8, CellFontBold: true },
        Cancelled: { CellForeColor: 0x808080, CellFontStrikeThrough: true },
        Unconfirmed: { CellBackColor: 0xccf2ff, CellFontItalic: true },
    };

    function appointment(n) {
        const pick = (list, index) => list[Math.floor(index) % list.length];
        const twoDigits = number => String(number).padStart(2, "0");
        return [
            pick(days, n / 9),
            pick(providers, n / 3),
            pick(["08:30", "10:15", "14:00"], n),
            `${pick(lastNames, n * 4)}, ${pick(firstNames, n * 3)}`,
            `${twoDigits((n * 5) % 12 + 1)}/${twoDigits((n * 11) % 28 + 1)}/${1941 + (n * 37) % 70}`,
            `$${(n % 4 === 0 ? 0 : (n * 7919) % 30000 / 100).toFixed(2)}`,
            pick(reasons, n * 2),
            pick(statuses, n),
        ];
    }

    function format(grid, row, col, look) {
        grid.Row = row;
        grid.Col = col;
        Object.assign(grid, look);
    }

    function addHeadings(grid) {
        columns.forEach((column, col) => {
            put(grid, "TextMatrix", 0, col, column.group);
            put(grid, "TextMatrix", 1, col, column.title);
            put(grid, "ColWidth", col, column.width);
            put(grid, "FixedAlignment", col, 4);
            put(grid, "MergeCol", col, [dayCol, providerCol].includes(col));
            format(grid, 0, col, { CellFontBold: true });
        });
        put(grid, "MergeRow", 0, true);
    }

    function addAppointments(grid) {
        for (let n = 0; n < 45; ++n) {
            const cells = appointment(n);
            grid.AddItem(cells.join("\t"));
            format(grid, grid.Rows - 1, statusCol, statusLooks[cells[statusCol]]);
            if (Number(cells[balanceCol].slice(1)) > 200)
                format(grid, grid.Rows - 1, balanceCol, { CellForeColor: 0x2020c0 });
        }
    }

    // A second click on the same heading turns the order round.
    function sortByHeadings(grid) {
        let sorted = null;
        let descending = false;
        grid.attachEvent("Compare", (row1, row2, cmp) => {
            const key = row => columns[sorted].key(grid.TextMatrix(row.value, sorted));
            cmp.value = Math.sign(key(row1) - key(row2)) * (descending ? -1 : 1);
        });
        grid.attachEvent("Click", () => {
            if (grid.MouseRow >= headingRows)
                return;
            descending = sorted === grid.MouseCol && !descending;
            sorted = grid.Col = grid.MouseCol;
            grid.Sort = columns[sorted].key ? sort.custom : columns[sorted].sort + (descending ? 1 : 0);
            furniture.status(`Sorted by ${columns[sorted].title}, ${descending ? "descending" : "ascending"}`);
        });
    }

    demo.page("Grid", {
        open() {
            furniture.label("Select");
            const modes = ["Cells", "Rows", "Columns"];
            furniture.list("cmbSelection", modes, (text, mode) => (this.grid.SelectionMode = mode));
            furniture.button("Merge or split", () => (this.grid.MergeCells = this.grid.MergeCells ? 0 : 3));
            furniture.label("Click a heading to sort; drag its edge to resize.");

            const grid = embed("QPXFlexGrid.UserControl2", {
                AllowBigSelection: false,
                AllowUserResizing: 1,
                BackColorBkg: 0xf4f4f4,
                FixedCols: 0,
                FormatString: columns.map(column => column.align + column.title).join("|"),
                GridColorFixed: 0xa0a0a0,
                MergeCells: 3,
                RowHeightMin: 300,
                Rows: headingRows + 1,
                ScrollTrack: true,
            });
            grid.Font.Size = 9;
            grid.FixedRows = headingRows;
            grid.Rows = headingRows;
            addHeadings(grid);
            addAppointments(grid);
            format(grid, headingRows, nameCol);
            sortByHeadings(grid);
            grid.attachEvent("MouseDown", (button, shift, x, y) =>
                furniture.status(`${grid.TextMatrix(grid.MouseRow, grid.MouseCol)}, at ${x.value}, ${y.value} pixels`));
            this.grid = grid;
        },

        tour() {
            const column = col => user.read("MSFlexGrid1").cells.slice(headingRows).map(row => row[col]);
            const ascends = values => values.every((value, i) => i === 0 || values[i - 1] <= value);

            user.click("MSFlexGrid1", { row: 4, col: nameCol });
            user.press("Shift+Down");
            user.press("Shift+Right");
            demo.checkEqual(this.grid.Clip.split(/[\t\r]/).length, 4, "the number of selected cells");
            demo.screenshot("grid.png");

            user.click("MSFlexGrid1", { row: 1, col: bornCol });
            demo.check(ascends(column(bornCol).map(Date.parse)), "the oldest patient first");
            user.click("MSFlexGrid1", { row: 1, col: balanceCol });
            demo.check(ascends(column(balanceCol).map(text => Number(text.slice(1)))), "the lowest balance first");
            user.choose("cmbSelection", "Rows");
            user.click("MSFlexGrid1", { row: 6, col: nameCol });
            demo.checkEqual([this.grid.Col, this.grid.Colsel], [0, statusCol], "the selected columns");
            demo.screenshot("grid-sorted.png");
        },
    });
})();
