/*
 * Lists a folder and keeps each name whose picture information can be read with a width and height
 * above zero.
 */
#include "dialogs/loadable_pictures.h"

#include "platform/host/files.h"
#include "platform/imaging/bitmap.h"
#include "shell/error_sink.h"

namespace dialogs {

std::vector<std::string> immagini_caricabili(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    shell::trap([&] { names = platform::list_files(folder, pattern); });
    std::vector<std::string> pictures;
    for (const std::string& name : names) {
        platform::FileInfo info;
        // A failed read drops only that name; the loop goes on with the next.
        if (shell::trap([&] { platform::L_FileInfo(folder + name, info); }) && info.Width > 0 && info.Height > 0)
            pictures.push_back(name);
    }
    return pictures;
}

}  // namespace dialogs
