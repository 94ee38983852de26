// The start-up picture and the small page-window operations.
#include "render/splash_and_small_ops.h"

#include "pagedb/databases.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/codepage.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/handles.h"
#include "shell/page_window.h"
#include "shell/services.h"

namespace render {

namespace {

// Relative name, so the current folder decides; the existence test and the loader must use the
// same one.
constexpr const char* kStartPicture = "start.bmp";
constexpr int kSplashWidth = 218, kSplashHeight = 154;
constexpr int kPrintSetup = 10693;
// Picks the clause list that configura_stampa joins; it is not a count of clauses.
constexpr int kPrintSetupClauses = 3;

// Loads the file afresh on each call and destroys the picture before returning, so the splash
// window and its handler hold no picture between updates.
void draw_start_picture(Window w) {
    const platform::Picture picture = platform::pict_Load(platform::to_cp1252(platform::to_host_path(kStartPicture)));
    platform::pict_Draw(w, picture, platform::Pnt{0, 0});
    platform::pict_Destroy(picture);
}

}  // namespace

platform::Handler figlia_eh() {
    return platform::Handler([](Window w, const platform::Event& e) {
        if (e.kind != platform::e_update) return false;
        draw_start_picture(w);
        return true;
    });
}

// Works from halves in whole numbers: a 1024 x 768 screen has its centre at (512, 384), so left is
// 512 - 109 = 403, top 384 - 77 = 307, and the result {403, 307, 621, 461}.
platform::Rct rettangolo_dello_splash(const platform::Rct& screen) {
    const int cx = screen.width() / 2, cy = screen.height() / 2;
    const int left = cx - kSplashWidth / 2, top = cy - kSplashHeight / 2;
    return {left, top, left + kSplashWidth, top + kSplashHeight};
}

bool disegna_start() {
    // A missing picture counts as success, and no window is created.
    if (!platform::file_exists(kStartPicture)) return true;
    const Window splash =
        platform::win_Create(platform::w_Child, rettangolo_dello_splash(platform::vpi_GetScreenRect()), "", 0,
                             platform::vpi_GetDesktopWin(), {platform::wsf_Border}, figlia_eh());
    // Painted directly instead of waiting for an update event, so the picture is up before the
    // pause begins.
    draw_start_picture(splash);
    platform::vpi_Sleep(300);
    return shell::trap([&] { platform::win_Destroy(splash); });
}

void messaggio_1() { platform::dlg_Note("Non riesco a trovare i file grafici per costruire i pulsanti"); }

void cambia_colore(Window w) {
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Dash, platform::vpi_ComposeRGB(129, 136, 217)});
}

// True means the event was taken. The dialog's outcome is ignored, so cancelling it also gives
// true.
bool configura_stampa(Window, const platform::Event& e) {
    if (e.kind != platform::e_menu || e.command != kPrintSetup) return false;
    platform::dlg_PrintSetup();
    return true;
}

void install_splash_and_small_ops() {
    shell::services().disegna_start = disegna_start;
    // A local static is initialised once, so calling the installer again sets the service anew but
    // does not add the clause twice.
    static const bool installed = [] {
        shell::page_clauses(kPrintSetupClauses).push_back(configura_stampa);
        return true;
    }();
    (void)installed;
}

}  // namespace render
