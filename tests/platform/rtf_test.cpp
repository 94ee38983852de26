// The RTF reader and writer of the rich-text control, without a GUI.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "rtf_cases.h"

using namespace platform::rtf;

// Every document of the table reads to its visible text and passes its own check; what the
// writer makes of it reads back to the same document and writes again to the same bytes.
TEST(Rtf, SmallDocumentsReadAndWriteBack) {
    for (const RtfCase& c : rtf_cases()) {
        SCOPED_TRACE(c.name);
        const Document doc = read_rtf(c.rtf);
        EXPECT_EQ(visible_text(doc), c.visible);
        if (c.check) c.check(doc);
        const std::string written = write_rtf(doc);
        EXPECT_EQ(read_rtf(written), doc) << written;
        EXPECT_EQ(write_rtf(read_rtf(written)), written);
    }
}

// The writer's form of a link: the code as hidden text right before the phrase.
TEST(Rtf, WriterPutsTheLinkCodeBeforeItsPhrase) {
    const Document doc = read_rtf(R"({\rtf1{\colortbl;\red0\green0\blue255;}Vai {\v pagina2.pag}{\linkphrase\cf1 qui}.})");
    EXPECT_EQ(write_rtf(doc),
              "{\\rtf1\\ansi\\ansicpg1252{\\colortbl;\\red0\\green0\\blue255;}\n"
              "\\pard{Vai }{\\v pagina2.pag}{\\cf1\\linkphrase qui}{.}}\n");
}

// Documents that a careless or hostile writer could make load without harm, and what they hold
// still writes back stably.
TEST(Rtf, HostileDocumentsLoad) {
    struct Case {
        const char* name;
        std::string rtf;
        std::function<void(const Document&)> check;
    };
    const std::string deep = std::string(100000, '{') + "x" + std::string(100000, '}');
    const Case cases[] = {
        {"deep groups", "{\\rtf1 " + deep + "fine}",
         [](const Document& d) { EXPECT_EQ(visible_text(d), "fine"); }},
        {"never closed", "{\\rtf1 " + std::string(5000, '{') + "aperto",
         [](const Document& d) { EXPECT_EQ(visible_text(d), ""); }},
        {"huge numbers", "{\\rtf1\\fs99999999999999999999\\li-99999999999\\cf4294967296\\uc99999 grande}",
         [](const Document& d) {
             ASSERT_EQ(d.paragraphs.size(), 1u);
             EXPECT_EQ(d.paragraphs[0].spans.at(0).format.size, 3276);
             EXPECT_EQ(d.paragraphs[0].format.left_indent, -31680);
         }},
        {"binary longer than the file", "{\\rtf1{\\pict\\pngblip\\bin999999999 abc", nullptr},
        {"cut in a hex escape", "{\\rtf1 a\\'e", [](const Document& d) { EXPECT_EQ(visible_text(d), "a"); }},
        {"cut after a backslash", "{\\rtf1 a\\", [](const Document& d) { EXPECT_EQ(visible_text(d), "a"); }},
        {"cut in a picture", "{\\rtf1{\\pict\\pngblip 89504", nullptr},
        {"unicode out of range", "{\\rtf1\\u-99999999?\\u99999999?}", nullptr},
        {"lone surrogates", "{\\rtf1\\u-10179?a\\u-8704?}", nullptr},
        {"braces only", "}}}{{{", nullptr},
        {"empty", "", [](const Document& d) { EXPECT_EQ(d.paragraphs.size(), 1u); }},
        {"binary bytes", std::string("{\\rtf1 \0\x01\xff\x80}", 12), nullptr},
        {"control characters and a default font that is not there",
         "{\\rtf1\\deff1{\\fonttbl{\\f0 A\\'01;}}\\u2?a}",
         [](const Document& d) {
             EXPECT_EQ(d.default_font, -1);
             EXPECT_EQ(d.fonts.at(0).name, "A");
             EXPECT_EQ(visible_text(d), "a");
         }},
        {"long control word", "{\\rtf1\\" + std::string(100000, 'a') + "1 b}",
         [](const Document& d) { EXPECT_EQ(visible_text(d), "b"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Document doc = read_rtf(c.rtf);
        ASSERT_FALSE(doc.paragraphs.empty());
        if (c.check) c.check(doc);
        const std::string written = write_rtf(doc);
        EXPECT_EQ(write_rtf(read_rtf(written)), written);
    }
}

TEST(Rtf, PlainTextAndTheRtfTest) {
    EXPECT_TRUE(looks_like_rtf("  \r\n{\\rtf1 x}"));
    EXPECT_FALSE(looks_like_rtf("{\\rt"));
    EXPECT_FALSE(looks_like_rtf("testo"));
    const Document doc = plain_text_document("riga uno\r\ncitt\xE0");
    EXPECT_EQ(visible_text(doc), "riga uno\ncitt\xC3\xA0");
}
