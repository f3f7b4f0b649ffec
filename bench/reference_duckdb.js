// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Reference for bench/whole_job.sh: the CSV job done by a multi-threaded database engine.
//
//   node reference_duckdb.js job|pass IN.csv OUT.csv COLUMNS THREADS
//
// job:  reads IN (';', header row, every column as text), replaces every non-empty cell of
//       COLUMNS (zero-based, comma-separated) by a text of the same length whose characters
//       are drawn from [A-Za-z0-9] by a keyed hash of the value and the position (so equal
//       values get equal replacements), and writes the table to OUT with COPY ... TO.
// pass: reads IN and writes it back to OUT unchanged: the engine's own floor for the job.
// THREADS: the engine's thread count (0: its default, one per core). Prints the thread count
// it ran with on standard error. Needs the npm package @duckdb/node-api (NODE_PATH).
'use strict';
const { DuckDBInstance } = require('@duckdb/node-api');

async function main() {
    const [mode, input, output, columnList, threadsArgument] = process.argv.slice(2);
    if (!['job', 'pass'].includes(mode) || !output) {
        console.error('usage: reference_duckdb.js job|pass IN OUT COLUMNS THREADS');
        process.exit(2);
    }
    const options = {};
    if (Number(threadsArgument) > 0)
        options.threads = String(Number(threadsArgument));
    const instance = await DuckDBInstance.create(':memory:', options);
    const connection = await instance.connect();
    const threads = (await connection.runAndReadAll("SELECT current_setting('threads')")).getRows()[0][0];
    console.error(`duckdb threads ${threads}`);
    const quote = (text) => `'${String(text).replaceAll("'", "''")}'`;
    const source = `read_csv(${quote(input)}, delim = ';', header = true, quote = '"', ` +
        `escape = '"', all_varchar = true)`;
    let select = `SELECT * FROM ${source}`;
    if (mode === 'job') {
        const names = (await connection.runAndReadAll(`DESCRIBE SELECT * FROM ${source}`))
            .getRows().map((row) => row[0]);
        const chosen = new Set(columnList.split(',').map(Number));
        const alphabet = quote('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789');
        const key = quote(Math.random().toString(36));
        const expressions = names.map((name, index) => {
            const column = `"${name.replaceAll('"', '""')}"`;
            if (!chosen.has(index))
                return column;
            // One character per character of the value, each from the hash of the key, the
            // value and the position.
            return `CASE WHEN ${column} IS NULL OR ${column} = '' THEN ${column} ELSE ` +
                `array_to_string(list_transform(range(length(${column})), lambda i: ` +
                `substr(${alphabet}, (hash(${key} || ${column} || i::VARCHAR) % 62)::INTEGER + 1, 1)), '') ` +
                `END AS ${column}`;
        });
        select = `SELECT ${expressions.join(', ')} FROM ${source}`;
    }
    await connection.run(`COPY (${select}) TO ${quote(output)} (HEADER, DELIMITER ';')`);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
