#pragma once
// "Forme": one 3-D shape of a page (`forma_l` in the page's `forme_l`). The author picks a shape
// family and a shape of the program's catalogue "forme.lst", the background, fill, border and
// bevel styles, the widths, the shadow offsets, the eight colours (`c_forme`, on the colour
// swatches) and the rectangle. "Anteprima" composes the shape into the preview record
// `pari_passo`; "&Applica" composes it from the controls as they stand and puts it in front of
// the page's shapes (replacing the edited one) and saves the page.
//
// The dialog opens with the first `default_per_forme` of the catalogue database (family, shape
// name, the five style names, the five widths and offsets), the colours of `c_forme` and the
// rectangle of `rettangolo_per_voduru`.
#include <optional>
#include <string>
#include <vector>

#include "pagedb/term.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"

namespace dialogs {

inline constexpr int kDlgForme = 10236;
inline constexpr int kShapeNames = 10245, kFillStyles = 10247, kBorderStyle = 10277, kInnerStyle = 10272,
                     kOuterStyle = 10266;
inline constexpr int kBorderWidth = 10276, kInnerWidth = 10271, kOuterWidth = 10265, kShadowX = 10260,
                     kShadowY = 10259;
inline constexpr int kShapeLeft = 10278, kShapeTop = 10279, kShapeRight = 10280, kShapeBottom = 10281;
inline constexpr int kAnteprima = 10251;

// The style names of the lists and their codes: background (items "IMG " and "ITL " followed by
// a picture path give 3 and 4), fill, border and bevel. Nothing for a text not in the table.
std::optional<int> associa_st1(const std::string& text);
std::optional<int> associa_st2(const std::string& text);
std::optional<int> associa_st3(const std::string& text);
std::optional<int> associa_st4(const std::string& text);

// The families by radio button, in the group's order.
const std::vector<std::pair<int, std::string>>& famiglie_di_forme();

// The background picture of a previewed shape, checked against the record (the preview's
// preparation): see ShapePreviewServices::analizza_mem.
bool analizza_mem(int background_style, int fill_style, const platform::Rct& background_rect, const std::string& file,
                  const std::string& item, platform::BitmapHandle& picture);

// Opens the dialog modally over the page window; false, opening nothing, when the catalogue
// cannot be read or the defaults name a family, shape or style that its list lacks.
bool dlg_forme_Create(platform::Window page);
bool dlg_forme_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
