#pragma once

// The local database's key lives in a library of its own (libdesktopkeys.so), which the launcher loads and starts
// before the desktop library, and which the desktop library links: one copy of the key for the whole process. Its
// classes are seen from outside it; everything else keeps the hidden visibility of every target.
#define DESKTOPKEYS_EXPORT __attribute__((visibility("default")))
