#include "ComboBoxListView.h"

#include "desktop/views/ComboBoxDelegate.h"

ComboBoxListView::ComboBoxListView(QWidget *parent)
    : QListView(parent)
{
    setItemDelegate(new ComboBoxDelegate(this));
}

ComboBoxListView::~ComboBoxListView() = default;

#include "moc_ComboBoxListView.cpp"
