// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/hints/personal_text_patterns.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/hints/family_names.h"
#include "core/hints/given_names.h"
#include "core/hints/personal_header_terms.h"
#include "core/hints/personal_value_patterns.h"

namespace sw {

namespace {

// Judges single cell values and short texts by shape and word lists: whether they mention a
// person, look like a profile address, login, code or measure, or point to an organisation or role
// instead. The checks for whole values trim their input first, then use cheap length and character
// tests before looking up names or parsing numbers. Small helpers cut text into words, web
// addresses or slugs and hand on views into the caller's string, so that string must outlive them.
// Nothing is carried from one call to the next except constant tables and one set built on first
// use.
constexpr std::size_t kMaxScannedText = 1024;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isUpperStart(std::string_view word) {
    if (word.empty())
        return false;
    const auto first = static_cast<unsigned char>(word[0]);
    // ASCII capitals, or a capital from the Latin-1 and Latin Extended-A blocks (Ä, Ö, Ü, Ł).
    if (first >= 'A' && first <= 'Z')
        return true;
    // In UTF-8 the capitals À to Þ are 0xC3 followed by 0x80 to 0x9E: "Ä" is C3 84 and passes, "ä"
    // is C3 A4 and does not. The size test keeps a lone lead byte, as left by a cut text, from
    // reading past the end.
    if (first == 0xC3 && word.size() > 1)
        return static_cast<unsigned char>(word[1]) >= 0x80 &&
               static_cast<unsigned char>(word[1]) <= 0x9E;
    return first == 0xC4 || first == 0xC5;
}

// Changes A to Z only. The bytes of umlauts and other UTF-8 letters stay as they are, so the
// length never changes, and lists searched with the result must hold lower-case entries.
std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A word of running text without the punctuation around it ("(Mutter)," → "Mutter").
bool isPunctuation(char c) {
    switch (c) {
        case ',':
        case '.':
        case ';':
        case ':':
        case '!':
        case '?':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case '"':
        case '\'':
        case '<':
        case '>':
        case '*':
            return true;
        default:
            return false;
    }
}

// Trims the two ends only, so "e.V." becomes "e.V" and keeps its inner dot. A word made of
// punctuation alone comes back empty, which callers have to expect.
std::string_view stripped(std::string_view word) {
    while (!word.empty() && isPunctuation(word.front()))
        word.remove_prefix(1);
    while (!word.empty() && isPunctuation(word.back()))
        word.remove_suffix(1);
    return word;
}

// Compared with case and without a final dot, since the words of a text pass through stripped
// first: "Dr." arrives as "Dr", while "herr" does not match.
constexpr std::string_view kSalutations[] = {"Herr", "Herrn", "Hr", "Hrn",  "Frau", "Fr",
                                             "Mr",   "Mrs",   "Ms", "Miss", "Dr",   "Prof"};

bool isSalutation(std::string_view word) {
    // A quick refusal before the list is searched. The lengths and first letters mirror
    // kSalutations, so a new entry such as "Sir" would never match until its "S" is added here.
    // The length test also makes word[0] valid.
    if (word.size() < 2 || word.size() > 5 ||
        std::string_view("HFMDP").find(word[0]) == std::string_view::npos)
        return false;
    return std::ranges::find(kSalutations, word) != std::end(kSalutations);
}

// A phone number starting at text[at]: the longest run of digits and the separators phone
// numbers use, tried as a whole.
bool phoneAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    int digits = 0;
    // The cap of 30 characters bounds the work for each start, as hasPhoneInside may call this
    // many times on one text.
    while (end < text.size() && end - at < 30) {
        const char c = text[end];
        if (isDigit(c))
            ++digits;
        else if (c != ' ' && c != '-' && c != '/' && c != '(' && c != ')' && c != '+' && c != '.')
            break;
        ++end;
    }
    // Refuses short runs such as "0 - 12" before the costlier check. With seven digits present,
    // the trimming below always stops at a digit and cannot empty the run.
    if (digits < 7)
        return false;
    std::string_view run = text.substr(at, end - at);
    // Separators taken in from the text after the number are dropped: "030 1234567 (" is judged as
    // "030 1234567".
    while (!run.empty() && !isDigit(run.back()))
        run.remove_suffix(1);
    return looksLikePhoneNumber(run);
}

bool hasPhoneInside(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const bool start = c == '+' || c == '(' || c == '0';
        // A digit or letter right before the start means it lies inside a longer number or code:
        // the "0" in "A0301234567" is passed over.
        if (!start || (at > 0 && (isDigit(text[at - 1]) || isAsciiLetter(text[at - 1]))))
            continue;
        // The middle of a number written in groups ("DE89 3704 0044 …") starts no phone number.
        if (at > 1 && text[at - 1] == ' ' && isDigit(text[at - 2]))
            continue;
        if (phoneAt(text, at))
            return true;
    }
    return false;
}

