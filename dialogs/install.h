#pragma once
// Puts the dialogs into the program: the slots of the neighbouring operations that open them.
// The program's entry calls install() once, before the first page is shown; later calls add
// nothing.
namespace dialogs {

void install();

}  // namespace dialogs
