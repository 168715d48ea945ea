/*
 * Builds a settings page's icon button, which its parent owns and the page places in a layout.
 */
#include "SettingsPageButtons.h"

#include <QIcon>
#include <QPushButton>

QPushButton *createAddRemoveButton(QWidget *parent, const char *objectName, const QString &icon)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    // Equal minimum and maximum sizes stop layouts from stretching it.
    button->setMinimumSize(24, 24);
    button->setMaximumSize(24, 24);
    button->setFlat(true);
    button->setIcon(QIcon(icon));
    button->setProperty("buttontype", QStringLiteral("addremovesettings"));
    return button;
}
