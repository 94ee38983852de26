#pragma once
// Puts the page-drawing operations of this library into the program; the program's entry calls
// install() once, before the first page is shown.
namespace text_controls {

void install();

}  // namespace text_controls
