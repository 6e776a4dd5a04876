// Read by AddressSanitizer in sanitizer builds only; unused otherwise.
// WebEngine's own code frees some objects with a size that differs from the
// one they were made with, and it and the font library keep objects alive
// until the process ends.

extern "C" const char* __asan_default_options() {
  return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libQt6WebEngineCore\n";
}
