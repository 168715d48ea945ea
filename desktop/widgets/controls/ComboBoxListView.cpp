/*
 * Installs a ComboBoxDelegate parented to the view, because setItemDelegate takes no ownership.
 */
#include "ComboBoxListView.h"

#include "desktop/widgets/controls/ComboBoxDelegate.h"

ComboBoxListView::ComboBoxListView(QWidget *parent)
    : QListView(parent)
{
    setItemDelegate(new ComboBoxDelegate(this));
}

ComboBoxListView::~ComboBoxListView() = default;

#include "moc_ComboBoxListView.cpp"
