// folivo: the wizard that leads a pupil to a small web site.
#include "platform/core/resource_table.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/session_bus_search.h"
#include "platform/ui/win_app.h"
#include "project/resource_bitmap_warm_up.h"
#include "resources/bitmap_resources.h"
#include "wizard/tovel_app.h"
#include "wizard/welcome_page.h"

// The one application object; its destructor runs at exit and closes a
// viewer this run started.
CTovelApp theApp;

int main(int argc, char** argv) {
  SkipHopelessSessionBusSearch();
  SetBitmapResources(FolivoBitmapResources());
  // The first page's pictures are made while the window system starts.
  CResourceBitmapWarmUp welcomePictures(CWelcomePage::PictureNames(), MakePixmapImageAhead);
  return AfxWinMain(argc, argv);
}
