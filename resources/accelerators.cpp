#include "resources/accelerators.h"

namespace resources {

namespace {

constexpr Key L(char c) { return letter_key(c); }

// Ctrl+C and Ctrl+V are no accelerators: the page window turns those characters into the
// copy and paste commands itself, in author mode only. Ctrl+T stands twice; the first wins.
const std::vector<Accelerator> kTable9001 = {
    // start menu
    {L('N'), kCtrl, 10696},
    {L('A'), kCtrl, 10697},
    {L('L'), kCtrl, 10698},
    {L('Q'), kCtrl, 10699},
    {L('W'), kCtrl, 10659},
    // page files
    {Key::F1, 0, 10601},
    {Key::F8, 0, 10602},
    {Key::F9, 0, 10603},
    {L('E'), kCtrl, 10604},
    // editing
    {L('Z'), kCtrl, 10612},
    {L('X'), kCtrl, 10613},
    {Key::Delete, kCtrl, 10614},
    {L('V'), kAlt, 10619},
    {L('S'), kCtrl, 10621},
    // insertion modes
    {L('I'), kCtrl, 10634},
    {L('P'), kCtrl, 10635},
    {L('T'), kCtrl, 10636},
    {L('M'), kCtrl, 10638},
    {L('R'), kCtrl, 10669},
    // modes and pages
    {Key::F7, 0, 10630},
    {Key::Esc, 0, 10597},
    {Key::Right, kAlt, 10631},
    {Key::Left, kAlt, 10632},
    // help
    {Key::F1, kCtrl, 10690},
    {L('T'), kCtrl, 10693},
};

}  // namespace

const std::vector<Accelerator>* accelerator_table(int id) {
    return id == kAcceleratorTable ? &kTable9001 : nullptr;
}

std::optional<int> accelerator_command(int table_id, Key key, int modifiers) {
    const auto* table = accelerator_table(table_id);
    if (!table) return std::nullopt;
    for (const Accelerator& a : *table)
        if (a.key == key && a.modifiers == modifiers) return a.command;
    return std::nullopt;
}

}  // namespace resources
