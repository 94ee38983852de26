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
// by `align` (0 left, 16 centred, 32 right). The reference holds until the next call.
TextLayout& text_layout(const FontBytes& font, const std::string& text, QSizeF size, int align);

// How many layouts are kept at most.
inline constexpr std::size_t kKeptTextLayouts = 4096;

// Drops every kept layout.
void text_layout_Clear();

}  // namespace platform
