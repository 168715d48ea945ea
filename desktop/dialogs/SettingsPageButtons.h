#pragma once

class QPushButton;
class QString;
class QWidget;

// The flat 24 x 24 add and remove buttons of the settings pages, which the style sheet draws by their
// "buttontype".
QPushButton *createAddRemoveButton(QWidget *parent, const char *objectName, const QString &icon);
