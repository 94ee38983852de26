// The font configuration library keeps caches for the life of the process; the leak checker
// must not count them against the window layer's tests.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