// isRoleMailbox looks these up after cutting the mailbox at the first ".", "-" or "_", dropping
// digits at its end and lowering its case. An entry must therefore be lower case, without those
// characters or final digits, and at most 24 bytes long.
constexpr std::string_view kRoleMailboxes[] = {
    "info",        "kontakt",    "contact",      "service",       "support",
    "hello",       "hallo",      "sales",        "vertrieb",      "office",
    "buero",       "mail",       "post",         "team",          "orders",
    "order",       "bestellung", "bestellungen", "enquiries",     "inquiries",
    "anfrage",     "anfragen",   "filiale",      "shop",          "store",
    "buchhaltung", "rechnung",   "rechnungen",   "invoice",       "invoices",
    "billing",     "accounts",   "noreply",      "admin",         "webmaster",
    "presse",      "press",      "jobs",         "karriere",      "careers",
    "marketing",   "einkauf",    "purchasing",   "zentrale",      "reception",
    "empfang",     "help",       "helpdesk",     "kundenservice", "customerservice",
    "newsletter",  "versand",    "logistik",     "bewerbung",     "datenschutz",
    "privacy",
};

// Lower case and without a final dot, because isOneOf removes trailing dots before it compares:
// "e.V." is looked up as "e.v".
constexpr std::string_view kOrganisationForms[] = {
    "gmbh", "ag",  "kg",  "ohg", "gbr",  "ug",      "mbh",     "kgaa", "e.k", "e.v", "ltd",
    "inc",  "llc", "plc", "llp", "corp", "limited", "gmbh&co", "sarl", "bv",  "nv",
};
constexpr std::string_view kOrganisationOpenings[] = {
    "filiale", "niederlassung", "zweigstelle", "geschäftsstelle", "standort", "branch",
    "store",   "werk",          "depot",       "agentur",         "agency",   "office",
};

// Compared with the folder right before the last part of a path, in lower case, so that
// "/in/jpohl" counts although "jpohl" holds no given name.
constexpr std::string_view kProfileMarkers[] = {
    "in",      "u",      "user",   "users",    "profile",    "profiles",
    "profil",  "people", "person", "member",   "members",    "author",
    "authors", "p",      "pub",    "mitglied", "mitglieder",
};

bool isSlugChar(char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '-' || c == '_' || c == '.';
}

// A handle's or slug's parts name someone: one of them is a given name ("anna-schubert",
// "jpohl" is not, but stands after a profile marker).
bool slugNamesSomeone(std::string_view slug) {
    std::size_t at = 0;
    while (at < slug.size()) {
        std::size_t end = at;
        while (end < slug.size() && isAsciiLetter(slug[end]))
            ++end;
        // The slug is read as runs of ASCII letters: "anna-schubert" gives "anna", then
        // "schubert". Two separators in a row give an empty run, which the length test passes
        // over.
        if (end > at && isFoldedGivenName(lowerAscii(slug.substr(at, end - at))))
            return true;
        at = end + 1;
    }
    return false;
}

// Accepts "@name" and the longer form "@name@host". At least one letter is required, so "@2024" is
// no handle.
bool isHandle(std::string_view value) {
    if (value.size() < 3 || value.front() != '@')
        return false;
    std::string_view name = value.substr(1);
    if (const std::size_t host = name.find('@'); host != std::string_view::npos) {
        if (!looksLikeEmail(name))
            return false;
        name = name.substr(0, host);
    }
    return name.size() >= 2 && name.size() <= 30 && std::ranges::all_of(name, isSlugChar) &&
           std::ranges::any_of(name, isAsciiLetter);
}

}  // namespace

