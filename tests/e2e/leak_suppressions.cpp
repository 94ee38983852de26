// The scenarios draw reference texts with Qt's fonts in the test process itself; the font
// configuration library keeps its caches for the life of the process, and the leak checker of
// sanitized builds must not count them against the scenarios.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
