/*
 * Passes each modal request to one replaceable provider kept in a static slot. ScriptedModals
 * answers from a queue instead, first in, first out, and logs what it was asked.
 */
#include "platform/gui/modal.h"

#include "platform/gui/desktop_modals.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

std::shared_ptr<ModalProvider>& provider() {
    static std::shared_ptr<ModalProvider> p;
    return p;
}

}  // namespace

void set_modal_provider(std::shared_ptr<ModalProvider> p) { provider() = std::move(p); }

ModalAnswer run_modal(const ModalRequest& request) {
    // Also applies after set_modal_provider was given null: the next request puts the desktop
    // provider back.
    if (!provider()) provider() = make_desktop_modals();
    // Hold the provider for the whole run: a nested modal may replace it.
    std::shared_ptr<ModalProvider> p = provider();
    // Lasts until the provider returns or throws.
    const HandlerScope running;
    return p->run(request);
}

const char* modal_kind_name(ModalKind kind) {
    switch (kind) {
    case ModalKind::note: return "note";
    case ModalKind::ask: return "question";
    case ModalKind::file_name: return "file name";
    case ModalKind::string: return "string prompt";
    case ModalKind::colour: return "colour";
    case ModalKind::font: return "font";
    case ModalKind::list: return "list selection";
    case ModalKind::folder: return "folder";
    case ModalKind::dialog: return "dialog";
    case ModalKind::print_setup: return "print set-up";
    case ModalKind::error: return "error report";
    }
    return "modal";
}

void ScriptedModals::push(ModalAnswer answer) {
    steps_.push_back([answer](const ModalRequest&) { return answer; });
}

void ScriptedModals::push(Step step) { steps_.push_back(std::move(step)); }

ModalAnswer ScriptedModals::run(const ModalRequest& request) {
    // Logged before the queue is checked, so a request that ends in UnscriptedModal is in the log
    // too.
    log_.push_back(request);
    if (steps_.empty()) {
        throw UnscriptedModal(std::string("unscripted modal ") + modal_kind_name(request.kind) + " \"" +
                              from_cp1252(request.title).toStdString() + "\": \"" +
                              from_cp1252(request.text).toStdString() + "\"");
    }
    // Taken off the queue before it is called, so a step that opens another modal gets the next
    // answer, not itself again, and may push more steps.
    Step step = std::move(steps_.front());
    steps_.erase(steps_.begin());
    return step(request);
}

ModalAnswer answer_button(int index) {
    ModalAnswer a;
    a.ok = true;
    a.index = index;
    return a;
}

ModalAnswer answer_text(std::string text) {
    ModalAnswer a;
    a.ok = true;
    a.text = std::move(text);
    // Read from a.text because `text` has been moved from. Filling both fields lets one answer
    // serve a string prompt and a file choice: "a.txt" gives that text and a list of one file.
    a.files = {a.text};
    return a;
}

ModalAnswer answer_cancel() { return ModalAnswer{}; }

}  // namespace platform
