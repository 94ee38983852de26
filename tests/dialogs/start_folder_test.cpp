// Where the file and folder dialogs opened from a dialog's field start: in the folder of the name
// the field holds when that folder exists, else in the folder of the open page, whatever folder
// is current.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "dialogs/bitmap_preview.h"
#include "dialogs/button_dialog.h"
#include "dialogs/button_states.h"
#include "dialogs/image_dialog.h"
#include "dialogs/new_page_dialog.h"
#include "dialogs/sound_dialog.h"
#include "dialogs/tree_dialog.h"
#include "dialogs/video_dialog.h"
#include "platform/gui/window.h"
#include "platform/gui/common_dialogs.h"
#include "platform/host/paths.h"
#include "shell/shell_install.h"
#include "tests/dialogs/object_dialog_fixture.h"

namespace {

using platform::ModalKind;
using platform::ModalRequest;
using platform::Window;

class StartFolder : public dialogs_test::ObjectDialog {};
// A dialog whose button `button` opens a file or folder dialog (`kind`) for the field `field`.
// `open` opens it and runs the step on it: a modal dialog through the script, a modeless one
// (the button dialog) as soon as it is made.
struct Opener {
    const char* name;
    int field;
    int button;
    ModalKind kind;
    std::function<void(const std::function<void(Window)>&)> open;
};

// The picture-button dialog is modeless: it is recorded as `finestra_modeless`.
Window modeless_dialog() {
    const auto fact = pagedb::database_stato().first(pagedb::Pattern::any("finestra_modeless"));
    return fact ? shell::window_of(fact->args()[0]) : Window{};
}

const std::vector<std::string> kButtonDefaults{"0", "0", "0", "0", "niente", "nessuna", "mano", "", "",
                                               "niente", "nessuna", "mano", "", "", "inset", "nessuna", "mano", "", "",
                                               "niente", "nessuna", "freccia", "", ""};

TEST_F(StartFolder, FileAndFolderDialogsStartInTheFieldsFolderElseInThePagesFolder) {
    using Step = std::function<void(Window)>;
    const auto modal = [this](const Step& step, const std::function<void()>& create) {
        modals->push(dialogs_test::on_dialog([step](Window d) { step(d); }));
        create();
    };
    const pagedb::Rct band{10, 20, 210, 220};
    const std::vector<Opener> openers{
        {"Immagini", dialogs::kPictureField, 10005, ModalKind::file_name,
         [&](const Step& step) {
             for_new(band);
             modal(step, [&] { dialogs::dlg_immagini1_Create(page, "", "stira", "1000 1 1"); });
         }},
        {"Pulsanti", dialogs::kPictureField, 10367, ModalKind::file_name,
         [&](const Step& step) {
             for_new(band);
             ASSERT_TRUE(dialogs::dlg_immagini_Create(page, "", "", "", kButtonDefaults));
             step(modeless_dialog());
         }},
        {"Suono", 10410, 10409, ModalKind::file_name,
         [&](const Step& step) { modal(step, [&] { dialogs::dlg_suono_Create(page); }); }},
        {"albero", 10065, 10421, ModalKind::file_name,
         [&](const Step& step) {
             for_new(band);
             modal(step, [&] { dialogs::dlg_albero_Create(page, "", "alto", "8"); });
         }},
        {"video", 10065, 10402, ModalKind::file_name,
         [&](const Step& step) {
             for_new(band);
             modal(step, [&] { dialogs::dlg_video_Create(page, "", "", "down"); });
         }},
        {"Nuova pagina", dialogs::kNuovoNome, dialogs::kNuovaDir, ModalKind::folder,
         [&](const Step& step) { modal(step, [&] { dialogs::dlg_new_Create(task); }); }},
    };
    struct Held {
        const char* text;      // what the field holds
        const char* expected;  // where the dialog starts
    };
    const std::vector<Held> held{
        {"C:\\Corsi\\risorse\\sole.bmp", "C:\\Corsi\\risorse\\"},  // a folder that exists, not the current one
        {"C:\\Corsi\\manca\\sole.bmp", "C:\\Corsi\\"},             // a missing folder: the page's
        {"sole.bmp", "C:\\Corsi\\"},                                // a bare name: the page's
    };
    for (const Opener& o : openers) {
        for (const Held& h : held) {
            SCOPED_TRACE(std::string(o.name) + " holding " + h.text);
            start();
            make_folder("c/Corsi/risorse");
            make_folder("c/Corsi/altrove");
            platform::set_current_folder("C:\\Corsi\\altrove");
            std::vector<ModalRequest> asked;
            o.open([&](Window d) {
                ASSERT_TRUE(platform::win_Exists(d));
                platform::ctl_SetText(d, o.field, h.text);
                modals->push([&](const ModalRequest& r) {
                    asked.push_back(r);
                    return platform::answer_cancel();
                });
                press(d, o.button);
                if (platform::win_Exists(d)) press(d, 2);  // "Cancella"
                if (platform::win_Exists(d)) platform::win_Destroy(d);
            });
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].kind, o.kind);
            EXPECT_EQ(asked[0].initial, h.expected);
        }
    }
}

// A page chooser names no folder of its own: it starts in the page's folder, also after a sound
// of another folder, chosen for the same button's link, made that folder the current one.
TEST_F(StartFolder, TheLinksPageChooserStartsInThePagesFolderAfterASoundOfAnotherFolder) {
    shell::install_page_folder_start();
    const std::shared_ptr<void> unset(nullptr, [](void*) { platform::dlg_SetPageFolder(nullptr); });
    start();
    make_file("c/Corsi/suoni/campana.wav", "RIFF");
    for_new({10, 20, 210, 220});
    ASSERT_TRUE(dialogs::dlg_immagini_Create(page, "", "", "", kButtonDefaults));
    const Window d = modeless_dialog();
    modals->push(dialogs_test::chosen(0, "C:\\Corsi\\suoni\\campana.wav"));
    pick(d, dialogs::kAzione, "file vocale");
    ASSERT_EQ(platform::current_folder(), "C:\\Corsi\\suoni");
    std::vector<ModalRequest> asked;
    modals->push([&](const ModalRequest& r) {
        asked.push_back(r);
        return platform::answer_cancel();
    });
    pick(d, dialogs::kAzione, "altra pagina");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Collega a:");
    EXPECT_EQ(asked[0].initial, "C:\\Corsi\\");
}

}  // namespace
