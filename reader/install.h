#pragma once
// Puts the reader's operations into the program: the action interpreter behind the shell's hook,
// the history of visited links and the reader's mouse cases of the page window. The program's
// entry calls install() once, after render::install().
namespace reader {

void install();

}  // namespace reader
