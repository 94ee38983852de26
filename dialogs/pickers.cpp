/*
 * Keeps the single table of picker slots, built on first use.
 */
#include "dialogs/pickers.h"

namespace dialogs {

Selettori& selettori() {
    static Selettori table{[](platform::Window) {}, [](platform::Window) {}, [](platform::Window) {}};
    return table;
}

}  // namespace dialogs
