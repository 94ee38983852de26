#pragma once
// The composition of lessons and exercises over the dialogs fixture: the program's own templates
// copied into the program folder C:\Corsi, the reader's actions installed for the walks, and
// helpers that read a composed page file back through the page-file reader.
#include <QFile>

#include <string>

#include "dialogs/composition_templates.h"
#include "pagedb/run_error.h"
#include "platform/host/files.h"
#include "reader/action_interpreter.h"
#include "reader/install.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace dialogs_test {

class CompositionFixture : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        reader::install();
        for (const char* name : {"specifiche_lezione.txt", "specifiche_esercizio.txt", "autocomposizione_lez.bmp"})
            copy_template(name);
    }

    void copy_template(const std::string& name) {
        QFile source(QString::fromStdString(std::string(PELAGRIN_SOURCE_DIR) + "/program/" + name));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name;
        make_file(QString::fromStdString("c/Corsi/" + name), source.readAll());
    }

    // The page file read back through the page-file reader into a database of the page's kinds;
    // the reader's error text when a line does not read.
    static std::string read_back(const std::string& windows_name, pagedb::Database& into) {
        try {
            pagedb::load_text(into, platform::read_text(windows_name));
            return "";
        } catch (const pagedb::RunError& e) {
            return std::string(e.what()) + " (" + std::to_string(e.code()) + ")";
        }
    }

    static pagedb::Database page_store() {
        return pagedb::Database(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
    }

    // The up-state actions of the buttons of a page store.
    static std::vector<std::string> button_actions(const pagedb::Database& db) {
        std::vector<std::string> actions;
        const auto fact = db.first(pagedb::Pattern::any("pulsanti"));
        if (!fact) return actions;
        for (const Term& t : fact->args()[0].items())
            if (auto b = pagedb::from_term<pagedb::Pulsante>(t)) actions.push_back(b->up.action);
        return actions;
    }

    // The texts of the page's simple texts.
    static std::vector<std::string> texts(const pagedb::Database& db) {
        std::vector<std::string> out;
        const auto fact = db.first(pagedb::Pattern::any("testo_semplice"));
        if (!fact) return out;
        for (const Term& t : fact->args()[0].items())
            if (auto s = pagedb::from_term<pagedb::TestoSem>(t)) out.push_back(s->text);
        return out;
    }

    // The page file path of the main page window `w` after the action ran on it, in small letters
    // (the reader's page links fold the case of the names they make).
    static std::string after(Window w, const std::string& action) {
        reader::azione_ipertestuale(w, action);
        platform::flush_events();
        return QString::fromStdString(platform::win_GetText(w)).toLower().toStdString();
    }
    static std::string lower(const std::string& s) { return QString::fromStdString(s).toLower().toStdString(); }

    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (const auto& r : modals->log())
            if (r.kind == platform::ModalKind::note) out.push_back(r.text);
        return out;
    }
};

}  // namespace dialogs_test
