#pragma once

// The style sheet templates, theme files and icons are compiled into the static desktop library; its resources are
// registered on first use, since nothing else makes the linker keep their initialisers.
void initThemeResources();
