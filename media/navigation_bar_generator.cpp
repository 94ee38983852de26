// The automatic navigation bar generator: run naming and the rewrite of every page of a run with
// its bar line.
#include "media/navigation_bar_generator.h"

#include <vector>

#include "media/page_text_size.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"
#include "pagedb/whole_number.h"
#include "platform/host/files.h"
#include "shell/page_saving.h"
#include "shell/services.h"
#include "shell/text_case.h"

namespace media {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

using pagedb::whole_number;

std::string page_name(const std::string& base, long long number) { return base + std::to_string(number) + ".pag"; }
std::string link(const std::string& base, long long number) { return std::string("#").append(page_name(base, number)); }

// The look the bar takes from the drawing defaults: fill style, line width, line and fill colour.
struct Look {
    std::string fill;
    int width = 0;
    pagedb::Color line_colour = 0, fill_colour = 0;
};
std::optional<Look> drawing_defaults() {
    auto fact = pagedb::database_stato().first(pagedb::Pattern::any("setup_default_disegni"));
    if (!fact || fact->args().size() < 4) return std::nullopt;
    const auto& a = fact->args();
    auto width = whole_number(a[1].as_string());
    if (!width) return std::nullopt;
    return Look{a[0].as_string(), *width, static_cast<pagedb::Color>(a[2].as_integer()),
                static_cast<pagedb::Color>(a[3].as_integer())};
}

// One page of the run and the bar it gets.
struct BarPage {
    std::string file;
    std::string back, forward, kind;
};

std::string bar_line(const BarPage& page, int height, const Look& look) {
    pagedb::AutomaticTollbar bar;
    bar.previous_page = page.back;
    bar.next_page = page.forward;
    bar.rect = {10, height - 20, 100, height};
    bar.fill = look.fill;
    bar.pen_width = look.width;
    bar.border_color = look.line_colour;
    bar.fill_color = look.fill_colour;
    bar.kind = page.kind;
    return pagedb::term_to_string(pagedb::to_term(bar));
}

bool holds_bar_line(const std::string& text) {
    return text.rfind("automatic_tollbar(", 0) == 0 || text.find("\nautomatic_tollbar(") != std::string::npos;
}

struct Rewrite {
    std::string file, text;
};

// The new text of one page: nothing when the page gives no size; its own text, unchanged, when
// it already holds a bar line. Only read: the page's marks stay until it is written.
std::optional<Rewrite> rewritten(const BarPage& page, const Look& look) {
    std::string text = platform::read_text(page.file);
    if (holds_bar_line(text)) return Rewrite{page.file, {}};
    const auto size = cerca_sfondo(text);
    if (!size) return std::nullopt;
    if (!text.empty() && text.back() != '\n') text += '\n';  // the line stands on a line of its own
    return Rewrite{page.file, text + bar_line(page, size->height, look) + "\n"};
}

// The pages of the run in the order they are rewritten: first, last, then the middle pages in
// ascending order. A run of one page is its first page only, whose line is the one in effect.
// Nothing when a middle page is missing.
std::optional<std::vector<BarPage>> pages_of_run(const std::string& first, const std::string& last,
                                                 const std::string& base, int from, int to) {
    std::vector<BarPage> pages{{first, "", link(base, from + 1LL), "avanti"}};
    if (from != to) pages.push_back({last, link(base, to - 1LL), "", "indietro"});
    for (int n = from + 1; n < to; ++n) {
        const std::string name = page_name(base, n);
        if (!platform::file_exists(name)) return std::nullopt;
        pages.push_back({name, link(base, n - 1LL), link(base, n + 1LL), "avanti-indietro"});
    }
    return pages;
}

// A page as it stood before the run wrote it: its bytes and those of its ".BAK" copy, if any.
struct Before {
    std::string file, bytes, backup_file;
    std::optional<std::string> backup;
};

Before before_writing(const std::string& file) {
    Before b{file, platform::read_bytes(file), file.substr(0, file.rfind('.')) + ".BAK", std::nullopt};
    if (platform::file_exists(b.backup_file)) b.backup = platform::read_bytes(b.backup_file);
    return b;
}

// Puts a page written by the run and its ".BAK" copy back as they were; as much as can be.
void put_back(const Before& b) {
    try {
        platform::write_bytes(b.file, b.bytes);
        if (b.backup) platform::write_bytes(b.backup_file, *b.backup);
        else if (platform::file_exists(b.backup_file)) platform::delete_file(b.backup_file);
    } catch (const pagedb::RunError&) {
    }
}

// Writes every changed page of the run or none: when one write fails, the pages written before
// it are put back and the error goes on to the caller. Only the pages written lose their
// read-only mark.
void write_run(const std::vector<Rewrite>& rewrites) {
    std::vector<Before> written;
    try {
        for (const Rewrite& r : rewrites) {
            if (r.text.empty()) continue;
            Before b = before_writing(r.file);
            shell::services().se_temporanea(r.file);
            platform::write_text(r.file, r.text, true);
            written.push_back(std::move(b));
        }
    } catch (const pagedb::RunError&) {
        for (auto it = written.rbegin(); it != written.rend(); ++it) put_back(*it);
        throw;
    }
    for (const Before& b : written) shell::page_file_rewritten(b.file);
}

}  // namespace

std::optional<PaginaDellaSerie> trova_minmax(const std::string& page_file) {
    const std::size_t cut = shell::lower_case(page_file).find(".pag");
    if (cut == std::string::npos) return std::nullopt;
    const std::string name = page_file.substr(0, cut);
    const std::size_t slash = name.rfind('\\');
    if (slash == std::string::npos) return std::nullopt;
    std::size_t digits = name.size();
    while (digits > slash + 1 && is_digit(name[digits - 1])) --digits;
    const auto number = whole_number(std::string_view(name).substr(digits));
    if (!number) return std::nullopt;
    return PaginaDellaSerie{name.substr(0, digits), *number};
}

bool crea_pulsanti_automatico(const std::string& first_page, const std::string& last_page, const std::string&,
                              const std::string&, const std::string&) {
    const auto first = trova_minmax(first_page);
    const auto last = trova_minmax(last_page);
    const auto look = drawing_defaults();
    if (!first || !last || last->base != first->base || !look) return false;
    const auto pages = pages_of_run(first_page, last_page, first->base, first->number, last->number);
    if (!pages) return false;
    std::vector<Rewrite> rewrites;
    for (const BarPage& page : *pages) {
        auto rewrite = rewritten(page, *look);
        if (!rewrite) return false;
        rewrites.push_back(std::move(*rewrite));
    }
    write_run(rewrites);
    return true;
}

}  // namespace media
