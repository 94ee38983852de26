#pragma once
// The modal seam: every modal interaction of the program (notes, questions, file names, string
// prompts, colour, font, list and folder choices, modal resource dialogs, error reports) goes
// through one provider. The desktop provider shows the real dialogs; tests install a
// ScriptedModals, which answers from a script and never blocks.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace platform {

enum class ModalKind { note, ask, file_name, string, colour, font, list, folder, dialog, print_setup, error };

struct FileFilter {
    std::string name;     // "Pagina"
    std::string pattern;  // "*.pag"
};

struct ModalRequest {
    ModalKind kind = ModalKind::note;
    std::string title;
    std::string text;                   // note, question, prompt
    std::vector<std::string> items;     // ask: button texts; list: the items
    std::vector<FileFilter> filters;    // file_name
    int flags = 0;                      // file_name: 1 save, 2 multiple selection
    std::string initial;                // file_name, string, folder: the starting value
    int selected = 0;                   // list: the preselected index
    Colour colour = 0;                  // colour
    FontBytes font;                     // font
    Window dialog;                      // dialog: the dialog window, built and created
    int code = 0;                       // error: the run-time error code
};

struct ModalAnswer {
    bool ok = false;                    // false: cancelled (Esc or close box)
    int index = 0;                      // ask: pressed button; list: chosen item; file_name: chosen filter
    std::string text;                   // string, folder, list; file_name: the (first) name
    std::vector<std::string> files;     // file_name with flag 2: every chosen name
    Colour colour = 0;
    FontBytes font;
};

class ModalProvider {
public:
    virtual ~ModalProvider() = default;
    // Shows the interaction and gives its answer. For a dialog, the dialog ends when its
    // window is destroyed; the answer's ok says nothing there.
    virtual ModalAnswer run(const ModalRequest& request) = 0;
};

// Installs the provider; nullptr restores the desktop one.
void set_modal_provider(std::shared_ptr<ModalProvider> provider);
// Runs one modal interaction through the installed provider.
ModalAnswer run_modal(const ModalRequest& request);

// Raised by ScriptedModals when a modal comes that the test did not script.
class UnscriptedModal : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Scripted answers for tests, taken in order. A step is either a fixed answer or a callback that
// gets the request (for a dialog it may fill the controls and press a button, and it may itself
// open further modals, which take the next steps). Every request is logged.
class ScriptedModals : public ModalProvider {
public:
    using Step = std::function<ModalAnswer(const ModalRequest&)>;
    void push(ModalAnswer answer);
    void push(Step step);
    ModalAnswer run(const ModalRequest& request) override;
    const std::vector<ModalRequest>& log() const { return log_; }
    std::size_t pending() const { return steps_.size(); }

private:
    std::vector<Step> steps_;
    std::vector<ModalRequest> log_;
};

// Answers made short: a pressed button, a given text, a cancel.
ModalAnswer answer_button(int index);
ModalAnswer answer_text(std::string text);
ModalAnswer answer_cancel();

// The name of a modal kind, for messages and logs.
const char* modal_kind_name(ModalKind kind);

}  // namespace platform
