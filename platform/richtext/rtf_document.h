#pragma once
// A rich-text document as the rich-text control reads and writes it: font and colour tables and
// a list of paragraphs, each a list of spans of formatted text or pictures. It holds no Qt type,
// so the RTF reader and writer work (and are fuzzed) without a GUI. Text is UTF-8.
//
// Hypertext links are two spans in a row: the link's code as hidden text, then its visible
// phrase in the link-phrase style, as the link dialog writes them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::rtf {

// Windows colour value 0x00BBGGRR.
using Rgb = std::uint32_t;

// Character formatting of one span. Sizes are in half points, as RTF counts them.
struct CharFormat {
    int font = -1;       // index into Document::fonts; -1: the document's default font
    int size = 24;       // 12 points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;      // index into Document::colours; 0 or an entry without colour: automatic
    bool hidden = false; // not shown: a hypertext link's code
    bool link = false;   // a hypertext link's visible phrase
    bool operator==(const CharFormat&) const = default;
};

enum class Align { left, centre, right, justify };

// Paragraph formatting. Indents and spacing are in twips (1/1440 inch).
struct ParaFormat {
    Align align = Align::left;
    int left_indent = 0;
    int right_indent = 0;
    int first_indent = 0;
    int space_before = 0;
    int space_after = 0;
    bool operator==(const ParaFormat&) const = default;
};

struct Picture {
    enum class Kind { png, jpeg, dib, wmf, emf };
    Kind kind = Kind::png;
    std::string data;     // the picture's bytes as the document holds them
    int width = 0;        // \picw, \pich: the picture's own size
    int height = 0;
    int goal_width = 0;   // \picwgoal, \pichgoal: the size it is shown at, in twips; 0: its own
    int goal_height = 0;
    int scale_x = 100;    // percent
    int scale_y = 100;
    bool operator==(const Picture&) const = default;
};

// A run of text in one format, or one picture.
struct Span {
    CharFormat format;
    std::string text;
    std::optional<Picture> picture;
    bool operator==(const Span&) const = default;
};

struct Paragraph {
    ParaFormat format;
    bool page_break_before = false;  // the paragraph starts a new page
    std::vector<Span> spans;
    bool operator==(const Paragraph&) const = default;
};

struct Font {
    std::string name;
    std::string family = "nil";  // the RTF family word without its "f": nil, roman, swiss, modern...
    int charset = 0;
    bool operator==(const Font&) const = default;
};

struct Document {
    std::vector<Font> fonts;
    int default_font = -1;                   // index into fonts, or -1
    std::vector<std::optional<Rgb>> colours; // nullopt: the automatic colour
    std::vector<Paragraph> paragraphs;       // never empty once read: an empty document has one
    bool operator==(const Document&) const = default;
};

// Appends a span to the paragraph, merging it into the last span when both are text of the
// same format, so that equal documents have equal span lists.
void append_span(Paragraph& paragraph, Span span);
// The same for text in a format, without making a span when it merges (a reader adds its text a
// character at a time).
void append_text(Paragraph& paragraph, const CharFormat& format, std::string_view text);

}  // namespace platform::rtf
