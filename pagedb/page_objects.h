/*
 * Plain value structs for the objects a page can hold, each paired at the bottom with a table that
 * ties its members to the arguments of one term. The structs carry no behaviour beyond
 * member-by-member equality; conversion code goes through the TermShape specialisation of the
 * type, which gives the term name and the member pointers in argument order. Small structs such as
 * Rct, Pnt and ButtonState are nested whole inside larger ones and have tables of their own.
 * Changing a struct therefore means changing its table too, because the table alone decides what
 * the term contains.
 */
#pragma once
// The page-object terms as typed records, field by field in the order of their text, each with
// its one field table (see term_codec.h). Rectangles are left, top, right, bottom in page pixels;
// colours are 0x00BBGGRR values; an empty string means "not set".
#include <string>
#include <vector>

#include "pagedb/term_codec.h"

namespace pagedb {

using Color = int;

// Nothing here orders or clips the edges, so code taking a Rct must cope with zero or negative
// values: the reset tables store both rct(0,0,0,0) and rct(-10,-10,-10,-10). The text "10 20 110
// 70" given to dammi_rect_giusto stands for left 10, top 20, right 110, bottom 70.
struct Rct {
    int left = 0, top = 0, right = 0, bottom = 0;
    // Compares the members in declaration order. The larger records rely on it: a defaulted
    // comparison is deleted as soon as one member has no usable ==, so removing this one would
    // break that of each record holding a Rct.
    friend bool operator==(const Rct&, const Rct&) = default;
};
// Has the same members as P but must stay a separate type, since the term name is chosen by type:
// Pnt{3, 4} belongs to pnt(3,4) and P{3, 4} to p(3,4).
struct Pnt {
    int x = 0, y = 0;
    friend bool operator==(const Pnt&, const Pnt&) = default;
};
// A point inside sprite terms and `lista_rif`.
struct P {
    int x = 0, y = 0;
    friend bool operator==(const P&, const P&) = default;
};

// Background and pictures.
struct Colore {
    Color color = 0;
    Rct rect;  // the first colore of a page also gives the page size
    friend bool operator==(const Colore&, const Colore&) = default;
};
// The rectangle is a single entry in the field table, so the term has four arguments, the last one
// a nested rct, and not seven flat ones.
struct Immagine {
    std::string file;
    std::string mode;    // "stira", "semplice", "finestra", "riempi rettangolo", "sprite", ...
    std::string effect;  // effect text "E D G"
    Rct rect;
    friend bool operator==(const Immagine&, const Immagine&) = default;
};
// Holds the image whole instead of repeating its members, so a field added to Immagine and its
// table needs no change here. lista_nuova_im_ass fills these records over those of the previous
// call, so every member has to be rewritten, or the old page's value would remain.
struct ImmagineP {
    std::string page;
    Immagine image;
    friend bool operator==(const ImmagineP&, const ImmagineP&) = default;
};

// Texts.
struct TestoSem {
    // Two values share one string: movement "m" with sound "s.wav" is "m;s.wav", and without a
    // sound it is just "m". The record does not split them; whoever reads the field must allow for
    // a missing ";".
    std::string movement;     // the movement, then ";" and the sound when there is one
    std::string link;         // the action run when the text is pressed in reader mode
    std::string link_colour;  // the colour the linked text takes under the pointer
    std::string text;
    Rct rect;
    // Kept as text and not checked here; the sample has seven blank-separated fields. The colour
    // of the record is a separate member and has to be set on its own.
    std::string layout;  // the style string: "0x0000 0x0000 2 2 8421504 16777215 0"
    // Font must be comparable with ==, or the comparisons of TestoSem and of TestoSemP, which
    // contains it, would be deleted.
    Font font;
    Color color = 0;
    friend bool operator==(const TestoSem&, const TestoSem&) = default;
};
struct TestoSemP {
    std::string page;
    TestoSem text;
    friend bool operator==(const TestoSemP&, const TestoSemP&) = default;
};
// An embedded text; carried unchanged.
struct Testo {
    // The numbered names follow the position of the fourteen arguments, counted per type: s5 and
    // s6 come after the colours, and n2 to n5 close the term. Exchanging two members of the same
    // type in the table still compiles and silently swaps their values.
    std::string s1, s2, s3, s4;
    int n1 = 0;
    Color color1 = 0, color2 = 0, color3 = 0;
    std::string s5, s6;
    int n2 = 0, n3 = 0, n4 = 0, n5 = 0;
    friend bool operator==(const Testo&, const Testo&) = default;
};

// Buttons.
struct ButtonState {
    // The one record whose table gives nullptr in place of a term name, so generic code must not
    // treat TermShape<ButtonState>::functor as a string without testing it first.
    std::string look;    // picture shown in this state ("Grafica")
    std::string action;  // a collegamento ("Azione")
    std::string cursor;
    std::string sound;
    std::string text;    // pop-up text
    friend bool operator==(const ButtonState&, const ButtonState&) = default;
};
struct Pulsante {
    std::string picture;
    Rct rect;       // "Coord. Puls."
    Rct link_rect;  // window that the link opens, "Coord. Link"
    // The four states share one type, so only their order in the table tells them apart: down, up,
    // move_in, move_out. A swap there would compile and give one state's picture and action to
    // another.
    ButtonState down, up, move_in, move_out;
    friend bool operator==(const Pulsante&, const Pulsante&) = default;
};
struct PulsantiAnimati {
    std::string animation;  // "*.ani"
    // Two separate integer arguments. Replacing them with a Pnt would turn them into one nested
    // term and change the form of the data.
    int x = 0, y = 0;       // top-left corner
    std::string link;
    std::string setting;
    friend bool operator==(const PulsantiAnimati&, const PulsantiAnimati&) = default;
};
// Carried unchanged.
struct Bottone {
    int number = 0;
    std::string s1, s2, s3, s4;
    Rct rect;
    friend bool operator==(const Bottone&, const Bottone&) = default;
};
// Differs from Bottone by the missing leading number: five arguments against six, so the two terms
// are not interchangeable.
struct BottoneMove {
    std::string s1, s2, s3, s4;
    Rct rect;
    friend bool operator==(const BottoneMove&, const BottoneMove&) = default;
};
// The rectangle stands third, between s2 and s3, and the number comes last; the string numbering
// runs on across the rectangle.
struct PCollegato {
    std::string s1, s2;
    Rct rect;
    std::string s3, s4, s5, s6;
    int number = 0;
    friend bool operator==(const PCollegato&, const PCollegato&) = default;
};

// Controls, tables, trees, rich text, video.
struct Controllo {
    std::string type;  // "bottone", "edit", "quadrato", "rotondo" or "lista"
    std::string text;
    std::string action;
    Rct rect;
    // Stays empty for the other control types. Equality takes in the number and order of the
    // items, so the same items in another order make a different control.
    std::vector<std::string> items;  // of a "lista" control
    friend bool operator==(const Controllo&, const Controllo&) = default;
};
struct Tabella {
    Rct rect;
    std::vector<std::string> rows;
    friend bool operator==(const Tabella&, const Tabella&) = default;
};
struct Albero {
    std::string file;  // "*.alb"
    Rct rect;
    int font_height = 0;
    std::string type;
    friend bool operator==(const Albero&, const Albero&) = default;
};
struct FileRtf {
    std::string file;
    std::string background;
    // Text and not a bool, which leaves room for a third state: a default-built record has an
    // empty string, meaning not set, which is different from "no".
    std::string scroll_bar1;  // "si" or "no"
    std::string scroll_bar2;
    Rct rect;
    friend bool operator==(const FileRtf&, const FileRtf&) = default;
};
struct FileAvi1 {
    std::string type;  // e.g. "automatico"
    std::string video;
    std::string mark;  // "*.str", empty when none
    Rct rect;
    friend bool operator==(const FileAvi1&, const FileAvi1&) = default;
};

// Drawings and shapes.
struct OggettoG {
    std::string shape;  // "linea", "rettangolo", "cerchio", ...
    std::string fill;   // "solido", "trasparente", ...
    int pen_width = 0;
    Color pen_color = 0;
    Color fill_color = 0;
    Rct rect;
    friend bool operator==(const OggettoG&, const OggettoG&) = default;
};
// Twenty-one arguments, of which the nineteen between the leading string and the closing rectangle
// are all plain integers, Color being an alias of int. The compiler cannot notice a colour
// exchanged with a style or a width, so check the table by position after an edit. The inner and
// outer groups both run highlight, shadow, style, width.
struct FormaL {
    std::string carried;
    int shape = 0;
    Color background_color = 0;
    int background_style = 0;
    Color fill_color = 0;
    int fill_style = 0;
    Color border_color = 0;
    int border_style = 0, border_width = 0;
    Color inner_highlight = 0, inner_shadow = 0;
    int inner_style = 0, inner_width = 0;
    Color outer_highlight = 0, outer_shadow = 0;
    int outer_style = 0, outer_width = 0;
    int shadow_x = 0, shadow_y = 0;
    Color shadow_color = 0;
    Rct rect;
    friend bool operator==(const FormaL&, const FormaL&) = default;
};

// Hot spots, drag-and-drop, sprites.
struct Coord {
    Rct rect;
    std::string link;
    std::string graphic;  // marking graphic of the hot-spot dialog
    friend bool operator==(const Coord&, const Coord&) = default;
};
struct CoordVr {
    Rct rect;
    std::string link;
    friend bool operator==(const CoordVr&, const CoordVr&) = default;
};
// Same members as Coord, but a type of its own because its term is named coord_figlia; CoordVr is
// the variant without a graphic.
struct CoordFiglia {
    Rct rect;
    std::string link;
    std::string graphic;
    friend bool operator==(const CoordFiglia&, const CoordFiglia&) = default;
};
// The two points are loose integers split by the strings: arguments one and two hold the first,
// five and six the second.
struct Drop {
    int first_x = 0, first_y = 0;
    std::string picture;
    std::string link;
    int second_x = 0, second_y = 0;
    friend bool operator==(const Drop&, const Drop&) = default;
};
struct Sprite {
    std::string s1, s2, s3, s4;
    // The elements are P, so the list holds p terms; a list of Pnt would hold pnt terms instead.
    std::vector<P> points;
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// Sounds and marks.
struct Suono {
    std::string file;
    std::string list;  // empty for a single sound file
    int param1 = 0, param2 = 0;
    friend bool operator==(const Suono&, const Suono&) = default;
};
// Used on its own term and as the element type of StreamSuoni::marks, so a change to its table
// also changes what stream_suoni contains.
struct Elenco {
    int n1 = 0;
    std::string s1;
    int n2 = 0, n3 = 0;
    std::string s2, s3;
    friend bool operator==(const Elenco&, const Elenco&) = default;
};

// Whole-fact records of the page database.
struct Avanzamento {
    std::string picture;
    std::string registry1, registry2, registry3;
    Rct rect;
    // One string argument, so the record itself does not guarantee that four integers are there; a
    // default-built one is empty.
    std::string numbers;  // four integers separated by blanks
    friend bool operator==(const Avanzamento&, const Avanzamento&) = default;
};
struct AutomaticTollbar {
    std::string previous_page, next_page;
    Rct rect;
    std::string fill;
    int pen_width = 0;
    Color border_color = 0, fill_color = 0;
    std::string kind;  // "avanti", "indietro" or "avanti-indietro"
    friend bool operator==(const AutomaticTollbar&, const AutomaticTollbar&) = default;
};
struct AnimazioneSfondo {
    // The only number here whose default is not zero: a default-built record has to mean no
    // transition, and 0 would be a different effect value.
    int effect = 1000;  // 1000: no transition
    int delay = 0;
    int step = 0;
    friend bool operator==(const AnimazioneSfondo&, const AnimazioneSfondo&) = default;
};
struct AnimazioneMia {
    std::string file;
    int x = 0, y = 0, delay = 0;
    std::string option;
    friend bool operator==(const AnimazioneMia&, const AnimazioneMia&) = default;
};
struct Midi {
    std::string file, option;
    friend bool operator==(const Midi&, const Midi&) = default;
};
struct StreamSuoni {
    std::string file, text;
    std::vector<Elenco> marks;
    friend bool operator==(const StreamSuoni&, const StreamSuoni&) = default;
};
struct StreamImmagini {
    int delay = 0;  // milliseconds
    std::vector<std::string> pictures;
    friend bool operator==(const StreamImmagini&, const StreamImmagini&) = default;
};
struct StreamPagine {
    int delay = 0;
    std::string s1, s2;
    std::vector<std::string> pages;
    friend bool operator==(const StreamPagine&, const StreamPagine&) = default;
};
// Unlike StreamPagine it has no delay, and its single string comes before the page list.
struct StreamPagineKey {
    std::string text;
    std::vector<std::string> pages;
    friend bool operator==(const StreamPagineKey&, const StreamPagineKey&) = default;
};
struct TimerPagina {
    int delay = 0;  // milliseconds
    Rct rect;
    Pnt button;
    Color color = 0;
    int vote = 0;
    friend bool operator==(const TimerPagina&, const TimerPagina&) = default;
};

// The field tables: the one place where each record meets its term.
#define PAGEDB_SHAPE(Type, name, ...)                                        \
    template <>                                                              \
    struct TermShape<Type> {                                                 \
        static constexpr const char* functor = name;                         \
        static constexpr auto fields = std::make_tuple(__VA_ARGS__);         \
    };

// Each use specialises TermShape with a term name and a tuple of member pointers; tuple position
// is argument position, so Rct{1, 2, 3, 4} corresponds to rct(1,2,3,4). A member added to a struct
// but forgotten here still compiles: it is left out of the term yet still compared by ==, so a
// record with a non-default value there would no longer equal its copy read back from the term.
PAGEDB_SHAPE(Rct, "rct", &Rct::left, &Rct::top, &Rct::right, &Rct::bottom)
PAGEDB_SHAPE(Pnt, "pnt", &Pnt::x, &Pnt::y)
PAGEDB_SHAPE(P, "p", &P::x, &P::y)
PAGEDB_SHAPE(ButtonState, nullptr, &ButtonState::look, &ButtonState::action, &ButtonState::cursor,
             &ButtonState::sound, &ButtonState::text)
PAGEDB_SHAPE(Colore, "colore", &Colore::color, &Colore::rect)
PAGEDB_SHAPE(Immagine, "immagine", &Immagine::file, &Immagine::mode, &Immagine::effect, &Immagine::rect)
PAGEDB_SHAPE(ImmagineP, "immagine_p", &ImmagineP::page, &ImmagineP::image)
PAGEDB_SHAPE(TestoSem, "testo_sem", &TestoSem::movement, &TestoSem::link, &TestoSem::link_colour,
             &TestoSem::text, &TestoSem::rect, &TestoSem::layout, &TestoSem::font, &TestoSem::color)
PAGEDB_SHAPE(TestoSemP, "testo_sem_p", &TestoSemP::page, &TestoSemP::text)
PAGEDB_SHAPE(Testo, "testo", &Testo::s1, &Testo::s2, &Testo::s3, &Testo::s4, &Testo::n1, &Testo::color1,
             &Testo::color2, &Testo::color3, &Testo::s5, &Testo::s6, &Testo::n2, &Testo::n3, &Testo::n4,
             &Testo::n5)
PAGEDB_SHAPE(Pulsante, "pulsante", &Pulsante::picture, &Pulsante::rect, &Pulsante::link_rect, &Pulsante::down,
             &Pulsante::up, &Pulsante::move_in, &Pulsante::move_out)
PAGEDB_SHAPE(PulsantiAnimati, "pulsanti_animati", &PulsantiAnimati::animation, &PulsantiAnimati::x,
             &PulsantiAnimati::y, &PulsantiAnimati::link, &PulsantiAnimati::setting)
PAGEDB_SHAPE(Bottone, "bottone", &Bottone::number, &Bottone::s1, &Bottone::s2, &Bottone::s3, &Bottone::s4,
             &Bottone::rect)
PAGEDB_SHAPE(BottoneMove, "bottone_move", &BottoneMove::s1, &BottoneMove::s2, &BottoneMove::s3,
             &BottoneMove::s4, &BottoneMove::rect)
PAGEDB_SHAPE(PCollegato, "p_collegato", &PCollegato::s1, &PCollegato::s2, &PCollegato::rect, &PCollegato::s3,
             &PCollegato::s4, &PCollegato::s5, &PCollegato::s6, &PCollegato::number)
PAGEDB_SHAPE(Controllo, "controllo", &Controllo::type, &Controllo::text, &Controllo::action, &Controllo::rect,
             &Controllo::items)
PAGEDB_SHAPE(Tabella, "tabella", &Tabella::rect, &Tabella::rows)
PAGEDB_SHAPE(Albero, "albero", &Albero::file, &Albero::rect, &Albero::font_height, &Albero::type)
PAGEDB_SHAPE(FileRtf, "file_rtf", &FileRtf::file, &FileRtf::background, &FileRtf::scroll_bar1,
             &FileRtf::scroll_bar2, &FileRtf::rect)
PAGEDB_SHAPE(FileAvi1, "file_avi1", &FileAvi1::type, &FileAvi1::video, &FileAvi1::mark, &FileAvi1::rect)
PAGEDB_SHAPE(OggettoG, "oggetto_g", &OggettoG::shape, &OggettoG::fill, &OggettoG::pen_width,
             &OggettoG::pen_color, &OggettoG::fill_color, &OggettoG::rect)
PAGEDB_SHAPE(FormaL, "forma_l", &FormaL::carried, &FormaL::shape, &FormaL::background_color,
             &FormaL::background_style, &FormaL::fill_color, &FormaL::fill_style, &FormaL::border_color,
             &FormaL::border_style, &FormaL::border_width, &FormaL::inner_highlight, &FormaL::inner_shadow,
             &FormaL::inner_style, &FormaL::inner_width, &FormaL::outer_highlight, &FormaL::outer_shadow,
             &FormaL::outer_style, &FormaL::outer_width, &FormaL::shadow_x, &FormaL::shadow_y,
             &FormaL::shadow_color, &FormaL::rect)
PAGEDB_SHAPE(Coord, "coord", &Coord::rect, &Coord::link, &Coord::graphic)
PAGEDB_SHAPE(CoordVr, "coord_vr", &CoordVr::rect, &CoordVr::link)
PAGEDB_SHAPE(CoordFiglia, "coord_figlia", &CoordFiglia::rect, &CoordFiglia::link, &CoordFiglia::graphic)
PAGEDB_SHAPE(Drop, "drop", &Drop::first_x, &Drop::first_y, &Drop::picture, &Drop::link, &Drop::second_x,
             &Drop::second_y)
PAGEDB_SHAPE(Sprite, "sprite", &Sprite::s1, &Sprite::s2, &Sprite::s3, &Sprite::s4, &Sprite::points)
PAGEDB_SHAPE(Suono, "suono", &Suono::file, &Suono::list, &Suono::param1, &Suono::param2)
PAGEDB_SHAPE(Elenco, "elenco", &Elenco::n1, &Elenco::s1, &Elenco::n2, &Elenco::n3, &Elenco::s2, &Elenco::s3)
PAGEDB_SHAPE(Avanzamento, "avanzamento", &Avanzamento::picture, &Avanzamento::registry1,
             &Avanzamento::registry2, &Avanzamento::registry3, &Avanzamento::rect, &Avanzamento::numbers)
PAGEDB_SHAPE(AutomaticTollbar, "automatic_tollbar", &AutomaticTollbar::previous_page,
             &AutomaticTollbar::next_page, &AutomaticTollbar::rect, &AutomaticTollbar::fill,
             &AutomaticTollbar::pen_width, &AutomaticTollbar::border_color, &AutomaticTollbar::fill_color,
             &AutomaticTollbar::kind)
PAGEDB_SHAPE(AnimazioneSfondo, "animazione_sfondo", &AnimazioneSfondo::effect, &AnimazioneSfondo::delay,
             &AnimazioneSfondo::step)
PAGEDB_SHAPE(AnimazioneMia, "animazione_mia", &AnimazioneMia::file, &AnimazioneMia::x, &AnimazioneMia::y,
             &AnimazioneMia::delay, &AnimazioneMia::option)
PAGEDB_SHAPE(Midi, "midi", &Midi::file, &Midi::option)
PAGEDB_SHAPE(StreamSuoni, "stream_suoni", &StreamSuoni::file, &StreamSuoni::text, &StreamSuoni::marks)
PAGEDB_SHAPE(StreamImmagini, "stream_immagini", &StreamImmagini::delay, &StreamImmagini::pictures)
PAGEDB_SHAPE(StreamPagine, "stream_pagine", &StreamPagine::delay, &StreamPagine::s1, &StreamPagine::s2,
             &StreamPagine::pages)
PAGEDB_SHAPE(StreamPagineKey, "stream_pagine_key", &StreamPagineKey::text, &StreamPagineKey::pages)
PAGEDB_SHAPE(TimerPagina, "timer_pagina", &TimerPagina::delay, &TimerPagina::rect, &TimerPagina::button,
             &TimerPagina::color, &TimerPagina::vote)

#undef PAGEDB_SHAPE

}  // namespace pagedb
