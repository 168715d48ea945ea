/*
 * Fills a given widget with one borderless-fitting tool button and returns that button, to which
 * the caller attaches the menu. Layout and button become children of the owner and are deleted
 * with it.
 */
#include "IconMenuButtonForm.h"

#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/theme/ThemeResources.h"

#include <QVBoxLayout>

CustomToolButton *setupIconMenuButtonForm(
    QWidget *owner, const QString &objectName, const QString &buttonName, const QString &iconPath)
{
    initThemeResources();
    owner->setObjectName(objectName);
    owner->resize(26, 26);
    // The owner must not have a layout yet: Qt refuses to install a second one.
    auto *layout = new QVBoxLayout(owner);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new CustomToolButton(owner);
    button->setObjectName(buttonName);
    button->setText(QString());
    button->setIcon(QIcon(iconPath));
    button->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(button);
    return button;
}
