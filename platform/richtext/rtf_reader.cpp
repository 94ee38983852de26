/*
 * Reads RTF, or plain Windows-1252 text, into a Document. Reader makes one pass over the bytes:
 * run hands braces to the group methods, backslashes to control and everything else to
 * plain_bytes. The formatting and destination in force are in st_, and stack_ keeps those of the
 * enclosing groups, so closing a group undoes what it set. Text and pictures collect in current_
 * until a paragraph ends and moves into doc_. Damaged input is clamped, skipped or cut short and
 * raises no error, and the result holds at least one paragraph.
 */
#include "platform/richtext/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/richtext/rtf_text.h"

namespace platform::rtf {

namespace {

// What the bytes of a group are taken for. A group inherits this from the one around it, and a
// change lasts until the group closes.
enum class Dest { text, skip, font_table, colour_table, picture };

// What a group carries: where its text goes and the formatting in force.
struct State {
    Dest dest = Dest::text;
    CharFormat chr;
    ParaFormat para;
    int uc = 1;  // fallback characters after a \u character
};

struct Word {
    std::string name;
    std::optional<int> param;
};

// Destinations whose content is never shown.
bool skipped_destination(const std::string& w) {
    // Leaving out "fldinst" drops a field's instruction while the field's result is still read as
    // text. "nonshppict" holds a second form of a picture that "shppict" already gives.
    static const std::array<std::string_view, 30> kSkipped = {
        "stylesheet", "info",      "header",     "headerl",   "headerr",     "headerf",
        "footer",     "footerl",   "footerr",    "footerf",   "footnote",    "nonshppict",
        "pntext",     "pntxta",    "pntxtb",     "listtable", "listoverridetable", "revtbl",
        "rsidtbl",    "xe",        "tc",         "txe",       "object",      "template",
        "filetbl",    "annotation", "fldinst",   "themedata", "latentstyles", "datastore",
    };
    return std::find(kSkipped.begin(), kSkipped.end(), w) != kSkipped.end();
}

constexpr std::uint32_t kParagraphSeparator = 0x2029;

// Whether a paragraph's text holds the character: a tab and everything from the space up, but
// not the paragraph separator (which ends a paragraph) nor the two code points the text box
// keeps for the edges of its frames, which it would turn into paragraph ends. A control byte has
// no RTF form, so keeping one would lose it at the next save.
bool is_text_char(std::uint32_t c) {
    return (c >= 0x20 || c == '\t') && c != kParagraphSeparator && c != 0xFDD0 && c != 0xFDD1;
}

// Special characters written as control words.
std::optional<std::uint32_t> named_char(const std::string& w) {
    static const std::map<std::string, std::uint32_t, std::less<>> kChars = {
        {"tab", '\t'},        {"line", 0x2028},      {"emdash", 0x2014},    {"endash", 0x2013},
        {"lquote", 0x2018},   {"rquote", 0x2019},    {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
        {"bullet", 0x2022},   {"emspace", 0x2003},   {"enspace", 0x2002},   {"qmspace", 0x2005},
        {"cell", '\t'},
    };
    const auto it = kChars.find(w);
    return it == kChars.end() ? std::nullopt : std::optional<std::uint32_t>(it->second);
}

// A missing number gives `otherwise`, not the lower bound: with the limits of "fs", \fs0 becomes 1
// and a bare \fs becomes 24.
int clamp(std::optional<int> v, int low, int high, int otherwise) { return v ? std::clamp(*v, low, high) : otherwise; }

// \b and \b1 switch on, \b0 switches off.
bool switched_on(const Word& w) { return !w.param || *w.param != 0; }

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr int kMaxTwips = 31680;  // 22 inches

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    Document run() {
        // The byte is consumed before the dispatch, so the methods called here find pos_ just
        // after it.
        while (pos_ < in_.size() && !ended_) {
            const char c = in_[pos_++];
            if (c == '{') open_group();
            else if (c == '}') close_group();
            else if (c == '\\') control();
            else if (c != '\r' && c != '\n') plain_bytes();
        }
        // Input that stops before its outermost group closes still yields the text read so far.
        if (!ended_) end_document();
        return std::move(doc_);
    }

private:
    bool skipping() const { return skipped_depth_ > 0 || st_.dest == Dest::skip; }

    void open_group() {
        skip_chars_ = 0;
        // Past the depth limit groups are counted and not stacked. Every group inside a skipped
        // one is counted as well, so the closing braces still match: two opened there need two
        // closed before reading goes on.
        if (skipped_depth_ > 0 || stack_.size() >= kMaxDepth) {
            ++skipped_depth_;
            return;
        }
        stack_.push_back(st_);
        star_ = false;
    }

    void close_group() {
        skip_chars_ = 0;
        if (skipped_depth_ > 0) {
            --skipped_depth_;
            return;
        }
        // A closing brace with no open group is ignored.
        if (stack_.empty()) return;
        // An entry may end with its group instead of a semicolon.
        if (st_.dest == Dest::font_table) end_font();
        // Groups inside a picture inherit its destination, so the picture is complete when the
        // group around the closing one is not a picture. This has to come before st_ is restored,
        // because end_picture uses the picture's own formatting.
        if (st_.dest == Dest::picture && stack_.back().dest != Dest::picture) end_picture();
        // The outermost group ends the document, and whatever follows it is not read. Its state is
        // left in place for end_document, which takes the last paragraph's formatting from it.
        if (stack_.size() == 1) {
            end_document();
            return;
        }
        st_ = stack_.back();
        stack_.pop_back();
    }

    // The last paragraph is added even when it is empty, so "a\par" inside the group gives two
    // paragraphs, and an empty document gives one.
    void end_document() {
        current_.format = st_.para;
        doc_.paragraphs.push_back(std::move(current_));
        ended_ = true;
        if (!deff_) return;
        // The number is looked up at the end because \deff comes before the font table that
        // defines it. An unknown number leaves the default font at -1.
        if (auto it = font_numbers_.find(*deff_); it != font_numbers_.end()) doc_.default_font = it->second;
    }

    void control() {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word(read_word());
            return;
        }
        ++pos_;
        if (c == '\'') {
            hex_byte();
        } else if (c == '*') {
            star_ = true;
        } else if (c == '\r' || c == '\n') {
            // A backslash before a line end means the same as \par.
            if (!skipping() && st_.dest == Dest::text) end_paragraph();
        } else if (c == '~') {
            symbol(0xA0);
        } else if (c == '_') {
            symbol(0x2011);
        } else if (c == '\\' || c == '{' || c == '}') {
            byte(static_cast<unsigned char>(c));
        }
    }

