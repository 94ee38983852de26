#include "dialogs/composition_templates.h"

#include <algorithm>
#include <cstdio>

#include "pagedb/file_bytes.h"
#include "pagedb/run_error.h"
#include "pagedb/term.h"
#include "pagedb/term_text.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"

namespace dialogs {

namespace {

// The widest field and the longest precision a placeholder is given: what one line of a page
// file can hold, since no page file longer than that is read. Larger numbers in a template are
// taken as this bound, so that a hostile template neither overflows the count nor builds a text
// of gigabytes; a section's padding and zeros stop at the bound as well.
constexpr std::size_t kCampoMassimo = pagedb::kMaxFactFileBytes;

// One placeholder: its flags, width and precision, and where its text ends.
struct Segno {
    bool left = false, zeros = false;
    std::size_t width = 0;
    std::optional<std::size_t> precision;
    std::size_t after = 0;  // the first character after the optional letter's place
};

// The decimal number at `i` (none: 0), read up to kCampoMassimo; `i` moves past its digits.
std::size_t leggi_misura(const std::string& body, std::size_t& i) {
    std::size_t n = 0;
    for (; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i)
        n = std::min<std::size_t>(n * 10 + static_cast<std::size_t>(body[i] - '0'), kCampoMassimo);
    return n;
}

Segno leggi_segno(const std::string& body, std::size_t at) {
    Segno s;
    std::size_t i = at + 1;
    if (i < body.size() && body[i] == '-') s.left = true, ++i;
    if (i < body.size() && body[i] == '0') s.zeros = true;
    s.width = leggi_misura(body, i);
    if (i < body.size() && body[i] == '.') s.precision = leggi_misura(body, ++i);
    s.after = i;
    return s;
}

// Appends `text` to `out` in the placeholder's field, padded as printf pads it; the padding
// stops where `out` would outgrow a page line.
void in_campo(std::string& out, const std::string& text, const Segno& s, bool number) {
    const std::size_t used = out.size() + text.size();
    const std::size_t room = used < kCampoMassimo ? kCampoMassimo - used : 0;
    const std::size_t pad = std::min(s.width > text.size() ? s.width - text.size() : 0, room);
    if (s.left) {
        out += text;
        out.append(pad, ' ');
    } else if (number && s.zeros) {
        const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
        out.append(text, 0, sign).append(pad, '0').append(text, sign);
    } else {
        out.append(pad, ' ') += text;
    }
}

// The number's digits in the letter's base, at least `precision` of them (one when none is
// given; none for a zero with a precision of 0), as printf gives them.
std::string numero(long long value, char letter, std::optional<std::size_t> precision) {
    char out[32];
    const auto u = static_cast<unsigned>(value);
    switch (letter) {
        case 'x': std::snprintf(out, sizeof out, "%x", u); break;
        case 'X': std::snprintf(out, sizeof out, "%X", u); break;
        case 'o': case 'O': std::snprintf(out, sizeof out, "%o", u); break;
        case 'u': case 'U': std::snprintf(out, sizeof out, "%u", u); break;
        case 'c': out[0] = static_cast<char>(value), out[1] = 0; return out;
        default: std::snprintf(out, sizeof out, "%lld", value); break;
    }
    std::string digits(out);
    const std::size_t sign = digits[0] == '-' ? 1 : 0;
    const std::size_t wanted = precision.value_or(1);
    if (wanted == 0 && digits == "0") return "";
    if (digits.size() - sign < wanted) digits.insert(sign, wanted - (digits.size() - sign), '0');
    return digits;
}

bool lettera_di_numero(char c) { return std::string_view("dDuUxXoOc").find(c) != std::string_view::npos; }

// Fills one placeholder at `at` with `value`; gives where the copy goes on.
std::size_t riempi(std::string& out, const std::string& body, std::size_t at, const Valore& value) {
    Segno s = leggi_segno(body, at);
    const char letter = s.after < body.size() ? body[s.after] : '\0';
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (letter == 's') ++s.after;
        in_campo(out, s.precision ? text->substr(0, *s.precision) : *text, s, false);
        return s.after;
    }
    const long long n = std::get<long long>(value);
    const bool fits = lettera_di_numero(letter);
    if (fits) ++s.after;
    // The zeros of a precision stop where the section would outgrow a page line, as the padding does.
    if (s.precision) s.precision = std::min(*s.precision, kCampoMassimo - std::min(out.size(), kCampoMassimo));
    in_campo(out, numero(n, fits ? letter : 'd', s.precision), s, true);
    return s.after;
}

// Copies `body` from `from` up to its next placeholder, turning "%%" into "%"; gives the
// placeholder's place, or npos at the end.
std::size_t copia_fino_al_segno(std::string& out, const std::string& body, std::size_t from) {
    for (std::size_t i = from; i < body.size(); ++i) {
        if (body[i] != '%') {
            out += body[i];
            continue;
        }
        if (i + 1 < body.size() && body[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        return i;
    }
    return std::string::npos;
}

}  // namespace

std::string leggi_modello(const std::string& file) {
    return platform::read_text(platform::program_folder() + file);
}

std::optional<std::string> estrai_sezione(const std::string& text, const std::string& start, const std::string& end) {
    const std::size_t tag = text.find(start);
    if (tag == std::string::npos || text.size() < tag + start.size() + 1) return std::nullopt;
    const std::string rest = text.substr(tag + start.size() + 1);
    const std::size_t close = rest.find(end);
    if (close == std::string::npos || close == 0) return std::nullopt;
    return rest.substr(0, close - 1);
}

std::optional<std::string> estrai_sezione(const std::string& text, const std::string& name) {
    return estrai_sezione(text, "<" + name + ">", "<!" + name + "!>");
}

std::string compila_sezione(const std::string& body, const std::vector<Valore>& values) {
    std::string out;
    std::size_t at = copia_fino_al_segno(out, body, 0);
    for (const Valore& value : values) {
        if (at == std::string::npos)
            throw pagedb::RunError(kErrTroppiValori, "Troppi valori per i segni della sezione del modello");
        at = copia_fino_al_segno(out, body, riempi(out, body, at, value));
    }
    return out;
}

std::optional<std::string> cambia_(const std::string& layout) {
    return estrai_sezione(leggi_modello(kModelloLezione), layout);
}

std::string testo_termine(const std::string& text) {
    const std::string quoted = stringa_termine(text);
    return quoted.substr(1, quoted.size() - 2);
}

std::string program_folder_term() { return testo_termine(platform::program_folder()); }

std::string stringa_termine(const std::string& text) { return pagedb::term_to_string(pagedb::Term::string(text)); }

}  // namespace dialogs
