# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""The anonymisation the whole-job references share, written the plain Python way.

Same rules as the tool with its default options: every non-empty cell of the chosen columns
below the header row gets a random text of the same length drawn from the 62 letters and
digits; consistent mapping: a value keeps its replacement, and a fresh replacement is redrawn
(at most 25 times) while it is already taken or equals the value. Length is counted in code
points, not grapheme clusters (the tool counts user-perceived characters; for the generated
data the two agree except for rare combining marks). The random source is Python's default
generator, which is faster than a cryptographic one, so the references are not slowed down.
"""
import random

ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"


class Anonymizer:
    def __init__(self):
        self.mapping = {}
        self.used = set()
        self.replaced = 0

    def value(self, text):
        if not text:
            return text
        known = self.mapping.get(text)
        if known is not None:
            return known
        candidate = "".join(random.choices(ALPHABET, k=len(text)))
        redraws = 0
        while (candidate in self.used or candidate == text) and redraws <= 24:
            candidate = "".join(random.choices(ALPHABET, k=len(text)))
            redraws += 1
        self.mapping[text] = candidate
        self.used.add(candidate)
        return candidate


def column_indices(letters):
    """'B,C,D,E' -> [1, 2, 3, 4]"""
    indices = []
    for name in letters.split(","):
        number = 0
        for ch in name.strip().upper():
            number = number * 26 + (ord(ch) - ord("A") + 1)
        indices.append(number - 1)
    return indices
