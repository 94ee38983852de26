// The dialog templates of new pages and of the automatic composition of lessons and exercises.
#include "resources/dialogs.h"

namespace resources {

namespace {

using K = DialogControl::Kind;

// The sizes "640" and "480" are initial texts, not numbers, so whoever reads 10065 (width) and
// 10117 (height) has to convert them and expect whatever the author typed. The icon control is
// 10573 and shows icon resource 9012; `icon` takes the control's number first.
DialogResource new_page_dialog() {
    return {10568, "Nuova pagina", "Times New Roman", 8, 50, 40, 202, 84,
            {
                ctl(10572, K::GroupBox, 13, 4, 153, 28, "Dimensioni della Pagina"),
                ctl(10263, K::Static, 23, 16, 45, 11, "Larghezza"),
                ctl(10065, K::Edit, 68, 16, 30, 11, "640"),
                ctl(10569, K::Static, 99, 16, 27, 12, "Altezza"),
                ctl(10117, K::Edit, 129, 16, 30, 11, "480"),
                icon(10573, 9012, 177, 11),
                ctl(10570, K::Static, 13, 46, 58, 13, "Nome provvisorio"),
                // Read-only: the author changes the folder only through "Cambia DIR ...".
                disabled(ctl(10571, K::Edit, 73, 46, 124, 12)),
                ctl(10127, K::PushButton, 13, 67, 52, 12, "Cambia DIR ..."),
                ctl(1, K::DefPushButton, 73, 67, 34, 12, "Crea"),
                ctl(2, K::PushButton, 118, 67, 36, 12, "&Cancella"),
                ctl(3, K::PushButton, 162, 67, 35, 12, "&Aiuto"),
            }};
}


// Makes a control of the fixed class "custom5", which `ctl` alone cannot set. The number stays a
// parameter because it belongs to the dialog, not to the class: the background picker's preview,
// 10230, is of the same class.
DialogControl custom5(int id, int x, int y, int w, int h) {
    DialogControl c = ctl(id, K::Custom, x, y, w, h, "Custom");
    c.class_name = "custom5";
    return c;
}

// Drawn at 13 points, the template's picture control holds the whole 220 x 250 layout picture.
DialogResource layout_picker() {
    // The point size and the 110 x 117 control depend on each other. To hold 220 x 250 pixels the
    // font needs an average width of 8 pixels (110 * 8 / 4 = 220) and a height of 18 (117 * 18 / 8
    // = 263, whereas 17 gives only 248). A smaller font would crop the picture. In the caption,
    // \xE0 is one Windows-1252 byte; the space after it ends the escape, which would otherwise
    // take in any hex digits that followed.
    return {10034, "Tipologia grafica della lezione", "Times New Roman", 13, 50, 40, 230, 160,
            {
                ctl(10035, K::Static, 4, 4, 200, 12, "Scegli una delle seguenti modalit\xE0 grafiche :"),
                custom5(10036, 4, 24, 110, 117),
                ctl(10037, K::Static, 130, 30, 90, 10, "Descrizione"),
                ctl(10039, K::GroupBox, 124, 42, 100, 30),
                ctl(10038, K::Static, 128, 54, 92, 12, "Immagine e Suono"),
                ctl(1, K::DefPushButton, 130, 100, 90, 14, "&OK"),
                ctl(2, K::PushButton, 130, 120, 90, 14, "&Cancella"),
            }};
}

// 10065 is the lesson title and 10117 the number of pages here, whereas in `new_page_dialog` the
// same numbers are width and height. The texts "lezione_generica", "10" and "5000" are starting
// values the author can overwrite, so they are no guarantee of what is read back.
DialogResource lesson_dialog() {
    // Starts greyed, so "Colore" is the one background type that can be picked until running code
    // enables this button. It must stay next to 10133 in the list below, as Windows forms radio
    // groups from neighbouring controls in template order.
    DialogControl bitmap = disabled(ctl(10134, K::Radio, 9, 109, 37, 11, "Bitmap"));
    return {10122, "Autocomposizione lezione", "Times New Roman", 10, 50, 40, 224, 169,
            {
                ctl(10132, K::GroupBox, 6, 3, 212, 66),
                ctl(10123, K::Static, 17, 13, 76, 12, "Titolo della Lezione"),
                ctl(10065, K::Edit, 103, 13, 104, 11),
                ctl(10125, K::Static, 17, 31, 79, 12, "Nome file per la lezione"),
                ctl(10126, K::Edit, 103, 31, 104, 11, "lezione_generica"),
                ctl(10124, K::Static, 17, 47, 84, 12, "Numero pagine da creare"),
                ctl(10117, K::Edit, 103, 47, 30, 11, "10"),
                ctl(10127, K::PushButton, 148, 47, 59, 12, "Cambia DIR ..."),
                ctl(10137, K::GroupBox, 3, 85, 53, 51, "Tipo sfondo"),
                ctl(10133, K::Radio, 10, 97, 37, 11, "Colore"),
                bitmap,
                ctl(10139, K::Edit, 5, 121, 48, 10, "16777214"),
                ctl(10138, K::GroupBox, 64, 77, 155, 65),
                ctl(10128, K::PushButton, 70, 88, 36, 12, "Suono"),
                ctl(10129, K::Edit, 110, 88, 103, 11),
                ctl(10130, K::Static, 71, 104, 35, 11, "Ritardo"),
                ctl(10131, K::Edit, 110, 104, 33, 11, "5000"),
                ctl(10135, K::Static, 71, 122, 27, 15, "Effetto animato"),
                ctl(10136, K::DropDownList, 110, 123, 103, 80),
                ctl(1, K::DefPushButton, 25, 154, 89, 12, "&Crea le pagine"),
                ctl(2, K::PushButton, 118, 154, 40, 12, "&Cancella"),
            }};
}

// The title is the same as that of `evaluation_dialog`, so the two can be told apart only by
// number, 10140 against 10040. The four preset scores are separate values, one for each kind of
// answer, and not shares of a total: 80 + 10 + 45 + 30 makes 165.
DialogResource multiple_choice_dialog() {
    return {10140, "Valutazione", "Times New Roman", 8, 50, 40, 230, 170,
            {
                ctl(10141, K::Static, 6, 6, 90, 11, "Titolo dell'esercizio"),
                ctl(10065, K::Edit, 100, 6, 124, 11),
                ctl(10050, K::Static, 6, 22, 90, 11, "Nome generico per le pagine"),
                ctl(10143, K::Edit, 100, 22, 124, 11, "Primo_esercizio"),
                ctl(10042, K::Static, 6, 38, 90, 11, "Numero item"),
                ctl(10142, K::Edit, 100, 38, 30, 11, "10"),
                ctl(10052, K::PushButton, 150, 37, 74, 13, "Cambia DIR..."),
                ctl(10144, K::GroupBox, 6, 56, 218, 82),
                ctl(10145, K::Static, 14, 68, 90, 11, "Risposta esatta"),
                ctl(10117, K::Edit, 110, 68, 30, 11, "80"),
                ctl(10146, K::Static, 14, 84, 90, 11, "Risposta assurda"),
                ctl(10147, K::Edit, 110, 84, 30, 11, "10"),
                ctl(10148, K::Static, 14, 100, 90, 11, "Distrattore n. 1"),
                ctl(10149, K::Edit, 110, 100, 30, 11, "45"),
                ctl(10150, K::Static, 14, 116, 90, 11, "Distrattore n. 2"),
                ctl(10151, K::Edit, 110, 116, 30, 11, "30"),
                ctl(1, K::DefPushButton, 30, 148, 80, 14, "&Crea le pagine"),
                ctl(2, K::PushButton, 120, 148, 80, 14, "&Cancella"),
            }};
}

// Icons and radio buttons are lined up by their centres: an icon at y 28 is 16 high and a radio at
// y 30 is 12 high, so both centre on 36. A moved row needs both values changed. The fourth choice
// is greyed and has no icon. DialogControl has no field for a checked state, so the initial choice
// must be set when the dialog runs.
DialogResource exercise_type_dialog() {
    return {10100, "Scelta tipo esercizio", "Times New Roman", 11, 70, 50, 210, 128,
            {
                ctl(10101, K::Static, 6, 6, 198, 12, "T I P O     E S E R C I Z I O"),
                ctl(10106, K::GroupBox, 6, 22, 198, 78),
                icon(10107, 10108, 14, 28),
                icon(10109, 10110, 14, 46),
                icon(10111, 10112, 14, 64),
                ctl(10102, K::Radio, 36, 30, 160, 12, "Scelta multipla"),
                ctl(10103, K::Radio, 36, 48, 160, 12, "Vero  /  Falso"),
                ctl(10104, K::Radio, 36, 66, 160, 12, "Completamento"),
                disabled(ctl(10105, K::Radio, 36, 84, 160, 12, "Trascinamento")),
                ctl(1, K::DefPushButton, 80, 106, 52, 15, "&Avanti"),
                ctl(2, K::PushButton, 140, 106, 52, 15, "&Cancella"),
            }};
}

// The radio numbers do not follow the rows: from top to bottom they are 10078, 10090, 10079 and
// 10091. The choice cannot be worked out by subtraction, since the third row would give 10079 -
// 10078 = 1 instead of 2. There is no button 2 in this step, only "&Avanti".
DialogResource question_kind_dialog() {
    return {10088, "Tipo Domanda", "Times New Roman", 11, 70, 50, 210, 128,
            {
                ctl(10089, K::Static, 6, 6, 198, 12, "Nelle domande vuoi inserire :"),
                ctl(10077, K::GroupBox, 6, 22, 198, 78),
                icon(10092, 10093, 14, 28),
                icon(10094, 10095, 14, 46),
                icon(10096, 10097, 14, 64),
                icon(10098, 10099, 14, 82),
                ctl(10078, K::Radio, 36, 30, 160, 12, "Solo testo"),
                ctl(10090, K::Radio, 36, 48, 160, 12, "Testo e immagine"),
                ctl(10079, K::Radio, 36, 66, 160, 12, "Testo e suono"),
                ctl(10091, K::Radio, 36, 84, 160, 12, "Testo , immagine e suono"),
                ctl(1, K::DefPushButton, 80, 106, 52, 15, "&Avanti"),
            }};
}

// Shares numbers with `question_kind_dialog` but not their meaning: 10078 is "Solo testo" in both,
// while 10079 is "Suono" in the second row here and "Testo e suono" in the third row there. A
// stored radio number is therefore meaningless without its dialog. The icon numbers run downwards,
// 10086, 10084, 10082, against the rising radio numbers.
DialogResource answer_kind_dialog() {
    return {10075, "Tipologia risposte", "Times New Roman", 11, 70, 50, 210, 128,
            {
                ctl(10076, K::Static, 6, 6, 198, 12, "Nelle risposte vuoi inserire :"),
                ctl(10077, K::GroupBox, 6, 22, 198, 78),
                icon(10086, 10087, 14, 28),
                icon(10084, 10085, 14, 46),
                icon(10082, 10083, 14, 64),
                ctl(10078, K::Radio, 36, 30, 160, 12, "Solo testo"),
                ctl(10079, K::Radio, 36, 48, 160, 12, "Suono"),
                ctl(10080, K::Radio, 36, 66, 160, 12, "Immagine"),
                disabled(ctl(10081, K::Radio, 36, 84, 160, 12, "Video")),
                ctl(1, K::DefPushButton, 80, 106, 52, 15, "&Avanti"),
            }};
}

// Each way of advancing except the first has its own fields on its row, and they start greyed:
// 10064 and 10065 for "Casuale", 10059 for the timed sequence, 10069, 10070 and 10060 for the
// timed random one. The two "Da"/"A" ranges are separate controls that merely start with the same
// texts, "2" and "10". Labels are disabled along with their edits, so code that enables a field
// has to treat its label as well.
DialogResource progression_dialog() {
    return {10053, "Tipo Avanzamento", "Times New Roman", 11, 70, 50, 300, 150,
            {
                ctl(10054, K::Static, 6, 6, 200, 12, "Pulsante per l'avanzamento  :"),
                ctl(10062, K::GroupBox, 6, 22, 200, 96),
                ctl(10055, K::Radio, 12, 30, 110, 12, "Sequenziale"),
                ctl(10056, K::Radio, 12, 50, 110, 12, "Casuale"),
                disabled(ctl(10066, K::Static, 124, 51, 14, 10, "Da")),
                disabled(ctl(10064, K::Edit, 140, 50, 22, 11, "2")),
                disabled(ctl(10067, K::Static, 166, 51, 10, 10, "A")),
                disabled(ctl(10065, K::Edit, 178, 50, 22, 11, "10")),
                ctl(10057, K::Radio, 12, 70, 110, 12, "Sequenziale con Timer"),
                disabled(ctl(10061, K::Static, 124, 71, 30, 10, "Attesa")),
                disabled(ctl(10059, K::Edit, 156, 70, 44, 11, "20000")),
                ctl(10058, K::Radio, 12, 90, 110, 12, "Casuale con Timer"),
                disabled(ctl(10068, K::Static, 124, 91, 14, 10, "Da")),
                disabled(ctl(10069, K::Edit, 140, 90, 22, 11, "2")),
                disabled(ctl(10071, K::Static, 166, 91, 10, 10, "A")),
                disabled(ctl(10070, K::Edit, 178, 90, 22, 11, "10")),
                disabled(ctl(10063, K::Static, 124, 102, 30, 10, "Attesa")),
                disabled(ctl(10060, K::Edit, 156, 101, 44, 11, "20000")),
                ctl(10074, K::GroupBox, 212, 60, 80, 58),
                disabled(ctl(10072, K::Static, 220, 76, 30, 10, "Voto")),
                disabled(ctl(10073, K::Edit, 250, 75, 30, 11, "20")),
                ctl(1, K::DefPushButton, 120, 124, 52, 15, "&Avanti"),
            }};
}

// Looks like `multiple_choice_dialog` but reads differently: the title is in 10049 instead of
// 10065, the page name in 10051 instead of 10143 and the item count in 10044 instead of 10142.
// Only the labels 10050 and 10042 and the folder button 10052 keep their numbers. There are two
// scores, "95" and "5", in place of four.
DialogResource evaluation_dialog() {
    return {10040, "Valutazione", "Times New Roman", 11, 50, 40, 230, 170,
            {
                ctl(10048, K::Static, 6, 6, 90, 11, "Titolo esercizio"),
                ctl(10049, K::Edit, 100, 6, 124, 11),
                ctl(10050, K::Static, 6, 22, 90, 11, "Nome generico per le pagine"),
                ctl(10051, K::Edit, 100, 22, 124, 11, "Primo_esercizio"),
                ctl(10042, K::Static, 6, 38, 90, 11, "Numero   Item"),
                ctl(10044, K::Edit, 100, 38, 30, 11, "10"),
                ctl(10052, K::PushButton, 150, 37, 74, 13, "Cambia DIR..."),
                ctl(10047, K::GroupBox, 6, 56, 218, 50, "Proposta valutazione"),
                ctl(10041, K::Static, 14, 70, 90, 11, "Risposta giusta"),
                ctl(10045, K::Edit, 110, 70, 30, 11, "95"),
                ctl(10043, K::Static, 14, 86, 90, 11, "Risposta sbagliata"),
                ctl(10046, K::Edit, 110, 86, 30, 11, "5"),
                ctl(1, K::DefPushButton, 20, 120, 90, 14, "&Crea l'esercizio"),
                ctl(2, K::PushButton, 120, 120, 90, 14, "&Annulla e esci"),
            }};
}

}  // namespace

// Every call builds the nine templates anew and hands them over by value, so the caller may move
// the elements out. A template missing from this list cannot be found by its number; its place in
// the list does not matter, because the merged list is sorted later.
std::vector<DialogResource> composition_dialogs() {
    return {new_page_dialog(),      layout_picker(),      lesson_dialog(),      multiple_choice_dialog(),
            exercise_type_dialog(), question_kind_dialog(), answer_kind_dialog(), progression_dialog(),
            evaluation_dialog()};
}

}  // namespace resources
