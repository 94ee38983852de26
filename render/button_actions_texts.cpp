// Reading the pop-up text of a button state.
#include "render/button_actions_texts.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace render {

namespace {

// A line break is not a blank: it stays inside its field, where it makes a number unreadable.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The blank-separated fields of `text`.
std::vector<std::string_view> fields(std::string_view text) {
    // The fields are views into the caller's text and are valid only as long as that text is.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && is_blank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !is_blank(text[i])) ++i;
        // Trailing blanks bring the loop here with nothing read. Without the test they would add
        // an empty field and upset the callers' exact field counts.
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// The whole field must be used up: "12px", "+5" and a value too large for T all give nothing.
template <class T>
std::optional<T> number_of(std::string_view field) {
    T value{};
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// A real number rounded to a colour value; nothing outside the 32-bit colour range.
std::optional<platform::Colour> colour_of(std::string_view field) {
    auto real = number_of<double>(field);
    // from_chars also reads "inf" and "nan". A NaN would pass both range comparisons below, and
    // its cast would be undefined.
    if (!real || !std::isfinite(*real)) return std::nullopt;
    // Rounding comes before the range test, so -0.4 becomes 0 and is accepted, while -0.6 becomes
    // -1 and is refused.
    const double rounded = std::round(*real);
    if (rounded < 0 || rounded > 4294967295.0) return std::nullopt;
    return static_cast<platform::Colour>(rounded);
}

// Splits at the first ";": the part before it, and `rest` keeps the part after it.
std::optional<std::string_view> before_semicolon(std::string_view& rest) {
    const std::size_t at = rest.find(';');
    // Without a semicolon `rest` is left untouched.
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view head = rest.substr(0, at);
    rest.remove_prefix(at + 1);
    return head;
}

std::optional<platform::Rct> box_of(std::string_view text) {
    const auto f = fields(text);
    if (f.size() != 4) return std::nullopt;
    // Whole numbers only: "10.5" is refused here, though a colour may be written that way.
    auto l = number_of<int>(f[0]), t = number_of<int>(f[1]), r = number_of<int>(f[2]), b = number_of<int>(f[3]);
    if (!l || !t || !r || !b) return std::nullopt;
    return platform::Rct{*l, *t, *r, *b};
}

}  // namespace

// Each split shortens `testo`, so the order of the steps is the order of the parts. "Ciao;10 20
// 110 60;12 0 16777215" gives the text "Ciao", that box, size 12, foreground 0 and background
// 16777215. The text may be empty but cannot contain a semicolon.
std::optional<TestoPopup> leggi_testo_popup(std::string_view testo) {
    auto text = before_semicolon(testo);
    if (!text) return std::nullopt;
    auto box_text = before_semicolon(testo);
    if (!box_text) return std::nullopt;
    auto box = box_of(*box_text);
    const auto style = fields(testo);
    if (!box || style.size() != 3) return std::nullopt;
    auto size = number_of<int>(style[0]);
    auto foreground = colour_of(style[1]), background = colour_of(style[2]);
    if (!size || !foreground || !background) return std::nullopt;
    return TestoPopup{std::string(*text), *box, *size, *foreground, *background};
}

}  // namespace render
