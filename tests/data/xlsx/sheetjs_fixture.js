// Writes the "people" fixture workbook with SheetJS; with --sst it uses a shared-string table,
// otherwise SheetJS's default string cells. Usage: node sheetjs_fixture.js OUT.xlsx [--sst]
const XLSX = require("xlsx");

const people = XLSX.utils.aoa_to_sheet([
    ["Name", "Age", "Active", "Total", "Note"],
    ["Anna M\u00fcller", 42, true, {t: "n", v: 84, f: "B2*2"}, "x < y & z"],
    ["Bob", 7.5, false, {t: "n", v: 15, f: "B3*2"}, "bold plain"],
    [null, 0, null, {t: "s", v: "ab", f: "\"a\"&\"b\""}, "  spaced  "],
]);
const second = XLSX.utils.aoa_to_sheet([["only"], [], [null, null, "far"]]);
const workbook = XLSX.utils.book_new();
XLSX.utils.book_append_sheet(workbook, people, "People");
XLSX.utils.book_append_sheet(workbook, second, "Zweites Blatt");
XLSX.writeFile(workbook, process.argv[2], {bookSST: process.argv.includes("--sst")});
