#pragma once

// For runs of the program without a person at the screen (tests): when the
// environment variable FOLIVO_PRINT_FOLDER names a folder, the print dialog
// is answered at once with a PDF printer, and each printing of the run is
// written there as print-1.pdf, print-2.pdf, ... Without the variable the
// real print dialog is used.
void InstallPrintToFolderFromEnvironment();
