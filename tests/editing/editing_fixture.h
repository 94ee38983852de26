/*
 * Runs the editing code against a real page file and lets tests compare the resulting text.
 * `Objects` holds the page as values, and `page_text` turns them into the text that `SetUp`
 * writes, opens and paints. Painting calls the builders placed in `shell::services()`, which
 * register every rectangle; mouse events sent to the page then find objects through that registry,
 * and dialogs opened from there land in `dialogs`. The page, state and undo databases and
 * `editing::neighbours()` are reached through global functions, so whatever one step leaves in
 * them is seen by the next.
 */
#pragma once
// A page of every kind of object in a main page window with the whole page handler (the shell's
// clauses and the editing's), the help line, and builders that draw each object as a filled
// rectangle and register it the way its drawing code does. The dialogs the editing opens are
// recorders: each call is logged as "name(arguments)".
#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "editing/install.h"
#include "editing/neighbours.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"
#include "platform/gui/draw.h"
#include "platform/gui/event.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/registry.h"
#include "shell/file_location.h"
#include "shell/page_window.h"
#include "shell/shell_install.h"
#include "shell/task_window.h"
#include "tests/shell/page_commands_fixture.h"

namespace editing_test {

using pagedb::Term;
using platform::Rct;
using platform::Window;

// Nothing here draws with these bytes; the text builder only hands them on to the registry as a
// binary term.
inline const pagedb::Font kFont{"FONT"};
// Kept as one opaque string, which the text builder registers unchanged as its third string.
inline const std::string kLayout = "0x0000 0x0000 2 2 8421504 16777215 0";

// One object of each kind the editing can move, and where it stands on the page.
struct Objects {
    // The default places on the page never overlap, so a point inside one object selects that
    // object alone. Click points in the test tables and several expected texts depend on these
    // numbers, and the area from (520, 250) to (600, 300) has to stay empty for the rubber band
    // tests.
    pagedb::Immagine image{"C:\\Corsi\\foto.bmp", "stira", "1000 1 1", {10, 10, 60, 60}};
    pagedb::TestoSem text{"", "", "0", "Ciao", {80, 10, 180, 40}, kLayout, kFont, 255};
    // Of the two rectangles the first is the button's place. The second, `link_rect`, is plain
    // data: it is registered among the strings, and a move leaves it alone.
    pagedb::Pulsante button{"C:\\Corsi\\p.bmp", {200, 10, 240, 50}, {1, 2, 3, 4},
                            {"niente", "C:\\Corsi\\giu.pag", "mano", "", ""},
                            {"niente", "C:\\Corsi\\su.pag", "mano", "", ""},
                            {"inset", "nessuna", "mano", "", ""},
                            {"niente", "nessuna", "freccia", "", ""}};
    // Only a corner is stored. The builder adds `kDragSize`, so this one covers 260..300 by
    // 10..50.
    pagedb::PulsantiAnimati animated{"C:\\Corsi\\a.ani", 260, 10, "<pag.successiva>", "auto 100"};
    pagedb::FormaL shape{"", 2000, 255, 1, 65280, 0, 0, 1, 3, 16777215, 128, 0, 3, 0, 128, 0, 3, 5, 5, 0,
                         {320, 10, 380, 60}};
    pagedb::OggettoG drawing{"rettangolo", "solido", 2, 255, 65280, {400, 10, 460, 60}};
    pagedb::FileAvi1 video{"down", "C:\\Corsi\\v.avi", "", {480, 10, 560, 70}};
    pagedb::Controllo control{"bottone", "OK", "<storia>", {10, 100, 80, 130}, {}};
    pagedb::Albero tree{"C:\\Corsi\\t.alb", {100, 100, 180, 180}, 8, "alto"};
    pagedb::FileRtf rich{"C:\\Corsi\\d.rtf", "", "no", "si", {200, 100, 280, 180}};
    pagedb::Tabella table{{300, 100, 380, 180}, {"a;b", "c;d"}};
    pagedb::Coord spot{{400, 100, 460, 160}, "<pag.successiva>", "niente"};
    // Two points are stored: the item is drawn at the first, (480, 100), while the second, (500,
    // 300), is only passed along as text.
    pagedb::Drop drop{480, 100, "C:\\Corsi\\d.bmp", "x", 500, 300};
    // The point (30, 220) lies inside the rectangle but is a value of its own: moving the timer
    // shifts the rectangle and leaves the point.
    pagedb::TimerPagina timer{15000, {10, 200, 60, 250}, {30, 220}, 64, 3};
    // The place is stored as text, left, top, right and bottom separated by spaces, and has to be
    // parsed before drawing.
    pagedb::StreamSuoni sound{"C:\\Corsi\\s.wav", "100 200 160 260", {{0, "a", 1, 2, "b", "c"}}};
    // One record with two places: the bar in `rect` and its second rectangle as text in `numbers`.
    // They are registered as "toolbar" and "finestra-toolbar" and can be moved separately.
    pagedb::Avanzamento bar{"C:\\Corsi\\bar.bmp", "a", "b", "c", {200, 200, 300, 230}, "200 240 300 270"};
};

inline constexpr int kDragSize = 40;  // drag items and animated buttons are drawn 40 x 40

// The page file and the window layer have distinct rectangle types, so the fields are carried over
// one by one.
inline Rct rect_of(const pagedb::Rct& r) { return {r.left, r.top, r.right, r.bottom}; }
inline std::string colour_text(int c) {
    // Ten significant digits print any int in full: 16777215 stays "16777215", where a plain %g,
    // with its six digits, would give "1.67772e+07".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", double(c));
    return buf;
}
inline std::string rect_text(const Rct& r) {
    // This spacing is also what the sound and toolbar builders read back with sscanf, so the
    // separator cannot change here alone.
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}

// The page file text of the objects: the page database's content written as a save writes it.
inline std::string page_text(const Objects& o) {
    // A scratch database with the same kinds as the page's. Building an expected text therefore
    // leaves the facts of the open page untouched.
    pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
    db.add_front(pagedb::Term::compound(
        "sfondo", {Term::list({pagedb::to_term(pagedb::Colore{16777214, {0, 0, 800, 600}})}), Term::list({})}));
    db.add_front(pagedb::list_fact("immagini_assolute", std::vector{o.image}));
    db.add_front(pagedb::list_fact("testo_semplice", std::vector{o.text}));
    db.add_front(pagedb::list_fact("pulsanti", std::vector{o.button}));
    db.add_front(pagedb::list_fact("p_animati", std::vector{o.animated}));
    db.add_front(pagedb::list_fact("forme_l", std::vector{o.shape}));
    db.add_front(pagedb::list_fact("disegni", std::vector{o.drawing}));
    db.add_front(pagedb::list_fact("file_avi", std::vector{o.video}));
    db.add_front(pagedb::list_fact("controlli_pagina", std::vector{o.control}));
    db.add_front(pagedb::list_fact("elenco_alberi", std::vector{o.tree}));
    db.add_front(pagedb::list_fact("file_rtf", std::vector{o.rich}));
    db.add_front(pagedb::list_fact("tabelle", std::vector{o.table}));
    db.add_front(pagedb::list_fact("coordinate", std::vector{o.spot}));
    db.add_front(pagedb::list_fact("drag", std::vector{o.drop}));
    // The timer, the sound stream and the toolbar are facts of their own, one record each; the
    // object kinds above are wrapped in a list fact even when they hold a single object.
    db.add_front(pagedb::to_term(o.timer));
    db.add_front(pagedb::to_term(o.sound));
    db.add_front(pagedb::to_term(o.bar));
    std::string text = pagedb::database_to_text(db);
    std::string lf;
    // Carriage returns are dropped so that the result compares equal to file text with bare line
    // feeds: "a\r\nb" becomes "a\nb".
    for (char c : text)
        if (c != '\r') lf += c;
    return lf;
}

// The page text with `change` made to its facts, written as a save writes it (line feeds).
inline std::string edited(const std::string& text, const std::function<void(pagedb::Database&)>& change) {
    // The text is parsed, changed and printed again in a scratch database, so an expected page
    // takes the same written form as a saved one and the open page is not involved.
    pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
    pagedb::load_text(db, text);
    change(db);
    std::string lf;
    for (char c : pagedb::database_to_text(db))
        if (c != '\r') lf += c;
    return lf;
}

// `record` put in front of the page's list `fact` (made when missing).
template <class R>
void put_in_front(pagedb::Database& db, const char* fact, const R& record) {
    auto f = db.first(pagedb::Pattern::any(fact));
    // A missing fact and one that does not read as a list of `R` both count as empty, so in the
    // second case the old content is replaced by `record` alone.
    auto list = f ? pagedb::from_list_fact<R>(*f).value_or(std::vector<R>{}) : std::vector<R>{};
    list.insert(list.begin(), record);
    // The old fact goes first, otherwise the page would hold two lists under one name. With [a]
    // stored and b added, the single fact left is [b, a].
    db.remove_all(fact);
    db.add_front(pagedb::list_fact(fact, list));
}

// The kinds that can be moved: where each stands, and the objects after a move by (dx, dy).
inline void shift(pagedb::Rct& r, int dx, int dy) { r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Describes a move twice over: `inside` is where the mouse takes hold of the object, and `moved`
// changes nothing but the `Objects` value it is given, so `page_text` of that value is the file to
// expect. `kind` is the name under which the builder registers the object.
struct KindCase {
    const char* kind;
    platform::Pnt inside;
    std::function<void(Objects&, int, int)> moved;  // the objects after a move by (dx, dy)
};

// Most rows shift one rectangle. Animated buttons and drag items shift only their corner point,
// and the two toolbar rows each change their own half of the same record.
inline const std::vector<KindCase> kKinds = {
    {"immagini semplici", {30, 30}, [](Objects& o, int dx, int dy) { shift(o.image.rect, dx, dy); }},
    {"testo semplice", {120, 20}, [](Objects& o, int dx, int dy) { shift(o.text.rect, dx, dy); }},
    {"pulsanti", {220, 30}, [](Objects& o, int dx, int dy) { shift(o.button.rect, dx, dy); }},
    {"pulsanti animati", {280, 30}, [](Objects& o, int dx, int dy) { o.animated.x += dx, o.animated.y += dy; }},
    {"forme", {350, 30}, [](Objects& o, int dx, int dy) { shift(o.shape.rect, dx, dy); }},
    {"disegni", {430, 30}, [](Objects& o, int dx, int dy) { shift(o.drawing.rect, dx, dy); }},
    {"avi", {520, 40}, [](Objects& o, int dx, int dy) { shift(o.video.rect, dx, dy); }},
    {"controllo", {40, 110}, [](Objects& o, int dx, int dy) { shift(o.control.rect, dx, dy); }},
    {"albero", {140, 140}, [](Objects& o, int dx, int dy) { shift(o.tree.rect, dx, dy); }},
    {"rtf", {240, 140}, [](Objects& o, int dx, int dy) { shift(o.rich.rect, dx, dy); }},
    {"tabelle", {340, 140}, [](Objects& o, int dx, int dy) { shift(o.table.rect, dx, dy); }},
    {"coordinate", {430, 130}, [](Objects& o, int dx, int dy) { shift(o.spot.rect, dx, dy); }},
    {"trascinamento", {500, 120}, [](Objects& o, int dx, int dy) { o.drop.first_x += dx, o.drop.first_y += dy; }},
    {"timer pagina", {30, 220}, [](Objects& o, int dx, int dy) { shift(o.timer.rect, dx, dy); }},
    {"stream_di_suoni", {130, 230},
     [](Objects& o, int dx, int dy) {
         // Written from the default numbers, not from the current value, so repeated moves do not
         // add up: two calls with dx 5 leave the left edge at 105, where `shift` would have moved
         // it by 10. The second toolbar rectangle below works the same way.
         o.sound.text = rect_text({100 + dx, 200 + dy, 160 + dx, 260 + dy});
     }},
    {"toolbar", {250, 215}, [](Objects& o, int dx, int dy) { shift(o.bar.rect, dx, dy); }},
    {"finestra-toolbar", {250, 255},
     [](Objects& o, int dx, int dy) { o.bar.numbers = rect_text({200 + dx, 240 + dy, 300 + dx, 270 + dy}); }},
};

// Gives each test an opened and painted page. Changing `objects` does not touch that page: a test
// has to write `page_text(objects)` to the file and call `repaint` before the change can be
// clicked.
class EditingFixture : public page_commands_test::PageCommands {
protected:
    void SetUp() override {
        PageCommands::SetUp();
        shell::install_shell();
        editing::install();
        editing::neighbours() = editing::standin_neighbours();
        install_builders();
        record_dialogs();
        shell::tb_help_line_Create(task);
        shell::set_task_defaults();
        file = write_page("pagina.pag", page_text(objects));
        open_page(file, "");
        platform::win_Clear(page, 0xFFFFFF);
        repaint();
    }

    void TearDown() override {
        editing::neighbours() = editing::standin_neighbours();
        PageCommands::TearDown();
    }

    // The page as it was at the start, opened afresh with no undo snapshot.
    void start_over() {
        // A new `Objects{}` is used, not the member `objects`, so changes a test made to the
        // member do not return. The undo database is emptied, which brings `snapshot_count` back
        // to 0, and painting comes last so that the registry follows the rewritten page. The
        // `dialogs` log is not cleared here.
        write_page("pagina.pag", page_text(Objects{}));
        pagedb::database_ripristino().clear();
        repaint();
    }

    // A click on the object at `p`: it becomes the selection.
    void select_at(platform::Pnt p) {
        // Press and release at the same point with no move between them, so the page sees a click
        // and not a drag.
        press(p.x, p.y);
        release(p.x, p.y);
    }

    // The page repainted as the layer delivers an update.
    void repaint() {
        // Invalidating only marks the window. The update is delivered by the flush, so the objects
        // are drawn and registered by the time this returns.
        platform::win_Invalidate(page);
        platform::flush_events();
    }

    // Mouse events sent to the page window.
    bool press(int x, int y, int button = platform::mb_Left, int shift = 0) {
        // The result tells whether the page's handlers took the event, which tests can check; the
        // other mouse helpers pass it on in the same way.
        return platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedown, {x, y}, button, shift));
    }
    bool move(int x, int y) {
        // Button 0 is sent even in the middle of a drag, so the handlers must know from the
        // earlier press that one is under way.
        return platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousemove, {x, y}, 0));
    }
    bool release(int x, int y, int button = platform::mb_Left) {
        return platform::win_SendEvent(page, platform::ev_mouse(platform::e_mouseup, {x, y}, button));
    }
    bool double_click(int x, int y, int shift = 0) {
        // Only the double-click event is sent, with no press or release ahead of it.
        return platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedbl, {x, y}, platform::mb_Left, shift));
    }
    // Press at `from`, move in two steps to `to`, release there.
    void drag(platform::Pnt from, platform::Pnt to) {
        press(from.x, from.y);
        // The halfway stop makes the page handle a move that is not yet the final one. From (600,
        // 300) to (520, 250) it is (560, 275); integer division drops any half.
        move((from.x + to.x) / 2, (from.y + to.y) / 2);
        move(to.x, to.y);
        release(to.x, to.y);
    }

    // Sets the insertion mode, stored as the tipo_operazione fact of the page database. It hides
    // the base class's `set_mode`, which switches between author, reader and marking modes and has
    // to be called by its qualified name.
    void set_mode(const std::string& mode) {
        shell::set_single(pagedb::database_pagina(), shell::str_fact("tipo_operazione", mode));
    }

    // The registry entries of the page, newest first, as "kind l,t,r,b".
    static std::vector<std::string> registry() {
        std::vector<std::string> out;
        // Arguments 1 and 5 are the kind and the rectangle, in the order in which `add` fills the
        // record. The parts are joined with spaces, as in "immagini semplici 10 10 60 60", and an
        // object registered twice is listed twice.
        for (const Term& f : pagedb::database_stato().all(pagedb::Pattern::any("struttura_unica"))) {
            const Rct r = render::rct_of(f.args()[5]);
            out.push_back(f.args()[1].as_string() + " " + rect_text(r));
        }
        return out;
    }
    static std::optional<Rct> rct_fact(pagedb::Database& db, const char* kind) {
        // Looks at the first fact of that kind only and takes its first argument as the rectangle;
        // a missing fact gives an empty result, not an empty rectangle.
        auto f = db.first(pagedb::Pattern::any(kind));
        if (!f) return std::nullopt;
        return render::rct_of(f->args()[0]);
    }
    // What the window shows in `r`.
    QImage area(const Rct& r) const {
        // The captured picture is a handle owned here: its image is taken out first, then the
        // handle is destroyed, and the caller gets a plain QImage.
        const platform::Picture p = platform::pict_GetFromWin(page, r);
        QImage image = platform::pict_Image(p);
        platform::pict_Destroy(p);
        return image;
    }
    // A note answered.
    void answer_note() {
        // Queues one OK answer. Call it before the action that raises the note, once for each note
        // expected.
        platform::ModalAnswer ok;
        ok.ok = true;
        modals->push(ok);
    }
    // Each undo step is one ripristina fact, so a single edit after `start_over` gives 1 and a
    // refused one gives 0.
    std::size_t snapshot_count() const { return pagedb::database_ripristino().count("ripristina"); }

    // The values behind the page written by `SetUp`. A test may change them, while `Objects{}`
    // still gives the defaults.
    Objects objects;
    // The path that `write_page` returned for pagina.pag, the page opened in `SetUp`.
    std::string file;
    std::vector<std::string> dialogs;  // dialog calls, oldest first

