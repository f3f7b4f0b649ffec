# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""The list of tables; each table module adds its generators here."""

TABLES = []


def table(file, fmt, delimiter, encoding, header, rows, setting, **opt):
    """Registers a generator that yields one record at a time as (header, personal, class, value) tuples."""
    def deco(fn):
        TABLES.append(dict(file=file, format=fmt, delimiter=delimiter, encoding=encoding, header=header,
                           rows=rows, setting=setting, fn=fn, **opt))
        return fn
    return deco