// Tries mail addresses first, then phone numbers, then goes word by word for a given name or a
// salutation followed by a name. The first hit ends the search.
bool mentionsPerson(std::string_view text) {
    // Only the first 1024 bytes are read, which bounds the cost for long notes; a person named
    // later in the text is not found.
    text = trimmedValue(text.substr(0, kMaxScannedText));
    if (text.find('@') != std::string_view::npos) {
        std::size_t at = 0;
        while (at < text.size()) {
            // For the last word find returns npos, which min turns into the end of the text;
            // stepping one past it then ends the loop.
            const std::size_t end = std::min(text.find(' ', at), text.size());
            const std::string_view word = stripped(text.substr(at, end - at));
            if (word.find('@') != std::string_view::npos && looksLikeEmail(word))
                return true;
            at = end + 1;
        }
    }
    if (hasPhoneInside(text))
        return true;
    std::string_view previous;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = stripped(text.substr(at, end - at));
        // An empty word, from a double space or a lone punctuation mark, leaves previous
        // untouched, so "Frau - Kettler" differs from "Frau  Kettler": the hyphen is a word of its
        // own, the extra space is not.
        if (!word.empty()) {
            if (isGivenName(word))
                return true;
            // "Frau Kettler" matches on the second word even when no list knows the name. A
            // following title is not taken for a name, a lower-case word ("Frau ist") does not
            // match, and neither does a word with a digit in it.
            if (isSalutation(previous) && isUpperStart(word) && !isSalutation(word) &&
                std::ranges::none_of(word, isDigit))
                return true;
            if (!isSalutation(previous) || !isSalutation(word))
                previous = word;
            else
                previous = word;  // "Frau Dr. Kettler": the title goes on to the name
        }
        at = end + 1;
    }
    return false;
}

namespace {

// A web address taken apart: its host and the parts of its path, without query, fragment and
// trailing slashes. With or without a scheme ("https://", "www.", "social.example/…").
struct WebAddress {
    std::string_view host;
    // Has no leading slash and is never empty when it comes from webAddressOf.
    std::string_view path;
};

bool isHostLabelChar(char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '-';
}

std::optional<WebAddress> webAddressOf(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() > 200 || value.find(' ') != std::string_view::npos)
        return std::nullopt;
    std::string_view rest = value;
    if (rest.starts_with("https://"))
        rest.remove_prefix(8);
    else if (rest.starts_with("http://"))
        rest.remove_prefix(7);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    // Without a scheme the host must look like one: labels of letters, digits and hyphens,
    // the last of letters alone ("social.example", not "docs" or "1.5").
    const std::string_view host = rest.substr(0, slash);
    const std::size_t lastDot = host.rfind('.');
    // The last label needs two characters or more: for "a.de" the dot is at 1 and 1 + 3 does not
    // exceed 4, while "a.d" is refused. A port is refused too, as ":" is not a host character.
    if (lastDot == std::string_view::npos || lastDot + 3 > host.size() ||
        !std::ranges::all_of(host, [](char c) { return isHostLabelChar(c) || c == '.'; }) ||
        !std::ranges::all_of(host.substr(lastDot + 1), isAsciiLetter))
        return std::nullopt;
    std::string_view path = rest.substr(slash + 1);
    // The query has to go before the trailing slashes: in "in/jpohl/?tab=1" the slash only becomes
    // the last character once "?tab=1" is cut off.
    if (const std::size_t query = path.find_first_of("?#"); query != std::string_view::npos)
        path = path.substr(0, query);
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    if (path.empty())
        return std::nullopt;
    return WebAddress{.host = host, .path = path};
}

// The last part of a path can name an account: letters, digits and "-_.", at least one letter,
// and no file ("…/team.html" is a page).
bool isAccountSlug(std::string_view slug) {
    if (slug.size() < 2 || slug.size() > 60 || !std::ranges::all_of(slug, isSlugChar) ||
        !std::ranges::any_of(slug, isAsciiLetter))
        return false;
    // Only the part after the last dot is compared, so "team.html" is a page while "anna.schulz"
    // remains a possible account.
    if (const std::size_t dot = slug.rfind('.'); dot != std::string_view::npos) {
        const std::string extension = lowerAscii(slug.substr(dot + 1));
        for (std::string_view page : {"html", "htm", "php", "asp", "aspx", "pdf", "jpg", "png"})
            if (extension == page)
                return false;
    }
    return true;
}

}  // namespace

