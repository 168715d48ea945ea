#pragma once

class QThread;

namespace VraxConfigViewer {

// How long quitting waits for one reader or search thread of the viewer before it gives up on it.
constexpr int threadShutdownWaitMs = 5000;

// When the application quits while the thread runs, asks it to stop and waits for it, at most the bound above, so
// that no thread is still walking a tree while the program tears down.
void stopOnQuit(QThread *thread);

} // namespace VraxConfigViewer
