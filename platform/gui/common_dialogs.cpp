/*
 * Builds each standard dialog as a ModalRequest, passes it to run_modal and turns the ModalAnswer
 * into a plain result. A dialog that is not accepted gives an empty optional, or the last button
 * for a question. The file chooser does more: it picks a start folder beforehand and, when saving,
 * completes the extension and asks before replacing a file. The only state kept here is the page
 * folder callback, which must be set before a page chooser opens to have an effect on it.
 */
#include "platform/gui/common_dialogs.h"

#include <algorithm>

#include "pagedb/run_error.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"
#include "platform/host/files.h"
#include "platform/host/shown_names.h"

namespace platform {

namespace {

ModalRequest request(ModalKind kind, const std::string& title, const std::string& text = {}) {
    ModalRequest r;
    r.kind = kind;
    r.title = title;
    r.text = text;
    return r;
}

// The extension of a filter pattern such as "*.pag" ("pag"), or empty.
std::string pattern_extension(const std::string& pattern) {
    // Only the first of several patterns counts: "*.bmp;*.dib" gives "bmp".
    const std::string first = pattern.substr(0, pattern.find(';'));
    const auto dot = first.rfind('.');
    // A star after the dot names no single extension, so "*.*" gives an empty string and nothing
    // is appended.
    if (dot == std::string::npos || first.find('*', dot) != std::string::npos) return {};
    return first.substr(dot + 1);
}

bool has_extension(const std::string& name) {
    const auto slash = name.find_last_of("/\\");
    const auto dot = name.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b\page" has no extension, while "page."
    // counts as having one.
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

std::string with_extension(const std::string& name, const std::vector<FileFilter>& filters, int index) {
    // A typed extension wins over the filter's. With filter "*.pag", "page" becomes "page.pag" but
    // "page.txt" stays; an index outside the filters also leaves the name alone.
    if (has_extension(name) || index < 0 || index >= int(filters.size())) return name;
    const std::string ext = pattern_extension(filters[std::size_t(index)].pattern);
    return ext.empty() ? name : name + "." + ext;
}

// The chosen name is a Windows name of the program: its existence is asked through the host's
// path mapping, as every file of the program is. A name whose test fails is left to the write.
bool replace_confirmed(const std::string& name) {
    bool exists = false;
    try {
        exists = file_exists(name);
    } catch (const pagedb::RunError&) {
        return true;
    }
    if (!exists) return true;
    return dlg_AskReplace("Salva", name);
}

std::function<std::string()>& page_folder_source() {
    static std::function<std::string()> source;
    return source;
}

bool asks_for_pages(const std::string& mask, const std::vector<FileFilter>& filters) {
    const auto names_pages = [](const std::string& pattern) { return pattern.find("*.pag") != std::string::npos; };
    return names_pages(mask) ||
           std::any_of(filters.begin(), filters.end(), [&](const FileFilter& f) { return names_pages(f.pattern); });
}

// The folder the dialog starts in: the one asked for, else the page folder for a page chooser.
std::string start_folder_for(const std::string& mask, const std::vector<FileFilter>& filters,
                             const std::string& start) {
    // The callback runs anew for each page chooser that has no start folder, so a changed page
    // folder is picked up.
    if (!start.empty() || !page_folder_source() || !asks_for_pages(mask, filters)) return start;
    return page_folder_source()();
}

}  // namespace

// An empty function switches the default folder off again.
void dlg_SetPageFolder(std::function<std::string()> folder) { page_folder_source() = std::move(folder); }

bool dlg_AskReplace(const std::string& title, const std::string& file) {
    // Only button 0 ("Si") confirms. Closing the dialog gives the last button, "No", so the file
    // is kept.
    return dlg_Ask(title, "Il file " + shown_in_text(file) + " esiste gi\xE0. Sostituirlo ?", {"Si", "No"}) == 0;
}

void dlg_Note(const std::string& text) { dlg_Note("Note", text); }

void dlg_Note(const std::string& title, const std::string& text) { run_modal(request(ModalKind::note, title, text)); }

void dlg_NoteLater(const std::string& text) {
    // The text is captured by value because the caller's string may be gone when the note is
    // shown.
    run_when_idle([text] { dlg_Note(text); });
}

void dlg_Error(int code, const std::string& message) {
    ModalRequest r = request(ModalKind::error, "Errore", message);
    r.code = code;
    run_modal(r);
}

int dlg_Ask(const std::string& title, const std::string& text, const std::vector<std::string>& buttons) {
    ModalRequest r = request(ModalKind::ask, title, text);
    r.items = buttons;
    const ModalAnswer a = run_modal(r);
    const int last = int(buttons.size()) - 1;
    // A dismissed dialog or an index out of range counts as the last button, so callers should put
    // the harmless choice last. With no buttons, last is -1 and the result is 0.
    if (!a.ok || a.index < 0 || a.index > last) return std::max(last, 0);
    return a.index;
}

std::optional<FileNames> dlg_GetFileName(const std::string& mask, const std::vector<FileFilter>& filters,
                                         const std::string& title, int flags, const std::string& start) {
    ModalRequest r = request(ModalKind::file_name, title, mask);
    r.filters = filters;
    r.flags = flags;
    r.initial = start_folder_for(mask, filters, start);
    const ModalAnswer a = run_modal(r);
    if (!a.ok || a.text.empty()) return std::nullopt;
    FileNames out;
    out.name = a.text;
    if (flags & fd_Save) {
        // The extension is completed before the existence test, so that the test looks at the name
        // returned: "page.pag", not "page".
        out.name = with_extension(a.text, filters, a.index);
        // Declining the replacement gives the same empty result as cancelling; the chooser is not
        // opened again.
        if (!replace_confirmed(out.name)) return std::nullopt;
    }
    // The list is never empty: without fd_Multiple, or when the answer has no list, it holds just
    // the one name.
    out.all = (flags & fd_Multiple) && !a.files.empty() ? a.files : std::vector<std::string>{out.name};
    return out;
}

std::optional<std::string> dlg_GetStr(const std::string& title, const std::string& prompt, const std::string& initial) {
    ModalRequest r = request(ModalKind::string, title, prompt);
    r.initial = initial;
    const ModalAnswer a = run_modal(r);
    if (!a.ok) return std::nullopt;
    // An accepted empty string is returned as such, so callers can tell it from a cancel.
    return a.text;
}

std::optional<Colour> dlg_ChooseColor(Colour start) {
    ModalRequest r = request(ModalKind::colour, "Colore");
    r.colour = start;
    const ModalAnswer a = run_modal(r);
    if (!a.ok) return std::nullopt;
    return a.colour;
}

std::optional<FontBytes> dlg_ChooseFont(const FontBytes& start) {
    ModalRequest r = request(ModalKind::font, "Font");
    r.font = start;
    const ModalAnswer a = run_modal(r);
    if (!a.ok) return std::nullopt;
    return a.font;
}

std::optional<ListChoice> dlg_ListSelect(const std::string& title, const std::vector<std::string>& items,
                                         int selected) {
    ModalRequest r = request(ModalKind::list, title);
    r.items = items;
    r.selected = selected;
    const ModalAnswer a = run_modal(r);
    // The index is checked before it is used on items; an empty list therefore always gives no
    // choice.
    if (!a.ok || a.index < 0 || a.index >= int(items.size())) return std::nullopt;
    return ListChoice{a.index, items[std::size_t(a.index)]};
}

std::optional<std::string> dlg_GetDirectoryName(const std::string& title, const std::string& start) {
    ModalRequest r = request(ModalKind::folder, title);
    r.initial = start;
    const ModalAnswer a = run_modal(r);
    if (!a.ok) return std::nullopt;
    return a.text;
}

void dlg_PrintSetup() { run_modal(request(ModalKind::print_setup, "Configura stampa")); }

}  // namespace platform