// Asks in order for a handle, a picture folder, a slug that can be an account, and last for a sign
// that the account is a person's: a marker before it or a given name inside it.
bool looksLikeProfileAddress(std::string_view value) {
    value = trimmedValue(value);
    if (isHandle(value))
        return true;
    const auto address = webAddressOf(value);
    if (!address)
        return false;
    const std::string_view path = address->path;
    const std::size_t lastSlash = path.rfind('/');
    std::string_view slug = lastSlash == std::string_view::npos ? path : path.substr(lastSlash + 1);
    const std::string_view before =
        lastSlash == std::string_view::npos ? std::string_view{} : path.substr(0, lastSlash);
    // The folder directly before the slug: for "de/in/jpohl" it is "in". For a path of one part it
    // is empty and matches no list.
    const std::string_view marker =
        before.rfind('/') == std::string_view::npos ? before : before.substr(before.rfind('/') + 1);
    const bool atSign = slug.starts_with('@') || slug.starts_with('~');
    // The sign is remembered in atSign and then removed, because isAccountSlug accepts neither "@"
    // nor "~".
    if (atSign)
        slug.remove_prefix(1);
    // A picture of each user ("…/avatars/fc9c7cbec8.png") shows the person.
    static constexpr std::string_view kPictureFolders[] = {
        "avatar",           "avatars",          "profilbild", "profilbilder", "userpics",
        "profile-pictures", "profile_pictures", "portraits",  "headshots",
    };
    // Must come before isAccountSlug, which would refuse the picture for its file extension.
    if (!slug.empty() &&
        std::ranges::find(kPictureFolders, lowerAscii(marker)) != std::end(kPictureFolders))
        return true;
    if (!isAccountSlug(slug))
        return false;
    const bool markedPath = atSign || std::ranges::find(kProfileMarkers, lowerAscii(marker)) !=
                                          std::end(kProfileMarkers);
    return markedPath || slugNamesSomeone(slug);
}

// Accepts a path of one part only, such as "social.example/jpohl". Neither a marker nor a given
// name is asked for, so "shop.example/products" gives a result as well.
std::optional<AccountAddress> accountAddressOf(std::string_view value) {
    const auto address = webAddressOf(value);
    if (!address || address->path.find('/') != std::string_view::npos ||
        !isAccountSlug(address->path))
        return std::nullopt;
    return AccountAddress{.host = address->host, .account = address->path};
}

bool looksLikeExtension(std::string_view value, bool& marked) {
    value = trimmedValue(value);
    // Set before the first return, so it is defined on every way out. It has a meaning only
    // together with a true result: "x12-34" sets it and is then refused for the hyphen between its
    // digits.
    marked = false;
    std::size_t trailing = 0;
    while (trailing < value.size() && isDigit(value[value.size() - 1 - trailing]))
        ++trailing;
    // The number itself has two to five digits. The ten bytes left for what stands before it are
    // enough for "extension" or "durchwahl" and one space.
    if (trailing < 2 || trailing > 5 || value.size() - trailing > 10)
        return false;
    std::size_t at = 0;
    while (at < value.size() && !isDigit(value[at]))
        ++at;
    if (at > 0) {
        const std::string mark = lowerAscii(trimmedValue(value.substr(0, at)));
        static constexpr std::string_view kMarks[] = {"-",   "x",    "ext", "ext.", "durchwahl",
                                                      "dw",  "dw.",  "app", "app.", "apparat",
                                                      "nst", "nst.", "tel", "tel.", "extension"};
        if (std::ranges::find(kMarks, mark) == std::end(kMarks))
            return false;
        marked = true;
    }
    const std::size_t digits = value.size() - at;
    // From the first digit on there may be digits only. A bare "204" passes with marked still
    // false, which tells it from "ext. 204".
    return digits >= 2 && digits <= 5 &&
           std::all_of(value.begin() + static_cast<long>(at), value.end(), isDigit);
}