private:
    void draw(Window w, const Rct& r, platform::Colour c) {
        // Pen and brush get the same colour, so the rectangle comes out solid up to its edge. The
        // draw mode is set each time, because a mode left behind by other drawing, such as an
        // inverting one, would change the result.
        platform::win_SetPen(w, {1, platform::ps_Solid, c});
        platform::win_SetBrush(w, {platform::pat_Solid, c});
        platform::win_SetDrawMode(w, platform::dm_CopyPen);
        platform::draw_Rect(w, r);
    }
    // Draws and registers one object, so what is visible and what can be clicked have the same
    // rectangle. The meaning of `s1` to `s3` depends on the kind; values that do not fit there go
    // into `strings`, in an order the editing code relies on when it rebuilds the object or fills
    // its dialog.
    void add(Window w, const std::string& kind, const std::string& s1, const std::string& s2, const std::string& s3,
             const Rct& r, std::vector<std::string> strings = {}, Term font = Term::binary("")) {
        draw(w, r, 0x00C000);
        render::registra({w, kind, s1, s2, s3, r, std::move(strings), font});
    }

    void install_builders();
    void record_dialogs();
};

// Replaces the shell's drawing services with lambdas that go through `add`. Some receive their
// records as a list, while others, such as those for buttons, shapes, the timer and the toolbar,
// read their fact from the page database themselves. A new kind needs its service here, or its
// objects cannot be selected by a click.
inline void EditingFixture::install_builders() {
    shell::Services& s = shell::services();
    s.disegna_le_immagini_assolute = [this](Window w, const std::string&, int, const std::vector<pagedb::ImmagineP>& l) {
        // The path that `tentativi` finds is registered, and the name as stored when it finds
        // none, so a picture whose file is missing can still be clicked.
        for (const auto& p : l)
            add(w, "immagini semplici", shell::tentativi(p.image.file).value_or(p.image.file), p.image.mode,
                p.image.effect, rect_of(p.image.rect));
        return true;
    };
    s.disegna_il_testo_semplice = [this](Window w, const std::string&, int, const std::vector<pagedb::TestoSemP>& l) {
        for (const auto& p : l) {
            const auto& t = p.text;
            // The movement, link and link colour travel as extra strings, in that order, and the
            // font bytes as the closing binary term.
            add(w, "testo semplice", t.text, colour_text(t.color), t.layout, rect_of(t.rect),
                {t.movement, t.link, t.link_colour}, Term::binary(t.font.bytes));
        }
        return true;
    };
    s.carica_i_pulsanti_1 = [this](Window w) {
        auto f = pagedb::database_pagina().first(pagedb::Pattern::any("pulsanti"));
        for (const auto& b : pagedb::from_list_fact<pagedb::Pulsante>(*f).value_or(std::vector<pagedb::Pulsante>{})) {
            // A button gives 24 strings: the four edges of `link_rect`, then five for each of the
            // states down, up, move_in and move_out. The list shown by the "immagini" dialog has
            // this same layout.
            std::vector<std::string> e = {std::to_string(b.link_rect.left), std::to_string(b.link_rect.top),
                                          std::to_string(b.link_rect.right), std::to_string(b.link_rect.bottom)};
            for (const auto* st : {&b.down, &b.up, &b.move_in, &b.move_out})
                e.insert(e.end(), {st->look, st->action, st->cursor, st->sound, st->text});
            add(w, "pulsanti", b.picture, "", platform::win_GetText(w), rect_of(b.rect), e);
        }
        return true;
    };
    s.disegna_pulsanti_animati = [this](Window w, const std::vector<pagedb::PulsantiAnimati>& l, int) {
        // The record has no size, so the rectangle is the corner plus 40: the default button
        // covers (260, 10) to (300, 50), and the click at (280, 30) hits its centre.
        for (const auto& a : l)
            add(w, "pulsanti animati", a.animation, a.link, a.setting, {a.x, a.y, a.x + kDragSize, a.y + kDragSize});
        return true;
    };
    s.carica_le_forme = [this](Window w) {
        auto f = pagedb::database_pagina().first(pagedb::Pattern::any("forme_l"));
        // The whole record is registered as term text in the third string, and its rectangle is
        // given once more as the clickable area.
        for (const auto& p : pagedb::from_list_fact<pagedb::FormaL>(*f).value_or(std::vector<pagedb::FormaL>{}))
            add(w, "forme", "", "", pagedb::term_to_string(pagedb::to_term(p)), rect_of(p.rect));
        return true;
    };
    s.disegna_oggetti = [this](Window w, const std::vector<pagedb::OggettoG>& l) {
        // Pen width, pen colour and fill colour share one string; the default drawing gives "2 255
        // 65280".
        for (const auto& d : l)
            add(w, "disegni", d.shape, d.fill,
                std::to_string(d.pen_width) + " " + colour_text(d.pen_color) + " " + colour_text(d.fill_color),
                rect_of(d.rect));
        return true;
    };
    s.disegna_gli_avi = [this](Window w, const std::vector<pagedb::FileAvi1>& l, int) {
        // The registered order is video, mark, type, although the record itself begins with the
        // mark.
        for (const auto& v : l) add(w, "avi", v.video, v.mark, v.type, rect_of(v.rect));
        return true;
    };
    s.disegna_i_controlli = [this](Window w, const std::vector<pagedb::Controllo>& l, int) {
        for (const auto& c : l) add(w, "controllo", c.type, c.text, c.action, rect_of(c.rect), c.items);
        return true;
    };
    s.disegna_controllo_albero = [this](Window w, const std::vector<pagedb::Albero>& l) {
        // The font height is registered as text, so the default tree has "8" and "alto" as its
        // second and third strings.
        for (const auto& t : l) add(w, "albero", t.file, std::to_string(t.font_height), t.type, rect_of(t.rect));
        return true;
    };
    s.disegna_controllo_RTF = [this](Window w, const std::vector<pagedb::FileRtf>& l) {
        // The two scroll bar settings travel as extra strings, "no" and "si" for the default
        // document.
        for (const auto& r : l) add(w, "rtf", r.file, r.background, "", rect_of(r.rect), {r.scroll_bar1, r.scroll_bar2});
        return true;
    };
    s.disegna_controllo_tabella = [this](Window w, const std::vector<pagedb::Tabella>& l) {
        // All three strings stay empty; a table is told from another by its rectangle and its
        // rows, where each row is one string such as "a;b".
        for (const auto& t : l) add(w, "tabelle", "", "", "", rect_of(t.rect), t.rows);
        return true;
    };
    s.carica_coordinate_mappe = [this](Window w, const std::vector<pagedb::Coord>& l) {
        for (const auto& c : l) {
            // `rfind` with position 0 is a test for the prefix: a link that starts with "colore"
            // is registered as "coordinate colore", while the default "<pag.successiva>" stays
            // "coordinate".
            const bool colour = c.link.rfind("colore", 0) == 0;
            add(w, colour ? "coordinate colore" : "coordinate", c.link, c.graphic, platform::win_GetText(w),
                rect_of(c.rect));
        }
        return true;
    };
    s.crea_drag = [this](Window w, const std::vector<pagedb::Drop>& l) {
        // The clickable area comes from the first point, 480..520 by 100..140 by default. Both
        // points also go into the strings, so the dialog can show them.
        for (const auto& d : l)
            add(w, "trascinamento", d.link, "", d.picture,
                {d.first_x, d.first_y, d.first_x + kDragSize, d.first_y + kDragSize},
                {std::to_string(d.first_x), std::to_string(d.first_y), std::to_string(d.second_x),
                 std::to_string(d.second_y)});
        return true;
    };
    s.carica_timer = [this](Window w) {
        auto f = pagedb::database_pagina().first(pagedb::Pattern::any("timer_pagina"));
        // A page without a timer, or with one that does not read, registers nothing and still
        // reports success. The default timer gives the strings 15000, 30, 220, 64 and 3, the very
        // values its dialog is later opened with.
        if (auto t = f ? pagedb::from_term<pagedb::TimerPagina>(*f) : std::nullopt)
            add(w, "timer pagina", "", "", "", rect_of(t->rect),
                {std::to_string(t->delay), std::to_string(t->button.x), std::to_string(t->button.y),
                 colour_text(t->color), std::to_string(t->vote)});
        return true;
    };
    s.crea_stream_sonoro = [this](Window w, const std::string& sound, const std::string& rect,
                                  const std::vector<pagedb::Elenco>& marks, int) {
        Rct r;
        // The place arrives as text and is parsed here: "100 200 160 260" becomes the rectangle
        // that the click at (130, 230) hits.
        std::sscanf(rect.c_str(), "%d %d %d %d", &r.left, &r.top, &r.right, &r.bottom);
        std::vector<Term> list;
        // The marks are turned into one list term and registered as its text in the second string.
        for (const auto& m : marks) list.push_back(pagedb::to_term(m));
        add(w, "stream_di_suoni", sound, pagedb::term_to_string(Term::list(list)), "", r);
        return true;
    };
    s.carica_avanzamento = [this](Window w) {
        auto f = pagedb::database_pagina().first(pagedb::Pattern::any("avanzamento"));
        auto bar = f ? pagedb::from_term<pagedb::Avanzamento>(*f) : std::nullopt;
        // No toolbar on the page is a normal case: nothing is registered and the call still
        // succeeds.
        if (!bar) return true;
        Rct second;
        std::sscanf(bar->numbers.c_str(), "%d %d %d %d", &second.left, &second.top, &second.right, &second.bottom);
        const std::vector<std::string> e = {std::to_string(bar->rect.left), std::to_string(bar->rect.top),
                                            std::to_string(bar->rect.right), std::to_string(bar->rect.bottom),
                                            bar->registry1, bar->registry2};
        // Both entries come from the one fact and carry the same six strings, so the bar's own
        // rectangle is known whichever half is selected. The second entry also keeps `numbers` as
        // text, and its area is the rectangle parsed from it.
        add(w, "toolbar", bar->picture, "", "", rect_of(bar->rect), e);
        add(w, "finestra-toolbar", bar->picture, bar->registry3, bar->numbers, second, e);
        return true;
    };
}

