#pragma once
// The rich-text document in and out of a QTextDocument, which the control edits and shows.
// Internal to the layer.
//
// A hidden span (a link's code) becomes one object character that takes no room on screen and
// holds the hidden text; a link phrase is text with the link-phrase property; pictures become
// image resources of the QTextDocument. The font and colour tables of the document read last
// stay with the control, so that writing keeps their entries and numbers.
#include <QString>
#include <optional>
#include <QTextFormat>

#include "platform/richtext/rtf_document.h"

class QTextDocument;
class QTextFragment;

namespace platform::rtf {

inline constexpr int kHiddenObject = QTextFormat::UserObject + 1;     // object type of hidden text
inline constexpr int kHiddenText = QTextFormat::UserProperty + 1;     // QString: the hidden text
inline constexpr int kLinkPhrase = QTextFormat::UserProperty + 2;     // bool: a link's phrase
inline constexpr int kFontIndex = QTextFormat::UserProperty + 3;      // int: entry of the font table
inline constexpr int kColourIndex = QTextFormat::UserProperty + 4;    // int: entry of the colour table
inline constexpr int kPictureKind = QTextFormat::UserProperty + 5;    // int: Picture::Kind
inline constexpr int kPictureSizes = QTextFormat::UserProperty + 6;   // QList<int>: w, h, goal w, goal h, scale x, y

// The tables of a document: fonts, default font and colours, without paragraphs.
Document tables_of(const Document& doc);

// Replaces the content of `target` with the document; its default font becomes the document's.
void fill_text_document(QTextDocument& target, const Document& doc);

// The document that `source` holds, with the tables of `tables` and the fonts and colours that
// its text uses beyond them added at their ends.
Document document_of(const QTextDocument& source, const Document& tables);

// True when text of this format is part of a link phrase; hidden objects never are.
bool is_link_phrase(const QTextFormat& format);
// The hidden text of a hidden object's format, or nothing for any other format.
std::optional<QString> hidden_text(const QTextFormat& format);

}  // namespace platform::rtf
