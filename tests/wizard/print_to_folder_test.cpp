/*
 * Checks that the environment variable alone decides whether print jobs become numbered PDF files
 * in a folder. Both tests clear the process-wide print dialog handler first and put the earlier
 * one back afterwards.
 */
#include "wizard/print_to_folder.h"

#include "platform/core/print_dialog.h"
#include "project/advice_printing.h"
#include "project/web_project.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

TEST(PrintToFolder, EachPrintingOfTheRunIsItsOwnPdf) {
  TempDir dir;
  auto previous = SetPrintDialogHandler(nullptr);
  setenv("FOLIVO_PRINT_FOLDER", dir.Path().c_str(), 1);
  InstallPrintToFolderFromEnvironment();
  // Unset before printing, so the installed handler must already have taken the folder.
  unsetenv("FOLIVO_PRINT_FOLDER");
  MessageRecorder messages;
  g_project->PrintAdvice(nullptr, ADVICE_GENERAL, nullptr, nullptr);
  g_project->PrintAdvice(nullptr, ADVICE_GENERAL, nullptr, nullptr);
  SetPrintDialogHandler(previous);
  EXPECT_TRUE(messages.messages.empty());
  for (const char* name : {"print-1.pdf", "print-2.pdf"})
    EXPECT_EQ(ReadBytes(dir / name).substr(0, 5), "%PDF-") << name;
}

TEST(PrintToFolder, WithoutTheVariableNothingChanges) {
  auto previous = SetPrintDialogHandler(nullptr);
  unsetenv("FOLIVO_PRINT_FOLDER");
  InstallPrintToFolderFromEnvironment();
  // Setting a handler returns the one it replaces, so this call both restores the old one and
  // shows that none was installed.
  EXPECT_EQ(SetPrintDialogHandler(previous), nullptr);
}

} // namespace
