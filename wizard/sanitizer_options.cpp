// Read by LeakSanitizer in sanitizer builds only; unused otherwise. These
// libraries keep allocations for the life of the process: fontconfig
// (loaded by Qt's text layout) and D-Bus (loaded by Qt's X11 platform).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libdbus-1\n";
}
