// folivo: the wizard that leads a pupil to a small web site.
#include "platform/ui/win_app.h"
#include "wizard/tovel_app.h"

// The one application object; its destructor runs at exit and closes a
// viewer this run started.
CTovelApp theApp;

int main(int argc, char** argv) {
  return AfxWinMain(argc, argv);
}
