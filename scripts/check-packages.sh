#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Builds the two .deb packages and the portable .tar.gz from an existing build and checks what a
# distribution, a desktop and a user get:
#  - licences: `reuse lint` over the sources, the DEP-5 copyright file in every package;
#  - `lintian --pedantic` on both packages: no error, no warning;
#  - each package holds what it should; its dependencies are the ones dpkg-shlibdeps computes
#    from the binaries, none of them unused, and the command-line package pulls in nothing
#    graphical; the binaries are hardened (PIE, full RELRO, bound at load time);
#  - the desktop entry and the AppStream metainfo pass their validators, offer the table types
#    and not text/plain, carry the German texts of the string tables and the releases of NEWS;
#    the icons have their sizes; the manual pages render; the translators' templates cover
#    the tables;
#  - a build without a donation page lists none;
#  - unpacked into a temporary folder, the programs run from the .tar.gz and from the .deb
#    packages;
#  - the portable tree runs in a minimal Debian 12 root made by debootstrap, which holds only
#    the base libraries the tree does not bring (skipped when no package source can be reached;
#    the root is kept in BUILD_DIR/minimal-root for the next run).
#   scripts/check-packages.sh [BUILD_DIR]   (default: $BUILD_DIR, else build/)
set -Eeuo pipefail
# A command that fails without a message of ours still says where.
trap 'echo "check-packages: line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR
cd "$(dirname "$0")/.."
started=$SECONDS
source_dir=$(pwd -P)
build_dir=$(cd "${1:-${BUILD_DIR:-build}}" && pwd -P)

fail() {
    echo "check-packages: $*" >&2
    exit 1
}
section() {
    echo "== $* ($((SECONDS - started)) s)"
}

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"
}
app_id=$(cache_value SW_APP_ID)
version=$(cache_value CMAKE_PROJECT_VERSION)
version_text=$(cache_value SW_VERSION_TEXT)
[ -n "$app_id" ] && [ -n "$version" ] || fail "no configured build in $build_dir"
[ "$(cache_value SW_BUILD_APP)" != OFF ] || fail "the packages are checked from a build with the application"

work=$(mktemp -d)
mounted=()
xvfb=""
cleanup() {
    local point
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    for point in "${mounted[@]}"; do umount "$point" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

section "Packages"
cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" -G "DEB;TGZ" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
app_deb=$(ls "$work"/out/schleierwerk_*.deb)
cli_deb=$(ls "$work"/out/schleierwerk-cli_*.deb)
tgz=$(ls "$work"/out/*.tar.gz)
mkdir "$work/tgz" "$work/deb" "$work/app" "$work/cli"
tar -xzf "$tgz" -C "$work/tgz"
tree=$(ls -d "$work"/tgz/*/)
tree=${tree%/}
dpkg-deb -x "$app_deb" "$work/app"
dpkg-deb -x "$cli_deb" "$work/cli"
dpkg-deb -x "$app_deb" "$work/deb"
dpkg-deb -x "$cli_deb" "$work/deb"
for file in "$app_deb" "$cli_deb" "$tgz"; do
    echo "$(basename "$file"): $(du -k "$file" | cut -f1) KiB"
done
echo "portable tree: $(du -sk "$tree" | cut -f1) KiB unpacked" \
    "(lib/ $(du -sk "$tree/lib" | cut -f1) KiB, plugins/ $(du -sk "$tree/plugins" | cut -f1) KiB)"

section "Licences"
(cd "$source_dir" && reuse lint >"$work/reuse.log" 2>&1) ||
    { cat "$work/reuse.log"; fail "reuse lint: files without licence and copyright (see above)"; }
grep -E '^\* Files with (copyright|license) information' "$work/reuse.log"
maker=$(cache_value SW_MAKER_NAME)
first_year=$(cache_value SW_COPYRIGHT_FIRST_YEAR)
for package in schleierwerk schleierwerk-cli; do
    copyright=$work/deb/usr/share/doc/$package/copyright
    [ -f "$copyright" ] || fail "$package has no copyright file"
    head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "$package: the copyright file is not in the machine-readable format"
    grep -qxF "Copyright: $first_year $maker" "$copyright" ||
        fail "$package: the copyright file does not name the build's maker ($first_year $maker)"
done
for license in MIT CC0-1.0; do
    grep -qx "License: $license" "$work/deb/usr/share/doc/schleierwerk/copyright" ||
        fail "the copyright file lacks the $license terms of the bundled pictures"
done
cmp -s "$tree/share/doc/schleierwerk/copyright" "$work/deb/usr/share/doc/schleierwerk/copyright" ||
    fail "the portable tree's copyright file differs from the package's"
for text in Apache-2.0 MIT CC0-1.0; do
    [ -s "$tree/share/doc/schleierwerk/licenses/$text.txt" ] || fail "the tree lacks the $text licence text"
done
echo "reuse lint passed; copyright files name $first_year $maker and the icons' and logos' terms"

section "lintian"
lintian --allow-root --pedantic --display-info --show-overrides "$app_deb" "$cli_deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian failed to run"; }
if grep -E '^[EW]: ' "$work/lintian.log"; then
    fail "lintian reports the errors or warnings above"
