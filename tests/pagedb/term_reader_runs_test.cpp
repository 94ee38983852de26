// The reader's fast paths over long runs: strings are scanned sixteen or eight bytes at a time,
// decimal numbers read eight digits at a time and written binaries three characters a byte, so
// a quote, backslash, blank, bad digit or the end of a number must be found at every position of
// a run, not only at the start of a word. Lists grow by the length of what they have read, and
// the names of a small domain are compared in turn before any look-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "pagedb/databases.h"
#include "pagedb/error_codes.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"

namespace pagedb {
namespace {

// The term read from the text, written back; "error N" for a fault, "fails" for trailing text.
std::string reread(const std::string& text, const char* type) {
    try {
        auto term = string_to_term(text, type_named(type));
        return term ? term_to_string(*term) : "fails";
    } catch (const RunError& e) {
        return "error " + std::to_string(e.code());
    }
}

// Every escape, and a backslash of no escape, at each position of strings of up to three words.
TEST(TermReaderRuns, FindsEscapesAtEveryPositionOfAString) {
    const std::string specials[] = {"\"", "\\", "\n", "\r"};
    for (std::size_t before = 0; before <= 40; ++before) {
        for (const auto& special : specials) {
            std::string value = std::string(before, 'a') + special + std::string(40 - before, 'b');
            std::string text = term_to_string(Term::string(value));
            EXPECT_EQ(string_to_term(text, type_named("string")), Term::string(value)) << text;
        }
        std::string lone = "\"" + std::string(before, 'a') + "\\x" + std::string(9, 'b') + "\"";
        EXPECT_EQ(reread(lone, "string"), "\"" + std::string(before, 'a') + "\\\\x" + std::string(9, 'b') + "\"");
        // With no closing quote the string runs to the end, a last backslash included.
        std::string open = "\"" + std::string(before, 'a') + "\\";
        EXPECT_EQ(reread(open, "string"), "\"" + std::string(before, 'a') + "\\\\\"");
        // An escaped quote does not close the string; the next quote does.
        std::string quoted = "\"" + std::string(before, 'a') + "\\\"\" x";
        EXPECT_EQ(reread(quoted, "string"), "fails");
    }
}

// Strings of up to 40 escapes and lone backslashes, more than the reader notes while it finds the
// string's end, each with its text around them.
TEST(TermReaderRuns, TakesOutEveryEscapeOfAStringOfManyEscapes) {
    const std::string specials[] = {"\\", "\"", "\n", "\r"};
    for (std::size_t count = 1; count <= 40; ++count) {
        std::string value, lone_text = "\"", lone_read = "\"";
        for (std::size_t i = 0; i < count; ++i) {
            value += std::string(i % 3, 'a') + specials[i % 4];
            lone_text += std::string(i % 3, 'b') + (i % 2 ? "\\x" : "\\\\");
            lone_read += std::string(i % 3, 'b') + (i % 2 ? "\\\\x" : "\\\\");
        }
        const std::string text = term_to_string(Term::string(value + "z"));
        EXPECT_EQ(string_to_term(text, type_named("string")), Term::string(value + "z")) << text;
        EXPECT_EQ(reread(lone_text + "\"", "string"), lone_read + "\"") << lone_text;
        EXPECT_EQ(reread(lone_text + "\\", "string"), lone_read + "\\\\\"") << lone_text;
    }
}

// Numbers of 1 to 12 digits (leading zeros too), at the end of the text and with more text after
// them, against the 32-bit range.
TEST(TermReaderRuns, ReadsNumbersOfEveryLengthUpToTheRange) {
    const std::string digits = "429496729678";
    for (std::size_t length = 1; length <= digits.size(); ++length) {
        for (const std::string& number : {digits.substr(0, length), std::string(length, '0') + "7",
                                          "0" + digits.substr(0, length)}) {
            const long long value = std::stoll(number);
            const std::string as_integer = value <= 2147483647 ? std::to_string(value) : "error 1031";
            const std::string as_unsigned = value <= 4294967295LL ? std::to_string(value) : "error 1031";
            EXPECT_EQ(reread(number, "integer"), as_integer) << number;
            EXPECT_EQ(reread("-" + number, "integer"), value <= 2147483648LL ? std::to_string(-value) : "error 1031")
                << number;
            EXPECT_EQ(reread(number + " ", "unsigned"), as_unsigned) << number;
            const std::string in_list = reread("[" + number + ",1,22,333,4444]", "[integer]");
            EXPECT_EQ(in_list, value <= 2147483647 ? "[" + as_integer + ",1,22,333,4444]" : "error 1031") << number;
            EXPECT_EQ(reread("[" + number + "x,1,22,333,4444]", "[integer]"), value <= 2147483647 ? "error 1406" : "error 1031")
                << number;
            EXPECT_EQ(reread("[-" + number + ",1,22,333,4444]", "[unsigned]"), "error 1401") << number;
            EXPECT_EQ(reread("[-" + number + ",1,22,333,4444]", "[integer]"),
                      value <= 2147483648LL ? "[" + std::to_string(-value) + ",1,22,333,4444]" : "error 1031")
                << number;
        }
        // The hexadecimal and octal forms, whose "0" looks like a number of one digit.
        const std::string hex = "0x" + digits.substr(0, std::min<std::size_t>(length, 8));
        const long long hex_value = std::stoll(hex, nullptr, 16);
        EXPECT_EQ(reread("[" + hex + ",0o17,0,22,333,4444]", "[integer]"),
                  hex_value <= 2147483647 ? "[" + std::to_string(hex_value) + ",15,0,22,333,4444]" : "error 1031")
            << hex;
    }
}

// A run of bytes in the written form broken at each position by a blank, a bad digit, a missing
// comma or the end of the text.
TEST(TermReaderRuns, ReadsOrRejectsEachBreakInABinaryRun) {
    for (int at = 0; at < 12; ++at) {
        std::string head = "$[";
        for (int i = 0; i < at; ++i) head += "0A,";
        std::string written = "$[";
        for (int i = 0; i <= at; ++i) written += i ? ",0A" : "0A";
        EXPECT_EQ(reread(head + " 0A ,0A]", "binary"), written + ",0A]") << at;
        EXPECT_EQ(reread(head + "0G,0A]", "binary"), "error 1401") << at;
        EXPECT_EQ(reread(head + "0A0B]", "binary"), "error 1405") << at;
        EXPECT_EQ(reread(head + "0A", "binary"), "error 1405") << at;
        EXPECT_EQ(reread(head + "0A,", "binary"), "error 1401") << at;
    }
}

// Every byte value, written in capitals and in small letters, reads back; a character just
// outside the ranges of the digits ("/", ":", "@", "G", "`", "g") in place of either digit of any
// of the first bytes is refused.
TEST(TermReaderRuns, ReadsEveryByteOfABinaryInEitherCase) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    const std::string written = term_to_string(Term::binary(all));
    std::string small = written;
    for (char& c : small) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(string_to_term(written, type_named("binary")), Term::binary(all));
    EXPECT_EQ(string_to_term(small, type_named("binary")), Term::binary(all));
    for (std::size_t at = 2; at < 2 + 3 * 12; ++at) {
        if (written[at] == ',') continue;
        for (char bad : {'/', ':', '@', 'G', '`', 'g'}) {
            std::string text = written;
            text[at] = bad;
            EXPECT_EQ(reread(text, "binary"), "error 1401") << text.substr(0, 40);
        }
    }
}

// Lists of every length up to past several growths, their elements growing or shrinking in
// length along the list (so the room guessed from the first ones falls short or runs over), read
// fresh and over a spare list of another length: each reads as written.
TEST(TermReaderRuns, ReadsListsOfEveryLengthWhateverTheirElementsLengths) {
    const auto list_text = [](std::size_t length, bool growing) {
        std::string text = "[";
        for (std::size_t i = 0; i < length; ++i) {
            const std::size_t width = growing ? 1 + i * 40 / (length + 1) : 40 - i * 40 / (length + 1);
            text += (i ? ",\"" : "\"") + std::string(width, static_cast<char>('a' + i % 26)) + "\"";
        }
        return text + "]";
    };
    Database& db = database_pagina();
    for (std::size_t length : {0, 1, 3, 4, 5, 8, 9, 31, 32, 33, 200, 2000}) {
        for (bool growing : {false, true}) {
            const std::string list = list_text(length, growing);
            EXPECT_EQ(reread(list, "[string]"), list) << length;
            const std::string fact = "altre_specifiche_per_controlli(\"a\",\"b\"," + list + ")";
            for (std::size_t before : {0, 1, 5, 40, 3000}) {
                db.clear();
                load_text(db, "altre_specifiche_per_controlli(\"x\",\"y\"," + list_text(before, !growing) + ")\n");
                db.clear();
                load_text(db, fact + "\n");
                EXPECT_EQ(database_to_text(db), fact + "\r\n") << length << " over " << before;
            }
        }
    }
    db.clear();
    db.drop_spares();
}

// A domain of a few alternatives, one name the start of another: each text reads as the
// alternative whose whole name it holds, a bare name with blanks after it too, and a name no
// alternative has is refused.
TEST(TermReaderRuns, ReadsEachAlternativeOfASmallDomainByItsWholeName) {
    declare_domain("prova_nomi", {"bb(integer)", "b(integer)", "bbb", "b_c(string)"});
    const std::pair<const char*, const char*> cases[] = {
        {"b(1)", "b(1)"},       {"bb(2)", "bb(2)"},     {"bbb", "bbb"},   {"bbb  ", "bbb"},
        {"b_c(\"x\")", "b_c(\"x\")"}, {"bbbb", "error 1407"}, {"b", "error 1408"}, {"bb (3)", "error 1407"},
        {"bbb(4)", "fails"},    {"", "error 1407"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(reread(text, "prova_nomi"), expected) << text;
    EXPECT_EQ(reread("[b(1),bbb,bb(2)]", "[prova_nomi]"), "[b(1),bbb,bb(2)]");
}

}  // namespace
}  // namespace pagedb
