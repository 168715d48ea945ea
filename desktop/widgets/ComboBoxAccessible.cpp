#include "ComboBoxAccessible.h"

#include "AccessibleFactory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QTextDocumentFragment>

namespace {

QAccessibleInterface *comboBoxFactory(const QString &, QObject *object)
{
    // An editable box keeps Qt's own interface, which hands the focus on to its line edit.
    auto *comboBox = qobject_cast<QComboBox *>(object);
    return comboBox && !comboBox->isEditable() ? new ComboBoxAccessible(comboBox) : nullptr;
}

// The list of the box shows the new value as its selected row, and a selection change of the box makes a screen
// reader read that row: the one way Orca announces the new value of a focused combo box. The list's current row is
// where a reader's focus goes, so a box the keyboard is not on (one a page fills as it opens) only selects the row:
// moving the current row would take the reader away from the control the user is on.
void announceValue(QComboBox *comboBox)
{
    if (!comboBox->view() || !comboBox->view()->selectionModel())
        return;
    QItemSelectionModel *rows = comboBox->view()->selectionModel();
    const QModelIndex current = comboBox->model()->index(comboBox->currentIndex(), comboBox->modelColumn());
    if (!comboBox->hasFocus()) {
        rows->select(current, QItemSelectionModel::ClearAndSelect);
        return;
    }
    rows->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    QAccessibleEvent event(comboBox, QAccessible::Selection);
    QAccessible::updateAccessibility(&event);
}

// Items may carry markup for their look; a screen reader reads their words.
QString wordsOf(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

} // namespace

ComboBoxAccessible::ComboBoxAccessible(QComboBox *comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{
    // Queued: after the box's own handlers have changed what else the window shows, so the value is read last.
    QObject::connect(
        comboBox, &QComboBox::currentIndexChanged, comboBox, [comboBox] { announceValue(comboBox); },
        Qt::QueuedConnection);
}

void ComboBoxAccessible::install()
{
    installAccessibleFactory(comboBoxFactory);
}

void *ComboBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ComboBoxAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return currentValue();
    // A box whose tool tip shows its value whole (as a shortened value needs) would have the value read again as
    // its description, right after the value itself.
    if (type == QAccessible::Description) {
        const QString description = QAccessibleWidget::text(type);
        return wordsOf(description) == currentValue() ? QString() : description;
    }
    return QAccessibleWidget::text(type);
}

// The list the combo box opens, so that a screen reader can read its entries.
int ComboBoxAccessible::childCount() const
{
    return comboBox()->view() ? 1 : 0;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(comboBox()->view()) : nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == comboBox()->view() ? 0 : -1;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return { QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction() };
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName == QAccessibleActionInterface::showMenuAction()
        || actionName == QAccessibleActionInterface::pressAction())
        comboBox()->showPopup();
}

QString ComboBoxAccessible::text(int startOffset, int endOffset) const
{
    return currentValue().mid(startOffset, endOffset - startOffset);
}

int ComboBoxAccessible::characterCount() const
{
    return int(currentValue().size());
}

int ComboBoxAccessible::cursorPosition() const
{
    return 0;
}

void ComboBoxAccessible::setCursorPosition(int) { }

int ComboBoxAccessible::selectionCount() const
{
    return 0;
}

void ComboBoxAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

void ComboBoxAccessible::addSelection(int, int) { }

void ComboBoxAccessible::removeSelection(int) { }

void ComboBoxAccessible::setSelection(int, int, int) { }

QString ComboBoxAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

QRect ComboBoxAccessible::characterRect(int) const
{
    return QRect();
}

int ComboBoxAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void ComboBoxAccessible::scrollToSubstring(int, int) { }

QComboBox *ComboBoxAccessible::comboBox() const
{
    return static_cast<QComboBox *>(widget());
}

QString ComboBoxAccessible::currentValue() const
{
    return wordsOf(comboBox()->currentText());
}
