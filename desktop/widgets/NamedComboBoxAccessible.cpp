#include "NamedComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

NamedComboBoxAccessible::NamedComboBoxAccessible(QComboBox *comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{ }

QString NamedComboBoxAccessible::text(QAccessible::Text type) const
{
    QComboBox *box = comboBox();
    if (type == QAccessible::Value)
        return box->isEditable() ? box->lineEdit()->text() : box->currentText();
    return QAccessibleWidget::text(type);
}

// The list the combo box opens, so that a screen reader can read its entries.
int NamedComboBoxAccessible::childCount() const
{
    return comboBox()->view() ? 1 : 0;
}

QAccessibleInterface *NamedComboBoxAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(comboBox()->view()) : nullptr;
}

int NamedComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == comboBox()->view() ? 0 : -1;
}

QStringList NamedComboBoxAccessible::actionNames() const
{
    return { QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction() };
}

void NamedComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName == QAccessibleActionInterface::showMenuAction()
        || actionName == QAccessibleActionInterface::pressAction())
        comboBox()->showPopup();
}

QComboBox *NamedComboBoxAccessible::comboBox() const
{
    return static_cast<QComboBox *>(widget());
}
