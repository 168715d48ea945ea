#pragma once

#include "desktop/core/StatusStore.h"
#include "desktop/storage/VraxTypes.h"

#include <QList>
#include <QWidget>

class CustomToolButton;
class MultiSelectComboBox;
class StatusFilterComboBoxModel;

// The bar above a device tree: a status filter with Reset and Apply, and the Collapse All and Expand All buttons. It
// only reports; the owner expands, collapses and filters its tree.
class TreeViewToolBar : public QWidget
{
    Q_OBJECT
public:
    explicit TreeViewToolBar(QWidget *parent = nullptr);

    void updateExpandCollapseIcons(bool enabled);
    void setStatusCounts(const StatusStore &counts);

    MultiSelectComboBox *filterComboBox() const { return m_filterComboBox; }
    CustomToolButton *expandAllButton() const { return m_expandAll; }
    CustomToolButton *collapseAllButton() const { return m_collapseAll; }
    StatusFilterComboBoxModel *statusModel() const { return m_statusModel; }

signals:
    void expandAll();
    void collapseAll();
    void filterChanged(const QList<Vrax::RawStatus> &statuses);

private:
    void setupUi();
    void apply();
    void reset();

    MultiSelectComboBox *m_filterComboBox = nullptr;
    CustomToolButton *m_collapseAll = nullptr;
    CustomToolButton *m_expandAll = nullptr;
    StatusFilterComboBoxModel *m_statusModel = nullptr;
};
