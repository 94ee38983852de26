#pragma once
// The authoring program's set-up as its entry makes it: its own operations in the per-program
// table, then its libraries installed into each other in their order. The entry, the tests that
// run the program's whole handlers and the benchmarks that measure it call this one routine, so
// that each meets the program as it runs.
namespace apps {

void install_authoring_program();

}  // namespace apps
