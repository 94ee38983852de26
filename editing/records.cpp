// Page-object records rebuilt from registry entries, kind by kind.
#include "editing/records.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "pagedb/term_text.h"
#include "pagedb/types.h"
#include "pagedb/whole_number.h"
#include "shell/error_sink.h"

namespace editing {

namespace {

using pagedb::Term;
using pagedb::whole_number;

// Rebuilds the typed record of each page-object kind from a general registry entry and, for most
// kinds, a separate rectangle. The fields s1, s2, s3 and `strings` mean something different for
// each kind, so each function fixes one layout, and a wrong count or unreadable number gives
// nothing. The functions share no state and change no database. A font is taken over only when its
// term is binary; otherwise the record gets a default one.
pagedb::Font font_of(const Oggetto& o) {
    return o.font.is(Term::Kind::Binary) ? pagedb::Font{o.font.as_binary()} : pagedb::Font{};
}

// The first `N` strings of the list as whole numbers.
template <std::size_t N>
std::optional<std::array<int, N>> integers(const std::vector<std::string>& strings) {
    // Extra strings are accepted, so a button can read just its first four; callers that need an
    // exact count test it themselves.
    if (strings.size() < N) return std::nullopt;
    std::array<int, N> v{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto n = whole_number(strings[i]);
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    return v;
}

}  // namespace

std::optional<int> number_text(const std::string& s) {
    // Without this test empty text would count as 0: strtod reads nothing and leaves `end` at the
    // start, which is also the end.
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // The whole text must be used, so "12px" is refused, as are infinity and NaN. The limit keeps
    // the rounded value within int; it also shuts out -2147483648.
    if (end != s.c_str() + s.size() || !std::isfinite(d) || std::fabs(d) > 2147483647.0) return std::nullopt;
    // Halves round away from zero: "2.5" gives 3 and "-2.5" gives -3.
    return static_cast<int>(std::lround(d));
}

std::string rect_text(const Rct& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}

std::optional<pagedb::Albero> albero_del_registro(const Oggetto& o, const Rct& r) {
    const auto height = whole_number(o.s2);
    if (!o.strings.empty() || !height) return std::nullopt;
    return pagedb::Albero{o.s1, from_rct(r), *height, o.s3};
}

std::optional<pagedb::Controllo> controllo_del_registro(const Oggetto& o, const Rct& r) {
    // Nothing is checked for this kind, so a record is always returned.
    return pagedb::Controllo{o.s1, o.s2, o.s3, from_rct(r), o.strings};
}

std::optional<pagedb::TestoSem> testo_del_registro(const Oggetto& o, const Rct& r) {
    const auto colour = number_text(o.s2);
    if (o.strings.size() != 3 || !colour) return std::nullopt;
    return pagedb::TestoSem{o.strings[0], o.strings[1], o.strings[2], o.s1, from_rct(r), o.s3, font_of(o), *colour};
}

std::optional<pagedb::FileAvi1> avi_del_registro(const Oggetto& o, const Rct& r) {
    if (!o.strings.empty()) return std::nullopt;
    // The values are placed by position and s3 comes first; all three are strings, so a swap would
    // still compile.
    return pagedb::FileAvi1{o.s3, o.s1, o.s2, from_rct(r)};
}

std::optional<pagedb::PulsantiAnimati> animato_del_registro(const Oggetto& o, const Rct& r) {
    if (!o.strings.empty()) return std::nullopt;
    // Only the top-left corner of the rectangle is kept; right and bottom are dropped.
    return pagedb::PulsantiAnimati{o.s1, r.left, r.top, o.s2, o.s3};
}

std::optional<pagedb::FileRtf> rtf_del_registro(const Oggetto& o, const Rct& r) {
    if (!o.s3.empty() || o.strings.size() != 2) return std::nullopt;
    return pagedb::FileRtf{o.s1, o.s2, o.strings[0], o.strings[1], from_rct(r)};
}

std::optional<pagedb::Immagine> immagine_del_registro(const Oggetto& o, const Rct& r) {
    return pagedb::Immagine{o.s1, o.s2, o.s3, from_rct(r)};
}

std::optional<pagedb::Pulsante> pulsante_del_registro(const Oggetto& o, const Rct& r) {
    const auto link = integers<4>(o.strings);
    // The 24 strings are four link-rectangle numbers and four states of five strings, starting at
    // 4, 9, 14 and 19. The last state ends at index 23, so this test also keeps the reads below in
    // range.
    if (o.strings.size() != 24 || !link) return std::nullopt;
    const auto& s = o.strings;
    auto state = [&](int at) { return pagedb::ButtonState{s[at], s[at + 1], s[at + 2], s[at + 3], s[at + 4]}; };
    return pagedb::Pulsante{o.s1, from_rct(r), {(*link)[0], (*link)[1], (*link)[2], (*link)[3]},
                            state(4), state(9), state(14), state(19)};
}

std::optional<pagedb::Coord> coord_del_registro(const Oggetto& o, const Rct& r) {
    return pagedb::Coord{from_rct(r), o.s1, o.s2};
}

std::optional<pagedb::OggettoG> disegno_del_registro(const Oggetto& o, const Rct& r) {
    std::istringstream in(o.s3);
    std::string a, b, c, extra;
    // s3 must hold exactly three words parted by blanks: "3 255 0" gives width 3 and colours 255
    // and 0, and a fourth word is refused.
    if (!(in >> a >> b >> c) || (in >> extra)) return std::nullopt;
    const auto width = whole_number(a);
    const auto colour1 = number_text(b);
    const auto colour2 = number_text(c);
    if (!width || !colour1 || !colour2) return std::nullopt;
    return pagedb::OggettoG{o.s1, o.s2, *width, *colour1, *colour2, from_rct(r)};
}

std::optional<pagedb::FormaL> forma_del_registro(const Oggetto& o) {
    if (!o.s1.empty() || !o.s2.empty()) return std::nullopt;
    // The rectangle is read from the term with the rest of the shape, so this function takes none.
    const auto term = shell::trap([&] { return pagedb::string_to_term(o.s3, pagedb::type_named("forma_l")); });
    auto shape = term ? pagedb::from_term<pagedb::FormaL>(*term) : std::nullopt;
    return shape;
}

std::optional<pagedb::Drop> drop_del_registro(const Oggetto& o) {
    const auto v = integers<4>(o.strings);
    // integers<4> lets longer lists through, hence the separate test for exactly four.
    if (!o.s2.empty() || o.strings.size() != 4 || !v) return std::nullopt;
    return pagedb::Drop{(*v)[0], (*v)[1], o.s3, o.s1, (*v)[2], (*v)[3]};
}

std::optional<pagedb::TimerPagina> timer_del_registro(const Oggetto& o, const Rct& r) {
    if (!o.s1.empty() || !o.s2.empty() || !o.s3.empty() || o.strings.size() != 5) return std::nullopt;
    // Delay and colour may be fractions and are rounded; the point and the vote must be whole
    // numbers.
    const auto delay = number_text(o.strings[0]);
    const auto x = whole_number(o.strings[1]);
    const auto y = whole_number(o.strings[2]);
    const auto colour = number_text(o.strings[3]);
    const auto vote = whole_number(o.strings[4]);
    if (!delay || !x || !y || !colour || !vote) return std::nullopt;
    return pagedb::TimerPagina{*delay, from_rct(r), {*x, *y}, *colour, *vote};
}

}  // namespace editing
