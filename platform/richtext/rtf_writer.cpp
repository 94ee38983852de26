/*
 * Turns a document into RTF text by appending to one string, from the font and colour tables
 * through the paragraphs to their spans. Each span sits in a group of its own, so its character
 * format ends with the closing brace and the next span starts again from the plain format. Only
 * values that differ from the defaults are written. Fonts and colours are referred to by their
 * position in the tables, so the tables must keep the document's order.
 */
#include "platform/richtext/rtf_writer.h"

#include <cstdio>

#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_text.h"

namespace platform::rtf {

namespace {

// Adds no delimiter after the number, so what the caller writes next must not begin with a digit.
void word(std::string& out, std::string_view name, int value) {
    out += '\\';
    out += name;
    out += std::to_string(value);
}

// Text with the characters RTF reserves escaped and those beyond ASCII as code-page bytes, or
// as Unicode characters with a '?' for readers that do not know them.
void escaped(std::string& out, const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::uint32_t c = next_utf8(text, pos);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c == '\t') {
            // Tab has to be caught before the test that drops control characters below 0x20.
            out += "\\tab ";
        } else if (c == 0x2028) {
            out += "\\line ";
        } else if (c == 0xA0) {
            // Comes before the code-page branch, which would otherwise write the no-break space as
            // \'a0.
            out += "\\~";
        } else if (c < 0x20) {
            continue;
        } else if (c < 0x7F) {
            out += char(c);
        } else if (const auto b = cp1252_byte(c); b && c != 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", unsigned(*b));
            out += hex;
        } else if (c > 0xFFFF) {
            word(out, "u", int(0xD800 + ((c - 0x10000) >> 10)) - 65536);
            out += '?';
            word(out, "u", int(0xDC00 + ((c - 0x10000) & 0x3FF)) - 65536);
            out += '?';
        } else {
            word(out, "u", c > 0x7FFF ? int(c) - 65536 : int(c));
            out += '?';
        }
    }
}

// A font name: its characters beyond ASCII as code-page bytes only, since a font table holds
// no control words.
void escaped_name(std::string& out, const std::string& name) {
    for (std::size_t pos = 0; pos < name.size();) {
        const std::uint32_t c = next_utf8(name, pos);
        if (c < 0x20) continue;
        if (c == '\\' || c == '{' || c == '}') out += '\\';
        if (c < 0x7F) {
            out += char(c);
        } else {
            char hex[8];
            // A character outside the code page becomes \'3f, a question mark.
            std::snprintf(hex, sizeof hex, "\\'%02x", unsigned(cp1252_byte(c).value_or('?')));
            out += hex;
        }
    }
}

void header(std::string& out, const Document& doc) {
    // The group opened here stays open past the header; write_rtf closes it after the last
    // paragraph.
    out += "{\\rtf1\\ansi\\ansicpg1252";
    if (doc.default_font >= 0) word(out, "deff", doc.default_font);
    if (!doc.fonts.empty()) {
        out += "{\\fonttbl";
        for (std::size_t i = 0; i < doc.fonts.size(); ++i) {
            const Font& f = doc.fonts[i];
            out += '{';
            word(out, "f", int(i));
            // The family completes the control word begun by \f, so it has to be an RTF family
            // name without the backslash.
            out += "\\f" + f.family;
            word(out, "fcharset", f.charset);
            out += ' ';
            escaped_name(out, f.name);
            out += ";}";
        }
        out += '}';
    }
    if (!doc.colours.empty()) {
        out += "{\\colortbl";
        for (const auto& c : doc.colours) {
            // A colour without a value still writes its semicolon, which keeps the later entries
            // at the positions \cf counts. Red is the lowest byte: 0x0000FF gives
            // \red255\green0\blue0.
            if (c) {
                word(out, "red", int(*c & 0xFF));
                word(out, "green", int(*c >> 8 & 0xFF));
                word(out, "blue", int(*c >> 16 & 0xFF));
            }
            out += ';';
        }
        out += '}';
    }
    out += '\n';
}

// The words of a format that differs from the plain one.
std::string char_words(const CharFormat& f) {
    std::string out;
    if (f.font >= 0) word(out, "f", f.font);
    // Sizes are in half points; 24, or 12 points, is what RTF assumes when no \fs is given.
    if (f.size != 24) word(out, "fs", f.size);
    if (f.bold) out += "\\b";
    if (f.italic) out += "\\i";
    if (f.underline) out += "\\ul";
    if (f.colour != 0) word(out, "cf", f.colour);
    if (f.hidden) out += "\\v";
    if (f.link) out.append("\\").append(kLinkPhraseWord);
    return out;
}

void picture(std::string& out, const Picture& p) {
    // Indexed by the picture's kind, so the order must match that enumeration.
    static constexpr const char* kKinds[] = {"\\pngblip", "\\jpegblip", "\\dibitmap0", "\\wmetafile8", "\\emfblip"};
    out += "\\pict";
    out += kKinds[int(p.kind)];
    word(out, "picw", p.width);
    word(out, "pich", p.height);
    word(out, "picwgoal", p.goal_width);
    word(out, "pichgoal", p.goal_height);
    if (p.scale_x != 100) word(out, "picscalex", p.scale_x);
    if (p.scale_y != 100) word(out, "picscaley", p.scale_y);
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < p.data.size(); ++i) {
        // The break at i = 0 also ends the last control word; without it, leading hex digits of
        // the data would be read as part of its number. Later breaks come after every 64 bytes, or
        // 128 digits.
        if (i % 64 == 0) out += '\n';
        const auto b = static_cast<unsigned char>(p.data[i]);
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
}

void span(std::string& out, const Span& s) {
    out += '{';
    const std::string words = char_words(s.format);
    out += words;
    // A picture takes the place of the text and uses the span's own group as its \pict group.
    if (s.picture) {
        picture(out, *s.picture);
    } else {
        // The space ends the last control word and is swallowed by it. With no words before it, it
        // would show up as text.
        if (!words.empty()) out += ' ';
        escaped(out, s.text);
    }
    out += '}';
}

void paragraph(std::string& out, const Paragraph& p) {
    if (p.page_break_before) out += "\\page ";
    // \pard resets the paragraph format, which would otherwise carry over from the previous
    // paragraph, so zero values below can be left out.
    out += "\\pard";
    static constexpr const char* kAlign[] = {"", "\\qc", "\\qr", "\\qj"};
    out += kAlign[int(p.format.align)];
    if (p.format.left_indent) word(out, "li", p.format.left_indent);
    if (p.format.right_indent) word(out, "ri", p.format.right_indent);
    if (p.format.first_indent) word(out, "fi", p.format.first_indent);
    if (p.format.space_before) word(out, "sb", p.format.space_before);
    if (p.format.space_after) word(out, "sa", p.format.space_after);
    for (const Span& s : p.spans) span(out, s);
}

}  // namespace

std::string write_rtf(const Document& doc) {
    std::string out;
    header(out, doc);
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        // \par stands between paragraphs, not after the last: three paragraphs give two. The line
        // break ends the control word and is not text.
        if (i > 0) out += "\\par\n";
        paragraph(out, doc.paragraphs[i]);
    }
    out += "}\n";
    return out;
}

}  // namespace platform::rtf