// Replaces the dialog calls with recorders. Arguments are written in the order the dialog receives
// them, separated by "|", so a test can compare a whole call with one string.
inline void EditingFixture::record_dialogs() {
    editing::Neighbours& n = editing::neighbours();
    // Stores the call and returns true in place of a real dialog. The recorders below copy this
    // lambda and `join` with [=], because both are locals that end with this function while the
    // recorders live on in `neighbours()`.
    auto log = [this](std::string call) {
        dialogs.push_back(std::move(call));
        return true;
    };
    auto join = [](const std::vector<std::string>& v) {
        std::string out;
        // A comma is added only once there is text before it: {"a;b", "c;d"} gives "[a;b,c;d]",
        // and an empty list gives "[]".
        for (const auto& s : v) out += (out.empty() ? "" : ",") + s;
        return "[" + out + "]";
    };
    using S = const std::string&;
    using L = const std::vector<std::string>&;
    n.dlg_immagini1_Create = [=](Window, S a, S b, S c) { return log("immagini1(" + a + "|" + b + "|" + c + ")"); };
    n.dlg_immagini_Create = [=](Window, S a, S b, S c, L l) {
        return log("immagini(" + a + "|" + b + "|" + c + "|" + join(l) + ")");
    };
    n.dlg_video_Create = [=](Window, S a, S b, S c) { return log("video(" + a + "|" + b + "|" + c + ")"); };
    n.dlg_tabella_Create = [=](Window, L l) { return log("tabella(" + join(l) + ")"); };
    n.dlg_albero_Create = [=](Window, S a, S b, S c) { return log("albero(" + a + "|" + b + "|" + c + ")"); };
    n.dlg_specifiche_controlli_Create = [=](Window, S a, S b, S c, L l) {
        return log("controlli(" + a + "|" + b + "|" + c + "|" + join(l) + ")");
    };
    n.dlg_file_rtf_Create = [=](Window, S a, S b, S c, S d) {
        return log("rtf(" + a + "|" + b + "|" + c + "|" + d + ")");
    };
    n.dlg_pulsanti_animati_Create = [=](Window, S a, S b, S c, S d) {
        return log("animati(" + a + "|" + b + "|" + c + "|" + d + ")");
    };
    n.dlg_suono_marcato_create = [=](Window) { return log("suono_marcato()"); };
    n.dlg_coordinate_Create = [=](Window, S a, S b) { return log("coordinate(" + a + "|" + b + ")"); };
    // The five values arrive as delay, x, y, colour and vote: the default timer is logged as
    // "timer(15000|30|220|64|3)".
    n.dlg_imer_create = [=](Window, S a, S b, S c, S d, S e) {
        return log("timer(" + a + "|" + b + "|" + c + "|" + d + "|" + e + ")");
    };
    // The first point comes first, then picture and link, then the second point:
    // "trascinamento(480|100|C:\Corsi\d.bmp|x|500|300)" for the default item.
    n.dlg_trascinamento_Create = [=](Window, S a, S b, S c, S d, S e, S f) {
        return log("trascinamento(" + a + "|" + b + "|" + c + "|" + d + "|" + e + "|" + f + ")");
    };
    // From here to the sequence dialogs the calls carry only the window, which is not logged, so a
    // test can tell which dialog opened but not for which window.
    n.dlg_forme_Create = [=](Window) { return log("forme()"); };
    n.dlg_allineamento_Create = [=](Window) { return log("allineamento()"); };
    n.dlg_senza_controlli_Create = [=](Window) { return log("senza_controlli()"); };
    n.dlg_toolbar_Create = [=](Window) { return log("toolbar()"); };
    // The three sequence dialogs differ only in the logged name, which is how a test sees which
    // one an insertion mode led to.
    n.dlg_stream_di_immagini_Create = [=](Window) { return log("stream_immagini()"); };
    n.dlg_stream_di_pagine_Create = [=](Window) { return log("stream_pagine()"); };
    n.dlg_stream_paginereadchar_Create = [=](Window) { return log("stream_readchar()"); };
    n.dlg_specifiche_testo_Create = [=](Window, S a, S b, S c) {
        return log("specifiche_testo(" + a + "|" + b + "|" + c + ")");
    };
}

}  // namespace editing_test