bool looksLikeLogin(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() < 3 || value.size() > 30 || !(value[0] >= 'a' && value[0] <= 'z'))
        return false;
    int letters = 0;
    for (const char c : value) {
        if (c >= 'a' && c <= 'z')
            ++letters;
        else if (!isDigit(c) && c != '.' && c != '-' && c != '_')
            return false;
    }
    // Three letters are the least that can hint at a name: "jp2" is refused, "jpohl2" passes.
    // Capitals were already refused in the loop.
    return letters >= 3;
}

// Expects a lower-case login, because any other character, capitals included, parts the words.
// isName adds the caller's own source of names to the two built-in lists and is asked last.
bool loginNamesSomeone(std::string_view login,
                       const std::function<bool(std::string_view)>& isName) {
    const auto name = [&](std::string_view word) {
        return word.size() >= 2 &&
               (isFoldedGivenName(word) || isFoldedFamilyName(word) || isName(word));
    };
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    login = trimmedValue(login);
    while (at < login.size()) {
        std::size_t end = at;
        while (end < login.size() && login[end] >= 'a' && login[end] <= 'z')
            ++end;
        if (end > at)
            parts.push_back(login.substr(at, end - at));
        // Skips a whole run of digits and separators, so "anna.schulz7" gives exactly "anna" and
        // "schulz".
        while (end < login.size() && !(login[end] >= 'a' && login[end] <= 'z'))
            ++end;
        at = end;
    }
    // One part that is a name is enough. Parts under three letters are passed over, as initials
    // and short syllables would match by chance.
    if (parts.size() >= 2)  // "anna.schulz", "schulz_a", "a-schulz"
        return std::ranges::any_of(
            parts, [&](std::string_view part) { return part.size() >= 3 && name(part); });
    if (parts.size() != 1 || parts[0].size() < 4)
        return false;
    const std::string_view word = parts[0];
    // "mbecker", "jpwhitaker": initials before a family name; "beckerm": one after it.
    for (std::size_t initials = 1; initials <= 2; ++initials)
        if (word.size() - initials >= 3 &&
            (name(word.substr(initials)) || name(word.substr(0, word.size() - initials))))
            return true;
    // "fwegene": an initial before a family name cut short, as user names of eight letters are.
    if (word.size() >= 6 && word.size() <= 8 && beginsFoldedFamilyName(word.substr(1)))
        return true;
    // "annaschulz": a given name before a family name.
    for (std::size_t split = 3; split + 3 <= word.size() && split <= 12; ++split)
        if (isFoldedGivenName(word.substr(0, split)) && name(word.substr(split)))
            return true;
    return false;
}

bool isRoleMailbox(std::string_view email) {
    email = trimmedValue(email);
    if (!email.empty() && email.back() == '>') {
        const std::size_t open = email.rfind('<');
        if (open != std::string_view::npos)
            email = email.substr(open + 1);
    }
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos)
        return false;
    // "service-nord", "info.berlin", "office2": the mailbox's word comes first.
    std::string_view local = email.substr(0, at);
    local = local.substr(0, local.find_first_of(".-_"));
    while (!local.empty() && isDigit(local.back()))
        local.remove_suffix(1);
    // A fixed buffer lowers the case without an allocation for each call. Mailbox words longer
    // than 24 bytes are refused before the copy, so it cannot overflow.
    char lower[24];
    if (local.empty() || local.size() > sizeof lower)
        return false;
    for (std::size_t i = 0; i < local.size(); ++i)
        lower[i] =
            local[i] >= 'A' && local[i] <= 'Z' ? static_cast<char>(local[i] - 'A' + 'a') : local[i];
    // Built once, on the first call, which C++ makes safe across threads. Its keys point into the
    // constant list and stay valid, while the view of the local buffer serves only for the lookup.
    static const std::unordered_set<std::string_view> mailboxes(std::begin(kRoleMailboxes),
                                                                std::end(kRoleMailboxes));
    return mailboxes.contains(std::string_view(lower, local.size()));
}

