// Copy, paste and cut through the clipboard text, with Ctrl+C and Ctrl+V: a copied object pasted
// into the same page or another one adds exactly that object to the page file, at the page's
// top-left corner or in its own place; clipboard text that is not an object changes nothing.
#include <gtest/gtest.h>

#include "editing/paste.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/menu.h"
#include "shell/page_saving.h"
#include "tests/editing/editing_fixture.h"

namespace editing_test {
namespace {

struct CopyCase {
    const char* kind;
    platform::Pnt inside;
    const char* fact;  // the list fact that receives the pasted object
    std::function<pagedb::OggettoAppunti(const Objects&)> object;
};

const std::vector<CopyCase> kCopyable = {
    {"pulsanti animati", {280, 30}, "p_animati", [](const Objects& o) { return pagedb::OggettoAppunti{o.animated}; }},
    {"trascinamento", {500, 120}, "drag", [](const Objects& o) { return pagedb::OggettoAppunti{o.drop}; }},
    {"timer pagina", {30, 220}, "timer_pagina", [](const Objects& o) { return pagedb::OggettoAppunti{o.timer}; }},
    {"pulsanti", {220, 30}, "pulsanti", [](const Objects& o) { return pagedb::OggettoAppunti{o.button}; }},
    {"testo semplice", {120, 20}, "testo_semplice", [](const Objects& o) { return pagedb::OggettoAppunti{o.text}; }},
    {"forme", {350, 30}, "forme_l", [](const Objects& o) { return pagedb::OggettoAppunti{o.shape}; }},
    {"avi", {520, 40}, "file_avi", [](const Objects& o) { return pagedb::OggettoAppunti{o.video}; }},
    {"immagini semplici", {30, 30}, "immagini_assolute", [](const Objects& o) { return pagedb::OggettoAppunti{o.image}; }},
    {"disegni", {430, 30}, "disegni", [](const Objects& o) { return pagedb::OggettoAppunti{o.drawing}; }},
};

// The page text with the object pasted: in front of its list, or as the page's timer.
std::string with_pasted(const std::string& text, const char* fact, const pagedb::OggettoAppunti& object) {
    return edited(text, [&](pagedb::Database& db) {
        std::visit(
            [&](const auto& record) {
                using R = std::decay_t<decltype(record)>;
                if constexpr (std::is_same_v<R, pagedb::TimerPagina>) {
                    db.remove_all(fact);
                    db.add_front(pagedb::to_term(record));
                } else {
                    put_in_front(db, fact, record);
                }
            },
            object);
    });
}

class Clipboard : public EditingFixture {
protected:
    // The files of the pictures, buttons and videos exist, so the page shows them by their own names.
    void SetUp() override {
        EditingFixture::SetUp();
        for (const char* file : {"foto.bmp", "p.bmp", "v.avi"}) make_file(QString("c/Corsi/") + file, "x");
        repaint();
    }

