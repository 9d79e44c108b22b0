include("../expect.js");

const grid = embed("QPXFlexGrid.UserControl2", {
    Cols: "3",
    FixedCols: 0,
    FormatString: "<Name|^Born|>Visits",
    GridLineWidth: "thick",
    Rows: 1,
    Redraw: false,
});
expectEqual([grid.Rows, grid.Cols, grid.GridLineWidth, grid.Redraw], [1, 3, 1, true], "the loaded settings");

for (const row of ["Okafor\t03/02/1981\t4", "Lindqvist\t11/30/1975\t12", "Baptiste\t01/15/1990\t7"])
    grid.AddItem(row);

const born = row => Date.parse(grid.TextMatrix(row.value, 1));
grid.attachEvent("Compare", (row1, row2, cmp) => {
    cmp.value = Math.sign(born(row1) - born(row2));
    row1.value = row2.value = -1;
});
grid.Sort = 9;
expectEqual(user.read("MSFlexGrid1").cells.map(row => row[0]), ["Name", "Lindqvist", "Okafor", "Baptiste"]);

put(grid, "ColWidth", -1, 1500);
put(grid, "RowHeight", -1, 300);
let pressed;
grid.attachEvent("MouseDown", (button, shift, x, y) => (pressed = [button.value, x.value, y.value, x.type]));
user.click("MSFlexGrid1", {row: 2, col: 1});
expectEqual(pressed, [1, 150, 50, "Single"], "the middle of the cell, in pixels");
expectEqual(grid.Text, "03/02/1981");

const inner = grid.GetFlexGridGrid();
inner.Rows = 2;
expectEqual(grid.Rows, 2);
expectError(30009, () => (grid.Row = 2));
