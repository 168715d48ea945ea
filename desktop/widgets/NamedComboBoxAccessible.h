#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What a screen reader reads of a combo box that has a name of its own. Qt's own interface on Linux reads a combo
// box's current value as its name and leaves the name to a label beside it; a combo box without a label would
// otherwise be announced only by the value it holds.
class NamedComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit NamedComboBoxAccessible(QComboBox *comboBox);

    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *comboBox() const;
};
