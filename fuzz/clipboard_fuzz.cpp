// Feeds arbitrary bytes to the reader of the clipboard text of page objects, which takes text
// that any program may have put on the clipboard. It must never raise or crash; an object it
// reads must write back to a text that reads as the same object.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pagedb/clipboard_text.h"
#include "pagedb/databases.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pagedb::database_pagina();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto object = pagedb::leggi_appunti(text);
    if (!object) return 0;
    const auto again = pagedb::leggi_appunti(pagedb::testo_appunti(*object));
    if (!again || !(*again == *object)) __builtin_trap();
    return 0;
}
