#pragma once
// Qt's file dialog sizes the columns of its detailed list for English headers ("Size", "Type");
// the Italian ones ("Dimensione", "Data di modifica") are longer and came out cut. Internal to the
// layer.
class QFileDialog;

namespace platform {

// Widens every column of `dialog`'s lists that is narrower than its header, as the dialog is
// shown (after it has taken back the widths it kept from its last use).
void show_whole_headers(QFileDialog& dialog);

}  // namespace platform
