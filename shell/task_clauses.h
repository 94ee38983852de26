#pragma once
// The clauses of the task window's handler, one function each, in the files of their commands.
// Each answers true when it applies and ran through.
#include "platform/gui/event.h"

namespace shell::task {

using platform::Event;
using platform::Window;

// task_window.cpp
bool on_create(Window task, const Event& e);
bool on_hypertext(Window task, const Event& e);
bool on_link_request(Window task, const Event& e);
bool on_esci(Window task, const Event& e);
bool on_close_request(Window task, const Event& e);
bool on_end_application(Window task, const Event& e);
bool on_size(Window task, const Event& e);

// task_commands.cpp
bool on_nuovo(Window task, const Event& e);
bool on_word_processor(Window task, const Event& e);
bool on_lesson_wizard(Window task, const Event& e);
bool on_exercise_wizard(Window task, const Event& e);
bool on_reader_exit(Window task, const Event& e);
bool on_help(Window task, const Event& e);

// task_open.cpp
bool on_apri(Window task, const Event& e);

// Removes every entry of the drawn-object registry and its selection.
void forget_object_registry();

using platform::is_menu;

}  // namespace shell::task