    Word read_word() {
        Word w;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) {
            // A longer name is cut but read to its end, so its tail does not turn into text.
            if (w.name.size() < 32) w.name += in_[pos_];
            ++pos_;
        }
        // A minus belongs to the word just when a digit follows: \li-720 has the parameter -720,
        // while in \b-x the hyphen is text.
        const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && std::isdigit(static_cast<unsigned char>(in_[pos_ + 1]));
        if (negative) ++pos_;
        if (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            std::int64_t v = 0;
            while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
                // Further digits are consumed but no longer added once the value reaches ten
                // billion. It therefore stays below 10^11, well inside 64 bits, and is then
                // clamped to the range of int.
                if (v < 10'000'000'000) v = v * 10 + (in_[pos_] - '0');
                ++pos_;
            }
            if (negative) v = -v;
            w.param = static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
        }
        // One space after a word is its delimiter; a second one is text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        return w;
    }

    void hex_byte() {
        if (pos_ + 2 > in_.size()) {
            pos_ = in_.size();
            return;
        }
        const int high = hex_value(in_[pos_]), low = hex_value(in_[pos_ + 1]);
        pos_ += 2;
        // \'e9 gives 14 * 16 + 9 = 233. Two characters that are not both hex digits are consumed
        // without adding text.
        if (high >= 0 && low >= 0) byte(static_cast<unsigned char>(high * 16 + low));
    }

