#pragma once
// Accelerator tables: keys that give menu commands. A loaded table works for the whole
// program; its command goes as e_menu to the active document window, or to the task window
// when none is active.
namespace platform {

// Loads accelerator table `id` (res_RegisterAccel) for the task window. A table loaded before
// the task window exists takes effect when the task window is made.
void accel_Load(int id);
// Called by the layer when the task window's frame is made: its keys are the loaded tables'.
void accel_AttachToTaskWindow();
// The command of a key with shift state `shift` in the loaded tables, or 0.
int accel_Command(int key, int shift);
// Sends the key's command to the active window; false when the key has none.
bool accel_Translate(int key, int shift);

}  // namespace platform
