#pragma once
// The dialog resources of the authoring program as plain data, laid out in dialog units as the
// dialog templates were: one horizontal unit is a quarter of the average character width of the
// dialog's font, one vertical unit an eighth of its height. The platform layer builds the
// dialogs from these descriptions (the shell registers them in pixels).
#include <string>
#include <vector>

namespace resources {

struct DialogControl {
    enum class Kind { Static, Edit, MultiEdit, ListBox, DropDownList, SortedDropDownList, Radio, PushButton,
                      DefPushButton, GroupBox, Icon, Custom, DropDown, CheckBox };
    int id = 0;
    Kind kind = Kind::Static;
    int x = 0, y = 0, w = 0, h = 0;  // dialog units
    std::string text;                // caption or initial text, Windows-1252
    std::string class_name;          // Custom: the registered window class
    int icon_id = 0;                 // Icon: the icon resource
    bool visible = true;
    bool enabled = true;
};

struct DialogResource {
    int id = 0;
    std::string title;
    std::string font;  // the template's font and its size in points
    int points = 8;
    int x = 0, y = 0, w = 0, h = 0;  // dialog units
    std::vector<DialogControl> controls;
};

// A control of a template, visible and enabled.
DialogControl ctl(int id, DialogControl::Kind kind, int x, int y, int w, int h, std::string text = {});

// The same control, disabled.
DialogControl disabled(DialogControl c);
// The same control, hidden.
DialogControl hidden(DialogControl c);
// An icon control of 16 x 16 units showing the icon resource `icon_id`.
DialogControl icon(int id, int icon_id, int x, int y);

// The dialog resource with this number, or nullptr when the program has none.
const DialogResource* dialog_resource(int id);

// Every dialog resource, in number order.
const std::vector<DialogResource>& all_dialog_resources();

// The dialogs of the timed presentation (toolbar 10194, folder slide show 10000).
std::vector<DialogResource> presentation_dialogs();
// The link (10172) and score (10209) dialogs, and the background and
// transition set-up dialogs "Gradient" (10309), "Risorse" (10228) and "Transizione" (10027).
std::vector<DialogResource> picture_dialogs();
// The page dialogs "Crea Pagine con UP" (10352), "Moltiplica la pagina" (10574) and "Attributi" (10592).
std::vector<DialogResource> page_dialogs();
// The object property dialogs "Immagini" (10554) and "Pulsanti" (10366) with its "Lista" (10221).
std::vector<DialogResource> object_dialogs();
// The hot-spot dialog "coordinate" (10583), the page-control dialog "Specifiche controlli"
// (10334) and the rich-text file dialog "File RTF" (10479).
std::vector<DialogResource> map_control_rtf_dialogs();
// The style and set-up dialogs "Forme" (10236), "Timer" (10161), "Configura Font" (10296), "SETUP
// DISEGNI" (10430) and "Specifiche testo" (10185).
std::vector<DialogResource> style_dialogs();
// The object dialogs "video" (10401), "suono" (10408), "tabella" (10411) and "albero" (10420).
std::vector<DialogResource> content_dialogs();
// The new page dialog (10568) and the dialogs of the lesson and exercise composition (the layout
// picker 10034, the lesson dialog 10122, the wizard's steps 10100, 10088, 10075, 10053, 10040 and
// the multiple-choice "Valutazione" 10140).
std::vector<DialogResource> composition_dialogs();
// The animation builder (10533), the animated button (10526), the marked sound (10494), the video
// marking (10547) and the phrase (10509) and image (10520) marks.
std::vector<DialogResource> animation_dialogs();
// The timed streams (10457, 10463, 10470), the automatic presentation (10451), the button
// automation (10322), the toolbar presentation (10439), the drag frame (10113), the alignment
// (10152) and the pickers over the property dialogs: effects (10231), clip art (10223) and pop-up
// text (10216).
std::vector<DialogResource> stream_and_picker_dialogs();
// The about box "Informazioni" (10356).
DialogResource about_dialog();
// The picture preview of the background picker "Risorse" (control 10230 of class "custom5").
DialogControl risorse_preview();

}  // namespace resources
