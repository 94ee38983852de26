/*
 * Keeps the entries of all loaded tables in one list, makes Qt shortcuts of them on the task
 * window's frame, and turns a pressed key back into a menu command. Loading extends the list and
 * attaches at once; without a frame, the entries wait there until the frame is made. A shortcut
 * carries its key and shift state, and the command is looked up at each press.
 */
#include "platform/gui/accel.h"

#include <QMainWindow>
#include <QShortcut>
#include <algorithm>
#include <vector>

#include "platform/gui/canvas_widget.h"
#include "platform/gui/gui_types.h"
#include "platform/gui/menu.h"
#include "platform/gui/resources.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"

namespace platform {

namespace {

std::vector<AccelEntry>& loaded() {
    static std::vector<AccelEntry> entries;
    return entries;
}

QKeySequence sequence(const AccelEntry& a) {
    Qt::KeyboardModifiers m;
    if (a.shift & ss_Shift) m |= Qt::ShiftModifier;
    if (a.shift & ss_Ctrl) m |= Qt::ControlModifier;
    if (a.shift & ss_Alt) m |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(m, Qt::Key(qt_key_of(a.key))));
}

// Gives the task window's frame one shortcut per key. A key that already has one keeps it: the
// first entry of a key gives its command, and two shortcuts of one key would both stay silent.
void attach(const std::vector<AccelEntry>& entries) {
    WinRec* task = win_find(task_window());
    if (!task || !task->frame) return;
    for (const AccelEntry& a : entries) {
        const QKeySequence keys = sequence(a);
        // Listed anew for each entry, so a key repeated within one table finds the shortcut just
        // made.
        const auto existing = task->frame->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly);
        if (std::any_of(existing.begin(), existing.end(), [&](QShortcut* s) { return s->key() == keys; }))
            continue;
        auto* shortcut = new QShortcut(keys, task->frame);
        // Copied, since the lambda outlives the loop and a later load may move the list's entries.
        const int key = a.key, shift = a.shift;
        QObject::connect(shortcut, &QShortcut::activated, [key, shift] { accel_Translate(key, shift); });
    }
}

}  // namespace

void accel_Load(int id) {
    const std::vector<AccelEntry>& table = res_Accel(id);
    loaded().insert(loaded().end(), table.begin(), table.end());
    attach(table);
}

void accel_AttachToTaskWindow() { attach(loaded()); }

int accel_Command(int key, int shift) {
    // The shift state must match whole: an entry for Ctrl is not found with Ctrl+Shift.
    for (const AccelEntry& a : loaded())
        if (a.key == key && a.shift == shift) return a.command;
    return 0;
}

bool accel_Translate(int key, int shift) {
    const int command = accel_Command(key, shift);
    // An entry whose command is 0 counts as none.
    if (!command || !task_window()) return false;
    deliver_from_screen(working_window(), ev_menu(command));
    return true;
}

}  // namespace platform
