// The calls of the rich-text control: creation, documents, pages, pictures, links, printing.
#include <QPdfWriter>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

#include "pagedb/run_error.h"
#include "platform/gui/pdf_file.h"
#include "platform/gui/too_large_files.h"
#include "platform/gui/window.h"
#include "platform/gui/window_frames.h"
#include "platform/host/codepage.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/imaging/picture_file.h"
#include "platform/richtext/rtf_qt.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/richtext/ter.h"
#include "platform/richtext/ter_widget.h"

namespace platform {

// The client rectangle is built from a corner and a size, so x 10 with width 200 gives a right
// edge of 210. The factory captures the style by value and makes the TerWidget under the parent
// widget that create_window hands it. The document handler is given to every control made here,
// framed or not.
Window TerCreateWindowAlt(int x, int y, int width, int height, int, Window parent, int style) {
    const Rct client{x, y, x + width, y + height};
    const Window control =
        create_window(w_Child, client, "", nullptr, parent, {}, ter_document_handler(), 0,
                      [style](Window w, QWidget* parent_widget) { return new TerWidget(w, style, parent_widget); });
    // A document-window control made in the task window (the word processor) becomes a document
    // window among the pages; one made in a dialog (the dialog's own editor) stays its control.
    QMdiArea* area = parent && parent == task_window() ? mdi_area() : nullptr;
    if ((style & ter_DocumentWindow) && area) frame_as_document(control, client, area);
    return control;
}

namespace {

constexpr TooLargeNote kRichTextTooLarge{"del testo", "il testo non viene mostrato"};

}  // namespace

// Gives 0 on success, else the code of the RunError raised by the read. The widget is touched only
// after the bytes are in hand, so a failed read leaves the old document and its file name in
// place.
int ter_read_file(Window control, const std::string& file) {
    TerWidget& widget = ter_widget(control);
    std::string bytes;
    try {
        bytes = read_bytes_or_tell(file, kMaxRichTextFileBytes, kRichTextTooLarge);
    } catch (const pagedb::RunError& e) {
        return e.code();
    }
    // The content decides the format, not the file's extension: bytes that do not look like RTF
    // are taken as plain text.
    widget.set_document(rtf::looks_like_rtf(bytes) ? rtf::read_rtf(bytes) : rtf::plain_text_document(bytes));
    // This comes after the fill because it declares that the document and the named file now hold
    // the same thing.
    widget.set_file(file);
    return 0;
}

bool ReadTerFile(Window control, const std::string& file) { return ter_read_file(control, file) == 0; }

std::string ter_GetRtf(Window control) { return rtf::write_rtf(ter_widget(control).rtf_document()); }

// The RTF is built before the file is written. The name is recorded, and the modified mark
// cleared, only after the write succeeds, so after a failed save ter_OfferSave still asks about
// the changes.
bool SaveTerFile(Window control, const std::string& file) {
    const std::string rtf = ter_GetRtf(control);
    try {
        write_bytes(file, rtf);
    } catch (const pagedb::RunError&) {
        return false;
    }
    ter_widget(control).set_file(file);
    return true;
}

// Reads the whole document, including paragraphs that a single-page view is hiding. The newline
// goes before each paragraph but the first, so three paragraphs give two newlines and none at the
// end.
std::string ter_GetText(Window control) {
    QString text;
    for (QTextBlock b = ter_widget(control).text_document()->begin(); b.isValid(); b = b.next()) {
        if (b != b.document()->begin()) text += '\n';
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (!rtf::hidden_text(it.fragment().charFormat())) text += it.fragment().text();
    }
    return to_cp1252(text);
}

// Only a negative page is refused. One past the end is clamped by show_page and still gives true:
// page 9 of a three-page document shows page 2.
bool TerPosPage(Window control, int page) {
    TerWidget& widget = ter_widget(control);
    if (page < 0) return false;
    widget.show_page(page);
    return true;
}

int ter_PageCount(Window control) { return ter_widget(control).page_count(); }

// Gives -1 while no single page is being shown, that is, until show_page has run once on this
// widget.
int ter_CurrentPage(Window control) { return ter_widget(control).shown_page().value_or(-1); }

// Returns the flags after the change: with 5 set, switching off 4 gives 1. Passing flags of 0
// reads them without changing anything.
int TerSetFlags(Window control, bool on, int flags) {
    TerWidget& widget = ter_widget(control);
    widget.flags = on ? widget.flags | flags : widget.flags & ~flags;
    return widget.flags;
}

// Gives 0 when no picture could be read. Ids start at 1, so 0 stays free for this and for clearing
// the background in TerSetBkPictId.
int TerPictureFromFile(Window control, const std::string& file, int, int) {
    TerWidget& widget = ter_widget(control);
    QImage image;
    try {
        image = read_picture_file(to_host_path(file));
        if (image.isNull()) return 0;
    } catch (const pagedb::RunError&) {
        return 0;
    }
    // The map is ordered by id, so its last entry has the highest: with 1 and 2 loaded the next
    // picture gets 3.
    const int id = widget.pictures.empty() ? 1 : widget.pictures.rbegin()->first + 1;
    widget.pictures[id] = image;
    return id;
}

// An id of 0 removes the background. An unknown id gives false and leaves the present background
// as it was.
bool TerSetBkPictId(Window control, int id, int, int) {
    TerWidget& widget = ter_widget(control);
    if (id == 0) {
        widget.background = QImage();
    } else {
        const auto it = widget.pictures.find(id);
        if (it == widget.pictures.end()) return false;
        widget.background = it->second;
    }
    // With a picture set, paintEvent covers the whole viewport itself, so the plain fill is
    // switched off; clearing the picture brings the fill back.
    widget.viewport()->setAutoFillBackground(widget.background.isNull());
    widget.viewport()->update();
    return true;
}

bool TerGetHypertext2(Window control, int line, int column, std::string& text, std::string& code, int,
                      std::size_t buffer) {
    TerWidget& widget = ter_widget(control);
    // The caret's position is the default. It stays in use when the line is negative or the
    // document has no such line.
    int position = widget.textCursor().position();
    if (line >= 0) {
        const QTextBlock block = widget.text_document()->findBlockByNumber(line);
        if (block.isValid()) position = block.position() + std::max(column, 0);
    }
    QString phrase, link;
    const bool found = widget.hypertext_at(position, phrase, link);
    // One place of the buffer is held back, so a buffer of 10 lets through 9 bytes. The test for 0
    // keeps the unsigned subtraction from wrapping round to a huge room. The cut comes after the
    // conversion to code page 1252, so it counts bytes.
    const std::size_t room = buffer > 0 ? buffer - 1 : 0;
    text = to_cp1252(phrase).substr(0, room);
    code = to_cp1252(link).substr(0, room);
    return found;
}

// Prints a clone with every paragraph made visible, so the output is not limited to the page that
// show_page left showing and the view on screen keeps its hidden paragraphs. A RunError while the
// PDF is made becomes an empty result.
std::optional<std::string> TerPrint(Window control, int) {
    const std::unique_ptr<QTextDocument> copy(ter_widget(control).text_document()->clone());
    for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) b.setVisible(true);
    try {
        return into_new_pdf({}, [&](QPdfWriter& pdf) {
            pdf.setPageSize(QPageSize(QPageSize::A4));
            copy->print(&pdf);
        });
    } catch (const pagedb::RunError&) {
        return std::nullopt;
    }
}

}  // namespace platform
