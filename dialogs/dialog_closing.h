#pragma once
// How every object and set-up dialog ends, one routine per way:
// - Apply: the dialog has put its object into its kind's list fact; `shell::bibbo` saves the page
//   file with one undo snapshot (the file's previous text), resets the editing state, closes the
//   dialog and invalidates the page window, whose repaint reloads the page from the file.
//   `applica` runs the whole Apply clause around it.
// - Cancel: `distruggi1` resets the editing state, closes the dialog and repaints from the
//   unchanged file, which drops every change the dialog made to the page database in memory.
// - Bad input: `mess1` shows the one bad-input note, then closes as Cancel does; `mess` without
//   the note.
// - Help: `ass` opens the program's help at the dialog's context; the dialog stays open.
// - The close box: as Cancel, so the pending dialog's band and the dialog's sub-mode are
//   forgotten; the few dialogs whose close box only closes them say so in their `Chiusura`.
// After Apply or Cancel the insertion mode `tipo_operazione` is the dialog's kind, so the next
// rubber band on the page opens the same kind of dialog for a new object.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"
#include "shell/page_saving.h"

namespace dialogs {

using platform::Window;

inline constexpr const char* kNoteDatiNonCompleti =
    "Dati non completi o non adeguati. Per ragioni di protezione si esce dal dialogo. Ritenta";

// What a dialog passes to the closing routines: its insertion-mode kind and its help context
// (`help_control` is the id of its "Aiuto" button).
struct Chiusura {
    std::string kind;
    int help_context = 0;
    int help_control = 3;
    // The close box ends the dialog as Cancel does; when false it only closes the dialog and
    // leaves the page and the editing state as they are.
    bool close_box_cancels = true;
};

// The closing data of the object and set-up dialogs, by dialog resource number; nothing for a
// dialog that has none.
std::optional<Chiusura> chiusura_di(int dialog_id);

// Forgets the modeless dialog (`finestra_modeless`) and the author's rectangle
// (`rettangolo_per_voduru`), puts the working defaults back, records `kind` as the last operation
// (`tipo_operazione`), puts the drawing defaults `defaults` in front, sets the author mode with
// the sub-mode "normale", destroys the dialog, forgets the pending dialog's band
// (`rettangolo_per_dialogo` (0, 0, 0, 0)) and the marked zone, and repaints the whole page window,
// which reloads its unchanged page file. Nothing is saved.
void distruggi1(Window dialog, Window page_window, const std::string& kind, const shell::DrawingDefaults& defaults);

// The bad-input note, then the dialog closed as Cancel with the empty kind.
void mess1(Window dialog);
// The dialog closed as Cancel with the empty kind, without a note.
void mess(Window dialog);

// Opens the program's help at `context`.
void ass(int context);

// The drawing defaults (`setup_default_disegni`, the first fact) that Apply and Cancel carry
// across the reset; the program's start values when there is none.
shell::DrawingDefaults ritrova_spec1();

// The 1-based position of the first element of `list` equal to `text` (case counts); nothing
// when there is none.
std::optional<int> cerca_il_numero(const std::string& text, const std::vector<std::string>& list);

// The Apply clause: `build` (given the page window, the dialog's parent) removes the edited
// object, reads and checks the controls and replaces the kind's list fact; false for bad input,
// which ends in `mess1` (unless `build` closed the dialog itself, after a note of its own through
// `mess`). Then the page is saved through `shell::bibbo`. When the save fails, the
// page file, the undo snapshots and the dialog stay as they were, the page window reloads the
// unchanged file and the dialog stays open for another try.
void applica(Window dialog, const std::string& kind, const std::function<bool(Window page)>& build);

// The Cancel clause: `distruggi1` with the dialog's parent and the current drawing defaults.
void annulla(Window dialog, const std::string& kind);

// True for the Cancel button (control `cancel`) and for the close box.
bool chiede_annulla(const platform::Event& e, int cancel = 2);

// The Help, Apply (1) and Cancel (2 or the close box) clauses of a dialog handler; false for any
// other event (and for the close box of a dialog whose close box only closes it).
bool clausole_di_chiusura(Window dialog, const platform::Event& e, const Chiusura& c,
                          const std::function<bool(Window page)>& build);

}  // namespace dialogs
