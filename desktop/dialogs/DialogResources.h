#pragma once

// Registers the pictures of the dialogs (About logo, brick game, quick tips) once per process.
void initDialogResources();
