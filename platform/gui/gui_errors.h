#pragma once
// Run-time error codes of the window layer. Every failing window, picture, timer or resource
// call raises pagedb::RunError with one of these; they are the Windows system error codes of
// the same failures, so traps written against them keep their meaning.
#include <string>

namespace platform {

inline constexpr int kErrInvalidHandle = 6;        // picture or timer handle that does not exist
inline constexpr int kErrInvalidData = 13;         // picture file that cannot be decoded
inline constexpr int kErrInvalidParameter = 87;    // draw mode, window type or similar out of range
inline constexpr int kErrBadWindow = 1400;         // window handle that does not exist (any more)
inline constexpr int kErrControlNotFound = 1421;   // no control with that id in the dialog
inline constexpr int kErrResourceNotFound = 1814;  // no menu, dialog, accelerator table or bitmap with that id
inline constexpr int kErrDllLoad = 6005;           // a library named at start-up could not be loaded

// Raises pagedb::RunError(code, message).
[[noreturn]] void raise_gui_error(int code, const std::string& message);

}  // namespace platform
