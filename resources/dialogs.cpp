#include "resources/dialogs.h"

#include <algorithm>

namespace resources {

const std::vector<DialogResource>& all_dialog_resources() {
    static const std::vector<DialogResource> all = [] {
        std::vector<DialogResource> dialogs = presentation_dialogs();
        for (DialogResource& d : picture_dialogs()) dialogs.push_back(std::move(d));
        std::sort(dialogs.begin(), dialogs.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        return dialogs;
    }();
    return all;
}

const DialogResource* dialog_resource(int id) {
    for (const DialogResource& d : all_dialog_resources())
        if (d.id == id) return &d;
    return nullptr;
}

}  // namespace resources
