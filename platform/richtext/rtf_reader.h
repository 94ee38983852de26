#pragma once
// The RTF reader of the rich-text control. It knows fonts, colours, bold, italic, underline,
// font sizes, hidden text, link phrases, paragraph alignment, indents and spacing, page and line
// breaks, tabs, special characters and PNG, JPEG, DIB and metafile pictures. What it does not
// know it skips: unknown control words are ignored, unknown destinations and groups nested deeper
// than kMaxDepth are skipped whole, numbers are held to sensible ranges, and a document cut short
// ends where its bytes end. Reading never fails.
#include <string_view>

#include "platform/richtext/rtf_document.h"

namespace platform::rtf {

inline constexpr std::size_t kMaxDepth = 200;

// The control word of the link-phrase style. Readers that do not know it ignore it, as RTF
// asks, and show the phrase as plain text.
inline constexpr std::string_view kLinkPhraseWord = "linkphrase";

Document read_rtf(std::string_view bytes);

// True when the bytes begin, after white space, with "{\rtf".
bool looks_like_rtf(std::string_view bytes);

// A document of plain Windows-1252 text: one paragraph per line.
Document plain_text_document(std::string_view bytes);

}  // namespace platform::rtf