    void word(const Word& w) {
        // The mark applies to this word alone, so it is cleared whatever the word turns out to be.
        const bool star = std::exchange(star_, false);
        // Handled before the skipping test: raw bytes may contain braces and backslashes, which
        // would upset the group count if they were read as RTF, even in a skipped group.
        if (w.name == "bin") {
            binary(w.param.value_or(0));
            return;
        }
        if (skipping()) return;
        // A marked destination is one a reader may ignore, and this one ignores all but "shppict",
        // whose group holds an ordinary \pict.
        if (star && w.name != "shppict") {
            st_.dest = Dest::skip;
            return;
        }
        // Inside a table or picture the words have their own meaning; \f, for instance, starts a
        // font entry there and does not select one.
        switch (st_.dest) {
        case Dest::font_table: font_word(w); return;
        case Dest::colour_table: colour_word(w); return;
        case Dest::picture: picture_word(w); return;
        default: break;
        }
        if (skipped_destination(w.name)) st_.dest = Dest::skip;
        else if (w.name == "fonttbl") st_.dest = Dest::font_table;
        else if (w.name == "colortbl") st_.dest = Dest::colour_table;
        else if (w.name == "pict") begin_picture();
        else if (w.name == "deff") deff_ = w.param.value_or(0);
        else if (!char_word(w) && !para_word(w)) text_word(w);
    }

    // Character formatting; true when the word is one.
    bool char_word(const Word& w) {
        CharFormat& f = st_.chr;
        // Resets the character formatting and nothing else; the paragraph's counterpart is \pard.
        if (w.name == "plain") f = CharFormat{};
        else if (w.name == "b") f.bold = switched_on(w);
        else if (w.name == "i") f.italic = switched_on(w);
        else if (w.name == "ul" || w.name == "uld" || w.name == "uldb" || w.name == "ulw" || w.name == "uldash" ||
                 w.name == "ulth" || w.name == "ulwave")
            f.underline = switched_on(w);
        else if (w.name == "ulnone") f.underline = false;
        else if (w.name == "v") f.hidden = switched_on(w);
        else if (w.name == kLinkPhraseWord) f.link = switched_on(w);
        else if (w.name == "fs") f.size = clamp(w.param, 1, 3276, 24);
        else if (w.name == "cf") f.colour = clamp(w.param, 0, INT32_MAX, 0);
        else if (w.name == "f") {
            // The file's font number is translated to an index, so the font table has to come
            // before the text that uses it. An unknown number selects the default font.
            const auto it = font_numbers_.find(w.param.value_or(0));
            f.font = it == font_numbers_.end() ? -1 : it->second;
        } else return false;
        return true;
    }

    // Paragraph formatting; true when the word is one.
    bool para_word(const Word& w) {
        ParaFormat& p = st_.para;
        if (w.name == "pard") p = ParaFormat{};
        else if (w.name == "ql") p.align = Align::left;
        else if (w.name == "qc") p.align = Align::centre;
        else if (w.name == "qr") p.align = Align::right;
        else if (w.name == "qj") p.align = Align::justify;
        else if (w.name == "li") p.left_indent = clamp(w.param, -kMaxTwips, kMaxTwips, 0);
        else if (w.name == "ri") p.right_indent = clamp(w.param, -kMaxTwips, kMaxTwips, 0);
        else if (w.name == "fi") p.first_indent = clamp(w.param, -kMaxTwips, kMaxTwips, 0);
        else if (w.name == "sb") p.space_before = clamp(w.param, 0, kMaxTwips, 0);
        else if (w.name == "sa") p.space_after = clamp(w.param, 0, kMaxTwips, 0);
        else return false;
        return true;
    }