bool isServiceNumber(std::string_view phone) {
    phone = trimmedValue(phone);
    // In German numbers "-0" after the main number reaches the switchboard, as in "030 1234-0",
    // not one person's extension.
    if (phone.ends_with("-0") || phone.ends_with("-00"))
        return true;
    // The first digits as dialled within the country: a country code written in front
    // ("+49 800…", "0044 345…") stands for the trunk 0.
    char digits[8];
    // Collects at most eight digits, more than the four a prefix needs: "+49 800 1234567" becomes
    // "08001234" and matches "0800".
    std::size_t count = 0;
    std::size_t skip = 0;
    if (phone.starts_with("+49") || phone.starts_with("+44"))
        skip = 3;
    else if (phone.starts_with("0049") || phone.starts_with("0044"))
        skip = 4;
    if (skip > 0)
        digits[count++] = '0';
    for (std::size_t i = skip; i < phone.size() && count < sizeof digits; ++i)
        if (isDigit(phone[i]))
            digits[count++] = phone[i];
    const std::string_view national(digits, count);
    // One list serves both country codes, so a number written without a code is tested against all
    // of these prefixes too.
    for (std::string_view prefix : {"0800", "0180", "0900", "0137", "0808", "0845", "0870", "0871",
                                    "0300", "0330", "0333", "0343", "0344", "0345", "0370", "0371"})
        if (national.starts_with(prefix))
            return true;
    return false;
}

// `word` without trailing punctuation, compared without case with one of `list`.
bool isOneOf(std::string_view word, std::span<const std::string_view> list) {
    while (!word.empty() && (word.back() == '.' || word.back() == ',' || word.back() == ')'))
        word.remove_suffix(1);
    // The limit is in bytes and fits the longest entry of the lists used here exactly:
    // "geschäftsstelle" has 15 letters but 16 bytes in UTF-8. A longer entry would need a higher
    // limit.
    if (word.empty() || word.size() > 16)
        return false;
    // Only the word is lowered, and only in A to Z, so the entries must be lower case. Comparing
    // lengths first rules out most entries cheaply.
    for (std::string_view entry : list) {
        if (entry.size() != word.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < word.size() && same; ++i) {
            const char c =
                word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
            same = c == entry[i];
        }
        if (same)
            return true;
    }
    return false;
}

bool looksLikeOrganisation(std::string_view value) {
    value = trimmedValue(value);
    // A legal form or an opening word always comes with a name.
    if (value.size() > 120)
        return false;
    // A single word is never an organisation here, so "Filiale" or "GmbH" alone gives false.
    const std::size_t firstSpace = value.find(' ');
    if (firstSpace == std::string_view::npos)
        return false;
    if (isOneOf(value.substr(0, firstSpace), kOrganisationOpenings))
        return true;
    // Legal forms stand last or before a last word ("UG (haftungsbeschränkt)", "GmbH & Co. KG").
    const std::size_t lastSpace = value.rfind(' ');
    if (isOneOf(value.substr(lastSpace + 1), kOrganisationForms) ||
        isOneOf(value.substr(0, firstSpace), kOrganisationForms))
        return true;
    // With three words or more, the last but one is tested: in "Muster UG (haftungsbeschränkt)" it
    // is "UG". Because an earlier space exists, the search for before always finds one.
    if (lastSpace > firstSpace) {
        const std::size_t before = value.rfind(' ', lastSpace - 1);
        if (isOneOf(value.substr(before + 1, lastSpace - before - 1), kOrganisationForms))
            return true;
    }
    return value.find(" & Co") != std::string_view::npos;
}

// Looks for a place named ahead of the street, as in "Sporthalle Nord, Hauptstr. 5". Without a
// comma in the first 41 bytes there is no such part.
bool looksLikeSiteAddress(std::string_view address) {
    address = trimmedValue(address);
    const std::size_t comma = address.find(',');
    if (comma == std::string_view::npos || comma > 40)
        return false;
    const std::string_view site = address.substr(0, comma);
    const std::string_view first = site.substr(0, std::min(site.find(' '), site.size()));
    // isPlaceNoun expects the spelling normalizeHeader produces. Its compact form also joins a
    // hyphenated word: "Sport-Halle" is looked up as "sporthalle".
    return isPlaceNoun(normalizeHeader(first).compact);
}

