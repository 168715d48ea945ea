// The entry points the launcher resolves by name, before it loads the desktop library.
#include "DatabaseKeyStart.h"

extern "C" {

__attribute__((visibility("default"))) void startDatabaseKey()
{
    DatabaseKeyStart::start();
}

__attribute__((visibility("default"))) void awaitDatabaseKeyHandOver()
{
    DatabaseKeyStart::awaitHandOver();
}
}
