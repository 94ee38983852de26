// Dialog descriptions: controls, texts and initial values as the resources give them.
#include "dialogs/dialog_resources.h"

#include <string>
#include <utility>

#include "pagedb/run_error.h"
#include "platform/gui/dialog.h"
#include "platform/gui/resources.h"

namespace dialogs {

namespace {

using namespace platform;

// Sets only the five members every control needs, so any other member of ControlDesc keeps its
// default; a caller that needs more, such as icon_id, sets it on the result. The rectangle holds
// left, top, right and bottom: {10, 40, 90, 62} is a button 80 wide and 22 high.
ControlDesc ctl(int id, int kind, Rct rect, std::string text, bool enabled = true) {
    ControlDesc c;
    c.id = id;
    c.kind = kind;
    c.rect = rect;
    c.text = std::move(text);
    c.enabled = enabled;
    return c;
}

// The control rectangles count from the dialog's own corner, not from the screen: controls start
// at 10, 10 even though the dialogs stand at 100, 100 or 120, 120.
DialogDesc dialog(std::string title, Rct rect, std::vector<ControlDesc> controls) {
    DialogDesc d;
    d.title = std::move(title);
    d.rect = rect;
    d.controls = std::move(controls);
    return d;
}

// The four coordinate fields 10174 to 10177 start at "0", so they read as whole numbers even when
// the author leaves them alone. The mark label 10181 and its field 10182 start disabled, so
// nothing can be typed there until they are enabled.
DialogDesc link_dialog() {
    return dialog("Link", {100, 100, 460, 330},
                  {ctl(10183, ctl_Radio, {10, 10, 170, 30}, "Collega un File"),
                   ctl(10184, ctl_Radio, {180, 10, 340, 30}, "Collega un comando"),
                   ctl(10005, ctl_PushButton, {10, 40, 90, 62}, "File..."),
                   ctl(10173, ctl_Edit, {100, 40, 350, 62}, ""),
                   ctl(10178, ctl_Static, {10, 72, 200, 90}, "coordinate per la pagina"),
                   ctl(10174, ctl_Edit, {10, 94, 70, 114}, "0"), ctl(10175, ctl_Edit, {80, 94, 140, 114}, "0"),
                   ctl(10176, ctl_Edit, {150, 94, 210, 114}, "0"), ctl(10177, ctl_Edit, {220, 94, 280, 114}, "0"),
                   ctl(10179, ctl_Static, {10, 124, 120, 142}, "Tipo Finestra"),
                   ctl(10180, ctl_Combo, {130, 122, 350, 144}, ""),
                   ctl(10181, ctl_Static, {10, 154, 60, 172}, "Voto :", false),
                   ctl(10182, ctl_Edit, {70, 152, 140, 172}, "", false),
                   ctl(1, ctl_DefPushButton, {150, 190, 240, 215}, "&OK"),
                   ctl(2, ctl_PushButton, {250, 190, 340, 215}, "&Cancella")});
}

// The only button is 1, "&OK"; there is no button 2 here as in the other dialogs, so a handler
// cannot count on a click on 2 to leave.
DialogDesc score_dialog() {
    return dialog("voto", {120, 120, 440, 330},
                  {ctl(10210, ctl_PushButton, {10, 10, 80, 32}, "Pag..."), ctl(10211, ctl_Edit, {90, 10, 310, 32}, ""),
                   ctl(10212, ctl_Static, {10, 44, 80, 62}, "Voto :"), ctl(10213, ctl_Edit, {90, 42, 160, 62}, ""),
                   ctl(10214, ctl_Static, {10, 74, 90, 92}, "Messaggio :"),
                   ctl(10215, ctl_MultiEdit, {10, 96, 310, 160}, ""),
                   ctl(1, ctl_DefPushButton, {120, 172, 200, 197}, "&OK")});
}

DialogDesc exercise_type_dialog() {
    ControlDesc icons[3];
    // Each pair is the id of the icon control and then the id of the icon it shows; swapping them
    // would give the dialog controls with the wrong ids.
    const int icon_ids[3][2] = {{10107, 10108}, {10109, 10110}, {10111, 10112}};
    for (int i = 0; i < 3; ++i) {
        // The step of 30 matches the radio buttons below: for i = 1 the icon spans 74 to 98, the
        // same height as "Vero  /  Falso". A change to either set of rows must be made to both.
        icons[i] = ctl(icon_ids[i][0], ctl_Icon, {20, 44 + 30 * i, 44, 68 + 30 * i}, "");
        // ctl has no parameter for the icon, so it is set afterwards, before the array is copied
        // into the control list.
        icons[i].icon_id = icon_ids[i][1];
    }
    // There are three icons for four choices: "Trascinamento" has none and starts disabled. The
    // group box 10106, from 36 to 164, encloses all four rows.
    return dialog("Scelta tipo esercizio", {120, 120, 440, 330},
                  {ctl(10101, ctl_Static, {10, 10, 310, 30}, "T I P O     E S E R C I Z I O"),
                   ctl(10106, ctl_GroupBox, {10, 36, 310, 164}, ""), icons[0], icons[1], icons[2],
                   ctl(10102, ctl_Radio, {54, 44, 300, 68}, "Scelta multipla"),
                   ctl(10103, ctl_Radio, {54, 74, 300, 98}, "Vero  /  Falso"),
                   ctl(10104, ctl_Radio, {54, 104, 300, 128}, "Completamento"),
                   ctl(10105, ctl_Radio, {54, 134, 300, 158}, "Trascinamento", false),
                   ctl(1, ctl_DefPushButton, {120, 172, 200, 197}, "&Avanti"),
                   ctl(2, ctl_PushButton, {210, 172, 290, 197}, "&Cancella")});
}

// The five kinds are radio buttons inside the box 10320. The combo 10310 has no items in this
// description, so it must be filled once the dialog exists; being of the sorted kind, it should be
// searched by text and not by the order of adding. The granularity field starts at "256".
DialogDesc gradient_dialog() {
    return dialog("Gradient", {120, 120, 480, 360},
                  {ctl(10320, ctl_GroupBox, {10, 10, 170, 180}, "Scegli il Gradient"),
                   ctl(10313, ctl_Radio, {20, 30, 160, 50}, "Lineari"), ctl(10314, ctl_Radio, {20, 58, 160, 78}, "Angolari"),
                   ctl(10315, ctl_Radio, {20, 86, 160, 106}, "Rettangolari"),
                   ctl(10316, ctl_Radio, {20, 114, 160, 134}, "Ellittici"),
                   ctl(10317, ctl_Radio, {20, 142, 160, 162}, "Conici"),
                   ctl(10310, ctl_SortedCombo, {180, 10, 350, 32}, ""),
                   ctl(10321, ctl_GroupBox, {180, 40, 350, 180}, "Scegli i colori del Gradient"),
                   ctl(10273, ctl_Static, {190, 60, 270, 78}, "1° colore"),
                   ctl(10318, ctl_Static, {190, 88, 270, 106}, "2° colore"),
                   ctl(10311, ctl_Static, {190, 116, 330, 134}, "Granularità(2<G>256)"),
                   ctl(10312, ctl_Edit, {190, 140, 260, 160}, "256"),
                   ctl(1, ctl_DefPushButton, {40, 200, 120, 225}, "&OK"),
                   ctl(2, ctl_PushButton, {140, 200, 220, 225}, "&Cancella"),
                   ctl(3, ctl_PushButton, {240, 200, 320, 225}, "&Aiuto")});
}

// The list box 10229 is described without items; whoever opens the dialog fills it.
DialogDesc resources_dialog() {
    return dialog("Risorse", {120, 120, 440, 340},
                  {ctl(10229, ctl_ListBox, {10, 10, 150, 170}, ""),
                   ctl(1, ctl_DefPushButton, {60, 185, 140, 210}, "&OK"),
                   ctl(2, ctl_PushButton, {180, 185, 260, 210}, "&Esci")});
}

// The delay starts at "6" and the pixel count at "2". The two buttons lie inside the empty-titled
// box 10033 (110 to 160), so moving the box means moving them too.
DialogDesc transition_dialog() {
    return dialog("Transizione", {120, 120, 400, 300},
                  {ctl(10032, ctl_Static, {10, 12, 80, 30}, "Effetto :"),
                   ctl(10028, ctl_SortedCombo, {90, 10, 270, 32}, ""),
                   ctl(10029, ctl_Static, {10, 44, 80, 62}, "Ritardo :"), ctl(10030, ctl_Edit, {90, 42, 150, 62}, "6"),
                   ctl(10011, ctl_Static, {10, 76, 80, 94}, "Pixel    :"), ctl(10031, ctl_Edit, {90, 74, 150, 94}, "2"),
                   ctl(10033, ctl_GroupBox, {10, 110, 270, 160}, ""),
                   ctl(1, ctl_DefPushButton, {30, 125, 120, 150}, "&Applica"),
                   ctl(2, ctl_PushButton, {150, 125, 240, 150}, "&Cancella")});
}

}  // namespace

// Each resource number is paired here with its description. A new dialog needs its constant and a
// line here, or open_dialog will not find it even after registering.
void register_dialog_resources() {
    res_RegisterDialog(kDlgLink, link_dialog());
    res_RegisterDialog(kDlgVoto, score_dialog());
    res_RegisterDialog(kDlgEser1, exercise_type_dialog());
    res_RegisterDialog(kDlgGradient, gradient_dialog());
    res_RegisterDialog(kDlgRisorse, resources_dialog());
    res_RegisterDialog(kDlgTransizione, transition_dialog());
}

// Callers need no set-up step: the first opening registers the descriptions on demand, and later
// ones find them there.
Window open_dialog(int type, int id, Window parent, Handler handler) {
    try {
        // The result is dropped on purpose: the call only asks whether the resource is known,
        // which it answers by raising RunError when it is not.
        res_Dialog(id);
    } catch (const pagedb::RunError&) {
        // All six descriptions are registered, not just the one asked for, so the next dialog of
        // this set passes the test above. An id outside the set is still unknown afterwards.
        register_dialog_resources();
    }
    return win_CreateResDialog(type, id, parent, std::move(handler));
}

}  // namespace dialogs
