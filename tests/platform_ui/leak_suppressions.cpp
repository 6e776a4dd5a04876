// Read by LeakSanitizer in sanitizer builds: fontconfig keeps allocations
// for the life of the process, which Qt's text layout loads.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}
