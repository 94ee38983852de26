// Feeds arbitrary bytes to the readers of the composition lists: with a first byte even, the rest
// is the effects list ("listacompleta.lst"), loaded as the effects picker loads it and grouped;
// with a first byte odd, it is a composition template, whose sections named by its tags are cut
// out and filled with values as the lesson and exercise builders fill them. Every input must end
// in facts, sections and texts or a RunError.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/composition_templates.h"
#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"

namespace {

void effects_list(std::string_view text) {
    pagedb::Database effects(std::make_unique<pagedb::Type>(pagedb::database_effetti_animati().kinds()));
    try {
        pagedb::load_text(effects, text);
    } catch (const pagedb::RunError&) {
        // the picker is not opened when its list does not read
    }
    effects.for_each(pagedb::Pattern::any("effetto_animato_c"), [](const pagedb::Term& f) {
        if (f.args().size() != 3) __builtin_trap();
    });
}

void template_text(const std::string& text) {
    // The section names are the words between "<" and ">" of the text itself, as in the templates;
    // the first few are enough (each cut walks the whole text).
    int names = 0;
    for (std::size_t at = text.find('<'); at != std::string::npos && names++ < 8; at = text.find('<', at + 1)) {
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        const std::string name = text.substr(at + 1, end - at - 1);
        const auto body = dialogs::estrai_sezione(text, name);
        if (!body) continue;
        if (body->size() > text.size()) __builtin_trap();
        const std::vector<dialogs::Valore> values{std::string("Titolo \"uno\""), 42LL, dialogs::testo_termine("C:\\a\"b")};
        try {
            dialogs::compila_sezione(*body, values);
        } catch (const pagedb::RunError&) {
            // more values than placeholders
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) effects_list(rest);
    else template_text(std::string(rest));
    return 0;
}
