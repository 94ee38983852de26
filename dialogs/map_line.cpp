// The map line of the marking modes.
#include "dialogs/map_line.h"

#include "pagedb/run_error.h"
#include "pagedb/text_lines.h"
#include "platform/host/files.h"
#include "shell/page_saving.h"
#include "shell/save_failure.h"
#include "shell/services.h"

namespace dialogs {

std::string elimina_riga(const std::string& text, const std::string& kind) {
    // The bracket belongs to the searched text, so a longer name that merely begins with `kind`
    // does not match.
    const std::string head = kind + "(";
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t next = pagedb::line_end_at(text, start).next;
        if (text.compare(start, head.size(), head) == 0) return text.substr(0, start) + text.substr(next);
        start = next;
    }
    return text;
}

std::string elimina_superfluo(const std::string& text) { return elimina_riga(text, "coordinate_figlia"); }
std::string elimina_superfluo1(const std::string& text) { return elimina_riga(text, "coordinate_vr"); }

bool riscrivi_riga_mappa(const std::string& file, const std::string& line) {
    // The kind is everything before the first bracket: "coordinate_vr([])" gives "coordinate_vr".
    const std::string kind = line.substr(0, line.find('('));
    try {
        // The snapshot must be taken before the write, while the old bytes still exist. It is
        // pushed only after write_text returns, so a RunError leaves no undo step.
        const shell::Istantanea before = shell::senza_ripris(file);
        shell::services().se_temporanea(file);
        std::string text = elimina_riga(platform::read_text(file), kind);
        // Without this line feed the new line would join an unfinished last line and no longer
        // start a line, so elimina_riga could not find it next time.
        if (!text.empty() && text.back() != '\n') text += '\n';
        platform::write_text(file, text + line + "\n", true);
        shell::push_snapshot(file, before);
    } catch (const pagedb::RunError& error) {
        shell::nota_salvataggio_fallito(file, error);
        return false;
    }
    return true;
}

}  // namespace dialogs
