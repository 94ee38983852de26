/*
 * Feeds table-driven tests: a loop over rtf_cases() takes each entry's bytes, and its name can
 * label a failure, as the control's round-trip test does. The expected text is written in the form
 * visible_text produces, so a parsed document can be flattened and compared with it. What
 * flattening loses, such as formats, span boundaries and page breaks, is left to the entry's
 * check, whose gtest macros report into the running test. The table is shared and constant, so a
 * new entry reaches every loop over it.
 */
#pragma once
// Small RTF documents, each with the text it shows and a check of what it holds, for the tests
// of the reader and writer and of the rich-text control.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/richtext/rtf_document.h"

// The text a document shows: paragraphs ended by "\n" except the last, hidden text left out,
// each picture as "#". UTF-8.
inline std::string visible_text(const platform::rtf::Document& doc) {
    // Separators go in front of each paragraph but the first, so an empty last paragraph still
    // leaves a trailing "\n": "tre\par" gives "tre\n". A picture is tested before the hidden flag,
    // so a hidden one still counts as "#". No paragraphs give an empty string.
    std::string out;
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        if (i > 0) out += '\n';
        for (const auto& span : doc.paragraphs[i].spans)
            if (span.picture) out += '#';
            else if (!span.format.hidden) out += span.text;
    }
    return out;
}

struct RtfCase {
    const char* name;
    std::string rtf;
    std::string visible;
    // Empty (nullptr) where the visible text says enough, so test it before calling: an empty
    // std::function throws.
    std::function<void(const platform::rtf::Document&)> check;
};

