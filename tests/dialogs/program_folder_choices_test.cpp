// Ready-made files chosen from the program's own folders leave the author where they work: after
// a button's picture from "Scegli le risorse", a clip-art picture, a background of "sfondi", a
// sound of the program folder or a slide show over "clipart", each applied, the current folder is
// still the page's and "Nuova pagina" proposes its page there. A file of the author's own folder
// still makes that folder current.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>

#include "dialogs/background_commands.h"
#include "dialogs/clipart_picker.h"
#include "dialogs/new_page_dialog.h"
#include "dialogs/slide_show_dialog.h"
#include "dialogs/sound_dialog.h"
#include "editing/create_from_band.h"
#include "platform/host/drives.h"
#include "platform/host/paths.h"
#include "tests/dialogs/object_dialog_fixture.h"

namespace {

using dialogs_test::chosen;
using dialogs_test::on_dialog;
using platform::Window;

constexpr int kButtonResources = 10397, kResourceNames = 10222, kImageFile = 10005, kClipArt = 10562;
constexpr int kSoundFiles = 10409, kShowDir = 10001, kShowFolder = 10002;

class ProgramFolderChoices : public dialogs_test::ObjectDialog {
protected:
    void SetUp() override {
        ObjectDialog::SetUp();
        platform::set_program_folder_host(host("c/Programma"));
        for (const char* file :
             {"pulsanti/avanti1.bmp", "pulsanti/indietro1.bmp", "clipart/a1aquila.bmp", "clipart/a1gufo.bmp", "sfondi/cielo.bmp"})
            picture(std::string("c/Programma/") + file);
        make_file("c/Programma/dattilo.wav");
        picture("c/Corsi/foto/sole.bmp");
    }
    void picture(const std::string& relative) {
        make_folder(QString::fromStdString(relative).section('/', 0, -2));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(host(QString::fromStdString(relative)), "BMP"));
    }
    // The dialog the page editor opens for a new object of `kind` on a band.
    void open_new(const char* kind) {
        for_new({20, 30, 220, 130});
        EXPECT_TRUE(editing::lancia_il_dialogo_relativo(page, kind)) << kind;
    }
    static Window modeless() { return recorded("finestra_modeless"); }
    // The page file "Nuova pagina" proposes; the dialog is cancelled.
    std::string proposed_page() {
        std::string name;
        modals->push(on_dialog([&](Window d) {
            name = platform::ctl_GetText(d, dialogs::kNuovoNome);
            press(d, 2);
        }));
        dialogs::dlg_new_Create(task);
        return name;
    }
};

// One road to a chosen file, run on the page C:\Corsi\pagina.pag with that folder current: true
// when the choice was taken (the page file or the dialog shows it).
struct PickerRoad {
    const char* name;
    std::function<bool()> choose;
    const char* folder;  // the current folder afterwards
};

TEST_F(ProgramFolderChoices, AChoiceFromTheProgramsFoldersLeavesTheAuthorsFolderCurrent) {
    const auto applied = [&](const char* name) { return text_of("pagina.pag").find(name) != std::string::npos; };
    const std::string program = platform::program_folder();
    const PickerRoad roads[] = {
        {"button picture from Scegli le risorse",
         [&] {
             open_new("pulsanti");
             const Window d = modeless();
             modals->push(on_dialog([](Window list) {
                 pick(list, kResourceNames, "indietro1.bmp");
                 press(list, 1);
             }));
             pick(d, kButtonResources, "indietro");
             press(d, 1);  // Applica
             return applied("indietro1.bmp");
         },
         "C:\\Corsi"},
        {"clip art",
         [&] {
             modals->push(on_dialog([&](Window d) {
                 modals->push(on_dialog([](Window picker) {
                     pick(picker, dialogs::kClipArtFile, "a1gufo.bmp");  // the second of its category
                     press(picker, 2);
                 }));
                 press(d, kClipArt);
                 press(d, 1);
             }));
             open_new("immagini");
             return applied("a1gufo.bmp");
         },
         "C:\\Corsi"},
        {"background of sfondi through Immagini da file",
         [&] {
             modals->push(platform::answer_text(program + "sfondi\\cielo.bmp"));
             command(dialogs::kCmdImmaginiDaFile);
             return applied("cielo.bmp");
         },
         "C:\\Corsi"},
        {"sound of the program folder",
         [&] {
             modals->push(on_dialog([](Window d) {
                 press(d, kSoundFiles);
                 press(d, 1);
             }));
             modals->push(chosen(0, program + "dattilo.wav"));
             dialogs::dlg_suono_Create(page);
             return applied("dattilo.wav");
         },
         "C:\\Corsi"},
        {"slide show over the clip-art folder",
         [&] {
             std::string shown;
             modals->push(on_dialog([&](Window d) {
                 modals->push(platform::answer_text(program + "clipart"));
                 platform::ctl_Click(d, kShowDir);
                 shown = platform::ctl_GetText(d, kShowFolder);
             }));
             dialogs::dlg_visualizza_le_immagini_di_una_cartella_Create(page);
             return shown == program + "clipart";
         },
         "C:\\Corsi"},
        {"picture of the author's own folder",
         [&] {
             modals->push(on_dialog([](Window d) {
                 press(d, kImageFile);
                 press(d, 1);
             }));
             modals->push(chosen(0, "C:\\Corsi\\foto\\sole.bmp"));
             open_new("immagini");
             return applied("sole.bmp");
         },
         "C:\\Corsi\\foto"},
    };
    for (const PickerRoad& road : roads) {
        SCOPED_TRACE(road.name);
        start();
        platform::set_current_folder("C:\\Corsi");
        ASSERT_TRUE(road.choose()) << "the choice was not taken";
        EXPECT_EQ(platform::current_folder(), road.folder);
        EXPECT_EQ(proposed_page(), std::string(road.folder) + "\\temporanea.pag");
        EXPECT_EQ(modals->pending(), 0u);
    }
}

}  // namespace
