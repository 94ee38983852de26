#pragma once
// The 3-D shape preview of the shapes dialog: controls of the window class "custom2". On every
// update the box is cleared to light grey (12632256) and the newest shape-preview record
// `pari_passo` (state database) is drawn on it with the page's 3-D shape drawing, so the preview
// shows a shape as the page draws it, in the record's own rectangle. The background picture is
// prepared from the record's picture name and rectangle with the item selected in the dialog's
// background-style list 10246. Only the grey shows while no style is selected, without a record,
// or when the background picture cannot be prepared.
//
// The shape is drawn by the page's own shape drawing (`render::disegna_forma_3d`). The background
// preparation belongs to the shapes dialog's code: it reaches the preview through
// `forme_preview_services()`, filled when the program starts; while it is empty the preview
// shows only the grey.
#include <functional>
#include <optional>
#include <string>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"

namespace dialogs {

inline constexpr int kShapePreview = 10285, kBackgroundStyles = 10246;
inline constexpr platform::Colour kPreviewGrey = 12632256;

struct ShapePreviewServices {
    // The background picture of a previewed shape (the checking form of the background
    // preparation): (background style, fill style, background rectangle, picture file name,
    // background-style item, the picture). True with the picture loaded, or left empty when the
    // shape has none; false when the record and the item do not agree. The preview frees it.
    std::function<bool(int, int, const platform::Rct&, const std::string&, const std::string&,
                       platform::BitmapHandle&)>
        analizza_mem;
};
ShapePreviewServices& forme_preview_services();

// Binds the class "custom2" to the shape preview (replacing an earlier binding).
void forme_register();
bool win_forme_eh(platform::Window box, const platform::Event& e);

// The shape of a `pari_passo` record: its picture name, shape number, shape rectangle and the
// other shape parameters in the page's shape order (a page shape `forma_l` with that rectangle),
// and the background picture's rectangle. Empty when the record is not one.
struct ShapePreview {
    pagedb::FormaL shape;
    platform::Rct background_rect;
};
std::optional<ShapePreview> dal_pari_passo(const pagedb::Term& record);

}  // namespace dialogs
