// The rich-text control as a document window of its own (ter_DocumentWindow): its frame, its
// "File" menu and what its commands and its close box do.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "pagedb/error_codes.h"
#include "platform/gui/canvas_widget.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/window.h"
#include "platform/gui/window_frames.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"
#include "platform/host/shown_names.h"
#include "platform/richtext/ter.h"
#include "platform/richtext/ter_widget.h"

namespace platform {

namespace {

const std::vector<FileFilter> kRtfFilter{{"File RTF", "*.rtf"}};

// Unsaved changes are settled before the file dialog appears. Backing out of either question
// leaves the present document untouched.
void open_document(Window control) {
    if (!ter_OfferSave(control)) return;
    const auto chosen = dlg_GetFileName("*.rtf", kRtfFilter, "Apri il documento", 0);
    if (!chosen) return;
    // A file refused for its size has been named already.
    const int error = ter_read_file(control, chosen->name);
    if (error != 0 && error != pagedb::kErrFileTooLarge)
        dlg_Note("Il documento " + shown_in_text(chosen->name) + " non pu\xF2 essere letto.");
}

// Gives true just for the three menu commands it carries out. The close request is declined here
// and belongs to document_close.
bool document_command(Window control, const Event& e) {
    if (e.kind != e_menu) return false;
    switch (e.command) {
    case kTerOpen: open_document(control); return true;
    case kTerSave: ter_save_document(control, false); return true;
    case kTerSaveAs: ter_save_document(control, true); return true;
    default: return false;
    }
}

// Gives true even when the user cancels: the request is then dealt with and the window stays open.
// The control is destroyed only when ter_OfferSave agrees.
bool document_close(Window control, const Event& e) {
    if (e.kind != e_closerequest) return false;
    if (ter_OfferSave(control)) win_Destroy(control);
    return true;
}

// The menu's commands reach the control as posted commands, after the menu has closed.
QMenuBar* document_menu(Window control, QWidget* parent) {
    // The bar belongs to the parent widget, and the menu and its actions go with it. Each action's
    // lambda copies the control and the command, because it runs long after this function has
    // returned.
    auto* bar = new QMenuBar(parent);
    QMenu* file = bar->addMenu("&File");
    const auto add = [&](const char* text, int command) {
        QObject::connect(file->addAction(text), &QAction::triggered,
                         [control, command] { post_from_screen(control, ev_menu(command)); });
    };
    add("&Apri...", kTerOpen);
    // The text after the tab only shows the key beside the entry. The key press itself is handled
    // in TerWidget::keyPressEvent.
    add("&Salva\tCtrl+S", kTerSave);
    add("Salva &con nome...", kTerSaveAs);
    return bar;
}

}  // namespace

std::string document_title(const std::string& file) {
    if (file.empty()) return "Senza nome";
    // Keeps what follows the last slash or backslash, so a path ending in \docs\a.rtf gives a.rtf.
    // With no separator find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    return file.substr(file.find_last_of("\\/") + 1);
}

// True means that the caller may discard the document. Answering "Si" counts only if the save
// succeeds, so a failed save or a cancelled file dialog also stops the caller. A dialog result
// other than 0 or 1 is taken as a cancel.
bool ter_OfferSave(Window control) {
    if (!ter_widget(control).text_document()->isModified()) return true;
    switch (dlg_Ask("Word Processor", "Vuoi registrare le modifiche ?", {"Si", "No", "Annulla"})) {
    case 0: return ter_save_document(control, false);
    case 1: return true;
    default: return false;
    }
}

// Children are picked by the real type of their canvas. A child without a canvas yields a null
// pointer from the cast and is passed over.
std::vector<Window> ter_Controls(Window parent) {
    std::vector<Window> controls;
    for (Window child : win_children(parent))
        if (dynamic_cast<TerWidget*>(win_rec(child).canvas.data())) controls.push_back(child);
    return controls;
}

// Cancelling the file dialog gives false without a note, whereas a failed write is reported. The
// widget's own file name changes only inside SaveTerFile, after a successful write.
bool ter_save_document(Window control, bool ask_name) {
    std::string file = ter_widget(control).file;
    if (file.empty() || ask_name) {
        const auto chosen = dlg_GetFileName("*.rtf", kRtfFilter, "Salva il documento", fd_Save);
        if (!chosen) return false;
        file = chosen->name;
    }
    if (SaveTerFile(control, file)) return true;
    dlg_Note("Il documento non pu\xF2 essere salvato in " + shown_in_text(file) + ": nulla \xE8 stato salvato.");
    return false;
}

// The two clauses answer different event kinds, so at most one of them acts on a given event.
Handler ter_document_handler() {
    Handler handler(document_command);
    handler.add_clause(document_close);
    return handler;
}

void frame_as_document(Window control, const Rct& client, QMdiArea* area) {
    WinRec& rec = win_rec(control);
    auto* document = new QWidget;
    auto* layout = new QVBoxLayout(document);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QMenuBar* menu = document_menu(control, document);
    layout->setMenuBar(menu);
    // Moving a widget to a new parent hides it, which is why show is called on the canvas once it
    // is in the layout.
    rec.canvas->setParent(document);
    layout->addWidget(rec.canvas);
    rec.canvas->show();
    // The menu's height is added so that it does not eat into the text: a client height of 300
    // with a menu of 22 gives 322.
    document->resize(client.width(), client.height() + menu->sizeHint().height());
    const Qt::WindowFlags hints = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
    QMdiSubWindow* sub = add_document_window(area, document, hints);
    // The style is applied now, before the first show, so that the margins read next are those of
    // the styled frame.
    sub->ensurePolished();
    const QMargins m = sub->contentsMargins();
    // The size grows by the frame's margins, leaving room for the document inside: a width of 400
    // with margins of 4 on the left and right becomes 408.
    sub->setGeometry(QRect(QPoint(client.left, client.top), document->size().grownBy(m)));
    rec.frame = sub;
    rec.frame->installEventFilter(new FrameWatcher(control, rec.frame));
    // A control just made has no file yet, so its title is "Senza nome" until set_file replaces
    // it.
    win_SetText(control, document_title(ter_widget(control).file));
    rec.frame->show();
    rec.canvas->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform
