#include "shell/word_processor.h"

#include <map>
#include <utility>

#include "platform/gui/window.h"

namespace shell {

namespace {

// Phrase and link code per control window; an entry goes with its window.
std::map<std::uint32_t, std::pair<std::string, std::string>>& hypertexts() {
    static std::map<std::uint32_t, std::pair<std::string, std::string>> map;
    return map;
}

bool control_eh(platform::Window w, const platform::Event& e) {
    if (e.kind != platform::e_destroy) return false;
    hypertexts().erase(w.id);
    return true;
}

}  // namespace

platform::Window TerCreateWindowAlt(int x, int y, int width, int height, int, platform::Window parent, int) {
    const platform::Rct client{x, y, x + width, y + height};
    const platform::Window w = platform::win_Create(platform::w_Child, client, "", 0, parent,
                                                    {platform::wsf_Border}, platform::Handler(control_eh));
    hypertexts()[w.id];
    return w;
}

void TerGetHypertext2(platform::Window control, int, int, std::string& text, std::string& code, std::size_t limit) {
    platform::win_GetText(control);  // raises for a window that is gone
    const auto& [phrase, link] = hypertexts()[control.id];
    text = phrase.substr(0, limit);
    code = link.substr(0, limit);
}

void ter_SetHypertext(platform::Window control, const std::string& text, const std::string& code) {
    platform::win_GetText(control);
    hypertexts()[control.id] = {text, code};
}

}  // namespace shell
