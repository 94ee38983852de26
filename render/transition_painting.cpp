// The effect text and the transition paint of placed images.
#include "render/transition_painting.h"

#include <charconv>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/imaging/effect_paint.h"
#include "shell/error_sink.h"
#include "shell/facts.h"

namespace render {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// The first field of `text` (up to the first blank after leading blanks); `text` keeps the rest.
std::string_view take_field(std::string_view& text) {
    text = trim(text);
    std::size_t n = 0;
    while (n < text.size() && !is_blank(text[n])) ++n;
    std::string_view field = text.substr(0, n);
    text.remove_prefix(n);
    return field;
}

// Digits only, the whole field.
std::optional<int> unsigned_of(std::string_view field) {
    field = trim(field);
    if (field.empty() || field.front() < '0' || field.front() > '9') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

bool state_holds(const char* kind, const char* value) { return shell::holds(pagedb::database_stato(), kind, value); }

// The effect of this paint: plain, read from the text, or nothing when no alternative applies.
std::optional<Effetto> effect_of_paint(const std::string& effect_text) {
    if (pagedb::al()) return Effetto{};
    if (!pagedb::il()) return std::nullopt;
    if (state_holds("evita_update_bmp", "no")) return leggi_effetto(effect_text);
    if (state_holds("evita_update_bmp", "si")) return Effetto{};
    return std::nullopt;
}

}  // namespace

std::optional<Effetto> leggi_effetto(std::string_view text) {
    auto effect = unsigned_of(take_field(text));
    auto delay = unsigned_of(take_field(text));
    auto grain = unsigned_of(text);
    if (!effect || !delay || !grain) return std::nullopt;
    return Effetto{*effect, *delay, *grain};
}

bool dipingi(platform::Hdc dc, const platform::BitmapHandle& bitmap, const platform::Rct& picture,
             const platform::Rct& place, const std::string& effect_text, int transparent) {
    auto effect = effect_of_paint(effect_text);
    if (!effect) return false;
    shell::trap([&] {
        platform::L_EfxPaintBitmap(dc, bitmap, picture, picture, place, place, effect->effect, effect->grain,
                                   effect->delay, 1, 1, transparent, platform::kTransparentWhite, 0, 0,
                                   platform::kRopSourceCopy);
    });
    return true;
}

}  // namespace render
