#pragma once

// Tells the server windows' navigators how to build the main views of this folder.
void registerMainViews();
