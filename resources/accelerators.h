#pragma once
// The accelerator table of the authoring program: keys that send menu commands to the
// window whose menu is active. Loaded once for the whole program.
#include <optional>
#include <vector>

namespace resources {

// Modifier bits, summed as in the mouse and key events of the windows.
enum Modifier : int { kShift = 1, kCtrl = 2, kAlt = 4 };

// Key codes of the table: a letter is its upper-case ASCII code ('A' to 'Z'); the other
// keys have codes of their own above the letters.
enum class Key : int {
    Esc = 0x1B,
    Delete = 0x7F,
    Left = 0x100, Right, Up, Down,
    F1 = 0x110, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

constexpr Key letter_key(char upper_case_letter) { return static_cast<Key>(upper_case_letter); }

struct Accelerator {
    Key key;
    int modifiers;  // sum of Modifier bits
    int command;
};

// The number of the program's only accelerator table.
inline constexpr int kAcceleratorTable = 9001;

// The entries of the table with this number in table order, or nullptr.
const std::vector<Accelerator>* accelerator_table(int id);

// The command of the first entry of the table that matches the key and the exact modifiers;
// a later entry for the same key never takes effect.
std::optional<int> accelerator_command(int table_id, Key key, int modifiers);

}  // namespace resources
