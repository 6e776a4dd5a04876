#pragma once

#include <functional>

// The busy-wait runner of this platform (see platform/core/busy_wait.h):
// work runs on a thread of its own while this one repaints the windows under
// the wait cursor. Clicks and keys wait until work is done; a request to
// close a window is carried out then. Outside the user-interface thread, or
// without an application object, work just runs.
void RunWhilePainting(const std::function<void()>& work);

// Makes RunWhilePainting the program's busy-wait runner.
void InstallPaintedWait();