    bool type_char(int code) {
        return platform::win_SendEvent(page, platform::ev_key(platform::e_char, code, 2));
    }
};

TEST_F(Clipboard, CtrlCThenCtrlVPastesEveryKindAtTheTopLeftCorner) {
    const std::string before = page_text(Objects{});
    for (const CopyCase& c : kCopyable) {
        SCOPED_TRACE(c.kind);
        start_over();
        platform::cb_PutString("");
        select_at(c.inside);
        EXPECT_TRUE(type_char(3));
        const auto object = c.object(Objects{});
        EXPECT_EQ(platform::cb_GetString(), pagedb::testo_appunti(object));
        // Copying changes nothing on the page: no save, no snapshot.
        EXPECT_EQ(text_of("pagina.pag"), before);
        EXPECT_EQ(snapshot_count(), 0u);
        EXPECT_FALSE(platform::menu_IsEnabled(page, 10617));
        EXPECT_TRUE(platform::menu_IsEnabled(page, 10618));
        EXPECT_TRUE(platform::menu_IsEnabled(page, 10619));

        EXPECT_TRUE(type_char(22));
        EXPECT_EQ(text_of("pagina.pag"), with_pasted(before, c.fact, *editing::allo_zero(object)));
        EXPECT_EQ(snapshot_count(), 1u);
        command(shell::kCmdRipristina);
        platform::flush_events();
        EXPECT_EQ(text_of("pagina.pag"), before);
    }
}

TEST_F(Clipboard, PasteInPlaceIntoAnotherPageKeepsThePlaceAndEveryField) {
    const std::string empty = page_commands_test::kBackground + "\n";
    const Window first = page;
    const Window other = open_page(write_page("altra.pag", empty), "");
    for (const CopyCase& c : kCopyable) {
        SCOPED_TRACE(c.kind);
        page = first;
        start_over();
        select_at(c.inside);
        command(10617);
        page = other;
        write_page("altra.pag", empty);
        repaint();
        command(10619);
        const std::string once = with_pasted(empty, c.fact, c.object(Objects{}));
        EXPECT_EQ(text_of("altra.pag"), once);
        EXPECT_EQ(text_of("pagina.pag"), page_text(Objects{}));
        // The same text pasted again gives a second, equal object in front.
        command(10619);
        EXPECT_EQ(text_of("altra.pag"), with_pasted(once, c.fact, c.object(Objects{})));
    }
    page = first;
}

TEST_F(Clipboard, PastingAtTheOriginMovesOnlyTheObjectsOwnPlace) {
    using pagedb::OggettoAppunti;
    const struct {
        OggettoAppunti object;
        OggettoAppunti at_origin;
    } cases[] = {
        {pagedb::Pulsante{"p.bmp", {100, 50, 180, 90}, {10, 10, 300, 200}, {}, {}, {}, {}},
         pagedb::Pulsante{"p.bmp", {0, 0, 80, 40}, {10, 10, 300, 200}, {}, {}, {}, {}}},
        {pagedb::Drop{30, 40, "d.bmp", "x", 200, 300}, pagedb::Drop{0, 0, "d.bmp", "x", 200, 300}},
        {pagedb::PulsantiAnimati{"a.ani", 120, 40, "l", "auto 100"}, pagedb::PulsantiAnimati{"a.ani", 0, 0, "l", "auto 100"}},
        {pagedb::TimerPagina{1000, {5, 6, 7, 8}, {1, 2}, 3, 4}, pagedb::TimerPagina{1000, {5, 6, 7, 8}, {1, 2}, 3, 4}},
        {pagedb::Immagine{"a", "stira", "1 1 1", {40, 30, 240, 130}}, pagedb::Immagine{"a", "stira", "1 1 1", {0, 0, 200, 100}}},
        // No normalising: a rectangle given right to left keeps its negative width.
        {pagedb::OggettoG{"linea", "", 1, 0, 0, {240, 130, 40, 30}}, pagedb::OggettoG{"linea", "", 1, 0, 0, {0, 0, -200, -100}}},
    };
    for (const auto& c : cases) EXPECT_EQ(editing::allo_zero(c.object), c.at_origin) << pagedb::testo_appunti(c.object);
    // A width that does not fit in 32 bits is no paste.
    EXPECT_FALSE(editing::allo_zero(pagedb::Immagine{"a", "", "", {-2147483647, 0, 2147483647, 1}}));
}

// Outside text: whatever is on the clipboard, a paste that cannot read it changes nothing and
// reports nothing; the command goes on to the task window.
TEST_F(Clipboard, HostileClipboardTextChangesNothingAndReportsNothing) {
    const struct {
        const char* text;
        std::vector<int> commands;
    } cases[] = {
        {"", {10618, 10619}},
        {"Buongiorno a tutti", {10618, 10619}},
        {"immagini", {10618, 10619}},
        {"immagini\timmagine(\"a\",\"b\",\"c\",0,0,1,1)", {10618, 10619}},
        {"Immagini immagine(\"a\",\"b\",\"c\",0,0,1,1)", {10618, 10619}},
        {"avi immagine(\"a\",\"b\",\"c\",0,0,1,1)", {10618, 10619}},
        {"immagini immagine(\"a\",\"b\",\"c\",0,0,1,1) e altro", {10618, 10619}},
        {"immagini immagine(\"a\",\"b\",\"c\",0,0,1", {10618, 10619}},
        {"forme forma_l(\"\",2000,255", {10618, 10619}},
        {"pulsanti pulsante(\"p.bmp\",1,2,3,4)", {10618, 10619}},
        {"immagini immagine(\"a\",\"b\",\"c\",99999999999,0,1,1)", {10618, 10619}},
        {"timer_pagina timer_pagina(1e999,0,0,1,1,0,0,0,3)", {10618, 10619}},
        {"testi_semplici testo_sem(\"\",\"\",\"\",\"\",0,0,1,1,\"\",$[0G],0)", {10618, 10619}},
        // A width or height beyond 32 bits cannot go to the top-left corner.
        {"immagini immagine(\"a\",\"b\",\"c\",-2147483648,0,2147483647,1)", {10618}},
        {"disegni oggetto_g(\"a\",\"b\",1,2,3,0,2147483647,1,-2147483648)", {10618}},
    };
    const std::string before = page_text(Objects{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform::cb_PutString(c.text);
        task_commands.clear();
        for (int number : c.commands) command(number);
        EXPECT_EQ(text_of("pagina.pag"), before);
        EXPECT_EQ(snapshot_count(), 0u);
        EXPECT_EQ(task_commands, c.commands);
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(modals->log().empty());
}

TEST_F(Clipboard, CutPutsTheObjectOnTheClipboardAndTakesItOffThePage) {
    select_at({30, 30});
    command(10613);
    EXPECT_EQ(platform::cb_GetString(), pagedb::testo_appunti(Objects{}.image));
    EXPECT_EQ(text_of("pagina.pag"), edited(page_text(Objects{}), [](pagedb::Database& db) {
                  db.remove_all("immagini_assolute");
                  db.add_front(pagedb::list_fact("immagini_assolute", std::vector<pagedb::Immagine>{}));
              }));
    for (int item : {10613, 10617, 10614}) EXPECT_FALSE(platform::menu_IsEnabled(page, item)) << item;
    // A kind that cannot be copied is not cut: the page keeps it and the clipboard its text.
    start_over();
    select_at({140, 140});
    command(10613);
    EXPECT_EQ(text_of("pagina.pag"), page_text(Objects{}));
    EXPECT_EQ(platform::cb_GetString(), pagedb::testo_appunti(Objects{}.image));
    EXPECT_EQ(snapshot_count(), 0u);
}

// The paste items of the Edit menu can be picked whenever the clipboard holds a page object, and
// only then: after a cut, after a paste, in a page window opened afterwards, and back in author
// mode; greyed when the clipboard holds other text or nothing.
TEST_F(Clipboard, ThePasteItemsFollowWhatTheClipboardHolds) {
    const std::string image = pagedb::testo_appunti(Objects{}.image);
    const std::string other_page = write_page("altra.pag", page_commands_test::kBackground + "\n");
    const struct {
        const char* step;
        std::function<void()> run;
        bool enabled;
    } steps[] = {
        {"cut of a picture", [&] { select_at({30, 30}); command(10613); }, true},
        {"paste at the corner", [&] { command(10618); }, true},
        {"paste in place", [&] { command(10619); }, true},
        {"text that is no object, then a cut that copies nothing",
         [&] { platform::cb_PutString("Buongiorno a tutti"); select_at({140, 140}); command(10613); }, false},
        {"a page window opened with the object on the clipboard",
         [&] { platform::cb_PutString(image); open_page(other_page, ""); }, true},
        {"reader mode and back to author mode", [&] { command(10630); command(10597); }, true},
        {"a page window opened with an empty clipboard", [&] { platform::cb_PutString(""); open_page(other_page, ""); }, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.run();
        platform::flush_events();
        for (int item : {10618, 10619}) EXPECT_EQ(platform::menu_IsEnabled(page, item), s.enabled) << item;
    }
}

TEST_F(Clipboard, APictureInAWindowOfItsOwnIsNotCopied) {
    for (const char* mode : {"finestra", "panorama", "alto_basso", "sinistra_destra"}) {
        SCOPED_TRACE(mode);
        objects.image.mode = mode;
        write_page("pagina.pag", page_text(objects));
        repaint();
        platform::cb_PutString("prima");
        answer_note();
        select_at({30, 30});
        command(10617);
        EXPECT_EQ(platform::cb_GetString(), "prima");
        ASSERT_FALSE(modals->log().empty());
        EXPECT_EQ(modals->log().back().text, "Questo oggetto non si pu\xF2 copiare negli appunti");
        EXPECT_TRUE(task_commands.empty()) << "the command is handled";
    }
    // Another letter case is another mode.
    objects.image.mode = "Finestra";
    write_page("pagina.pag", page_text(objects));
    repaint();
    select_at({30, 30});
    command(10617);
    EXPECT_EQ(platform::cb_GetString(), pagedb::testo_appunti(objects.image));
}

TEST_F(Clipboard, OnlyTheAuthorModeSelectionOfTheReceivingWindowIsCopied) {
    select_at({30, 30});
    platform::cb_PutString("prima");
    const Window first = page;
    open_page(write_page("altra.pag", page_commands_test::kBackground + "\n"), "");
    command(10617);
    EXPECT_EQ(platform::cb_GetString(), "prima");
    // Ctrl+C and Ctrl+V in reader mode are no commands.
    page = first;
    page_commands_test::PageCommands::set_mode("zureduv");
    type_char(3);
    type_char(22);
    EXPECT_EQ(platform::cb_GetString(), "prima");
    EXPECT_EQ(text_of("pagina.pag"), page_text(Objects{}));
}

}  // namespace
}  // namespace editing_test
