// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/feed.h"

#include <gtest/gtest.h>

#include <string>

namespace sw::update {
namespace {

// Writes each UTF-16 code unit as two bytes in the wanted order. For ü, 0x00FC, that is FC 00 in
// little-endian order and 00 FC in big-endian order. The byte-order mark goes through the same
// path and so comes out as FF FE or FE FF.
std::string utf16(std::u16string_view text, bool littleEndian, bool byteOrderMark) {
    std::string bytes;
    const auto put = [&](char16_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    };
    if (byteOrderMark)
        put(u'\uFEFF');
    for (const char16_t unit : text)
        put(unit);
    return bytes;
}

TEST(FeedNormalization, DecodesTheFirstEncodingThatYieldsADeclaration) {
    const std::u16string feed16 =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><productData pVersion=\"2.0\" "
        u"pReleaseNotesEN=\"Gr\u00fc\u00dfe\"/>";
    struct Case {
        const char* name;
        std::string body;
        // Empty where the body must be refused because no declaration can be found in it.
        std::optional<std::string> expected;
    };
    // The bytes decide, not the declared name. The body marked latin1 holds C3 BC, which is valid
    // UTF-8, and is kept unchanged. FC before a plain letter, or 84 as a first byte, cannot be
    // UTF-8, so those bodies are read as single-byte text: 80 becomes the euro sign, E2 82 AC.
    // Whatever stands before the declaration is dropped, and an encoding that is named there is
    // rewritten to UTF-8, since that is what the result holds.
    const Case cases[] = {
        {"UTF-8 as declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>"},
        {"junk and a byte-order mark before the declaration",
         "\xEF\xBB\xBFjunk\x01<?xml version='1.0' encoding = 'latin1' ?><a>\xC3\xBC</a>",
         "<?xml version='1.0' encoding=\"UTF-8\" ?><a>\xC3\xBC</a>"},
        {"ISO Latin 1 with umlauts",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a n=\"M\xFC\x6Cler \xC4\xD6\xDF\"/>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a n=\"M\xC3\xBC"
         "ller \xC3\x84\xC3\x96\xC3\x9F\"/>"},
        {"Windows-1252 quotes and euro sign",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a n=\"\x84Preis\x93 5 \x80\"/>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a n=\"\xE2\x80\x9EPreis\xE2\x80\x9C 5 "
         "\xE2\x82\xAC\"/>"},
        {"a byte Windows-1252 leaves unassigned is its control character",
         "<?xml version=\"1.0\"?><a n=\"\x81\x80\"/>",
         "<?xml version=\"1.0\"?><a n=\"\xC2\x81\xE2\x82\xAC\"/>"},
        {"a declaration without encoding stays as it is", "<?xml version=\"1.0\"?><a/>",
         "<?xml version=\"1.0\"?><a/>"},
        {"only the declaration is rewritten", "<?xml version=\"1.0\"?><a encoding=\"x\"/>",
         "<?xml version=\"1.0\"?><a encoding=\"x\"/>"},
        {"no declaration opener", "<productData pVersion=\"2.0\"/>", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the failing row, as all rows share the one check below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(normalizedFeedData(c.body), c.expected);
    }
    // The literal is split before the last e because a hex escape takes in every hex digit that
    // follows, and e is one.
    const std::string expected16 =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><productData pVersion=\"2.0\" "
        "pReleaseNotesEN=\"Gr\xC3\xBC\xC3\x9F"
        "e\"/>";
    // The four calls pair both byte orders with and without a mark. In the last two nothing but
    // the text itself shows the order, and the result must still be the same.
    EXPECT_EQ(normalizedFeedData(utf16(feed16, true, true)), expected16);
    EXPECT_EQ(normalizedFeedData(utf16(feed16, false, true)), expected16);
    EXPECT_EQ(normalizedFeedData(utf16(feed16, true, false)), expected16);
    EXPECT_EQ(normalizedFeedData(utf16(feed16, false, false)), expected16);
}

TEST(FeedParser, TakesTheLastProductDataElementAtAnyDepth) {
    // The first record lies higher up and the second one deeper, so the expected 2.0 shows that
    // document order counts and not depth. The unknown attribute and the element's text must leave
    // no trace in the result.
    const auto product = parseProductData(
        "<?xml version=\"1.0\"?><plist><dict><productData pVersion=\"1.5\"/>"
        "<x><productData bundleid=\"org.example\" pCreator=\"Maker\" pVersion=\"2.0\" "
        "productPageURLde=\"de\" productPageURLen=\"en\" productDownloadURLmacOS=\"m\" "
        "productDownloadURLmacOS_ARM=\"ma\" pReleaseDateString=\"2024-05-01\" "
        "pReleaseNotesDE=\"Neu &amp; besser\" pReleaseNotesEN=\"New\" "
        "productDownloadURLLinux=\"https://example.org/x86.tar.gz\" "
        "productDownloadURLLinux_ARM=\"https://example.org/arm.tar.gz\" other=\"1\">text</"
        "productData></x></dict></plist>");
    // Stops here if nothing was found, because the comparison below dereferences the result.
    ASSERT_TRUE(product);
    // The values are given in the order of the struct's members, and no two are equal, so an
    // attribute read into the wrong member makes the comparison fail.
    const ProductData expected{"org.example",
                               "Maker",
                               "2.0",
                               "de",
                               "en",
                               "m",
                               "ma",
                               "2024-05-01",
                               "Neu & besser",
                               "New",
                               "https://example.org/x86.tar.gz",
                               "https://example.org/arm.tar.gz"};
    EXPECT_EQ(*product, expected);
}

TEST(FeedParser, KeepsARecordReadBeforeASyntaxErrorAndIgnoresOtherNames) {
    // The text breaks off inside a tag, after the record has been closed.
    const auto early =
        parseProductData("<?xml version=\"1.0\"?><r><productData pVersion=\"3\"/><broken");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->version, "3");
    // An attribute the feed leaves out becomes an empty string, not an error.
    EXPECT_EQ(early->creator, "");
    // XML names are case-sensitive, so a capital P makes this a different element.
    EXPECT_FALSE(parseProductData("<?xml version=\"1.0\"?><ProductData pVersion=\"3\"/>"));
    // An entity declared outside is never fetched; the record is still read.
    const auto external = parseProductData(
        "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"http://127.0.0.1:9/x.dtd\">"
        "<r><productData pVersion=\"4\"/></r>");
    ASSERT_TRUE(external);
    EXPECT_EQ(external->version, "4");
}

TEST(FeedEvaluation, AppliesTheFirstRuleThatHolds) {
    // Shared by most rows, so that what differs between them is the response around it or the
    // running version.
    const std::string feed = "<?xml version=\"1.0\"?><productData pVersion=\"2.0\"/>";
    struct Case {
        const char* name;
        // In order: the transport error, the HTTP status, the body, and whether the body was over
        // the size limit.
        FeedResponse response;
        const char* current;
        std::int64_t code;
        std::string message;
        bool hasProduct;
    };
    // The early rows break several rules at once to fix the order. The first has no running
    // version, a transport error and status 500, and must answer 1; the second has an error and a
    // 404, and must answer 2. Status 304 is not an error by itself: its empty body is what fails.
    // A body that is too large and one that is missing share code 3, so the message has to tell
    // them apart. In the lower-case row the running 2.0B becomes 2.0b, equal to the feed's
    // version, which gives 0.
    const Case cases[] = {
        {"no running version",
         {"offline", 500, feed, false},
         "",
         1,
         "Current version was not given",
         false},
        {"transport error first",
         {"Host not found", 404, feed, false},
         "1.0",
         2,
         "Host not found",
         false},
        {"HTTP 404", {std::nullopt, 404, feed, false}, "1.0", 3, "HTTP 404", false},
        {"HTTP 304 goes on to the body",
         {std::nullopt, 304, "", false},
         "1.0",
         3,
         "File was not valid XML",
         false},
        {"no body",
         {std::nullopt, 200, std::nullopt, false},
         "1.0",
         3,
         "File was not valid XML",
         false},
        {"too large",
         {std::nullopt, 200, std::nullopt, true},
         "1.0",
         3,
         "Feed is larger than 1 MiB",
         false},
        {"well-formed without declaration",
         {std::nullopt, 200, "<productData pVersion=\"2.0\"/>", false},
         "1.0",
         3,
         "File was not valid XML",
         false},
        {"no record",
         {std::nullopt, 200, "<?xml version=\"1.0\"?><r/>", false},
         "1.0",
         4,
         "productData tag was not found",
         false},
        {"newer", {std::nullopt, 200, feed, false}, "1.0", 5, "New version found", true},
        {"same", {std::nullopt, 200, feed, false}, "2.0", 0, "No new version", true},
        {"running version compared lower-cased",
         {std::nullopt, 200, "<?xml version=\"1.0\"?><productData pVersion=\"2.0b\"/>", false},
         "2.0B",
         0,
         "No new version",
         true},
        {"no HTTP response (a file)",
         {std::nullopt, std::nullopt, feed, false},
         "1.0",
         5,
         "New version found",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckResult result = evaluateFeed(c.response, c.current);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.message, c.message);
        // A product comes with code 5 and with code 0 as well; the failures carry none.
        EXPECT_EQ(result.product.has_value(), c.hasProduct);
    }
}

}  // namespace
}  // namespace sw::update
