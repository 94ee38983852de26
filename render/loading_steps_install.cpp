// Filling the slots of the buttons, the advance bar, the bars and shapes, and the exercise marks.
#include "render/exercise_marks.h"
#include "render/install.h"
#include "render/loading_steps.h"
#include "shell/services.h"

namespace render {

void install_loading_steps() {
    shell::Services& s = shell::services();
    s.carica_avanzamento = carica_avanzamento;
    s.carica_il_toolbar = carica_il_toolbar;
    s.carica_le_forme = carica_le_forme;
    s.carica_i_pulsanti_1 = carica_i_pulsanti_1;
    s.disegna_rct_ese1 = disegna_rct_ese1;
    s.disegna_rct_ese2 = disegna_rct_ese2;
    s.disegna_rct_ese3 = disegna_rct_ese3;
    s.cancella_la_lista = cancella_la_lista;
}

}  // namespace render
