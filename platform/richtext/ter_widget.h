#pragma once
// The widget of the rich-text control: a QTextEdit with the control's state. Internal to the
// layer (and to its tests).
#include <QImage>
#include <QPoint>
#include <QTextEdit>
#include <map>
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "platform/richtext/rtf_document.h"

class QMdiArea;

namespace platform {

class TerWidget : public QTextEdit {
public:
    TerWidget(Window w, int style, QWidget* parent);

    Window window() const { return window_; }

    // The document in and out, keeping the font and colour tables of the one read last.
    void set_document(const rtf::Document& doc);
    rtf::Document rtf_document() const;
    QTextDocument* text_document() const { return QTextEdit::document(); }

    // Single-page view: shows only the paragraphs of `page` (clamped to the last page).
    void show_page(int page);
    int page_count() const;
    std::optional<int> shown_page() const { return page_; }

    // The link phrase at text position `position` (or just before it) and its code.
    bool hypertext_at(int position, QString& phrase, QString& code) const;

    // The file read or saved last (Windows name): the document now holds what the file holds,
    // and a document window shows its name.
    void set_file(const std::string& name);
    std::string file;  // the file read or saved last (Windows name)
    int flags = 0;
    int insert_style = 0;                // character styles for inserted text
    std::optional<Colour> insert_colour; // colour for inserted text
    std::map<int, QImage> pictures;      // pictures loaded by id
    QImage background;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool mouse(QEvent* e);
    void report_link_click(QPoint viewport_point);

    Window window_;
    int style_;
    rtf::Document tables_;
    std::optional<int> page_;
    QPoint press_;
};

// The title of a document window showing `file` (none: a new document).
std::string document_title(const std::string& file);

// The widget of a rich-text control; raises for a window that is gone or is not one.
TerWidget& ter_widget(Window control);

// ReadTerFile, giving 0 when the document was read, else the error code of the failed read
// (pagedb::kErrFileTooLarge for a file refused for its size, which the user has been told of).
int ter_read_file(Window control, const std::string& file);

// The control's own handler: the commands of a document window's menu, and its close box,
// which asks before unsaved changes are lost.
Handler ter_document_handler();
// Puts the control just made in a document window of the frame's `area` whose text area covers
// `client` (in the frame's client coordinates): see ter_DocumentWindow.
void frame_as_document(Window control, const Rct& client, QMdiArea* area);
// Saves the document to its file, or to one the user names when it has none; a note says why
// a save failed. False when nothing was saved.
bool ter_save_document(Window control, bool ask_name);

}  // namespace platform
