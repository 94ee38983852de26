#pragma once
// AddressSanitizer in the running process. This library is built without sanitizers (the decoder's
// worker is), yet a sanitized test program may link it: the runtime is looked for as the process
// runs, not only as this library was compiled.

namespace platform::confinement {

// Whether the process runs under AddressSanitizer.
bool runs_under_address_sanitizer();

// Runs the sanitizer's leak check now, where the process has one; the check at exit stops the
// process's threads from a tracing process and reads /proc, both refused once confined.
void check_leaks_now();

}  // namespace platform::confinement
