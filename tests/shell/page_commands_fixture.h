#pragma once
// A fixture for the page-file commands: drives mapped to a temporary folder (C:\Corsi is the
// program and current folder), a Qt application on the virtual clock with scripted modals, the
// program's resources, empty fact stores in author mode, the stand-in services, a task window
// of 1000 x 700 whose handler only logs the menu commands it receives, and a page window.
#include <memory>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/editor.h"
#include "platform/gui/modal.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "resources/pictures.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_file_commands.h"
#include "shell/page_window.h"
#include "shell/resource_registration.h"
#include "shell/services.h"
#include "tests/platform/host_fixture.h"

namespace page_commands_test {

using platform::ModalAnswer;
using platform::Window;

// The page that most tests open: a background line, then a text object.
inline const std::string kBackground = "sfondo([colore(16777214,0,0,800,600)],[])";
inline const std::string kPageText = kBackground + "\nmidi(\"sfondo(a).mid\",\"\")\n";

class PageCommands : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        platform::app_Ensure();
        platform::clock_UseVirtual(true);
        platform::set_error_report([this](int code, const std::string&) { errors.push_back(code); });
        shell::register_resources(resources::resource_dir(""));
        shell::install_page_file_clauses();
        reset_case();
        task = platform::task_Create({9, 4}, platform::Handler([this](Window, const platform::Event& e) {
                                         if (e.kind == platform::e_menu) task_commands.push_back(e.command);
                                         return e.kind == platform::e_menu;
                                     }),
                                     10695, "Pelagrin");
        platform::win_Move(task, {0, 0, 1000, 700});
    }

    void TearDown() override {
        if (platform::win_Exists(task)) platform::win_Destroy(task);
        platform::flush_events();
        shell::services() = shell::standin_services();
        platform::set_error_report(nullptr);
        platform::set_modal_provider(nullptr);
        HostFixture::TearDown();
    }

    // A fresh start for the next case of a table: no page window, empty fact stores in author
    // mode, the stand-in services, no script and empty logs. Files stay.
    void reset_case() {
        if (page && platform::win_Exists(page)) platform::win_Destroy(page);
        platform::flush_events();
        pagedb::clear_all_databases();
        pagedb::rimetti_tutto(pagedb::Term::binary(""));
        shell::services() = shell::standin_services();
        modals = std::make_shared<platform::ScriptedModals>();
        platform::set_modal_provider(modals);
        errors.clear();
        task_commands.clear();
    }

    // Writes the text (line feeds become CR LF) as C:\Corsi\<name> and gives its Windows name.
    std::string write_page(const std::string& name, const std::string& text) {
        QByteArray bytes = QByteArray::fromStdString(text);
        bytes.replace("\n", "\r\n");
        make_file(QString::fromStdString("c/Corsi/" + name), bytes);
        return "C:\\Corsi\\" + name;
    }

    // The file's bytes with CR LF read back as line feeds.
    std::string text_of(const std::string& name) const {
        return bytes_of(QString::fromStdString("c/Corsi/" + name)).replace("\r\n", "\n").toStdString();
    }

    // Opens the page in a main page window as the task window's Apri does: the snapshot holds the
    // text `kept`, and the page is built once.
    Window open_page(const std::string& file, const std::string& kept) {
        shell::set_single(pagedb::database_stato(), shell::str_fact("stringa_da_conservare1", kept));
        EXPECT_TRUE(shell::win_finestra_principale_Create(task, {0, 0, 640, 480}, file, 1, "prima"));
        const auto fact = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima_a"));
        page = fact ? shell::window_of(fact->args()[0]) : Window{};
        platform::flush_events();
        return page;
    }

    void set_mode(const std::string& mode) {
        shell::set_single(pagedb::database_stato(), shell::str_fact("voduru_zureduv", mode));
    }

    void script(const std::vector<ModalAnswer>& answers) {
        for (const ModalAnswer& a : answers) modals->push(a);
    }

    // A file dialog's answer when the user types the bare name `name` and Return: the file dialog
    // takes the name in the folder it shows, the folder it was given (a folder name ends in a
    // backslash), else the current folder.
    static platform::ScriptedModals::Step typed_in_file_dialog(const std::string& name) {
        return [name](const platform::ModalRequest& r) {
            const std::string shown = r.initial.empty() ? platform::current_folder() + "\\" : r.initial;
            return platform::answer_text(shown + name);
        };
    }

    // Sends the menu command to the page window, as its menu item or key would.
    void command(int number) { platform::win_SendEvent(page, platform::ev_menu(number)); }

    // The titles of the modals asked so far.
    std::vector<std::string> asked() const {
        std::vector<std::string> titles;
        for (const platform::ModalRequest& r : modals->log()) titles.push_back(r.title);
        return titles;
    }

    static std::string state_string(const char* kind) {
        const auto fact = pagedb::database_stato().first(pagedb::Pattern::any(kind));
        return fact ? fact->args()[0].as_string() : "<none>";
    }

    std::shared_ptr<platform::ScriptedModals> modals;
    std::vector<int> errors;
    std::vector<int> task_commands;
    Window task;
    Window page;
};

}  // namespace page_commands_test
