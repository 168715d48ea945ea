#pragma once

// Makes the QML files of the dashboard and the sets page, compiled into the static desktop library, available under
// "qrc:/polyvane" and "qrc:/imports". Nothing else makes the linker keep their initialiser; any call after the first
// does nothing.
void initPolyvaneQmlResources();
