/*
 * Loads the print module on demand and hands out its table of functions. A library that cannot be
 * opened or has no entry point gives a line on standard error and nullptr.
 */
#include "platform/ui/printer_services.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace {
constexpr const char* kModule = "libfolivo_printer.so";
constexpr const char* kEntry = "folivo_printer_services";

const PrinterServices* Load() {
  // Only from the program's own folder.
  const std::string path = QCoreApplication::applicationDirPath().toStdString() + "/" + kModule;
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "folivo: no printing: %s\n", ::dlerror());
    return nullptr;
  }
  auto entry = reinterpret_cast<const PrinterServices* (*)()>(::dlsym(module, kEntry));
  if (entry == nullptr) {
    std::fprintf(stderr, "folivo: no printing: %s has no %s\n", path.c_str(), kEntry);
    return nullptr;
  }
  // The table lives inside the module, so the module has to stay loaded.
  return entry();
}
} // namespace

const PrinterServices* LoadPrinterServices() {
  // The static keeps a failure too: a nullptr is not retried.
  static const PrinterServices* services = Load();
  return services;
}
