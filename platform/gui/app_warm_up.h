#pragma once
// Start-up work done beside the program's own: what the first window with text or the first
// document window would otherwise wait for, read on a thread of its own while the program builds
// its frame.

namespace platform {

// Starts the thread (once; the application object is made first): it fills Qt's font database
// (fontconfig's configuration and the list of the system's fonts, otherwise read at the first
// text drawn or measured) and loads the image format plugins (otherwise loaded at the first
// picture read with its format detected, as the standard icons of a document window's title bar
// are). Both are Qt's shared, locked state: the program's thread finds them ready, or waits for
// them as it would have read them.
void app_WarmUp();
// Waits for the thread's end (vpi_Init does, before it returns).
void app_WarmUpWait();

}  // namespace platform
