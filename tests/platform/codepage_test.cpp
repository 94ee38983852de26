/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, and the choice
 * of encoding for a text file's bytes. That choice is then used to decode and encode the same
 * bytes again, which must come back unchanged.
 */
#include "platform/host/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, EveryByteRoundTrips) {
    std::string all;
    // Starts with the zero byte, so a conversion that stopped at a terminator would fail the size
    // check below.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString text = platform::from_cp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(platform::to_cp1252(text), all);
}

TEST(Codepage, MapsTheWindowsOnlyCharacters) {
    EXPECT_EQ(platform::from_cp1252("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(platform::from_cp1252("citt\xE0"), QStringLiteral("città"));
    EXPECT_EQ(platform::to_cp1252(QStringLiteral("€ ok")), "\x80 ok");
    // A character that Windows-1252 lacks becomes "?", so this direction can lose text.
    EXPECT_EQ(platform::to_cp1252(QString(QChar(0x4E2D))), "?");
}

// A text file is UTF-8 only when it needs to be and all of it is: plain ASCII stays in the
// program's encoding, and any malformed sequence makes the file Windows-1252.
TEST(Codepage, ATextIsUtf8WhenAllItsBytesAreValidUtf8) {
    using platform::TextEncoding;
    // The overlong case spells "/" in two bytes and the surrogate case spells U+D800; both follow
    // the lead and continuation pattern, yet UTF-8 forbids them.
    const struct {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"ASCII", "perche\r\n", TextEncoding::windows1252},
        {"UTF-8", "perch\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", TextEncoding::utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "cos\xC3\xAC", TextEncoding::utf8},
        {"Windows-1252", "perch\xE9 \x80", TextEncoding::windows1252},
        {"UTF-8 then a Windows-1252 byte", "perch\xC3\xA9 cos\xEC", TextEncoding::windows1252},
        {"cut short", "perch\xC3", TextEncoding::windows1252},
        {"overlong", "\xC0\xAF", TextEncoding::windows1252},
        {"a surrogate", "\xED\xA0\x80", TextEncoding::windows1252},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::encoding_of(c.bytes), c.encoding);
        // For the marked case this means the three bytes EF BB BF must also return.
        EXPECT_EQ(platform::encoded(platform::decoded(c.bytes, c.encoding), c.encoding), c.bytes) << "round trip";
    }
}

}  // namespace
