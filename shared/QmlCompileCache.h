#pragma once

// Qt keeps the QML it compiles in the user's cache folder, each file under its resource path, and takes the compiled
// copy of a file from the resources without asking whether the file changed since: after an update the client ran
// the QML of the build before (the Add Widget dialog read as an unnamed dialog, as it was before it took its heading
// as its title). The client compiles its QML anew in each process. Qt reads that choice from the environment once, as
// the process's first QML engine starts.
namespace QmlCompileCache {
// Chooses no cache, unless the user's environment chose otherwise. Only while the process has a single thread: the
// environment cannot be changed safely while another thread may read it (the web engine's threads read it without
// Qt's lock). The programs the client starts inherit the choice, which only makes their own QML compile anew.
void switchOff();
} // namespace QmlCompileCache