// Each word must be a floor or flat word or a side, and at least one must be of the first kind:
// "3. OG links" passes, while "links" or "12" alone does not. One unknown word refuses the whole
// value.
bool looksLikeFlatPosition(std::string_view value) {
    static constexpr std::string_view kFloors[] = {
        "eg",         "og",          "ug",           "dg",           "kg",         "hh",
        "vh",         "sf",          "whg",          "we",           "wohnung",    "apt",
        "apartment",  "flat",        "unit",         "suite",        "floor",      "etage",
        "stock",      "erdgeschoss", "obergeschoss", "dachgeschoss", "souterrain", "hinterhaus",
        "vorderhaus", "ground",
    };
    static constexpr std::string_view kSides[] = {"links", "rechts", "mitte",  "li",
                                                  "re",    "first",  "second", "top"};
    value = trimmedValue(value);
    if (value.empty() || value.size() > 30)
        return false;
    bool floor = false;
    std::size_t at = 0;
    while (at < value.size()) {
        // Words are runs of ASCII letters; digits, dots and spaces part them ("3.OG", "Whg. 4").
        while (at < value.size() && !isAsciiLetter(value[at])) {
            if (!isDigit(value[at]) && value[at] != '.' && value[at] != ' ' && value[at] != '#')
                return false;
            ++at;
        }
        const std::size_t start = at;
        while (at < value.size() && isAsciiLetter(value[at]))
            ++at;
        // Reached when the value ends in digits or dots, as after "Whg" in "Whg. 4"; that ends the
        // reading without refusing the value.
        if (at == start)
            break;
        // Protects the buffer below and equals the longest entries, such as "dachgeschoss" with
        // twelve letters. A longer entry needs both numbers raised.
        if (at - start > 12)
            return false;
        char lower[12];
        // Setting this bit lowers an ASCII capital and leaves a small letter as it is; it is
        // correct only because the run holds nothing but ASCII letters.
        for (std::size_t i = start; i < at; ++i)
            lower[i - start] = static_cast<char>(value[i] | 0x20);
        const std::string_view word(lower, at - start);
        if (std::ranges::find(kFloors, word) != std::end(kFloors))
            floor = true;
        else if (std::ranges::find(kSides, word) == std::end(kSides))
            return false;
    }
    return floor;
}

bool looksLikeHostName(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() < 5 || value.size() > 80)
        return false;
    int labels = 1;
    std::size_t labelLength = 0;
    for (const char c : value) {
        if (c == '.') {
            // An empty label, from a leading dot or two dots in a row, is refused.
            if (labelLength == 0)
                return false;
            ++labels;
            labelLength = 0;
        } else if ((c >= 'a' && c <= 'z') || isDigit(c) || c == '-') {
            ++labelLength;
        } else {
            return false;
        }
    }
    return labels >= 3 && labelLength > 0 && !isDigit(value.front());
}

bool looksLikeSpacedCode(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() < 7 || value.size() > 24 || value.find(' ') == std::string_view::npos)
        return false;
    std::size_t digits = 0;
    std::size_t groups = 0;
    bool thousands = true;  // "1 250 000": an amount
    std::size_t firstLength = 0;
    std::size_t at = 0;
    while (at <= value.size()) {
        const std::size_t end = std::min(value.find(' ', at), value.size());
        const std::string_view group = value.substr(at, end - at);
        at = end + 1;
        if (group.empty())
            return false;  // two spaces: a table's columns, not a number
        ++groups;
        const bool numeric = std::ranges::all_of(group, isDigit);
        if (groups == 1) {
            firstLength = group.size();
            // Only the first group may be letters, up to three ASCII capitals, as in "AB 123 456";
            // the groups after it must be digits.
            if (!numeric && !(group.size() <= 3 && std::ranges::all_of(group, [](char c) {
                                  return c >= 'A' && c <= 'Z';
                              })))
                return false;
        } else if (!numeric) {
            return false;
        } else if (group.size() != 3) {
            thousands = false;
        }
        if (numeric)
            digits += group.size();
    }
    // Accepts two to four groups with 6 to 16 digits in all. "1 250 000" is refused as an amount:
    // the later groups have three digits each and the first has no more than three. "AB 123 456"
    // has the same grouping but starts with a letter, so it is kept. Phone numbers are left to
    // their own check.
    return groups >= 2 && groups <= 4 && digits >= 6 && digits <= 16 &&
           !(thousands && firstLength <= 3 && isDigit(value.front())) &&
           !looksLikePhoneNumber(value);
}

