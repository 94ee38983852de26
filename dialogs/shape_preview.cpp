// The 3-D shape preview of the shapes dialog.
#include "dialogs/shape_preview.h"

#include "pagedb/databases.h"
#include "pagedb/term_codec.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "platform/imaging/device_context.h"
#include "render/shapes_3d.h"
#include "shell/error_sink.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Window;

// Nothing when the term does not read as a rectangle, which makes dal_pari_passo() refuse the
// whole record.
std::optional<platform::Rct> rectangle(const Term& t) {
    const auto r = pagedb::from_term<pagedb::Rct>(t);
    if (!r) return std::nullopt;
    return platform::Rct{r->left, r->top, r->right, r->bottom};
}

// The item selected in the dialog's background-style list; empty without a selection.
std::optional<std::string> background_item(Window box) {
    return shell::trap([&]() -> std::optional<std::string> {
        // The list is reached through the box's parent, so the preview has to be a direct child of
        // the dialog that holds the list.
        const Window list = platform::win_GetCtlHandle(platform::win_GetParent(box), kBackgroundStyles);
        const int selected = platform::lbox_GetSelIndex(list);
        if (selected < 0) return std::nullopt;
        return platform::lbox_GetItem(list, selected);
    });
}

void draw(Window box) {
    const auto item = background_item(box);
    if (!item) return;
    const auto record = pagedb::database_stato().first(Pattern::any("pari_passo"));
    const auto preview = record ? dal_pari_passo(*record) : std::nullopt;
    const auto& prepare = forme_preview_services().analizza_mem;
    // The service is tested as well, because calling an empty std::function throws.
    if (!preview || !prepare) return;
    const pagedb::FormaL& shape = preview->shape;
    platform::BitmapHandle picture;
    if (shell::trap([&] {
            return prepare(shape.background_style, shape.fill_style, preview->background_rect, shape.carried, *item,
                           picture);
        })) {
        // Drawing is trapped separately so that the device context is released even when it fails.
        const platform::Hdc dc = platform::GetDC(box);
        shell::trap([&] {
            // An unallocated picture here means a shape without one, not an error.
            render::disegna_forma_3d(dc, shape, picture.allocated() ? &picture : nullptr, preview->background_rect);
        });
        platform::ReleaseDC(box, dc);
    }
    // Outside the condition on purpose: the preparation can load the picture and still return
    // false when its size differs from the record.
    platform::L_FreeBitmap(picture);
}

}  // namespace

ShapePreviewServices& forme_preview_services() {
    // Created on first use, so it can be filled at start-up whatever the order of initialisation.
    static ShapePreviewServices services;
    return services;
}

void forme_register() { platform::ctl_RegisterClass("custom2", platform::Handler(win_forme_eh)); }

bool win_forme_eh(Window box, const platform::Event& e) {
    if (e.kind != platform::e_update) return false;
    // Clearing comes first and unconditionally; draw() can then return at any test and leave just
    // the grey.
    platform::win_Clear(box, kPreviewGrey);
    draw(box);
    return true;
}

std::optional<ShapePreview> dal_pari_passo(const Term& record) {
    const auto& a = record.args();
    // The count guards the fixed indexes below and must change together with the record built by
    // compose().
    if (a.size() != 22) return std::nullopt;
    const auto shape_rect = rectangle(a[2]);
    const auto background_rect = rectangle(a[4]);
    if (!shape_rect || !background_rect) return std::nullopt;
    // The page's shape record: picture name, shape number, background colour, then fields 6 to
    // 22 of the preview record, then the shape rectangle.
    std::vector<Term> fields{a[0], a[1], a[3]};
    // Leaves out both rectangles, at 2 and 4: 3 fields, then 17, then the 4 coordinates make the
    // 24 of `forma_l`.
    fields.insert(fields.end(), a.begin() + 5, a.end());
    for (int v : {shape_rect->left, shape_rect->top, shape_rect->right, shape_rect->bottom})
        fields.push_back(Term::integer(v));
    // A field of the wrong type shows up only in this conversion; store_shape() relies on it
    // before it touches the page's list.
    const auto shape = pagedb::from_term<pagedb::FormaL>(Term::compound("forma_l", std::move(fields)));
    if (!shape) return std::nullopt;
    return ShapePreview{*shape, *background_rect};
}

}  // namespace dialogs
