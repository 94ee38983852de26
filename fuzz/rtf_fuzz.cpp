// Feeds arbitrary bytes to the RTF reader of the rich-text control. Every input must read to a
// document, and what the writer makes of that document must read back to the same document and
// write again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const platform::rtf::Document doc = platform::rtf::read_rtf(bytes);
    if (doc.paragraphs.empty()) __builtin_trap();
    const std::string written = platform::rtf::write_rtf(doc);
    const platform::rtf::Document again = platform::rtf::read_rtf(written);
    if (!(again == doc) || platform::rtf::write_rtf(again) != written) __builtin_trap();
    return 0;
}
