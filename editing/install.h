#pragma once
// Puts the page editing into the program: the page window's author-mode mouse clauses, the
// author commands of its menu groups and the painting steps of the selection marking. The program's entry calls install() once, before the
// first page is shown; later calls add nothing.
namespace editing {

void install();

}  // namespace editing