fi
summary=$(grep -oE '^[IPXO]:' "$work/lintian.log" | sort | uniq -c | awk '{printf "%s%s %s", sep, $1, $2; sep=", "}')
echo "no errors, no warnings${summary:+ (tags of other levels: $summary; O: overridden)}"
grep -E '^[IPXO]: ' "$work/lintian.log" | sed 's/^/  /' || true

section "Package contents"
app_files=(./usr/bin/schleierwerk
           "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml"
           "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
           "./usr/share/icons/hicolor/symbolic/apps/$app_id-symbolic.svg"
           ./usr/share/schleierwerk/install-kind
           ./usr/share/man/man1/schleierwerk.1.gz ./usr/share/man/de/man1/schleierwerk.1.gz
           ./usr/share/doc/schleierwerk/copyright ./usr/share/doc/schleierwerk/changelog.Debian.gz
           ./usr/share/lintian/overrides/schleierwerk)
icon_sizes=(16 22 24 32 48 64 128 256 512)
for size in "${icon_sizes[@]}"; do
    app_files+=("./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
cli_files=(./usr/bin/schleierwerk-cli
           ./usr/share/man/man1/schleierwerk-cli.1.gz ./usr/share/man/de/man1/schleierwerk-cli.1.gz
           ./usr/share/bash-completion/completions/schleierwerk-cli
           ./usr/share/doc/schleierwerk-cli/copyright
           ./usr/share/doc/schleierwerk-cli/changelog.Debian.gz
           ./usr/share/lintian/overrides/schleierwerk-cli)
# Each package holds exactly these files besides the application's helper folder: no headers,
# libraries or test programs slip in, and nothing of the application reaches the command-line
# package.
check_contents() {
    local deb=$1 others=$2 unexpected
    shift 2
    dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/files"
    for file in "$@"; do
        grep -qxF "$file" "$work/files" || fail "$(basename "$deb") lacks $file"
    done
    unexpected=$(grep -v '/$' "$work/files" | grep -vxF -f <(printf '%s\n' "$@") |
        { [ -n "$others" ] && grep -vE "^\./usr/($others)/" || cat; } || true)
    [ -z "$unexpected" ] || fail "unexpected files in $(basename "$deb"): $unexpected"
    echo "$(basename "$deb"): $# files as expected"
}
check_contents "$app_deb" 'libexec/schleierwerk' "${app_files[@]}"
check_contents "$cli_deb" '' "${cli_files[@]}"
for deb in "$app_deb" "$cli_deb"; do
    [ "$(dpkg-deb --field "$deb" Version)" = "$version-$(cache_value SW_BUILD_NUMBER)" ] ||
        fail "$(basename "$deb"): the version is not $version"
    while IFS= read -r line; do
        [ ${#line} -le 80 ] || fail "$(basename "$deb"): a description line is longer than 80 characters"
    done < <(dpkg-deb --field "$deb" Description)
done

section "Dependencies"
# The packages' Depends are what dpkg-shlibdeps computes from the binaries, and it finds no
# library linked in vain.
for package in schleierwerk schleierwerk-cli; do
    deb=$([ $package = schleierwerk ] && echo "$app_deb" || echo "$cli_deb")
    mkdir -p "$work/shlibdeps/debian/$package"
    dpkg-deb -x "$deb" "$work/shlibdeps/debian/$package"
    : >"$work/shlibdeps/debian/control"
    binaries=()
    while IFS= read -r -d '' file; do
        file -b "$file" | grep -q '^ELF' && binaries+=("$file")
    done < <(find "$work/shlibdeps/debian/$package" -type f -print0)
    computed=$(cd "$work/shlibdeps" && dpkg-shlibdeps -O --warnings=7 "${binaries[@]/#$work\/shlibdeps\//}" \
        2>"$work/shlibdeps.log" | sed -n 's/^shlibs:Depends=//p')
    if grep -iE 'useless|should not be linked|not used' "$work/shlibdeps.log"; then
        fail "$package links libraries it does not use"
    fi
    depends=$(dpkg-deb --field "$deb" Depends)
    [ "$depends" = "$computed" ] || fail "$package: Depends is '$depends', dpkg-shlibdeps says '$computed'"
    echo "$package ($(tr ',' '\n' <<<"$depends" | wc -l) packages): $depends"
    echo "  Recommends: $(dpkg-deb --field "$deb" Recommends)"
done
cli_depends=$(dpkg-deb --field "$cli_deb" Depends)
! grep -qiE 'qt|libx|libgl|egl|wayland|fontconfig|freetype|dbus' <<<"$cli_depends" ||
    fail "schleierwerk-cli depends on graphical libraries"
app_depends=$(dpkg-deb --field "$app_deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6; do
    grep -q "$library" <<<"$app_depends" || fail "schleierwerk: Depends lacks $library"
done
grep -qw qt6-wayland <<<"$(dpkg-deb --field "$app_deb" Recommends)" ||
    fail "schleierwerk does not recommend qt6-wayland"

section "Hardening"
# Position-independent, relocations read-only after start-up (GNU_RELRO) and every symbol bound
# at load time (BIND_NOW), so that the read-only part covers the whole offset table.
hardened=0
while IFS= read -r -d '' file; do
    file -b "$file" | grep -q '^ELF' || continue
    headers=$(readelf -lW "$file")
    dynamic=$(readelf -dW "$file")
    grep -q GNU_RELRO <<<"$headers" || fail "${file#"$work"/} has no RELRO"
    grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "${file#"$work"/} is not bound at load time"
    grep -qE '\(FLAGS_1\).*PIE' <<<"$dynamic" || fail "${file#"$work"/} is not position-independent"
    hardened=$((hardened + 1))
done < <(find "$work/deb/usr" -type f \( -path '*/usr/bin/*' -o -path '*/usr/libexec/*' \) -print0)
echo "$hardened executables: PIE, full RELRO, BIND_NOW"

section "Portable tree"
[ "$(basename "$tree")" = "$(basename "$tgz" .tar.gz)" ] ||
    fail "the archive's folder $(basename "$tree") is not named like the archive"
[ "$(basename "$tree")" = "schleierwerk-$version-$(uname -m)" ] ||
    fail "the archive's folder is not schleierwerk-$version-$(uname -m)"
# The tree holds what the two packages install under /usr (less the Debian tools' overrides),
# and what makes it run elsewhere: lib/, plugins/, bin/qt.conf and the licences of all that.
diff <(cd "$tree" && find . | grep -vE '^\./(lib|plugins)(/|$)|^\./bin/qt\.conf$|^\./share/doc/schleierwerk/(licenses|third-party)(/|$)' | sort) \
     <(cd "$work/deb/usr" && find . | grep -vE '^\./share/lintian(/|$)' | sort) ||
    fail "the .tar.gz and the .deb packages hold different files"
[ "$(cat "$tree/share/schleierwerk/install-kind")" = tar.gz ] ||
    fail "the archive's install-kind marker is not tar.gz"
[ "$(cat "$work/deb/usr/share/schleierwerk/install-kind")" = deb ] ||
    fail "the package's install-kind marker is not deb"
for path in "$source_dir" "$build_dir"; do
    if grep -rlF "$path" "$tree" "$work/deb"; then
        fail "the files above contain the build path $path"
    fi
done
while IFS= read -r -d '' binary; do
    file -b "$binary" | grep -q '^ELF' || continue
    relative=${binary#"$tree"/}
    paths=$(readelf -d "$binary" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\1 \2/p')
    case $relative in
    bin/*) expected='RPATH $ORIGIN/../lib' ;;
    libexec/schleierwerk/*) expected='RPATH $ORIGIN/../../lib' ;;
    *) expected='' ;;
    esac
    [ "$paths" = "$expected" ] || fail "$relative has '${paths:-no search path}', not '${expected:-none}'"
done < <(find "$tree" -type f -print0)
[ -z "$(find "$work/deb" -type f -exec sh -c 'readelf -d "$1" 2>/dev/null | grep -E "R(UN)?PATH"' _ {} \;)" ] ||
    fail "a packaged binary has a library search path"
grep -qx 'Plugins = plugins' "$tree/bin/qt.conf" || fail "qt.conf does not point Qt at plugins/"
for plugin in platforms/libqxcb.so platforms/libqwayland-egl.so platforms/libqoffscreen.so \
              iconengines/libqsvgicon.so imageformats/libqsvg.so tls/libqopensslbackend.so; do
    [ -f "$tree/plugins/$plugin" ] || fail "the tree lacks the Qt plugin $plugin"
done
# Everything an executable, library or plugin of the tree needs is in lib/ or on the base list.
base_regex=$(grep -vE '^\s*(#|$)' packaging/portable/base-libraries.txt | paste -sd'|')
: >"$work/base-sonames"
while IFS= read -r -d '' file; do
    file -b "$file" | grep -q '^ELF' || continue
    for soname in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        [ -e "$tree/lib/$soname" ] && continue
        grep -qE "$base_regex" <<<"$soname" || fail "${file#"$tree"/} needs $soname, neither bundled nor base"
        echo "$soname" >>"$work/base-sonames"
    done
done < <(find "$tree" -type f -print0)
sort -u -o "$work/base-sonames" "$work/base-sonames"
while read -r _ package _; do
    [ -s "$tree/share/doc/schleierwerk/third-party/$package/copyright" ] ||
        fail "the tree lacks the copyright file of $package"
done < <(grep -E '^(lib|plugins)/' "$tree/share/doc/schleierwerk/third-party/README")
# What the tree asks of the system's C and C++ runtime: at most glibc 2.36 and GCC 12's libstdc++
# (Debian 12, Ubuntu 23.04, Fedora 37 and later), the floor the README promises.
newest() {
    { find "$tree" -type f -exec objdump -T {} + 2>/dev/null || true; } |
        { grep -oE "\b$1_[0-9.]+" || true; } | sort -uV | tail -1
}
glibc=$(newest GLIBC)
glibcxx=$(newest GLIBCXX)
[ "$(printf '%s\n' "$glibc" GLIBC_2.36 | sort -V | tail -1)" = GLIBC_2.36 ] ||
    fail "the tree needs $glibc, more than the glibc 2.36 it promises"
[ "$(printf '%s\n' "$glibcxx" GLIBCXX_3.4.30 | sort -V | tail -1)" = GLIBCXX_3.4.30 ] ||
    fail "the tree needs $glibcxx, more than the libstdc++ of GCC 12 it promises"
echo "needs at most $glibc and $glibcxx from the system"
echo "$(ls "$tree/lib" | wc -l) libraries and $(find "$tree/plugins" -name '*.so' | wc -l) plugins bundled;" \
    "taken from the system: $(paste -sd' ' "$work/base-sonames")"

section "Desktop entry, metainfo, icons, manual pages, translators' templates"
desktop=$tree/share/applications/$app_id.desktop
metainfo=$tree/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "appstreamcli validate"; }
# The only remark allowed: the reverse-DNS application id keeps its capital letters.
if grep -E '^[EWIP]: ' "$work/appstream.log" | grep -v 'cid-contains-uppercase-letter'; then
    fail "appstreamcli remarks above"
fi
appstreamcli validate-tree --no-net "$work/app" >"$work/appstream-tree.log" 2>&1 ||
    { cat "$work/appstream-tree.log"; fail "appstreamcli validate-tree on the package"; }
gunzip -c "$work/deb/usr/share/doc/schleierwerk/changelog.Debian.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$changelog_version" = "$(dpkg-deb --field "$app_deb" Version)" ] ||
    fail "the changelog's newest entry is $changelog_version, the package $(dpkg-deb --field "$app_deb" Version)"
python3 - "$desktop" "$metainfo" "$source_dir" "$version" "$app_id" "$build_dir/CMakeCache.txt" <<'EOF'
import configparser, re, struct, sys, xml.etree.ElementTree as ET
desktop_path, metainfo_path, source, version, app_id, cache_path = sys.argv[1:]
sys.path.insert(0, f"{source}/packaging/tools")
import packaging_texts
cache = dict(re.findall(r"^(SW_[A-Z_]+):[A-Z]+=(.*)$", open(cache_path).read(), re.M))
english = packaging_texts.table(f"{source}/resources/strings/en.po")
german = packaging_texts.table(f"{source}/resources/strings/de.po")
problems = []

def expect(condition, text):
    if not condition:
        problems.append(text)

# The desktop entry: the table types and not text/plain, and both languages from the tables.
entry = configparser.RawConfigParser(delimiters=("=",), comment_prefixes=("#",), strict=True)
entry.optionxform = str
entry.read(desktop_path, encoding="utf-8")
section = entry["Desktop Entry"]
mime = [name for name in section["MimeType"].split(";") if name]
globs = {}
shared = open("/usr/share/mime/packages/freedesktop.org.xml", encoding="utf-8").read()
for match in re.finditer(r'<mime-type type="([^"]+)">(.*?)</mime-type>', shared, re.S):
    for pattern in re.findall(r'<glob pattern="\*\.([a-z0-9]+)"', match.group(2)):
        globs.setdefault(pattern, set()).add(match.group(1))
for extension in ("csv", "tsv", "xlsx", "xlsm"):
    expect(globs.get(extension, set()) & set(mime), f"MimeType lacks the type of .{extension}")
expect(set(mime) <= set().union(*globs.values()), f"MimeType names unknown types: {mime}")
expect("text/plain" not in mime, "MimeType offers text/plain")
expect(section["Icon"] == app_id, "the desktop entry's icon is not the application id")
for key, field in (("langAppName", "Name"), ("langDesktopGenericName", "GenericName"),
                   ("langDesktopComment", "Comment"), ("langDesktopKeywords", "Keywords")):
    expect(section.get(field) == english[key], f"{field} is not the English text of {key}")
    expect(section.get(f"{field}[de]") == german[key], f"{field}[de] is not the German text of {key}")

# The metainfo: its fields, the German texts, the releases of NEWS, the same types.
root = ET.parse(metainfo_path).getroot()
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
def texts(path, language=None):
    return [" ".join("".join(e.itertext()).split()) for e in root.findall(path)
            if e.get(LANG) == language]
expect(root.findtext("project_license") == "Apache-2.0", "project_license is not Apache-2.0")
urls = {e.get("type"): e.text for e in root.findall("url")}
for kind, setting in (("homepage", "SW_PRODUCT_PAGE"), ("bugtracker", "SW_BUGTRACKER_URL"),
                      ("help", "SW_HELP_URL"), ("vcs-browser", "SW_SOURCE_URL"),
                      ("donation", "SW_DONATION_PAGE")):
    expect(urls.get(kind) == (cache.get(setting) or None), f"the {kind} address is not {setting}")
expect({e.get("scheme_preference") for e in root.findall("branding/color[@type='primary']")}
       == {"light", "dark"}, "branding lacks a light and a dark primary colour")
expect({e.text for e in root.findall("supports/control")} >= {"keyboard", "pointing"},
       "supports lacks keyboard and pointing")
expect(root.findall("requires/display_length"), "requires names no display size")
for path, key in (("name", "langAppName"), ("summary", "langListingSummary"),
                  ("description/p", "langListingIntro"), ("screenshots/screenshot/caption",
                                                          "langListingScreenshot")):
    expect(texts(path) == [english[key]], f"<{path}> is not the English text of {key}")
    expect(texts(path, "de") == [german[key]], f"<{path} xml:lang=de> is not the German text of {key}")
features = ["langListingFeatureMapping", "langListingFeaturePunctuation", "langListingFeatureLocal",
            "langListingFeatureCli"]
expect(texts("description/ul/li") == [english[k] for k in features], "the feature list is not English")
expect(texts("description/ul/li", "de") == [german[k] for k in features], "the feature list is not German")
news = packaging_texts.read_news(f"{source}/NEWS")
expect(news[0][0] == version, f"NEWS starts with {news[0][0]}, the project is {version}")
releases = [(e.get("version"), e.get("date")) for e in root.findall("releases/release")]
expect(releases == [(v, d) for v, d, _ in news], f"the releases {releases} are not those of NEWS")
expect(sorted(e.text for e in root.findall("provides/mediatype")) == sorted(mime),
       "the metainfo's media types differ from the desktop entry's")

# The icons: each PNG is as large as the folder it is in.
import glob, os
tree = os.path.dirname(os.path.dirname(os.path.dirname(desktop_path)))
for path in glob.glob(f"{tree}/share/icons/hicolor/*x*/apps/{app_id}.png"):
    size = int(path.split("/")[-3].split("x")[0])
    with open(path, "rb") as png:
        header = png.read(24)
    expect(header[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", header[16:24]) == (size, size),
           f"{path[len(tree) + 1:]} is not a {size}x{size} PNG")
if problems:
    sys.exit("check-packages: " + "\n  ".join(["the desktop files are wrong:"] + problems))
print(f"desktop entry and metainfo as configured, German texts from de.po, {len(releases)} "
      f"release(s) from NEWS; MimeType: {';'.join(mime)}")
EOF
for page in "$tree"/share/man/man1/*.1.gz "$tree"/share/man/de/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "${page#"$tree"/}: $warnings"
    [ "$(MANWIDTH=80 man -l "$page" 2>/dev/null | wc -l)" -gt 10 ] || fail "${page#"$tree"/} is empty"
done
# The templates hold every key of the English tables, and the German tables translate them all.
for domain in schleierwerk:en:de schleierwerk-cli:cli-en:cli-de; do
    IFS=: read -r name english german <<<"$domain"
    pot=$build_dir/po/$name.pot
    [ -f "$pot" ] || fail "the build made no po/$name.pot"
    msgfmt --check-header --check-domain -o /dev/null "$pot" 2>/dev/null || fail "po/$name.pot is not a valid template"
    msgcmp --use-untranslated "resources/strings/$english.po" "$pot" || fail "po/$name.pot lacks keys of $english.po"
    msgcmp "resources/strings/$german.po" "$pot" || fail "$german.po does not translate every key of po/$name.pot"
    msgcmp --use-untranslated "$pot" "resources/strings/$english.po" >/dev/null 2>&1 ||
        fail "po/$name.pot holds keys that $english.po does not"
done
echo "manual pages render; po/schleierwerk.pot and po/schleierwerk-cli.pot cover the tables"

section "A build without a donation page"
# A distributor switches the donation off with an empty address; the listing then names none
# (the sheet and the menu item follow the same setting: tests/ui/auxiliary_menus_test.cpp).
cmake -S "$source_dir" -B "$work/no-donation" -G Ninja -DSW_DONATION_PAGE= -DSW_BUILD_TESTS=OFF \
    -DSW_BUILD_FUZZ=OFF >"$work/no-donation.log" 2>&1 || { cat "$work/no-donation.log"; fail "configure"; }
cmake --build "$work/no-donation" --target "$work/no-donation/packaging/$app_id.metainfo.xml" \
    >>"$work/no-donation.log" 2>&1 || { cat "$work/no-donation.log"; fail "making the metainfo"; }
! grep -q 'type="donation"' "$work/no-donation/packaging/$app_id.metainfo.xml" ||
    fail "the metainfo of a build without a donation page lists one"
grep -qF 'kDonationPage = "";' "$work/no-donation/generated/product/product_settings.h" ||
    fail "the build without a donation page still has one"
echo "no donation address in the listing or the program"

# Runs the unpacked programs with a clean environment: nothing from the build folder can help.
run_from() {
    local prefix=$1 label=$2 output status
    section "Running from the $label"
    output=$(env -i HOME="$work" PATH=/usr/bin:/bin LANG=C.UTF-8 "$prefix/bin/schleierwerk-cli" --version)
    grep -qF "$version_text" <<<"$output" || fail "schleierwerk-cli --version: $output"
    printf 'Name;Town\nAnna;Bonn\nBen;Köln\n' >"$work/people.csv"
    rm -f "$work/out.csv"
    env -i HOME="$work" PATH=/usr/bin:/bin LANG=C.UTF-8 "$prefix/bin/schleierwerk-cli" \
        anonymise "$work/people.csv" -o "$work/out.csv" --columns A >/dev/null
    # The output is written for spreadsheet programs: a byte order mark and CRLF line ends.
    mapfile -t rows < <(sed '1s/^\xEF\xBB\xBF//' "$work/out.csv" | tr -d '\r')
    [ "${rows[0]}" = "Name;Town" ] && [ "${rows[2]#*;}" = "Köln" ] && [ "${rows[1]#*;}" = "Bonn" ] &&
        [ "${rows[1]%%;*}" != "Anna" ] && [ ${#rows[1]} -eq 9 ] || fail "the CLI's output is wrong: ${rows[*]}"
    echo "schleierwerk-cli: $output; anonymised a file"

    # The application either answers --version and quits, or starts its window anyway: both are
    # fine here as long as it does not fail.
    status=0
    output=$(env -i HOME="$work" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        timeout 5 "$prefix/bin/schleierwerk" --version 2>&1) || status=$?
    case $status in
    0) grep -qF "$version_text" <<<"$output" || fail "schleierwerk --version: $output" ;;
    124) ;;
    *) fail "schleierwerk --version exited with $status: $output" ;;
    esac
    # An offscreen start with a file that is still running after a few seconds: it came up, ran
    # its event loop and did not crash.
    status=0
    output=$(env -i HOME="$work" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        XDG_RUNTIME_DIR="$work" timeout 4 "$prefix/bin/schleierwerk" "$work/people.csv" 2>&1) ||
        status=$?
    [ $status -eq 124 ] || fail "schleierwerk stopped with status $status: $output"
    echo "schleierwerk: started offscreen and ran"
}
run_from "$tree" ".tar.gz"
run_from "$work/deb/usr" ".deb packages"

section "The portable tree in a minimal Debian 12 root"
# A root made by `debootstrap --variant=minbase` (no Qt, ICU or fmt), with only the packages of
# the base libraries that the tree takes from the system added. It is made once and kept in
# BUILD_DIR/minimal-root (SW_MINIMAL_ROOT chooses another folder) until that list changes.
skip_root() {
    echo "SKIPPED: the portable tree is not checked in a minimal root: $*"
}
debian_mirror() {
    if [ -n "${SW_DEBIAN_MIRROR:-}" ]; then
        echo "$SW_DEBIAN_MIRROR"
        return
    fi
    # The package source this machine uses for Debian 12: a deb822 stanza for the suite, or a
    # one-line entry.
    { awk 'BEGIN { RS = "" } /Types:[^\n]*deb( |$|\n)/ && /Suites:[^\n]*bookworm( |$|\n)/ {
              for (i = 1; i <= NF; i++) if ($i == "URIs:") { print $(i + 1); exit } }' \
          /etc/apt/sources.list.d/*.sources 2>/dev/null
      sed -nE 's/^deb (\[[^]]*\] )?([^ ]+) bookworm( .*)?$/\2/p' /etc/apt/sources.list \
          /etc/apt/sources.list.d/*.list 2>/dev/null; } | head -1 || true
}
# The Debian package that holds a library (merged /usr: it may be listed under /lib or /usr/lib).
package_of() {
    local candidate owner
    for candidate in "$1" "$(realpath "$1")" "${1#/usr}" "/usr$1" "*/$(basename "$1")"; do
        owner=$(dpkg-query -S "$candidate" 2>/dev/null || true)
        owner=${owner%%:*}
        [ -n "$owner" ] && { echo "$owner"; return; }
    done
    fail "no Debian package holds $1"
}
check_in_minimal_root() {
    local root=${SW_MINIMAL_ROOT:-$build_dir/minimal-root} mirror packages key soname path
    local inside status output count_cli count_app
    [ "$(id -u)" -eq 0 ] || { skip_root "it needs root for debootstrap and chroot"; return; }
    command -v debootstrap >/dev/null || { skip_root "debootstrap is not installed"; return; }
    mirror=$(debian_mirror)
    [ -n "$mirror" ] || { skip_root "no Debian 12 package source is configured (set SW_DEBIAN_MIRROR)"; return; }

    # The packages that hold the base libraries the tree needs, as this machine has them.
    packages=()
    ldconfig -p >"$work/ldconfig"
    while read -r soname; do
        path=$(awk -v name="$soname" '$1 == name && /x86-64|64bit/ { print $NF; exit }' "$work/ldconfig")
        [ -n "$path" ] || path=$(awk -v name="$soname" '$1 == name { print $NF; exit }' "$work/ldconfig")
        [ -n "$path" ] || fail "the base library $soname is not on this machine"
        packages+=("$(package_of "$path")")
    done <"$work/base-sonames"
    mapfile -t packages < <(printf '%s\n' "${packages[@]}" | sort -u)
    # Bump the recipe when the way the root is made changes.
    key=$(printf '%s\n' recipe-2 bookworm "$mirror" "${packages[@]}" | sha256sum | cut -d' ' -f1)
    if [ "$(cat "$root/.check-key" 2>/dev/null)" != "$key" ]; then
        local made=$SECONDS
        rm -rf "$root" "$root.new"
        if ! debootstrap --variant=minbase bookworm "$root.new" "$mirror" >"$work/debootstrap.log" 2>&1; then
            if grep -qiE "release file|couldn't download|could not resolve|temporary failure|unable to (connect|fetch)|connection|timed out|network" "$work/debootstrap.log"; then
                rm -rf "$root.new"
                skip_root "debootstrap cannot reach the package source $mirror: $(grep -E '^E:' "$work/debootstrap.log" | tail -1)"
                return
            fi
            cat "$work/debootstrap.log"
            fail "debootstrap failed"
        fi
        # What a minimal system has, for counting what our packages pull in.
        cp "$root.new/var/lib/dpkg/status" "$root.new/var/lib/dpkg/status.minbase"
        chroot "$root.new" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
            --no-install-recommends "${packages[@]}" >"$work/base.log" 2>&1 ||
            { cat "$work/base.log"; fail "installing the base libraries into the minimal root"; }
        # Debian's Mesa (behind the GL libraries) pulls in ICU through libxml2. Without it, only
        # the tree's own ICU can serve the programs, so the check shows that the tree brings it.
        local brought
        brought=$(chroot "$root.new" dpkg-query -W -f='${Package} ${Status}\n' |
            awk '/ installed$/ && $1 ~ /^(libqt6|qt6|libicu|libfmt)/ { print $1 }')
        if [ -n "$brought" ]; then
            # shellcheck disable=SC2086
            chroot "$root.new" dpkg --purge --force-depends $brought >>"$work/base.log" 2>&1 ||
                { cat "$work/base.log"; fail "removing $brought from the minimal root"; }
            echo "removed from the minimal root what the base libraries pulled in: $brought"
        fi
        chroot "$root.new" apt-get clean
        echo "$key" >"$root.new/.check-key"
        mv "$root.new" "$root"
        echo "made the minimal root in $((SECONDS - made)) s ($(du -sm "$root" | cut -f1) MiB)"
    else
        echo "using the minimal root kept from an earlier run"
    fi
    echo "base packages added: ${packages[*]}"
    output=$(chroot "$root" dpkg-query -W -f='${Package} ${Status}\n' |
        grep -E '^(libqt6|qt6|libicu|libfmt)' | grep ' installed$' || true)
    [ -z "$output" ] || fail "the minimal root holds what the tree must bring: $output"

    # What the packages pull into a minimal system.
    cp "$app_deb" "$cli_deb" "$root/tmp/"
    for deb in "$cli_deb" "$app_deb"; do
        for recommends in --install-recommends --no-install-recommends; do
            count=$(chroot "$root" apt-get -s -o Dir::State::status=/var/lib/dpkg/status.minbase \
                install "$recommends" "/tmp/$(basename "$deb")" 2>/dev/null | grep -c '^Inst ' || true)
            [ "$count" -gt 0 ] || fail "apt cannot install $(basename "$deb") on a minimal system"
            echo "$(basename "$deb") $recommends: $((count - 1)) other packages on a minimal system"
        done
    done
    rm -f "$root/tmp/$(basename "$app_deb")" "$root/tmp/$(basename "$cli_deb")"

    inside=/opt/check/$(basename "$tree")
    rm -rf "$root/opt/check" "$root/tmp/check"
    mkdir -p "$root/opt/check" "$root/tmp/check"
    mkdir -m 700 "$root/tmp/check/run"
    cp -a "$tree" "$root/opt/check/"
    mountpoint -q "$root/proc" || { mount -t proc proc "$root/proc" && mounted+=("$root/proc"); }
    in_root() {
        chroot "$root" env -i HOME=/tmp/check PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR=/tmp/check/run "$@"
    }
    # Every program, library and plugin of the tree finds what it needs.
    output=$(in_root sh -c "cd $inside && find . -type f -name '*.so*' -o -type f -path './bin/*' -o -type f -path './libexec/*' |
        while read -r f; do file=\$(head -c4 \"\$f\" | od -An -c | tr -d ' '); [ \"\$file\" = 177ELF ] || continue;
            LD_LIBRARY_PATH=$inside/lib ldd \"\$f\" | sed -n \"s|^.*not found|\$f: &|p\"; done")
    [ -z "$output" ] || fail "libraries missing in the minimal root: $output"

    local cli_version
    cli_version=$(in_root "$inside/bin/schleierwerk-cli" --version)
    grep -qF "$version_text" <<<"$cli_version" || fail "schleierwerk-cli --version in the minimal root: $cli_version"
    printf 'Name;Town\nAnna;Bonn\nBen;Köln\n' >"$root/tmp/check/people.csv"
    cp "$source_dir/tests/data/xlsx/openpyxl.xlsx" "$root/tmp/check/workbook.xlsx"
    in_root "$inside/bin/schleierwerk-cli" anonymise /tmp/check/people.csv -o /tmp/check/people.xlsx \
        --columns A --format xlsx >/dev/null
    in_root "$inside/bin/schleierwerk-cli" anonymise /tmp/check/workbook.xlsx -o /tmp/check/workbook.csv \
        --columns A >/dev/null
    # The workbook's first column (a name of 11 letters in row 2) is replaced, the rest kept.
    mapfile -t rows < <(sed '1s/^\xEF\xBB\xBF//' "$root/tmp/check/workbook.csv" | tr -d '\r')
    [ "${rows[0]}" = "Name;Age;Active;Total;Note" ] && [ "${rows[1]#*;}" = "42;TRUE;;x < y & z" ] &&
        [ "${rows[1]%%;*}" != "Anna Müller" ] && [ "$(cut -d';' -f1 <<<"${rows[1]}" | wc -m)" -eq 12 ] ||
        fail "the XLSX anonymised in the minimal root is wrong: ${rows[*]}"
    output=$(in_root "$inside/bin/schleierwerk-cli" show /tmp/check/people.xlsx)
    [ "$(sed -n 3p <<<"$output" | cut -f2)" = "Köln" ] && [ "$(sed -n 2p <<<"$output" | cut -f1)" != Anna ] ||
        fail "the XLSX written in the minimal root reads back wrong: $output"
    echo "schleierwerk-cli $cli_version: anonymised a CSV into an XLSX and an XLSX into a CSV"

    status=0
    output=$(in_root env QT_QPA_PLATFORM=offscreen timeout 10 "$inside/bin/schleierwerk" --version 2>&1) || status=$?
    [ $status -eq 0 ] && grep -qF "$version_text" <<<"$output" ||
        fail "schleierwerk --version in the minimal root exited with $status: $output"
    echo "schleierwerk --version: $output"
    status=0
    output=$(in_root env QT_QPA_PLATFORM=offscreen timeout 5 "$inside/bin/schleierwerk" /tmp/check/people.csv 2>&1) ||
        status=$?
    [ $status -eq 124 ] || fail "schleierwerk started offscreen in the minimal root stopped with $status: $output"
    echo "schleierwerk: started offscreen and stayed up"
    # On a real display too: an X server of this machine, reached through its abstract socket.
    if command -v Xvfb >/dev/null; then
        local display=""
        Xvfb -displayfd 3 -ac -nolisten tcp -screen 0 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
        xvfb=$!
        for _ in $(seq 100); do
            display=$(cat "$work/display")
            [ -n "$display" ] && break
            sleep 0.1
        done
        [ -n "$display" ] || fail "Xvfb did not start"
        status=0
        output=$(in_root env DISPLAY=":$display" QT_QPA_PLATFORM=xcb timeout 5 \
            "$inside/bin/schleierwerk" /tmp/check/people.csv 2>&1) || status=$?
        kill "$xvfb"
        wait "$xvfb" 2>/dev/null || true
        xvfb=""
        [ $status -eq 124 ] || fail "schleierwerk on X11 in the minimal root stopped with $status: $output"
        echo "schleierwerk: started on an X display (xcb) and stayed up"
    fi
}
check_in_minimal_root

echo "Packages checked in $((SECONDS - started)) s"
