// The walk over the page's placed images.
#include "render/absolute_images.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/codepage.h"
#include "platform/host/paths.h"
#include "render/image_windows.h"
#include "render/missing_file_frame.h"
#include "render/own_dc.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "render/walk_pictures.h"
#include "shell/error_sink.h"
#include "shell/facts.h"

namespace render {

namespace {

using platform::Rct;
using namespace std::string_view_literals;

constexpr int kSubWindowMapItem = 10667;

// The files of one walk: names resolved once, pictures loaded once; and the window's title,
// read when an element first needs it (nothing in the walk renames the page window).
struct PictureFiles {
    FileFinder find;
    WalkPictures pictures;
    std::optional<std::string> title;

    const std::string& title_of(Window w) {
        if (!title) title = platform::win_GetText(w);
        return *title;
    }
};

// What became of one element: painted (or left out for want of its picture), or the walk stops.
enum class Outcome { next, stop };

bool state_holds(const char* kind, const char* value) { return shell::holds(pagedb::database_stato(), kind, value); }
bool first_walk() { return state_holds("prima_volta_per_immagini", "vero"); }

void register_image(Window w, const std::string& found, const pagedb::Immagine& image) {
    registra(w, "immagini semplici", found, image.mode, image.effect, to_rct(image.rect));
}

// Author mode: an image whose picture cannot be shown (its file missing, or holding no picture)
// keeps its place on the page, so that the author finds, selects, moves and opens it as any
// other: its mark, and its registry entry under `name`, the stored name of a missing file (the one
// its record and its dialog hold) or the found name of an unreadable one. The reader leaves it out.
Outcome without_picture(Window w, const std::string& name, const pagedb::Immagine& image) {
    if (!pagedb::al()) return Outcome::next;
    segna_file_mancante(w, to_rct(image.rect), name);
    register_image(w, name, image);
    return Outcome::next;
}

// Modes are compared as views of known length: most names differ from a mode by their length
// alone, and every element of every repaint is compared with several.
bool is_banner(const std::string& mode) { return mode == "alto_basso"sv || mode == "sinistra_destra"sv; }
bool is_known(const std::string& mode) {
    static constexpr std::string_view modes[] = {"panorama", "finestra", "semplice", "stira", "sprite",
                                                 "spirale", "D-S", "S-D", "A-B", "B-A", "riempi rettangolo",
                                                 "alto_basso", "sinistra_destra"};
    return std::any_of(std::begin(modes), std::end(modes), [&](std::string_view m) { return mode == m; });
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Outcome panorama(Window w, PictureFiles& files, const pagedb::Immagine& image, int number) {
    const bool author = pagedb::al();
    if (!author && !pagedb::il()) return Outcome::stop;
    const auto& found = files.find(image.file);
    if (!found) return without_picture(w, image.file, image);
    if (!author && lower(*found).find(".bmp") == std::string::npos) return Outcome::stop;
    // Once the author-mode window exists, later walks only register the image.
    if (author && !first_walk()) {
        register_image(w, *found, image);
        return Outcome::next;
    }
    auto picture = load_picture(*found);
    if (!picture) return without_picture(w, *found, image);
    const platform::PictSize size = platform::pict_GetSize(*picture);
    if (!disegna_pic(w, *picture, image.mode, to_rct(image.rect), Rct{0, 0, size.width, size.height}, number,
                     *found, image.effect))
        return Outcome::stop;
    if (author) register_image(w, *found, image);
    return Outcome::next;
}

// "finestra" in author mode once its window exists: the image is registered and the page keeps
// excluding a page transition.
Outcome known_sub_window(Window w, const std::string& found, const pagedb::Immagine& image) {
    register_image(w, found, image);
    shell::set_single(pagedb::database_stato(), shell::str_fact("pagine_proibite", "proibite"));
    return Outcome::next;
}

Outcome loaded_image(Window w, platform::Hdc dc, PictureFiles& files, const pagedb::Immagine& image, int number) {
    const bool sub_window = image.mode == "finestra"sv;
    if (sub_window) {
        if (!pagedb::al() && !pagedb::il()) return Outcome::stop;
        abilita_voce(w, kSubWindowMapItem);
    }
    const auto& found = files.find(image.file);
    if (!found) return without_picture(w, image.file, image);
    LoadedPicture* loaded = files.pictures.bitmap(*found);
    if (!loaded) return without_picture(w, *found, image);
    if (sub_window && pagedb::al() && !first_walk()) return known_sub_window(w, *found, image);
    const Rct picture{0, 0, loaded->width, loaded->height};
    if (!disegna_pic_l(w, dc, loaded->bitmap, image.mode, to_rct(image.rect), picture, number, *found, image.effect,
                       loaded->picture))
        return Outcome::stop;
    register_image(w, *found, image);
    if (sub_window && pagedb::al())
        shell::set_single(pagedb::database_stato(), shell::str_fact("pagine_proibite", "proibite"));
    return Outcome::next;
}

Outcome draw_element(Window w, platform::Hdc dc, PictureFiles& files, const std::string& page_tag,
                     const pagedb::ImmagineP& element, int number) {
    const pagedb::Immagine& image = element.image;
    if (element.page != page_tag || !is_known(image.mode)) return Outcome::stop;
    if (image.mode == "panorama"sv) return panorama(w, files, image, number);
    const bool anywhere = image.mode == "finestra"sv || is_banner(image.mode);
    if (!anywhere && page_tag != files.title_of(w)) return Outcome::stop;
    return loaded_image(w, dc, files, image, number);
}

bool end_of_walk() {
    const char* avoid = pagedb::al() ? "no" : pagedb::il() ? "si" : nullptr;
    if (!avoid) return false;
    auto& state = pagedb::database_stato();
    shell::set_single(state, shell::str_fact("prima_volta_per_immagini", "falso"));
    shell::set_single(state, shell::str_fact("evita_update_bmp", avoid));
    return true;
}

}  // namespace

bool disegna_le_immagini_assolute(Window w, const std::string& page_tag, int number,
                                  const std::vector<pagedb::ImmagineP>& images) {
    PictureFiles files;
    const bool complete = with_dc(w, [&](platform::Hdc dc) {
        for (const pagedb::ImmagineP& element : images)
            if (draw_element(w, dc, files, page_tag, element, number++) == Outcome::stop) return false;
        return true;
    });
    return complete && end_of_walk();
}

}  // namespace render
