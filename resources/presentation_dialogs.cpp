// The dialog templates of the timed presentation: the page toolbar (10194) and the folder slide
// show (10000).
#include "resources/dialogs.h"

namespace resources {

namespace {

using K = DialogControl::Kind;

// Takes the visibility as a parameter because the toolbar dialog needs one such control shown and
// another hidden at the start. The class name and visibility are set on the finished control, as
// the ctl() call carries neither.
DialogControl custom5(int id, int x, int y, int w, int h, bool visible) {
    DialogControl c = ctl(id, K::Custom, x, y, w, h);
    c.class_name = "custom5";
    c.visible = visible;
    return c;
}

// Holds two areas of class "custom5": 10199 is wide, 139 by 21, and starts visible, while 10036 is
// tall, 16 by 113, and starts hidden. Code that shows the tall one has to make it visible itself.
DialogResource toolbar_dialog() {
    // The two rows of four coordinate fields share the x positions 53, 79, 105 and 131, a step of
    // 26 for fields 25 wide, so the columns line up. The upper row mixes numbers, 10200, 10065,
    // 10117 and 10207, and must be addressed one by one; the lower row runs from 10201 to 10204.
    return {10194, "Toolbar", "Times New Roman", 8, 50, 40, 217, 123,
            {
                custom5(10199, 1, 1, 139, 21, true),
                ctl(10195, K::ListBox, 143, 2, 49, 66),
                custom5(10036, 199, 6, 16, 113, false),
                ctl(10208, K::PushButton, 1, 28, 50, 13, "Prima pagina"),
                ctl(10196, K::Edit, 53, 28, 87, 13),
                ctl(10206, K::Radio, 82, 42, 34, 11, "Orizz."),
                ctl(10205, K::Radio, 82, 54, 34, 10, "Vert."),
                ctl(10197, K::Static, 4, 74, 48, 10, "Coord. tollbar :"),
                ctl(10200, K::Edit, 53, 74, 25, 11),
                ctl(10065, K::Edit, 79, 74, 25, 11),
                ctl(10117, K::Edit, 105, 74, 25, 11),
                ctl(10207, K::Edit, 131, 74, 25, 11),
                ctl(10198, K::Static, 4, 89, 47, 10, "Coord. link     :"),
                ctl(10201, K::Edit, 53, 89, 25, 11),
                ctl(10202, K::Edit, 79, 89, 25, 11),
                ctl(10203, K::Edit, 105, 89, 25, 11),
                ctl(10204, K::Edit, 131, 89, 25, 11),
                ctl(1, K::DefPushButton, 21, 109, 40, 12, "&Applica"),
                ctl(2, K::PushButton, 90, 109, 40, 12, "&Cancella"),
                ctl(3, K::PushButton, 150, 109, 40, 12, "A&iuto"),
            }};
}

DialogResource slide_show_dialog() {
    // Built ahead of the list because its visibility has to be changed after ctl() returns. It is
    // a plain PushButton, so this template has no default button at all. Number 1 still marks it
    // as the apply button, as in the toolbar dialog.
    DialogControl apply = ctl(1, K::PushButton, 165, 180, 55, 13, "&Applica");
    apply.visible = false;  // shown once a folder with pictures has been chosen
    // Labels and controls of the advance group read as a sentence across the dialog: "ogni", the
    // field 10014 with "10", then "sec.", placed at x 43, 65 and 82. Moving or resizing one of
    // them breaks that line. Numbers 10005, 10010 and 10014 also occur in other dialogs, so they
    // mean something only together with dialog 10000. Title and subtitle fields start with sample
    // texts, which are real field contents until replaced.
    return {10000, "Visualizza le immagini di una cartella", "Verdana", 9, 50, 40, 225, 213,
            {
                ctl(10003, K::GroupBox, 25, 2, 177, 26, "Individua la directory in cui hai delle immagini"),
                ctl(10001, K::PushButton, 36, 12, 30, 11, "DIR..."),
                ctl(10002, K::Edit, 67, 12, 120, 11),
                ctl(10004, K::GroupBox, 25, 35, 177, 26, "Se vuoi, associa un suono alla presentazione"),
                ctl(10005, K::PushButton, 36, 45, 30, 11, "File"),
                ctl(10006, K::Edit, 67, 45, 120, 11),
                ctl(10007, K::GroupBox, 25, 66, 177, 40, "Scegli l'effetto animato per il disegno delle immagini"),
                ctl(10017, K::Static, 36, 79, 62, 10, "Effetto animato"),
                ctl(10012, K::SortedDropDownList, 37, 91, 99, 70),
                ctl(10010, K::Static, 141, 79, 29, 10, "Ritardo"),
                ctl(10008, K::Edit, 141, 90, 28, 11, "4"),
                ctl(10011, K::Static, 171, 79, 25, 10, "Pixel"),
                ctl(10009, K::Edit, 171, 90, 27, 11, "2"),
                ctl(10013, K::GroupBox, 29, 112, 195, 53, "Avanzamento . Passa da una immagine all'altra con"),
                ctl(10015, K::Static, 49, 123, 9, 11, "un "),
                ctl(10019, K::Radio, 65, 123, 33, 10, "  timer"),
                ctl(10026, K::Static, 162, 123, 5, 10, "i"),
                ctl(10020, K::Radio, 168, 123, 52, 9, "Tasti freccia"),
                ctl(10016, K::Static, 43, 135, 15, 11, "ogni "),
                ctl(10014, K::Edit, 65, 135, 16, 11, "10"),
                ctl(10018, K::Static, 82, 135, 15, 11, "sec."),
                ctl(10025, K::Static, 41, 150, 17, 9, "Loop"),
                ctl(10024, K::SortedDropDownList, 65, 149, 29, 40),
                ctl(10021, K::GroupBox, 25, 167, 133, 42, "Commento testuale"),
                ctl(10022, K::Edit, 28, 178, 127, 12, "Titolo o commento in alto"),
                ctl(10023, K::Edit, 28, 193, 127, 12, "Subtitolo o commento in basso"),
                apply,
                ctl(2, K::PushButton, 165, 196, 55, 13, "&Cancella"),
            }};
}

}  // namespace

// Each call builds both templates again and hands them over by value, so a caller can change its
// copy without affecting later calls.
std::vector<DialogResource> presentation_dialogs() { return {toolbar_dialog(), slide_show_dialog()}; }

}  // namespace resources
