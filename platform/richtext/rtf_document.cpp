/*
 * Adds spans to the end of a paragraph: text goes through append_text, which drops empty text and
 * extends a last text span of equal format, while a picture becomes a span of its own.
 */
#include "platform/richtext/rtf_document.h"

#include <utility>

namespace platform::rtf {

void append_span(Paragraph& paragraph, Span span) {
    if (!span.picture) return append_text(paragraph, span.format, span.text);
    paragraph.spans.push_back(std::move(span));
}

void append_text(Paragraph& paragraph, const CharFormat& format, std::string_view text) {
    if (text.empty()) return;
    if (!paragraph.spans.empty()) {
        Span& last = paragraph.spans.back();
        if (!last.picture && last.format == format) {
            last.text += text;
            return;
        }
    }
    paragraph.spans.push_back(Span{format, std::string(text), std::nullopt});
}

}  // namespace platform::rtf
