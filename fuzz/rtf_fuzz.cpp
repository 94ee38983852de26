// Feeds arbitrary bytes to the RTF reader of the rich-text control, and to its reader of plain
// text. Every input must read to a document whose text holds only characters the text box keeps
// as they are (no control byte but the tab, no paragraph separator, none of the box's frame
// marks), and what the writer makes of that document must read back to the same document and
// write again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_text.h"
#include "platform/richtext/rtf_writer.h"

namespace {

using platform::rtf::Document;

void check_characters(const Document& doc) {
    for (const auto& paragraph : doc.paragraphs)
        for (const auto& span : paragraph.spans)
            for (std::size_t pos = 0; pos < span.text.size();) {
                const std::uint32_t c = platform::rtf::next_utf8(span.text, pos);
                if ((c < 0x20 && c != '\t') || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1) __builtin_trap();
            }
}

void check_round_trip(const Document& doc) {
    if (doc.paragraphs.empty()) __builtin_trap();
    check_characters(doc);
    const std::string written = platform::rtf::write_rtf(doc);
    const Document again = platform::rtf::read_rtf(written);
    if (!(again == doc) || platform::rtf::write_rtf(again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check_round_trip(platform::rtf::read_rtf(bytes));
    check_round_trip(platform::rtf::plain_text_document(bytes));
    return 0;
}
