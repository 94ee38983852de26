#pragma once
// The RTF writer of the rich-text control. What it writes, the reader reads back to the same
// document, so writing a document read from its own output gives the same bytes again.
#include <string>

#include "platform/richtext/rtf_document.h"

namespace platform::rtf {

std::string write_rtf(const Document& doc);

}  // namespace platform::rtf
