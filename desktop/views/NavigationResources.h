#pragma once

// The navigation pane's icons and the search list's ticket icons are compiled into the static desktop library;
// they are registered on first use, since nothing else makes the linker keep their initialisers.
void initNavigationResources();