inline const std::vector<RtfCase>& rtf_cases() {
    using namespace platform::rtf;
    static const std::vector<RtfCase> cases = {
        {"plain paragraphs", R"({\rtf1\ansi Ciao mondo\par Seconda riga})", "Ciao mondo\nSeconda riga", nullptr},
        {"fonts, sizes and colours",
         R"({\rtf1\ansi\deff1{\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fswiss Arial;}})"
         R"({\colortbl;\red255\green0\blue0;}\f1\fs32\cf1\b Rosso\b0  normale})",
         "Rosso normale",
         [](const Document& d) {
             EXPECT_EQ(d.default_font, 1);
             // A failed ASSERT leaves only this lambda, so the caller's loop goes on; it also
             // guards the unchecked indexing below.
             ASSERT_EQ(d.fonts.size(), 2u);
             EXPECT_EQ(d.fonts[0], (Font{"Times New Roman", "roman", 0}));
             // The colour table opens with a bare ";", which takes entry 0, so red is entry 1. Red
             // sits in the low byte, hence 255.
             EXPECT_EQ(d.colours.at(1), Rgb(255));
             const CharFormat& red = d.paragraphs.at(0).spans.at(0).format;
             EXPECT_EQ(red.font, 1);
             // Kept in half points as \fs gives it: 32 is 16 pt.
             EXPECT_EQ(red.size, 32);
             EXPECT_EQ(red.colour, 1);
             EXPECT_TRUE(red.bold);
             EXPECT_FALSE(d.paragraphs[0].spans.at(1).format.bold);
         }},
        {"italic and underline in groups", R"({\rtf1 {\i corsivo}{\ul sotto}\ul x\ulnone y})", "corsivosottoxy",
         [](const Document& d) {
             const auto& s = d.paragraphs.at(0).spans;
             ASSERT_EQ(s.size(), 3u) << "equal formats make one span";
             EXPECT_TRUE(s[0].format.italic);
             EXPECT_TRUE(s[1].format.underline);
             EXPECT_EQ(s[1].text, "sottox");
             EXPECT_FALSE(s[2].format.underline);
         }},
        {"escapes and special characters", R"({\rtf1 citt\'e0 \{x\} \\ \emdash\~\u8364?\tab z})",
         "citt\xC3\xA0 {x} \\ \xE2\x80\x94\xC2\xA0\xE2\x82\xAC\tz", nullptr},
        {"unknown words and destinations are skipped",
         R"({\rtf1 {\*\nuovadest segreto}\parola12 visibile\altra  testo{\stylesheet{\s1 Titolo;}}{\info{\title t}}})",
         "visibile testo", nullptr},
        {"hypertext link", R"({\rtf1 Vai {\v pagina2.pag}{\linkphrase\ul qui}.})", "Vai qui.",
         [](const Document& d) {
             const auto& s = d.paragraphs.at(0).spans;
             ASSERT_EQ(s.size(), 4u);
             EXPECT_TRUE(s[1].format.hidden);
             EXPECT_EQ(s[1].text, "pagina2.pag");
             EXPECT_TRUE(s[2].format.link);
             EXPECT_TRUE(s[2].format.underline);
         }},
        {"paragraph formatting", R"({\rtf1\pard\qc\li720\ri360\fi-240\sb120\sa60 Centro\par\pard\qr Destra\par\qj G})",
         "Centro\nDestra\nG",
         [](const Document& d) {
             EXPECT_EQ(d.paragraphs.at(0).format, (ParaFormat{Align::centre, 720, 360, -240, 120, 60}));
             EXPECT_EQ(d.paragraphs.at(1).format.align, Align::right);
             EXPECT_EQ(d.paragraphs.at(2).format.align, Align::justify);
         }},
        {"page breaks", R"({\rtf1 uno\page due\par\page tre\par})", "uno\ndue\ntre\n",
         [](const Document& d) {
             // The final \par opens an empty fourth paragraph. The \page right after a \par marks
             // the paragraph just begun and adds none.
             ASSERT_EQ(d.paragraphs.size(), 4u);
             EXPECT_FALSE(d.paragraphs[0].page_break_before);
             EXPECT_TRUE(d.paragraphs[1].page_break_before);
             EXPECT_TRUE(d.paragraphs[2].page_break_before);
         }},
        {"line breaks stay in their paragraph", R"({\rtf1 a\line b})", "a\xE2\x80\xA8" "b", nullptr},
        {"picture in hex", R"({\rtf1 x{\pict\pngblip\picw2\pich1\picwgoal30\pichgoal15 89 50
4e47}y})",
         "x#y",
         [](const Document& d) {
             const platform::rtf::Picture& p = *d.paragraphs.at(0).spans.at(1).picture;
             EXPECT_EQ(p.kind, platform::rtf::Picture::Kind::png);
             // The space and the line break among the hex digits must be skipped: 89 50 4e 47 are
             // four bytes.
             EXPECT_EQ(p.data, "\x89PNG");
             EXPECT_EQ(p.goal_width, 30);
             EXPECT_EQ(p.height, 1);
         }},
        {"picture in binary", "{\\rtf1{\\pict\\jpegblip\\bin4 {}\\}}}", "#",
         [](const Document& d) { EXPECT_EQ(d.paragraphs.at(0).spans.at(0).picture->data, "{}\\}"); }},
        {"picture of an unknown kind is left out", R"({\rtf1{\pict\macpict 0102}z})", "z", nullptr},
        {"Word's picture pair shows one picture", R"({\rtf1{\*\shppict{\pict\pngblip 00}}{\nonshppict{\pict\wmetafile8 11}}})",
         "#", nullptr},
        {"unicode with its fallback skipped", R"({\rtf1\uc2 \u233xxa\uc1\u-10179?\u-8704?})",
         "\xC3\xA9" "a\xF0\x9F\x98\x80", nullptr},
        {"field result shows, its instruction does not",
         R"({\rtf1{\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt testo}}})", "testo", nullptr},
        {"plain resets the character format", R"({\rtf1\b\i a\plain b})", "ab",
         [](const Document& d) { EXPECT_EQ(d.paragraphs.at(0).spans.at(1).format, CharFormat{}); }},
        {"text after the document's end is ignored", R"({\rtf1 a}b)", "a", nullptr},
    };
    return cases;
}
