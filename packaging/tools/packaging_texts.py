#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Build-time texts of the packages, made from the string tables and NEWS.

The string tables are gettext PO files keyed by name: msgid is the key the code looks up,
msgstr the text. This tool turns them, and the release list in NEWS, into what the desktop and
the package manager read:

  template     the translators' template (.pot) of a table: every key with an empty text and
               the English text as a comment;
  desktop      a desktop entry or AppStream metainfo file from its template, with the English
               texts filled in, the releases from NEWS, and the German texts merged in by
               gettext's msgfmt (--desktop or --xml);
  changelog    the Debian changelog of the packages, from NEWS;
  copyright    the packages' machine-readable copyright file: the program's own terms from the
               build settings, the terms of the other files from the project's DEP-5 file.

In templates, @NAME@ stands for a string-table key (langX) or a value given with --define.
"""

import argparse
import datetime
import email.utils
import html
import os
import re
import subprocess
import sys
import tempfile

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unquote(literal, path, number):
    out = []
    i = 0
    while i < len(literal):
        c = literal[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(literal):
            sys.exit(f"{path}:{number}: a backslash ends the string")
        n = literal[i + 1]
        if n in ESCAPES:
            out.append(ESCAPES[n])
            i += 2
        elif n in "01234567":
            digits = re.match(r"[0-7]{1,3}", literal[i + 1 :]).group(0)
            out.append(chr(int(digits, 8)))
            i += 1 + len(digits)
        else:
            sys.exit(f"{path}:{number}: unknown escape \\{n}")
    return "".join(out)


def read_po(path):
    """The entries of a PO file in file order: (key, text, comment lines). The header is left out."""
    entries = []
    comments = []
    entry = None  # [key, text, comments, field being read]

    def finish():
        nonlocal entry
        if entry and entry[0]:
            entries.append((entry[0], entry[1], entry[2]))
        entry = None

    with open(path, encoding="utf-8") as po:
        for number, line in enumerate(po, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                if entry and entry[3] == "msgstr":
                    finish()
                if line.startswith("#"):
                    comments.append(line)
                else:
                    comments = []
                continue
            if match := re.fullmatch(r'msgid\s+"(.*)"', line):
                finish()
                entry = [unquote(match.group(1), path, number), "", comments, "msgid"]
                comments = []
            elif (match := re.fullmatch(r'msgstr\s+"(.*)"', line)) and entry:
                entry[1] = unquote(match.group(1), path, number)
                entry[3] = "msgstr"
            elif (match := re.fullmatch(r'"(.*)"', line)) and entry:
                index = 0 if entry[3] == "msgid" else 1
                entry[index] += unquote(match.group(1), path, number)
            else:
                sys.exit(f"{path}:{number}: cannot read this line: {line}")
    finish()
    return entries


def table(path):
    return {key: text for key, text, _ in read_po(path)}


def quote(text):
    text = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    lines = text.split("\n")
    if len(lines) == 1:
        return f'"{lines[0]}"'
    parts = [line + "\\n" for line in lines[:-1]] + ([lines[-1]] if lines[-1] else [])
    return '""\n' + "\n".join(f'"{part}"' for part in parts)


def write_template(args):
    out = [
        "# Translators' template of the Schleierwerk string table " + os.path.basename(args.table),
        "# made by the build; do not edit. Start a language with",
        "#   msginit -i THIS.pot -l LANGUAGE -o resources/strings/LANGUAGE.po",
        "# and bring it up to date with msgmerge --update. Each msgid is the key the program looks",
        "# up; the English text stands above it.",
        "#, fuzzy",
        'msgid ""',
        'msgstr ""',
        f'"Project-Id-Version: {args.project} {args.version}\\n"',
        f'"Report-Msgid-Bugs-To: {args.bugs}\\n"',
        '"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n"',
        '"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n"',
        '"Language-Team: LANGUAGE <LL@li.org>\\n"',
        '"Language: \\n"',
        '"MIME-Version: 1.0\\n"',
        '"Content-Type: text/plain; charset=UTF-8\\n"',
        '"Content-Transfer-Encoding: 8bit\\n"',
        "",
    ]
    for key, english, comments in read_po(args.table):
        for comment in comments:
            if comment.startswith("# ") and not comment.startswith("# ---"):
                out.append("#." + comment[1:])
        for index, line in enumerate(english.split("\n")):
            out.append(("#. English: " if index == 0 else "#.          ") + line)
        out += [f"msgid {quote(key)}", 'msgstr ""', ""]
    with open(args.output, "w", encoding="utf-8") as pot:
        pot.write("\n".join(out))


def read_news(path):
    """Releases, newest first: (version, date, [items])."""
    releases = []
    with open(path, encoding="utf-8") as news:
        for number, line in enumerate(news, 1):
            line = line.rstrip()
            if not line or line.startswith("#"):
                continue
            if match := re.fullmatch(r"(\d+(?:\.\d+)*) \((\d{4}-\d\d-\d\d)\)", line):
                releases.append((match.group(1), match.group(2), []))
            elif (match := re.fullmatch(r"  - (.+)", line)) and releases:
                releases[-1][2].append(match.group(1))
            elif (match := re.fullmatch(r"    (\S.*)", line)) and releases and releases[-1][2]:
                releases[-1][2][-1] += " " + match.group(1)
            else:
                sys.exit(f"{path}:{number}: expected '<version> (<YYYY-MM-DD>)', '  - item' or "
                         f"a continuation indented by four spaces")
    if not releases:
        sys.exit(f"{path}: no release")
    for version, date, items in releases:
        datetime.date.fromisoformat(date)
        if not items:
            sys.exit(f"{path}: release {version} says nothing")
    return releases


def releases_xml(releases):
    out = []
    for version, date, items in releases:
        out.append(f'    <release version="{version}" date="{date}">')
        out.append("      <description>")
        if len(items) == 1:
            out.append(f"        <p>{html.escape(items[0], quote=False)}</p>")
        else:
            out.append("        <ul>")
            out += [f"          <li>{html.escape(item, quote=False)}</li>" for item in items]
            out.append("        </ul>")
        out.append("      </description>")
        out.append("    </release>")
    return "\n".join(out)


def fill(template, values, escape):
    def value(match):
        name = match.group(1)
        if name not in values:
            sys.exit(f"no text or setting for @{name}@")
        return escape(values[name])

    return re.sub(r"@([A-Za-z_][A-Za-z0-9_]*)@", value, template)


def desktop_escape(text):
    if "\n" in text:
        sys.exit(f"a desktop entry value cannot span lines: {text!r}")
    return text.replace("\\", "\\\\")


def xml_escape(text):
    return html.escape(text, quote=True)


def write_desktop(args):
    english = table(args.english)
    german = table(args.german)
    defines = dict(item.split("=", 1) for item in args.define)
    kind = "xml" if args.template.endswith(".xml.in") else "desktop"
    escape = xml_escape if kind == "xml" else desktop_escape
    with open(args.template, encoding="utf-8") as source:
        template = source.read()
    used = sorted(set(re.findall(r"@(lang[A-Za-z0-9_]*)@", template)))
    missing = [key for key in used if key not in english or key not in german]
    if missing:
        sys.exit(f"{args.template}: no English or German text for {', '.join(missing)}")

    if "SW_MIME_TYPES" in defines:
        # Given with commas (a build system's lists split at semicolons); listed as the desktop
        # entry lists them.
        defines["SW_MIME_TYPES"] = "".join(f"{name};" for name in
                                           defines["SW_MIME_TYPES"].split(",") if name)
    values = {**english, **defines}
    raw = {}
    if kind == "xml":
        # Made here as XML, they go in unescaped.
        raw["RELEASES"] = releases_xml(read_news(args.news))
        raw["MEDIATYPES"] = "\n".join(
            f"    <mediatype>{xml_escape(name)}</mediatype>"
            for name in defines.get("SW_MIME_TYPES", "").split(";") if name)
        values.update({name: f"\x00{name}\x00" for name in raw})
    text = fill(template, values, escape)
    for name, xml in raw.items():
        text = text.replace(xml_escape(f"\x00{name}\x00"), xml)
    if kind == "xml":
        # An address setting left empty drops its element.
        text = re.sub(r'\n[ \t]*<url type="[^"]+"></url>[ \t]*(?=\n)', "", text)

    # The German texts, keyed by the English ones as msgfmt looks them up: in XML, by the text
    # as it stands in the file (escaped); msgfmt escapes the translations itself.
    entries = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"',
               '"Language: de\\n"', ""]
    seen = set()
    for key in used:
        source_text = escape(english[key])
        if source_text in seen or german[key] in ("", "\x01"):
            continue
        seen.add(source_text)
        entries += [f"msgid {quote(source_text)}", f"msgstr {quote(german[key])}", ""]

    with tempfile.TemporaryDirectory() as work:
        # msgfmt picks the ITS rules of AppStream by the file name's ending.
        suffix = ".metainfo.xml" if kind == "xml" else ".desktop"
        english_file = os.path.join(work, "english" + suffix)
        with open(english_file, "w", encoding="utf-8") as out:
            out.write(text)
        po_file = os.path.join(work, "de.po")
        with open(po_file, "w", encoding="utf-8") as out:
            out.write("\n".join(entries))
        subprocess.run([args.msgfmt, f"--{kind}", f"--template={english_file}", "-l", "de",
                        "-o", args.output, po_file], check=True)
    with open(args.output, "r+", encoding="utf-8") as out:
        merged = out.read()
        if not merged.endswith("\n"):
            out.write("\n")


def write_changelog(args):
    out = []
    for index, (version, date, items) in enumerate(read_news(args.news)):
        revision = args.revision if index == 0 else "1"
        day = datetime.datetime.combine(datetime.date.fromisoformat(date), datetime.time(12),
                                        datetime.timezone.utc)
        out.append(f"{args.package} ({version}-{revision}) unstable; urgency=medium")
        out.append("")
        for item in items:
            words, line = item.split(), "  *"
            for word in words:
                if len(line) + 1 + len(word) > 79:
                    out.append(line)
                    line = "   "
                line += " " + word
            out.append(line)
        out.append("")
        out.append(f" -- {args.maintainer}  {email.utils.format_datetime(day)}")
        out.append("")
    with open(args.output, "w", encoding="utf-8") as changelog:
        changelog.write("\n".join(out))


def write_copyright(args):
    defines = dict(item.split("=", 1) for item in args.define)
    with open(args.dep5, encoding="utf-8") as dep5:
        paragraphs = [part.strip("\n") for part in dep5.read().split("\n\n") if part.strip()]
    # The project's own files are covered by "Files: *" with the maker of this build; what else
    # the DEP-5 file says (other licences) is copied as it stands.
    other = [part for part in paragraphs if part.startswith("Files:")
             and not re.search(r"^License: Apache-2\.0$", part, re.M)]
    with open(args.template, encoding="utf-8") as source:
        template = source.read()
    text = fill(template, {**defines, "OTHER_TERMS": "\x00"}, lambda text: text)
    text = text.replace("\x00", "\n\n".join(other))
    text = re.sub(r"^Source: \n", "", text, flags=re.M)
    with open(args.output, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    template = commands.add_parser("template")
    template.add_argument("table")
    template.add_argument("output")
    template.add_argument("--project", default="Schleierwerk")
    template.add_argument("--version", required=True)
    template.add_argument("--bugs", default="", help="where to report mistakes in the texts")
    template.set_defaults(run=write_template)
    desktop = commands.add_parser("desktop")
    desktop.add_argument("template")
    desktop.add_argument("output")
    desktop.add_argument("--english", required=True)
    desktop.add_argument("--german", required=True)
    desktop.add_argument("--news", required=True)
    desktop.add_argument("--msgfmt", default="msgfmt")
    desktop.add_argument("--define", action="append", default=[])
    desktop.set_defaults(run=write_desktop)
    changelog = commands.add_parser("changelog")
    changelog.add_argument("news")
    changelog.add_argument("output")
    changelog.add_argument("--package", required=True)
    changelog.add_argument("--revision", required=True)
    changelog.add_argument("--maintainer", required=True)
    changelog.set_defaults(run=write_changelog)
    copyright = commands.add_parser("copyright")
    copyright.add_argument("template")
    copyright.add_argument("output")
    copyright.add_argument("--dep5", required=True)
    copyright.add_argument("--define", action="append", default=[])
    copyright.set_defaults(run=write_copyright)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
