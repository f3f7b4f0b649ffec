#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Splits the families of this corpus once into a tuning part and a check part, and writes
split.tsv (file, family, part). The rules of the hints are tuned on the tuning part only; the
check part is measured once they are final. A family's tables (its languages, formats, with and
without header) stay together, so the check part holds no near-copy of a tuned table.

Families are drawn at random with a fixed seed, separately among the tables about persons and
among the others, half of each to either part (an odd one to the check part)."""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
# The families of generate.py whose tables are not about persons.
NOT_ABOUT_PERSONS = {"branches", "suppliers", "city_aggregates", "region_sales", "devices",
                     "fleet_tech", "releases", "catalogue", "app_sessions", "age_statistics",
                     "hotlines", "stock"}


def family_of(file_name):
    stem = file_name.rsplit(".", 1)[0]
    for lang in ("_de_", "_en_"):
        if lang in stem:
            return stem.split(lang)[0]
    raise ValueError(file_name)


def main():
    files = []
    with open(os.path.join(HERE, "labels.tsv"), encoding="utf-8") as fh:
        for line in fh:
            if line.startswith("#"):
                continue
            name = line.split("\t")[0]
            if name not in files:
                files.append(name)
    families = sorted({family_of(f) for f in files})
    rnd = random.Random(3636)
    part = {}
    for stratum in (sorted(f for f in families if f not in NOT_ABOUT_PERSONS),
                    sorted(f for f in families if f in NOT_ABOUT_PERSONS)):
        rnd.shuffle(stratum)
        tuning = len(stratum) // 2
        for i, family in enumerate(stratum):
            part[family] = "tuning" if i < tuning else "check"
    with open(os.path.join(HERE, "split.tsv"), "w", encoding="utf-8") as fh:
        fh.write("# file\tfamily\tpart\n")
        for f in files:
            fh.write(f"{f}\t{family_of(f)}\t{part[family_of(f)]}\n")


if __name__ == "__main__":
    main()