    // Breaks, special characters and Unicode characters of the text; anything else is ignored.
    void text_word(const Word& w) {
        // A table row becomes a paragraph, with its cells separated by the tabs that named_char
        // gives for \cell.
        if (w.name == "par" || w.name == "sect" || w.name == "row") end_paragraph();
        else if (w.name == "page") page_break();
        else if (w.name == "uc") st_.uc = clamp(w.param, 0, 16, 1);
        else if (w.name == "u") unicode(w.param.value_or(0));
        else if (auto c = named_char(w.name)) symbol(*c);
    }

    void unicode(int value) {
        // RTF writes the number as a signed 16-bit value, so the upper half arrives negative:
        // -10179 + 65536 = 55357, or 0xD83D.
        std::uint32_t c = value < 0 ? std::uint32_t(value + 65536) : std::uint32_t(value);
        // The first half of a surrogate pair adds no text and waits for the second. 0xD83D
        // followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Any other character
        // after it drops the waiting half.
        if (c >= 0xD800 && c <= 0xDBFF) {
            high_surrogate_ = c;
        } else {
            if (c >= 0xDC00 && c <= 0xDFFF && high_surrogate_)
                c = 0x10000 + ((*high_surrogate_ - 0xD800) << 10) + (c - 0xDC00);
            high_surrogate_.reset();
            symbol(c);
        }
        skip_chars_ = st_.uc;
    }

    void symbol(std::uint32_t c) {
        if (skipping() || st_.dest != Dest::text) return;
        // The separator ends the paragraph and is then refused by the test below, so it leaves no
        // character in the next one.
        if (c == kParagraphSeparator) end_paragraph();
        if (!is_text_char(c)) return;
        std::string text;
        append_utf8(text, c);
        append_text(current_, st_.chr, text);
    }

    // The byte just read and the bytes after it up to the next group or control word. A run of
    // text or of a picture's hex digits, where no fallback character is to be skipped, is taken
    // whole: those runs are most of a document's bytes. Line ends in them are dropped as the
    // reader drops them everywhere.
    void plain_bytes() {
        const bool run = skip_chars_ == 0 && !skipping() && (st_.dest == Dest::text || st_.dest == Dest::picture);
        // Otherwise one byte at a time, so that a fallback count can run out in the middle of the
        // text.
        if (!run) return byte(static_cast<unsigned char>(in_[pos_ - 1]));
        // Without another brace or backslash the search gives npos, and min turns that into the
        // end of the input.
        const std::size_t end = std::min(in_.find_first_of("{}\\", pos_), in_.size());
        // Starts one byte back, at the byte run has already consumed.
        const std::string_view bytes = in_.substr(pos_ - 1, end - pos_ + 1);
        pos_ = end;
        if (st_.dest == Dest::picture) {
            for (const char c : bytes) picture_hex(static_cast<unsigned char>(c));
            return;
        }
        std::string text;
        for (const char c : bytes)
            if (const std::uint32_t u = cp1252_char(static_cast<unsigned char>(c)); is_text_char(u)) append_utf8(text, u);
        append_text(current_, st_.chr, text);
    }

    // A byte of text, in the destination of the group.
    void byte(unsigned char b) {
        // Fallback bytes are used up before the destination is looked at. They repeat in plain
        // form a character that unicode has already added.
        if (skip_chars_ > 0) {
            --skip_chars_;
            return;
        }
        if (skipping()) return;
        switch (st_.dest) {
        case Dest::text:
            symbol(cp1252_char(b));
            break;
        case Dest::font_table:
            if (b == ';') end_font();
            else if (font_open_ && b >= 0x20) append_utf8(font_.name, cp1252_char(b));
            break;
        case Dest::colour_table:
            // A semicolon closes each colour, so a bare one at the start of the table makes entry
            // 0 the automatic colour.
            if (b == ';') end_colour();
            break;
        case Dest::picture:
            picture_hex(b);
            break;
        case Dest::skip: break;
        }
    }

