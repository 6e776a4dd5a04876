#pragma once

// Makes AfxMessageBox show a modal Qt message box captioned "Folivo", over
// the active window.
void InstallQtMessageBox();
