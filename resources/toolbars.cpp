/*
 * Describes eight toolbars as constant data and answers queries about them. Small builders turn
 * command and bitmap numbers into items, one function per toolbar lists its items in display
 * order, and all_toolbars gathers the results once into a table that lives until the program ends.
 * Lookup by name and the list of needed bitmaps both read that table, so a toolbar left out of it
 * cannot be found and gets no pictures. Tooltip and help text share one string, which two
 * functions split at its first semicolon.
 */
#include "resources/toolbars.h"

#include <algorithm>

namespace resources {

namespace {

using Kind = ToolbarItem::Kind;

// Packs a colour with red in the low byte; each part must lie in 0 to 255 or it spills into the
// next. For example rgb(192, 192, 192) gives 192 + 49152 + 12582912 = 12632256.
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int kFrameColour = rgb(129, 136, 217);
constexpr int kToolColour = rgb(192, 192, 192);
// One pressed picture serves every button made by tool(), so a pressed tool shows no glyph of its
// own and a change to this bitmap shows in all six tool-window toolbars.
constexpr int kToolPressed = 10713;

ToolbarItem button(int command, int released, int pressed, int disabled, std::string text) {
    return {Kind::Button, command, released, pressed, disabled, std::move(text)};
}
ToolbarItem tool(int command, int released, int disabled, std::string text = {}) {
    return button(command, released, kToolPressed, disabled, std::move(text));
}
// Separators and row breaks carry zeros for command and bitmaps. Code that walks the items has to
// check the kind first, or it would take 0 for a resource number.
ToolbarItem sep() { return {Kind::Separator, 0, 0, 0, 0, {}}; }
ToolbarItem new_row() { return {Kind::NewRow, 0, 0, 0, 0, {}}; }

ToolbarDesc start_toolbar() {
    // "Nuovo;" ends with the semicolon, so it gives the tooltip "Nuovo" and an empty help text.
    return {"tb_project_toolbar1", ToolbarSide::Top, kFrameColour,
            {button(10696, 10724, 10725, 10749, "Nuovo;"), button(10697, 10726, 10727, 10749, "Apri;"), sep()}};
}

ToolbarDesc project_toolbar() {
    // These texts begin with the semicolon, so the buttons have no tooltip and speak only through
    // the help line. Bitmaps are shared between roles: 10749 is the disabled picture of several
    // buttons and also the pressed one of 10821, and 10724 is disabled here but released in the
    // start toolbar. Redrawing one number can change several buttons.
    return {"tb_project_toolbar", ToolbarSide::Top, kFrameColour,
            {button(10612, 10732, 10733, 10749, ";Ripristina situazione precedente"),
             button(10614, 10734, 10735, 10749, ";Elimina l'oggetto selezionato"),
             button(10617, 10736, 10737, 10749, ";Copia l'oggetto negli appunti"),
             button(10618, 10738, 10739, 10749, ";Incolla l'oggetto dagli appunti"),
             sep(),
             button(10818, 10742, 10743, 10749, ";Registra il suono"),
             button(10820, 10746, 10747, 10749, ";Riascolta la registrazione"),
             button(10821, 10748, 10749, 10749, ";Salva il suono"),
             sep(),
             button(10822, 10814, 10716, 10815, ";Crea pagina con gli oggetti presenti"),
             button(10647, 10802, 10717, 10815, ";Crea pagina vuota"),
             sep(),
             button(10620, 10721, 10720, 10724, ";Scegli un Font"),
             button(10823, 10723, 10722, 10724, ";Scegli il nuovo Colore"),
             button(10636, 10801, 10798, 10798, ";Crea il testo"),
             button(10642, 10797, 10796, 10798, ";File RTF e Ipertesti"),
             sep(),
             button(10634, 10799, 10809, 10798, ";Introduci una immagine"),
             button(10635, 10800, 10813, 10798, ";Crea un pulsante"),
             button(10868, 10712, 10808, 10712, ";Costruisci forme geometriche"),
             sep(),
             button(10638, 10804, 10719, 10798, ";Introduci un file sonoro"),
             button(10637, 10803, 10718, 10798, ";Introduci un file video"),
             sep(),
             button(10639, 10805, 10715, 10798, ";Crea controllo TAB"),
             button(10640, 10806, 10714, 10798, ";Importa un file tipo-albero"),
             button(10641, 10807, 10760, 10798, ";Introduci un controllo"),
             button(10643, 10811, 10812, 10798, ";Importa pulsanti animati")}};
}

// Drawing tool window, left side: the shapes.
ToolbarDesc shapes_toolbar() {
    // The disabled picture of the first tool after the separator is 10769, which is also the
    // released picture of command 10838. Its neighbours use 10755.
    return {"tb_disegni", ToolbarSide::Left, kToolColour,
            {tool(10824, 10756, 10755, "Linea;"), tool(10825, 10757, 10755, "Rettangolo;"),
             tool(10826, 10758, 10755, "Cerchio;"), tool(10827, 10759, 10755, "Rettangolo round;"),
             tool(10828, 10753, 10755, "Bottone;"), tool(10829, 10761, 10755, "Premuto;"),
             tool(10830, 10762, 10755, "Cornice 1;"), new_row(), tool(10831, 10763, 10755, "Cornice 2;"),
             sep(), tool(10832, 10770, 10769, "Trapezio;"), tool(10833, 10764, 10755, "triangolo rettangolo;"),
             tool(10834, 10765, 10755, "Triangolo;"), tool(10835, 10766, 10755, "Esagono;"),
             tool(10836, 10767, 10755, "Pentagono;"), tool(10837, 10768, 10755, "Cilindro;"),
             tool(10838, 10769, 10755, "Cubo;"), new_row()}};
}

// Drawing tool window, right side: lines and arrows.
ToolbarDesc arrows_toolbar() {
    // No text is passed, so these tools have neither tooltip nor help text.
    return {"tb_frecce", ToolbarSide::Right, kToolColour,
            {tool(10839, 10771, 10770), tool(10840, 10772, 10770), tool(10841, 10773, 10770), sep(),
             tool(10842, 10774, 10770), tool(10843, 10775, 10770), tool(10844, 10776, 10770),
             tool(10845, 10777, 10770), tool(10846, 10778, 10770), tool(10847, 10779, 10770), sep(),
             tool(10848, 10780, 10770), tool(10849, 10781, 10770)}};
}

// Diagram tool window: callouts.
ToolbarDesc callouts_toolbar() {
    return {"tb_diagrammi", ToolbarSide::Left, kToolColour,
            {tool(10850, 10783, 10782), tool(10851, 10784, 10782), tool(10852, 10785, 10782),
             tool(10853, 10786, 10782), tool(10854, 10787, 10782), sep(), tool(10855, 10788, 10782),
             tool(10856, 10789, 10782), tool(10857, 10790, 10782), tool(10858, 10791, 10782),
             tool(10859, 10792, 10782)}};
}

// Diagram tool window: balloons.
ToolbarDesc balloons_toolbar() {
    return {"tb_forme1", ToolbarSide::Right, kToolColour,
            {tool(10860, 10793, 10782), tool(10861, 10794, 10782), tool(10862, 10795, 10782), sep(), sep(),
             sep(), sep()}};
}

// Objects tool window (no command opens it; kept so that it can be shown).
ToolbarDesc objects_left_toolbar() {
    // Commands such as 10634 also occur in the project toolbar, but with another text and another
    // disabled or pressed picture. Look up a button's text through its toolbar, not through the
    // command alone.
    return {"tb_video1", ToolbarSide::Left, kToolColour,
            {tool(10634, 10799, 10798, "Immagine;"), tool(10635, 10800, 10798, "Pulsante;"),
             tool(10636, 10801, 10798, "Testo;"), tool(10863, 10802, 10798, "File di testo;"), sep(),
             tool(10637, 10803, 10798, "Video;"), tool(10638, 10804, 10798, "Suoni;"),
             tool(10639, 10805, 10798, "Tabella;"), tool(10640, 10806, 10798, "Albero;")}};
}

ToolbarDesc objects_right_toolbar() {
    return {"tb_video2", ToolbarSide::Right, kToolColour,
            {tool(10641, 10807, 10798, "Controlli;"), tool(10864, 10808, 10798, "Un ipertesto;"),
             tool(10865, 10809, 10798, "Due ipertesti;"), tool(10642, 10810, 10798, "File RTF;"), sep(),
             tool(10643, 10811, 10798, "Pulsanti animati;"), tool(10866, 10812, 10798, "Animazioni;"),
             tool(10867, 10813, 10798, "Sprite;"), tool(10868, 10712, 10712, "Forme;")}};
}

}  // namespace

const std::vector<ToolbarDesc>& all_toolbars() {
    // Built on the first call and kept until the program ends, so references and the pointers from
    // toolbar_resource stay valid. Initialisation of a local static is thread-safe.
    static const std::vector<ToolbarDesc> toolbars = {
        start_toolbar(),    project_toolbar(),  shapes_toolbar(),       arrows_toolbar(),
        callouts_toolbar(), balloons_toolbar(), objects_left_toolbar(), objects_right_toolbar()};
    return toolbars;
}

const ToolbarDesc* toolbar_resource(std::string_view name) {
    const auto& toolbars = all_toolbars();
    // Compares whole names, with upper and lower case distinct, so "tb_project_toolbar" does not
    // match "tb_project_toolbar1".
    auto it = std::find_if(toolbars.begin(), toolbars.end(), [name](const ToolbarDesc& t) { return t.name == name; });
    return it == toolbars.end() ? nullptr : &*it;
}

std::string_view toolbar_tooltip(std::string_view text) {
    // Without a semicolon find returns npos and the whole text becomes the tooltip. The result is
    // a view into the argument, whose characters must outlive it.
    return text.substr(0, text.find(';'));
}

std::string_view toolbar_help_text(std::string_view text) {
    auto semicolon = text.find(';');
    // The npos test is needed because npos + 1 wraps to 0 and would return the whole text as help.
    // A semicolon at the very end is fine: for "Nuovo;" it is substr(6) on six characters, which
    // is empty.
    return semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1);
}

std::vector<int> toolbar_bitmap_ids() {
    std::vector<int> ids;
    for (const ToolbarDesc& toolbar : all_toolbars())
        for (const ToolbarItem& item : toolbar.items)
            if (item.kind == ToolbarItem::Kind::Button)
                ids.insert(ids.end(), {item.released, item.pressed, item.disabled});
    // Sorting must come first, since unique drops only equal neighbours; 10713, for one, is
    // collected once per tool button.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

}  // namespace resources
