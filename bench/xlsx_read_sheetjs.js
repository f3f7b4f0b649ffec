// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Reads the first sheet of a workbook with SheetJS into arrays of values: the second reference
// for our reader. Usage: node xlsx_read_sheetjs.js BOOK.xlsx (with the xlsx package on
// NODE_PATH).
const XLSX = require("xlsx");

const workbook = XLSX.readFile(process.argv[2], {dense: true});
const sheet = workbook.Sheets[workbook.SheetNames[0]];
const rows = XLSX.utils.sheet_to_json(sheet, {header: 1, defval: ""});
console.log(`sheetjs rows: ${rows.length}`);
