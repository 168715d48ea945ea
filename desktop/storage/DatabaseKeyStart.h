#pragma once

#include "DesktopKeysExport.h"

// The start of the application's database key: the read of its password from the credential store, then the key
// derivation, on workers. The derivation is the longest step of a start, and the windows wait for the database, so
// it starts before anything else: from the launcher before the desktop library loads, else from the start-up.
class DESKTOPKEYS_EXPORT DatabaseKeyStart
{
public:
    // Once per process; later calls leave the running start alone.
    static void start();
    // Waits a little for the read to hand the derivation over to its worker. Before a large library is loaded: while
    // the dynamic linker loads it, the read could load none of the plug-ins it needs, nor start the derivation's
    // worker, and the derivation would begin only once the load is done.
    static void awaitHandOver();

    // How long awaitHandOver waits at most: a credential store slower than that does not hold the caller up longer.
    static constexpr int handOverTimeoutMs = 100;
};
