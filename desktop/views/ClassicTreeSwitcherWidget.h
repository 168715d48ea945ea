#pragma once

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QWidget>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QAbstractItemView;
class QHeaderView;
class SpinnerWidget;
class VraxTreeInterface;

// Holds the device tree of a view in the form the user chose at start (modern or classic), relays the tree's
// signals and offers what a host needs beyond the tree interface. The classic form also gets a column menu on its
// header and shows its busy state with a spinner in place of the tree.
class ClassicTreeSwitcherWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ClassicTreeSwitcherWidget(QWidget *parent = nullptr);

    bool isClassicTree() const { return m_classic; }
    VraxTreeInterface *treeInterface() const { return m_interface; }
    QAbstractItemView *treeView() const { return m_tree; }

    void setModel(QAbstractItemModel *model);
    void setItemDelegate(QAbstractItemDelegate *delegate);
    QItemSelectionModel *selectionModel() const;
    QHeaderView *header() const;
    void setDragAndDropEnabled(bool on);
    void setLoading(bool on);
    QPoint mapToGlobal(const QPoint &point) const;

signals:
    void deleteKeyPressed();
    void clipboardChanged(const QString &title, const QString &summary, bool valid, QKeyEvent *event);
    void invalidAction(Qt::DropAction action);
    void expanded(const QModelIndex &index);
    void collapsed(const QModelIndex &index);
    void zoomLevelChanged();

public slots:
    void headerViewContextMenuRequested(const QPoint &pos);
    void headerViewColumnTriggered(bool checked);

private:
    void applyCommonSetUp();
    template<typename Tree> void relaySignals(Tree *tree);

    VraxTreeInterface *m_interface = nullptr;
    QAbstractItemView *m_tree = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    bool m_classic = false;
};
