// The colour swatches of the shapes and gradient dialogs.
#include "dialogs/colour_swatches.h"

#include <array>
#include <optional>
#include <span>

#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Window;

struct Swatches {
    const char* record;
    std::span<const int> ids;  // control id of each place of the record, in the record's order
};

constexpr std::array kShapeIds{10286, 10287, 10288, 10289, 10290, 10291, 10292, 10293};
constexpr std::array kGradientIds{10036, 10319};
constexpr Swatches kShape{"c_forme", kShapeIds};
constexpr Swatches kGradient{"colori_gradient_def", kGradientIds};

// The place of the record that `swatch` edits: the first id of the table whose control in the
// parent dialog is this window.
std::optional<std::size_t> place_of(const Swatches& table, Window swatch) {
    const Window dialog = platform::win_GetParent(swatch);
    for (std::size_t i = 0; i < table.ids.size(); ++i) {
        const auto control = shell::trap([&] { return platform::win_GetCtlHandle(dialog, table.ids[i]); });
        if (control && *control == swatch) return i;
    }
    return std::nullopt;
}

std::optional<Term> record(const Swatches& table) {
    return pagedb::database_stato().first(Pattern::any(table.record));
}

bool paint(const Swatches& table, Window swatch, std::size_t place) {
    const auto old = record(table);
    if (!old) return false;
    platform::win_Clear(swatch, platform::Colour(old->args()[place].as_integer()));
    return true;
}

// The chosen colour goes into the swatch's place: a record with it goes in front, then the first
// record equal to the old one goes, so one record is left even when the colour is the same.
bool choose(const Swatches& table, Window swatch, std::size_t place) {
    const auto old = record(table);
    if (!old) return false;
    const auto colour = platform::dlg_ChooseColor(0);
    if (!colour) return false;
    std::vector<Term> colours = old->args();
    colours[place] = Term::integer(*colour);
    auto& state = pagedb::database_stato();
    state.add_front(Term::compound(table.record, std::move(colours)));
    state.remove_first(*old);
    platform::win_Invalidate(swatch);
    return true;
}

bool handle(const Swatches& table, Window swatch, const platform::Event& e) {
    if (e.kind != platform::e_update && e.kind != platform::e_mousedown) return false;
    const auto place = place_of(table, swatch);
    if (!place) return false;
    return e.kind == platform::e_update ? paint(table, swatch, *place) : choose(table, swatch, *place);
}

}  // namespace

void colori_register() { platform::ctl_RegisterClass("custom3", platform::Handler(win_colori_eh)); }

void colori_register1() { platform::ctl_RegisterClass("custom5", platform::Handler(win_colori1_eh)); }

bool win_colori_eh(Window swatch, const platform::Event& e) { return handle(kShape, swatch, e); }

bool win_colori1_eh(Window swatch, const platform::Event& e) { return handle(kGradient, swatch, e); }

}  // namespace dialogs