    void binary(int count) {
        // A negative count reads nothing, and a count beyond the end stops at the last byte.
        const std::size_t n = std::min<std::size_t>(std::max(count, 0), in_.size() - pos_);
        if (!skipping() && st_.dest == Dest::picture) picture_.data.append(in_.substr(pos_, n));
        pos_ += n;
    }

    void end_paragraph() {
        // The formatting in force when the paragraph ends applies to all of it, even if it was set
        // after the first words.
        current_.format = st_.para;
        doc_.paragraphs.push_back(std::move(current_));
        // Starts a fresh paragraph, which also clears the page-break flag of the one just moved
        // away.
        current_ = Paragraph{};
    }

    void page_break() {
        // A break in mid-paragraph ends that paragraph first. With nothing collected yet the flag
        // alone is set, so no empty paragraph appears before the new page.
        if (!current_.spans.empty()) end_paragraph();
        current_.page_break_before = true;
    }

    // Font table: "\fN\fswiss\fcharset0 Name;" entries, with or without a group each.
    void font_word(const Word& w) {
        if (w.name == "f") {
            // Finishes an entry that had no semicolon before the next one begins.
            end_font();
            font_ = Font{};
            font_number_ = w.param.value_or(0);
            font_open_ = true;
        } else if (w.name == "fcharset") {
            font_.charset = clamp(w.param, 0, 255, 0);
        } else if (w.name.size() > 1 && w.name[0] == 'f' && !w.param) {
            // The family is stored without its first letter: \fswiss gives "swiss". Other words
            // beginning with f leave it as it was.
            static const std::array<std::string_view, 8> kFamilies = {"fnil",   "froman", "fswiss", "fmodern",
                                                                       "fscript", "fdecor", "ftech",  "fbidi"};
            if (std::find(kFamilies.begin(), kFamilies.end(), w.name) != kFamilies.end()) font_.family = w.name.substr(1);
        } else if (skipped_destination(w.name) || w.name == "panose" || w.name == "falt") {
            // Skips the group these words stand in, so an alternative name or number in a group of
            // its own does not run into the font's name. The entry itself stays open.
            st_.dest = Dest::skip;
        }
    }

    void end_font() {
        // A semicolon and the closing group may both end the same entry; the flag makes the second
        // call do nothing.
        if (!font_open_) return;
        font_open_ = false;
        // Numbers in the file may have gaps or any order: if \f5 comes first, 5 maps to index 0. A
        // number defined twice maps to the later entry.
        font_numbers_[font_number_] = int(doc_.fonts.size());
        doc_.fonts.push_back(std::move(font_));
        font_ = Font{};
    }

    void colour_word(const Word& w) {
        const int v = clamp(w.param, 0, 255, 0);
        if (w.name == "red") red_ = v;
        else if (w.name == "green") green_ = v;
        else if (w.name == "blue") blue_ = v;
    }

    void end_colour() {
        // One component is enough for a real colour, with the missing ones taken as 0. Testing
        // whether they were given, not their values, keeps an explicit black apart from the
        // automatic colour.
        if (red_ || green_ || blue_)
            doc_.colours.push_back(Rgb(red_.value_or(0)) | Rgb(green_.value_or(0)) << 8 | Rgb(blue_.value_or(0)) << 16);
        else
            doc_.colours.push_back(std::nullopt);
        red_.reset();
        green_.reset();
        blue_.reset();
    }

    void begin_picture() {
        st_.dest = Dest::picture;
        picture_ = Picture{};
        picture_kind_.reset();
        // Drops an odd digit left by an earlier picture, which would otherwise shift every byte of
        // this one.
        half_byte_ = -1;
    }

