#pragma once
// Puts the reader program's operations into the shared code: its page build, page size and page
// windows into the per-program table, its action interpreter, its timers' stops, and the shell's
// own clauses. The reader's entry calls it once, after the shared libraries' install functions.
namespace zureduv {

void install();

}  // namespace zureduv
