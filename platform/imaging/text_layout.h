#pragma once
// Texts laid out for the rotated 3-D text call, kept between calls: a page is drawn again from its
// file on every repaint, and shaping its texts anew each time would cost more than drawing
// them. A layout depends only on the font record, the text, the rectangle's size and the
// alignment, so a kept one is always the one a fresh layout would give. At most a bounded number
// are kept; the least recently used go first. Internal to the imaging calls.
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QStaticText>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace platform {

// One line of a text and where it starts, in coordinates whose origin is the rectangle's centre.
struct TextLine {
    QStaticText text;
    QPointF at;
};

class TextLayout {
public:
    TextLayout(const FontBytes& font, const std::string& text, QSizeF size, int align);
    const QFont& font() const { return font_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    // The outlines of the letters, made the first time they are asked for.
    const QPainterPath& outline();

private:
    QFont font_;
    QString text_;
    std::vector<TextLine> lines_;
    std::optional<QPainterPath> outline_;
};

// The layout of `text` (cp1252; line feeds break lines) with the font record `font`, unsmoothed,
// in a rectangle of `size` centred on the origin, its lines from the rectangle's top and aligned
// by `align` (0 left, 16 centred, 32 right). The reference holds until the next call. A text too
// long to show is laid out cut (`shown_text`); the caller's text stays as it is.
TextLayout& text_layout(const FontBytes& font, const std::string& text, QSizeF size, int align);

// The most of a text that is laid out and drawn: a line is cut after kShownLineChars characters
// (a line of 4096 letters is wider than any screen), the lines after the first kShownLines go
// (more than any screen shows), and the text ends after kShownTextChars characters in all, so
// that a text of megabytes costs the memory and time of what can show, never of its length.
inline constexpr std::size_t kShownLineChars = 4096;
inline constexpr std::size_t kShownLines = 2048;
inline constexpr std::size_t kShownTextChars = std::size_t{1} << 18;

// `text` as it is laid out: itself when it keeps within those bounds, else the text cut to them,
// written into `cut`.
const std::string& shown_text(const std::string& text, std::string& cut);

// How many layouts are kept at most.
inline constexpr std::size_t kKeptTextLayouts = 4096;

// Drops every kept layout.
void text_layout_Clear();

}  // namespace platform