    void picture_word(const Word& w) {
        using K = Picture::Kind;
        const int size = clamp(w.param, 0, 32767, 0);
        if (w.name == "pngblip") picture_kind_ = K::png;
        else if (w.name == "jpegblip") picture_kind_ = K::jpeg;
        else if (w.name == "dibitmap") picture_kind_ = K::dib;
        else if (w.name == "wmetafile") picture_kind_ = K::wmf;
        else if (w.name == "emfblip") picture_kind_ = K::emf;
        else if (w.name == "picw") picture_.width = size;
        else if (w.name == "pich") picture_.height = size;
        else if (w.name == "picwgoal") picture_.goal_width = size;
        else if (w.name == "pichgoal") picture_.goal_height = size;
        else if (w.name == "picscalex") picture_.scale_x = clamp(w.param, 1, 1000, 100);
        else if (w.name == "picscaley") picture_.scale_y = clamp(w.param, 1, 1000, 100);
        else if (skipped_destination(w.name) || w.name == "blipuid") st_.dest = Dest::skip;
    }

    void picture_hex(unsigned char b) {
        const int v = hex_value(char(b));
        // Spaces and line ends among the digits are passed over.
        if (v < 0) return;
        // The first digit waits in half_byte_ for the second, even across calls: '4' then 'D'
        // gives 4 * 16 + 13 = 0x4D.
        if (half_byte_ < 0) {
            half_byte_ = v;
            return;
        }
        picture_.data += char(half_byte_ * 16 + v);
        half_byte_ = -1;
    }

    // A picture of a kind the control does not know is left out.
    void end_picture() {
        if (!picture_kind_ || picture_.data.empty()) return;
        picture_.kind = *picture_kind_;
        // The picture takes the character formatting of its own group, so it can be hidden or part
        // of a link phrase like text.
        append_span(current_, Span{st_.chr, {}, std::move(picture_)});
        picture_ = Picture{};
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<State> stack_;
    State st_;
    std::size_t skipped_depth_ = 0;  // groups opened past the depth limit, skipped whole
    bool star_ = false;              // "\*" came just before this control word
    int skip_chars_ = 0;             // fallback characters of a \u character still to skip
    std::optional<std::uint32_t> high_surrogate_;
    bool ended_ = false;
    Document doc_;
    Paragraph current_;
    std::map<int, int> font_numbers_;  // font number of the file -> index in doc_.fonts
    std::optional<int> deff_;  // the \deff number, when the document gives one
    Font font_;
    int font_number_ = 0;
    bool font_open_ = false;
    std::optional<int> red_, green_, blue_;
    Picture picture_;
    std::optional<Picture::Kind> picture_kind_;
    int half_byte_ = -1;
};

}  // namespace

Document read_rtf(std::string_view bytes) { return Reader(bytes).run(); }

bool looks_like_rtf(std::string_view bytes) {
    // Blanks before the opening brace are allowed; empty or blank input is not RTF.
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && bytes.substr(start, 5) == "{\\rtf";
}

Document plain_text_document(std::string_view bytes) {
    Document doc;
    Paragraph paragraph;
    for (const char c : bytes) {
        // Just the line feed splits paragraphs, and is_text_char drops a carriage return, so
        // "a\r\nb" gives "a" and "b".
        if (c == '\n') {
            doc.paragraphs.push_back(std::move(paragraph));
            paragraph = Paragraph{};
        } else if (is_text_char(cp1252_char(static_cast<unsigned char>(c)))) {
            std::string text;
            append_utf8(text, cp1252_char(static_cast<unsigned char>(c)));
            append_text(paragraph, CharFormat{}, text);
        }
    }
    // Whatever follows the last line feed is a paragraph too: "a\n" gives two, the second empty,
    // and empty input gives one.
    doc.paragraphs.push_back(std::move(paragraph));
    return doc;
}

}  // namespace platform::rtf
