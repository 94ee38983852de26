#pragma once
// Full file names in controls. The program writes and reads every file name of a control in its
// Windows form ("C:\corsi\sole.bmp"); the control shows the host path it stands for
// ("/home/maria/corsi/sole.bmp"), also where the name stands within the text, after a link's
// action mark ("*.\vero.pag 10 10 300 200" shows "*./vero.pag 10 10 300 200"), and a host path the
// user types there reaches the program in the Windows form, as typed. A text the user left as it
// was shown reads back exactly as the program wrote it. Internal to the layer: the control texts
// and list items go through here.
#include <QString>
#include <QVariant>
#include <string>

class QObject;

namespace platform {

// What `control` shows for the program's `text`; a text holding a file name is recorded on the
// control, which from then on holds file names.
QString show_control_text(QObject* control, const std::string& text);

// The program's text of `control` that shows `shown`: the recorded name when it still shows it,
// the Windows name of a host path typed into a control that holds file names, else `shown`.
std::string read_control_text(const QObject* control, const QString& shown);

// What a list item shows for the program's `text`, with `kept` (the item's data) set to the
// program's text when the two differ and cleared otherwise.
QString show_item_text(const std::string& text, QVariant& kept);

// The program's text of an item that shows `shown` and keeps `kept`.
std::string read_item_text(const QString& shown, const QVariant& kept);

// The item data role under which list items keep the program's text.
inline constexpr int kProgramTextRole = 0x0100 + 17;  // Qt::UserRole + 17

}  // namespace platform
