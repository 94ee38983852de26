// Feeds arbitrary bytes to the rich-text box's own load: the RTF document read from them is put
// into the box's QTextDocument (fonts, colours, hidden link codes, \pict pictures decoded by the
// layer's picture routine) and taken back out. Every input must load, and the document taken back
// must hold the tables it was loaded with.
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/richtext/rtf_qt.h"
#include "platform/richtext/rtf_reader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto doc = platform::rtf::read_rtf(std::string_view(reinterpret_cast<const char*>(data), size));
    QTextDocument box;
    platform::rtf::fill_text_document(box, doc);
    const platform::rtf::Document tables = platform::rtf::tables_of(doc);
    const platform::rtf::Document back = platform::rtf::document_of(box, tables);
    if (back.fonts.size() < tables.fonts.size() || back.colours.size() < tables.colours.size()) __builtin_trap();
    return 0;
}
