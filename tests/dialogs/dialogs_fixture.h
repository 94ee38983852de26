#pragma once
// A page window with the whole save path (snapshots, repaint), the background painter and this
// library's commands and dialogs installed; the program folder C:\Corsi. Helpers read the page
// file's background back and write small pictures and list files.
#include <QColor>
#include <QImage>

#include <string>
#include <vector>

#include "dialogs/install.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "render/install.h"
#include "tests/shell/page_saving_fixture.h"

namespace dialogs_test {

using pagedb::Term;
using platform::ModalAnswer;
using platform::ModalRequest;
using platform::Window;

// The colours and pictures of a page's background.
struct Background {
    std::vector<pagedb::Colore> colours;
    std::vector<pagedb::Immagine> pictures;
    bool operator==(const Background&) const = default;
};

class DialogsFixture : public page_saving_test::PageSaving {
protected:
    void SetUp() override {
        PageSaving::SetUp();
        install();
    }

    // A fresh start for the next case of a table, with this fixture's services again.
    void fresh_case() {
        reset_case();
        install();
    }

    static void install() {
        shell::install_teardown(shell::services());
        render::install_backgrounds_and_images();
        dialogs::install();
    }

    // Opens C:\Corsi\pagina.pag holding `text` in a page window and paints it.
    Window open_text(const std::string& text) {
        file = write_page("pagina.pag", text);
        open_page(file, "");
        platform::win_SendEvent(page, platform::ev_update(platform::win_GetClientRect(page)));
        return page;
    }

    // The background stored in the page file.
    Background stored_background() const {
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, text_of("pagina.pag"));
        Background b;
        auto fact = db.first(pagedb::Pattern::any("sfondo"));
        if (!fact) return b;
        for (const Term& t : fact->args()[0].items()) b.colours.push_back(*pagedb::from_term<pagedb::Colore>(t));
        for (const Term& t : fact->args()[1].items()) b.pictures.push_back(*pagedb::from_term<pagedb::Immagine>(t));
        return b;
    }

    pagedb::Rct client() const {
        const platform::Rct r = platform::win_GetClientRect(page);
        return {r.left, r.top, r.right, r.bottom};
    }

    // A plain picture of one colour, written as C:\Corsi\<relative>.
    void picture_file(const std::string& relative, QColor colour) {
        make_folder(QString::fromStdString(relative).section('/', 0, -2).prepend("c/Corsi/"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(host(QString::fromStdString("c/Corsi/" + relative)), "BMP"));
    }

    platform::Colour pixel(int x, int y) const { return platform::win_GetPixel(page, {x, y}); }

    std::string file;
};

// An answer that chooses item `index` of a list, or the file or text `text`.
inline ModalAnswer chosen(int index, std::string text) {
    ModalAnswer a = platform::answer_text(std::move(text));
    a.index = index;
    return a;
}

// A scripted answer that runs `fill` on the dialog it is given (fill presses the buttons).
template <class Fill>
platform::ScriptedModals::Step on_dialog(Fill fill) {
    return [fill](const ModalRequest& r) {
        EXPECT_EQ(r.kind, platform::ModalKind::dialog) << r.title;
        if (r.kind == platform::ModalKind::dialog) fill(r.dialog);
        return platform::answer_button(0);
    };
}

}  // namespace dialogs_test
