/*
 * Gathers the dialog templates of the program into one list and finds them by number. The small
 * builders make a control and change copies of it, so they can be nested inside a template. The
 * list is built on first use from the groups that the other sources return, then sorted, and
 * lookups read that same list from then on.
 */
#include "resources/dialogs.h"

#include <algorithm>

namespace resources {

DialogControl ctl(int id, DialogControl::Kind kind, int x, int y, int w, int h, std::string text) {
    DialogControl c;
    c.id = id;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.text = std::move(text);
    return c;
}

DialogControl disabled(DialogControl c) {
    c.enabled = false;
    return c;
}

DialogControl hidden(DialogControl c) {
    c.visible = false;
    return c;
}

DialogControl icon(int id, int icon_id, int x, int y) {
    DialogControl c = ctl(id, DialogControl::Kind::Icon, x, y, 16, 16);
    c.icon_id = icon_id;
    return c;
}

const std::vector<DialogResource>& all_dialog_resources() {
    // Built once, on the first call; the vector is not changed afterwards, so pointers from
    // `dialog_resource` stay valid while the program runs.
    static const std::vector<DialogResource> all = [] {
        std::vector<DialogResource> dialogs = presentation_dialogs();
        for (DialogResource& d : picture_dialogs()) dialogs.push_back(std::move(d));
        for (DialogResource& d : page_dialogs()) dialogs.push_back(std::move(d));
        for (DialogResource& d : object_dialogs()) dialogs.push_back(std::move(d));
        for (DialogResource& d : map_control_rtf_dialogs()) dialogs.push_back(std::move(d));
        for (DialogResource& d : content_dialogs()) dialogs.push_back(std::move(d));
        for (DialogResource& d : composition_dialogs()) dialogs.push_back(std::move(d));
        for (DialogResource& d : animation_dialogs()) dialogs.push_back(std::move(d));
        for (DialogResource& d : stream_and_picker_dialogs()) dialogs.push_back(std::move(d));
        for (DialogResource& d : style_dialogs()) dialogs.push_back(std::move(d));
        dialogs.push_back(about_dialog());
        // Dialog numbers must be unique: std::sort does not keep the order of equal ones, and the
        // lookup returns the first match.
        std::sort(dialogs.begin(), dialogs.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        return dialogs;
    }();
    return all;
}

// Scans from the start, so callers have to test for nullptr when a number is unknown.
const DialogResource* dialog_resource(int id) {
    for (const DialogResource& d : all_dialog_resources())
        if (d.id == id) return &d;
    return nullptr;
}

}  // namespace resources
