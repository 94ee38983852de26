#include "platform/richtext/rtf_document.h"

#include <utility>

namespace platform::rtf {

void append_span(Paragraph& paragraph, Span span) {
    if (!span.picture && span.text.empty()) return;
    if (!span.picture && !paragraph.spans.empty()) {
        Span& last = paragraph.spans.back();
        if (!last.picture && last.format == span.format) {
            last.text += span.text;
            return;
        }
    }
    paragraph.spans.push_back(std::move(span));
}

}  // namespace platform::rtf
