#pragma once

// The icons of the widget toolkit are compiled into the static desktop library; they are registered on first use,
// since nothing else makes the linker keep their initialisers.
void initToolkitResources();
