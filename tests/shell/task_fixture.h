#pragma once
// A fixture for the task window: the window layer of gui_fixture.h, drives mapped to a temporary
// folder (program folder and current folder C:\Corsi), empty fact stores, the stand-in services
// with the set-up dialogs, the program's resources, and a log of the sound calls.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "platform/gui/app.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/toolbar.h"
#include "platform/host/drives.h"
#include "platform/host/paths.h"
#include "resources/pictures.h"
#include "shell/command_line.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "shell/resource_registration.h"
#include "shell/services.h"
#include "shell/task_window.h"
#include "tests/platform/gui_fixture.h"
#include "tests/shell/plain_dialog.h"

class TaskFixture : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        platform::reset_host_paths();
        for (char drive = 'A'; drive <= 'Z'; ++drive) platform::set_drive_root(drive, tmp.filePath("c"));
        ASSERT_TRUE(QDir().mkpath(tmp.filePath("c/Corsi")));
        platform::set_program_folder_host(tmp.filePath("c/Corsi"));
        platform::set_current_folder("C:\\Corsi");
        pagedb::clear_all_databases();
        shell::services() = shell::standin_services();
        // The new page dialog and the composition wizards belong to the dialogs library: here
        // they are plain modal dialogs with their titles, which the tests answer.
        shell::services().dlg_lezione_Create = [](platform::Window w) {
            page_test::open_plain_dialog(w, "Tipologia grafica della lezione", "");
        };
        shell::services().dlg_new_Create = [](platform::Window w) {
            page_test::open_plain_dialog(w, "Nuova pagina", "");
        };
        shell::services().dlg_eser1_Create = [](platform::Window w) {
            page_test::open_plain_dialog(w, "Scelta tipo esercizio", "");
        };
        shell::register_resources(resources::resource_dir(""));
        shell::set_media_sink([this](const std::string& call, const std::string& argument) {
            media.push_back(call + "(" + argument + ")" + (platform::win_Exists(task) ? "" : " after the frame"));
        });
        shell::set_command_line("");
        platform::vpi_SetDllMissing("RICHED32.DLL", false);
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override {
        shell::set_media_sink(nullptr);
        if (task && platform::win_Exists(task)) platform::win_Destroy(task);
        GuiTest::TearDown();
        platform::reset_host_paths();
    }

    // Makes the task window and gives it a client area of 1000 x 700.
    platform::Window start_task() {
        task = platform::task_Create({9, 4}, platform::Handler(shell::task_win_eh), 10695, "Pelagrin");
        platform::win_Move(task, {0, 0, 1000, 700});
        return task;
    }

    // Writes a file below the temporary C: drive ("Corsi/pag.pag") and gives its Windows name.
    std::string write_file(const QString& relative, const QByteArray& bytes) {
        const QString path = tmp.filePath("c/" + relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return "C:\\" + QString(relative).replace('/', '\\').toStdString();
    }

    // The main page window as recorded, or the empty handle.
    static platform::Window page_window() {
        const auto fact = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima_a"));
        return fact ? shell::window_of(fact->args()[0]) : platform::Window{};
    }

    // The single string value of a fact, or "<none>".
    static std::string value(pagedb::Database& db, const char* kind) {
        const auto fact = db.first(pagedb::Pattern::any(kind));
        return fact ? fact->args()[0].as_string() : "<none>";
    }

    // The client rectangle of a window in the task window's client coordinates.
    platform::Rct placed(platform::Window w) const {
        const platform::Pnt origin = platform::win_MapPoints(w, task, {{0, 0}}).front();
        const platform::Rct client = platform::win_GetClientRect(w);
        return {origin.x, origin.y, origin.x + client.width(), origin.y + client.height()};
    }

    QTemporaryDir tmp;
    platform::Window task;
    std::vector<std::string> media;
};
