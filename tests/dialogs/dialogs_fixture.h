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
#include "platform/gui/window.h"
#include "render/install.h"
#include "tests/shell/page_saving_fixture.h"

namespace dialogs_test {

using pagedb::Term;
using platform::ModalAnswer;
using platform::ModalRequest;
using platform::Window;

// A page of a white background only, as the program writes it.
inline const std::string kBackground = "sfondo([colore(16777214,0,0,640,480)],[])\n";
constexpr platform::Colour kRed = 255;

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

    // Opens C:\Corsi\pagina.pag holding `text` exactly as the page saver writes it (kinds in their
    // order, CR LF), in author mode, after a fresh start.
    void open_canonical(const std::string& text) {
        fresh_case();
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, text);
        file = "C:\\Corsi\\pagina.pag";
        make_file("c/Corsi/pagina.pag", QByteArray::fromStdString(pagedb::database_to_text(db)));
        open_page(file, "");
        platform::win_SendEvent(page, platform::ev_update(platform::win_GetClientRect(page)));
        set_mode("voduru");
    }

    // The list `kind` stored in the page file.
    template <class R>
    std::vector<R> stored_list(const char* kind) const {
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, text_of("pagina.pag"));
        auto fact = db.first(pagedb::Pattern::any(kind));
        return fact ? pagedb::from_list_fact<R>(*fact).value() : std::vector<R>{};
    }

    // The texts of the notes shown so far.
    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (const ModalRequest& r : modals->log())
            if (r.kind == platform::ModalKind::note) out.push_back(r.text);
        return out;
    }

    // Controls of an open dialog, as the author uses them.
    static void press(Window d, int id) { platform::win_SendEvent(d, platform::ev_control(id, platform::cn_Clicked)); }
    static void pick(Window d, int id, const std::string& item) {
        const Window box = platform::win_GetCtlHandle(d, id);
        for (int i = 0; i < platform::lbox_CountAll(box); ++i)
            if (platform::lbox_GetItem(box, i) == item) return platform::lbox_SetSel(box, i);
        ADD_FAILURE() << "no item " << item;
    }
    static std::vector<std::string> items(Window d, int id) {
        const Window box = platform::win_GetCtlHandle(d, id);
        std::vector<std::string> out;
        for (int i = 0; i < platform::lbox_CountAll(box); ++i) out.push_back(platform::lbox_GetItem(box, i));
        return out;
    }
    static std::string selected(Window d, int id) {
        const Window box = platform::win_GetCtlHandle(d, id);
        return platform::lbox_GetItem(box, platform::lbox_GetSelIndex(box));
    }
    static std::string text(Window d, int id) { return platform::ctl_GetText(d, id); }
    static bool shown(Window d, int id) { return platform::win_IsVisible(platform::win_GetCtlHandle(d, id)); }
    // The window recorded in the first state fact `kind`; none without one.
    static Window recorded(const char* kind) {
        auto fact = pagedb::database_stato().first(pagedb::Pattern::any(kind));
        return fact ? shell::window_of(fact->args()[0]) : Window{};
    }

    std::string file;
};

// An answer that chooses item `index` of a list, or the file or text `text`.
inline ModalAnswer chosen(int index, std::string text) {
    ModalAnswer a = platform::answer_text(std::move(text));
    a.index = index;
    return a;
}

// The answer of the colour chooser that picks `c`.
inline ModalAnswer colour(platform::Colour c) {
    ModalAnswer a;
    a.ok = true;
    a.colour = c;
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
