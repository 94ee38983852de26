// The page-text editor window and its handler.
#include "shell/page_text_editor.h"

#include "pagedb/databases.h"
#include "platform/gui/app.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/editor.h"
#include "platform/gui/font.h"
#include "platform/gui/menu.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/menu_enabling.h"
#include "shell/page_file_steps.h"

namespace shell {

namespace {

using platform::Event;
using pagedb::Term;

bool destroyed(Window editor) {
    return trap([&] { platform::win_Destroy(editor); });
}

// 10606: the text to a file of the author's choice; the editor closes once it is written.
bool salva_testo(Window editor, const Event& e, const platform::TextForm& form) {
    if (!page_file::is_menu(e, kCmdSalvaTestoPagina)) return false;
    const std::string text = platform::edit_GetText(editor);
    // The dialog starts in the folder of the page whose text this is (the editor's title).
    auto chosen = platform::dlg_GetFileName("*.pag", page_file::text_filters(), "Salva il testo", platform::fd_Save,
                                            folder_part(platform::win_GetText(editor)));
    if (!chosen) return true;
    if (!page_file::scrivi_o_avvisa(chosen->name, text, form)) return true;
    platform::menu_Enable(editor, kCmdSalvaTestoPagina, false);
    if (!destroyed(editor)) return true;
    pagedb::database_pagina().remove_all("finestra_editort");
    return true;
}

bool taglia_con_canc(Window editor, const Event& e) {
    if (e.kind != platform::e_keyup || e.key != platform::k_Del) return false;
    platform::edit_Cut(editor);
    return true;
}

// The command the accelerator of Esc gives ("Voduru/ Esc").
constexpr int kEditorEscCommand = 10597;

// Esc closes the editor as its close box does: a changed text is offered for writing first. The
// program's accelerators turn the key into the command "Voduru/ Esc" for the active window, which
// the editor is while it is typed in.
bool chiudi_con_esc(Window editor, const Event& e) {
    if (!page_file::is_menu(e, kEditorEscCommand)) return false;
    platform::win_SendEvent(editor, platform::ev_plain(platform::e_closerequest));
    return true;
}

// A close request: a changed text is written back to the title's file after "OK"; "Annulla"
// leaves the close to the layer, which closes the editor without writing.
bool chiudi(Window editor, const Event& e, const std::string& original, const platform::TextForm& form) {
    if (e.kind != platform::e_closerequest) return false;
    if (platform::edit_GetText(editor) != original) {
        if (platform::dlg_Ask("", "Registrare le modifiche ?", {"OK", "Annulla"}) != 0) return false;
        // Not written: the editor stays open with the text, and the note says why.
        if (!page_file::scrivi_o_avvisa(platform::win_GetText(editor), platform::edit_GetText(editor), form))
            return true;
        disabilita_menu(editor, kCmdCopia);
        disabilita_menu(editor, kCmdSalvaTestoPagina);
        return destroyed(editor);
    }
    platform::menu_Enable(editor, kCmdSalvaTestoPagina, false);
    disabilita_menu(editor, kCmdCopia);
    return destroyed(editor);
}

}  // namespace

platform::Handler editor_cambia(std::string original, platform::TextForm form) {
    platform::Handler h([form](Window editor, const Event& e) { return salva_testo(editor, e, form); });
    h.add_clause(taglia_con_canc);
    h.add_clause(chiudi_con_esc);
    h.add_clause([original = std::move(original), form](Window editor, const Event& e) {
        return chiudi(editor, e, original, form);
    });
    return h;
}

Window apri_editor_testo(Window page, const std::string& file, const platform::TextFile& content, int right_margin) {
    const std::string& text = content.text;
    const Window task = platform::vpi_GetTaskWin();
    const platform::Rct client = platform::win_GetClientRect(task);
    const platform::Rct rect{20, 40, client.right - right_margin, client.bottom - 80};
    platform::EditOptions options;
    options.font = platform::font_Create(platform::ff_Times, 0, 8);
    options.text = text;
    options.encoding = content.form.encoding;
    pagedb::database_pagina().remove_all("point");
    pagedb::database_pagina().remove_all("drag_w");
    const platform::MenuDesc menu = platform::menu_Get(page);
    set_single(pagedb::database_stato(), str_fact("testo_da_ric", text));
    const Window editor = platform::edit_Create(platform::w_TopLevel, rect, file, menu, task,
                                                {2, 9, 5, 6, 4, 18, 17, 8, 7}, options,
                                                editor_cambia(text, content.form));
    set_single(pagedb::database_pagina(), Term::compound("finestra_editort", {window_term(editor)}));
    platform::menu_Enable(editor, kCmdSalvaTestoPagina, true);
    platform::menu_Enable(editor, kCmdCopia, true);
    return editor;
}

}  // namespace shell
