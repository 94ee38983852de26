/*
 * Reports a failed page save or undo in two places: the code and technical message go to the log
 * first, then a note tells the user the page, its folder, a readable reason and what state the
 * page is in. Both reports start from the same file name and error, and one text builder serves
 * save and undo, which differ in the opening and closing sentences. No state is kept between
 * calls.
 */
#include "shell/save_failure.h"

#include <QLoggingCategory>

#include "pagedb/error_texts.h"
#include "platform/gui/common_dialogs.h"
#include "platform/host/shown_names.h"

namespace shell {
namespace {

Q_LOGGING_CATEGORY(saveLog, "pelagrin.save", QtWarningMsg)

std::string folder_of(const std::string& file) {
    // Either separator counts: "C:\corso\a.pag" gives "C:\corso", and a bare "a.pag" gives ".",
    // the current folder.
    const std::size_t slash = file.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

std::string reason_of(const pagedb::RunError& error) {
    const std::string reason = pagedb::error_reason(error.code());
    // A code without a text of its own still yields a reason, so the "Motivo:" line is not left
    // blank.
    return reason.empty() ? "errore del sistema" : reason;
}

// "<what>\n\nCartella: <folder>\nMotivo: <reason>\n\n<outcome>", the folder named as the user
// reads names (the host's path).
std::string failure_text(const std::string& what, const std::string& file, const pagedb::RunError& error,
                         const std::string& outcome) {
    return what + "\n\nCartella: " + platform::shown_in_text(folder_of(file)) + "\nMotivo: " + reason_of(error) + "\n\n" + outcome;
}

void log_failure(const char* what, const std::string& file, const pagedb::RunError& error) {
    qCWarning(saveLog, "%s %s: error %d: %s", what, file.c_str(), error.code(), error.what());
}

std::string file_name_of(const std::string& file) {
    const std::size_t slash = file.find_last_of("\\/");
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

}  // namespace

std::string testo_salvataggio_fallito(const std::string& file, const pagedb::RunError& error) {
    // \xE8 is a single Windows-1252 byte. A hex escape swallows every hex digit after it, so the
    // space that follows is what ends it.
    return failure_text("Non \xE8 stato possibile salvare la pagina " + file_name_of(file) + ".", file, error,
                        "Non \xE8 stato salvato niente: la pagina resta com'era prima della modifica.");
}

void nota_salvataggio_fallito(const std::string& file, const pagedb::RunError& error) {
    log_failure("save of", file, error);
    platform::dlg_Note(testo_salvataggio_fallito(file, error));
}

void nota_ripristino_fallito(const std::string& file, const pagedb::RunError& error) {
    log_failure("undo of", file, error);
    platform::dlg_Note(failure_text("Non \xE8 stato possibile ripristinare la pagina " + file_name_of(file) + ".",
                                    file, error, "La pagina non \xE8 cambiata; il ripristino si pu\xF2 ripetere."));
}

}  // namespace shell
