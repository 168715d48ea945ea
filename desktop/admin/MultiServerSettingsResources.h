#pragma once

// The settings editor's own icons (inheritance, show and hide) are compiled into the static desktop library; they
// are registered on first use, since nothing else makes the linker keep their initialisers.
void initMultiServerSettingsResources();
