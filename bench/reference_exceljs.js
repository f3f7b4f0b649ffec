// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Reference for bench/whole_job.sh: the workbook jobs done with exceljs' streaming reader and
// writer, the fastest way that library offers for large files.
//
//   node reference_exceljs.js read IN.xlsx
//   node reference_exceljs.js job IN.xlsx OUT.xlsx COLUMNS
//
// read: reads the first worksheet with the streaming reader (shared strings cached, styles and
//       hyperlinks ignored) and visits every cell; prints the number of rows and cells.
// job:  the same reader; every non-empty cell of COLUMNS (zero-based, comma-separated) is
//       replaced by a text of the same length whose characters come from [A-Za-z0-9] by a keyed
//       hash of the value and the position (equal values get equal replacements); the rows are
//       written with the streaming writer (inline strings).
// Needs the npm package exceljs (NODE_PATH).
'use strict';
const ExcelJS = require('exceljs');

const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789';
const key = Math.random().toString(36);

// FNV-1a over the key and the text, then one mixed step per character.
function replacement(text) {
    let hash = 0x811c9dc5;
    const keyed = key + text;
    for (let i = 0; i < keyed.length; ++i) {
        hash ^= keyed.charCodeAt(i);
        hash = Math.imul(hash, 0x01000193) >>> 0;
    }
    let out = '';
    for (const _ of text) {
        hash = Math.imul(hash ^ (hash >>> 15), 0x2c1b3c6d) >>> 0;
        hash = Math.imul(hash ^ (hash >>> 12), 0x297a2d39) >>> 0;
        out += alphabet[((hash ^ (hash >>> 15)) >>> 0) % 62];
    }
    return out;
}

// A cell's value as text: rich text, formulas and hyperlinks give their text.
function textOf(value) {
    if (value === null || value === undefined)
        return '';
    if (typeof value !== 'object')
        return String(value);
    if (value instanceof Date)
        return value.toISOString();
    if (value.richText)
        return value.richText.map((run) => run.text).join('');
    if (value.text !== undefined)
        return textOf(value.text);
    if (value.result !== undefined)
        return textOf(value.result);
    return String(value);
}

async function main() {
    const [mode, input, output, columnList] = process.argv.slice(2);
    if (!['read', 'job'].includes(mode) || !input || (mode === 'job' && !columnList)) {
        console.error('usage: reference_exceljs.js read IN.xlsx | job IN.xlsx OUT.xlsx COLUMNS');
        process.exit(2);
    }
    const reader = new ExcelJS.stream.xlsx.WorkbookReader(input, {
        sharedStrings: 'cache', hyperlinks: 'ignore', styles: 'ignore', worksheets: 'emit',
        entries: 'emit',
    });
    const chosen = new Set((columnList || '').split(',').filter((c) => c !== '').map(Number));
    let writer = null;
    let sheet = null;
    if (mode === 'job') {
        writer = new ExcelJS.stream.xlsx.WorkbookWriter({
            filename: output, useSharedStrings: false, useStyles: false,
        });
        sheet = writer.addWorksheet('Sheet1');
    }
    let rows = 0;
    let cells = 0;
    for await (const worksheet of reader) {
        for await (const row of worksheet) {
            ++rows;
            const values = row.values;  // values[1] is column A
            if (mode === 'read') {
                for (let c = 1; c < values.length; ++c)
                    if (values[c] !== undefined && values[c] !== null)
                        ++cells;
                continue;
            }
            const out = [];
            for (let c = 1; c < values.length; ++c) {
                const value = values[c];
                if (value === undefined || value === null)
                    continue;
                ++cells;
                out[c - 1] = chosen.has(c - 1) && rows > 1 ? replacement(textOf(value)) : value;
            }
            sheet.addRow(out).commit();
        }
        break;  // the first worksheet only
    }
    if (writer) {
        await sheet.commit();
        await writer.commit();
    }
    console.log(`rows ${rows} cells ${cells}`);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