bool looksLikeToken(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() < 20 || value.size() > 64)
        return false;
    // The layout of a UUID, 8-4-4-4-12 hexadecimal digits. It is decided here, since the rules
    // below would refuse one for its hyphens unless it mixes cases.
    if (value.size() == 36 && value[8] == '-' && value[13] == '-' && value[18] == '-' &&
        value[23] == '-')
        return std::ranges::all_of(value, [](char c) {
            return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-';
        });
    bool digit = false;
    bool lower = false;
    bool upper = false;
    // Starts true and can only be lost: a letter after "f", a capital, a hyphen or an underscore
    // ends it.
    bool hex = true;
    for (const char c : value) {
        if (isDigit(c)) {
            digit = true;
        } else if (c >= 'a' && c <= 'z') {
            lower = true;
            hex = hex && c <= 'f';
        } else if (c >= 'A' && c <= 'Z') {
            upper = true;
            hex = false;
        } else if (c == '-' || c == '_') {
            hex = false;
        } else {
            return false;
        }
    }
    // A digit is always needed. Lower-case hexadecimal passes from 20 characters, while other text
    // must mix both cases and have 22, so long words and plain numbers stay out.
    return digit && ((hex && lower) || (lower && upper && value.size() >= 22));
}

std::optional<int> parseYear(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() != 4 || !std::ranges::all_of(value, isDigit))
        return std::nullopt;
    const int year =
        (value[0] - '0') * 1000 + (value[1] - '0') * 100 + (value[2] - '0') * 10 + (value[3] - '0');
    // Both ends count as years: "1900" and "2100" pass, "1899" does not. Four plain digits are
    // required, so a short "85" is absent too.
    if (year < 1900 || year > 2100)
        return std::nullopt;
    return year;
}

bool looksLikeMeasure(std::string_view value) {
    value = trimmedValue(value);
    if (value.empty() || value.size() > 30)
        return false;
    bool digit = false;
    std::size_t at = 0;
    while (at < value.size()) {
        const auto c = static_cast<unsigned char>(value[at]);
        if (isDigit(static_cast<char>(c))) {
            digit = true;
            ++at;
            continue;
        }
        // These characters take one byte each, so one step is enough; the signs below can take two
        // or three bytes and must be matched and skipped whole.
        if (std::string_view(".,-+:% ").find(static_cast<char>(c)) != std::string_view::npos) {
            ++at;
            continue;
        }
        // "–" (en dash), "€", "£", "Ø" are allowed too.
        const std::string_view rest = value.substr(at);
        bool known = false;
        for (std::string_view sign : {"\u2013", "\u20ac", "\u00a3", "\u00d8", "$"}) {
            if (rest.starts_with(sign)) {
                at += sign.size();
                known = true;
                break;
            }
        }
        if (!known)
            return false;
    }
    // Signs alone are no measure: "–" gives false and "12,50 €" true. Any letter, as in "12 kg",
    // was refused before this point.
    return digit;
}

bool looksLikeCode(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() < 3 || value.size() > 16)
        return false;
    bool digit = false;
    bool letter = false;
    std::size_t separators = 0;
    for (char c : value) {
        if (isDigit(c))
            digit = true;
        else if (isAsciiLetter(c))
            letter = true;
        else if (std::string_view("-_./#").find(c) != std::string_view::npos)
            ++separators;
        else
            return false;
    }
    if (!digit)
        return false;
    // A letter next to a digit settles it ("KD-1042"); only values without letters can be mistaken
    // for amounts or dates and need the tests below.
    if (letter)
        return true;
    // Digits alone: a number of four digits or more; with separators, not an amount
    // ("1.520", "12.50") and not a date ("12.03.1985", "2025-03-01").
    if (separators == 0)
        return value.size() >= 4;
    // One dot between digits reads as an amount, but one hyphen or slash does not, so "1042-7"
    // goes on to the date test.
    if (separators == 1 && value.find_first_of(".") != std::string_view::npos)
        return false;
    return !parseDateOnly(value, 2000);
}

}  // namespace sw
