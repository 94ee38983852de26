/*
 * Helpers for page names and the records of a page: they step the number in a name, read a
 * rectangle from text, pair records with their page and empty the pittura facts. Both text readers
 * rest on read_integer, which refuses a doubtful number instead of guessing. The only state kept
 * here is the release callback, which set_pittura_release stores and distruggi_figure calls.
 */
#include "pagedb/page_names.h"

#include <charconv>
#include <cstdint>

#include "pagedb/databases.h"
#include "pagedb/term_codec.h"

namespace pagedb {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// A 32-bit integer: an optional minus sign and decimal digits, blanks around allowed, nothing else.
std::optional<int> read_integer(std::string_view text) {
    text = trim_blanks(text);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" is refused by the end test,
    // and 2147483648 by the range error.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits off the first blank-separated field, skipping the blanks before it.
std::string_view front_field(std::string_view& text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    std::size_t end = 0;
    while (end < text.size() && !is_blank(text[end])) ++end;
    // An exhausted text gives an empty field, which read_integer refuses; that is how too few
    // numbers are noticed.
    std::string_view field = text.substr(0, end);
    text.remove_prefix(end);
    return field;
}

// Each record with the page in front: Tagged is {page, record}. The records are moved in.
template <class Tagged, class Record>
std::vector<Tagged> tag_with_page(const std::string& page, std::vector<Record> records) {
    std::vector<Tagged> tagged;
    tagged.reserve(records.size());
    for (Record& record : records) tagged.push_back(Tagged{page, std::move(record)});
    return tagged;
}

}  // namespace

// Steps the number after the first underscore: "a_7.txt" gives "a_8.txt". A name without a plain
// number there, such as "a_1_2.txt", comes back unchanged, and leading zeros are lost ("a_007"
// gives "a_8").
std::string testo_costruito(const std::string& name) {
    const std::size_t separator = name.rfind('\\');
    const std::size_t component = separator == std::string::npos ? 0 : separator + 1;
    const std::size_t dot = name.rfind('.');
    // A dot before the last backslash belongs to a directory, so the base then runs to the end of
    // the name.
    const std::size_t base_end = (dot != std::string::npos && dot >= component) ? dot : name.size();
    const std::size_t underscore = name.find('_');
    if (underscore == std::string::npos || underscore >= base_end) return name;
    const auto number = read_integer(std::string_view(name).substr(underscore + 1, base_end - underscore - 1));
    if (!number) return name;
    // Widened first, because 2147483647 plus one would overflow an int.
    return name.substr(0, underscore + 1) + std::to_string(std::int64_t{*number} + 1) + name.substr(base_end);
}

std::optional<Rct> dammi_rect_giusto(std::string_view text) {
    int v[4];
    for (int i = 0; i < 3; ++i) {
        const auto field = read_integer(front_field(text));
        if (!field) return std::nullopt;
        v[i] = *field;
    }
    // The last number takes all the remaining text, so a fifth field makes the whole rectangle
    // fail.
    const auto last = read_integer(text);
    if (!last) return std::nullopt;
    v[3] = *last;
    return Rct{v[0], v[1], v[2], v[3]};
}

// On false, `tagged` may be untouched or partly filled, so its content counts only on true.
bool lista_nuova_im_ass(const std::string& title, const Term& images, std::vector<ImmagineP>& tagged) {
    if (!images.is(Term::Kind::List)) return false;
    const auto& items = images.items();
    tagged.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        tagged[i].page = title;
        if (!codec::get_element(items[i], tagged[i].image)) return false;
    }
    return true;
}

std::vector<TestoSemP> lista_nuova_ts(const std::string& title, std::vector<TestoSem> texts) {
    return tag_with_page<TestoSemP>(title, std::move(texts));
}

namespace {

std::function<void(const Term&)>& pittura_release() {
    static std::function<void(const Term&)> release;
    return release;
}

}  // namespace

void set_pittura_release(std::function<void(const Term&)> release) { pittura_release() = std::move(release); }

void distruggi_figure() {
    Database& page = database_pagina();
    // The callback must run before remove_all, while the facts still stand in the store.
    if (const auto& release = pittura_release()) page.for_each(Pattern::any("pittura"), release);
    page.remove_all("pittura");
}

}  // namespace pagedb
