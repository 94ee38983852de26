// Style words, the sound-file test and the restore under the selection frame.
#include "render/style_tables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <utility>

#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "shell/handles.h"
#include "shell/services.h"

namespace render {

namespace {

using Word = std::pair<int, std::string_view>;

// Searches by number, not by index, because the numbers may have gaps. The words are string
// literals, so the returned view stays valid.
std::optional<std::string_view> look_up(std::span<const Word> table, int number) {
    for (const auto& [n, word] : table)
        if (n == number) return word;
    return std::nullopt;
}

constexpr std::array<Word, 5> kSfondo{{{0, "trasparente"}, {1, "opaco"}, {2, "translucido"}, {3, "immagine"},
                                       {4, "immag. trasl."}}};
// The numbers jump from 3 to 6: "quadretti" sits at index 4 but answers to 6, while 4 finds
// nothing.
constexpr std::array<Word, 5> kRiempi{{{0, "solido"}, {1, "trasparente"}, {2, "orizzontale"}, {3, "verticale"},
                                       {6, "quadretti"}}};
constexpr std::array<Word, 3> kBordo{{{0, "trasparente"}, {1, "solido"}, {2, "punti"}}};
constexpr std::array<Word, 3> kRilievo{{{0, "nessuno"}, {1, "inset"}, {2, "raised"}}};

// Marks must be in small letters, since solo_se_suono lowers the name before searching for them.
constexpr std::array<std::string_view, 8> kSoundMarks{".wav", ".au", ".snd", ".aif", ".aiff", ".mid", ".rmi", ".aifc"};

}  // namespace

std::optional<std::string_view> stil_sfondo(int number) { return look_up(kSfondo, number); }
std::optional<std::string_view> stil_riempi(int number) { return look_up(kRiempi, number); }
std::optional<std::string_view> bordo_1(int number) { return look_up(kBordo, number); }
std::optional<std::string_view> inner_raised(int number) { return look_up(kRilievo, number); }

bool solo_se_suono(std::string_view file_name) {
    std::string lower(file_name);
    // Taking each character as unsigned char matters: std::tolower is undefined for negative
    // values, which accented letters can have where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(kSoundMarks.begin(), kSoundMarks.end(),
                       [&](std::string_view mark) { return lower.find(mark) != std::string::npos; });
}

// Works once per saved picture: the record goes with the picture, so a further call returns early
// until another is saved.
void altro_ancora(platform::Window w, const platform::Rct& r) {
    auto saved = pagedb::database_stato().first(pagedb::Pattern::any("pittura_per_individuazione"));
    if (!saved) return;
    const platform::Picture picture = shell::picture_of(saved->args()[0]);
    // The margin is 10 on the left and 13 on the other sides: {100, 50, 200, 120} clips to {90,
    // 37, 213, 133}, and the picture is drawn from that same corner (90, 37).
    platform::win_SetClip(w, {r.left - 10, r.top - 13, r.right + 13, r.bottom + 13});
    platform::pict_Draw(w, picture, platform::Pnt{r.left - 10, r.top - 13});
    // The record is dropped before the picture is destroyed, so it never names a dead picture.
    shell::services().elimina_ptt();
    platform::pict_Destroy(picture);
    // Without this, later drawing in the window would stay confined to the old frame's area.
    platform::win_SetClip(w, platform::win_GetClientRect(w));
}

}  // namespace render
