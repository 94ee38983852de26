// The one source of the shared precompiled-header build of the test programs: it holds no code.
