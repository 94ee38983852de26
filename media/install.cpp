/*
 * Connects the media functions to the shell in two steps. First the service slots are assigned,
 * which can be repeated and puts the same functions back each time. Then page object kinds and
 * window event clauses are registered from the initialiser of a local static, which C++ runs once,
 * because adding clauses to a list again would make one event meet the same clause twice.
 */
#include "media/install.h"

#include "media/animated_buttons.h"
#include "media/hover_feedback.h"
#include "media/navigation_bar.h"
#include "media/page_streams.h"
#include "media/panorama_panning.h"
#include "media/presentation_engine.h"
#include "media/sound_objects.h"
#include "media/video_marks.h"
#include "media/video_windows.h"
#include "media/voice_stream.h"
#include "shell/page_window.h"
#include "shell/services.h"

namespace media {

namespace {

constexpr int kTimerClauses = 30;

}  // namespace

void install() {
    shell::Services& s = shell::services();
    s.crea_suono = crea_suono;
    s.crea_suono_midi = crea_suono_midi;
    s.crea_stream_sonoro = crea_stream_sonoro;
    s.disegna_gli_avi = disegna_gli_avi;
    s.elenco_link_avi = elenco_link_avi;
    s.startTimerMCI = startTimerMCI;
    s.killTimerMCI = killTimerMCI;
    s.prendi_drive_suono = prendi_drive_suono;
    s.mci_file = mci_file;
    s.inizia_video = inizia_video;
    install_navigation_bar();
    s.disegna_pulsanti_animati = disegna_pulsanti_animati;
    // The kinds and the clauses go in once, however often the slots are filled again.
    static const bool installed = [] {
        register_kind("volta pagina", volta_pagina);
        register_kind("pulsanti_animati", pulsanti_animati);
        install_voice_stream();
        install_page_streams();
        install_video_marks();
        install_panorama_panning();
        install_hover_feedback();
        // Appended, so it comes after the clauses this group already holds, including whatever the
        // installers above put there.
        shell::page_clauses(kTimerClauses).push_back(tick);
        return true;
    }();
    (void)installed;
}

}  // namespace media
