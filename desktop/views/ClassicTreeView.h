#pragma once

#include "VraxTreeInterface.h"

#include <QColor>
#include <QKeyEvent>
#include <QMetaObject>
#include <QTreeView>

// The classic column form of the device tree: a tree view with a header, copy, cut and paste of objects through
// the window's tree clipboard, cursor keys that move only the current row, moves and clones by drag and drop
// inside the view, and "No items" when empty.
class ClassicTreeView : public QTreeView, public VraxTreeInterface
{
    Q_OBJECT
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
public:
    explicit ClassicTreeView(QWidget *parent = nullptr);

    void setItemDelegate(QAbstractItemDelegate *delegate);
    void setModel(QAbstractItemModel *model) override;

    QColor focusColor() const { return m_focusColor; }
    void setFocusColor(const QColor &color) { m_focusColor = color; }
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color) { m_hoverColor = color; }

    void clipboardData(const QWeakPointer<Clipboard> &clipboard) override;
    void setDragAndDropEnabled(bool on) override;
    void setLoading(bool) override { }
    int zoomLevel() const override { return 0; }
    bool isExpanded(const QModelIndex &index) const override;
    void expand(const QModelIndex &index, int row) override;
    void expandAll() override;
    void collapse(const QModelIndex &index, int row) override;
    void collapseAll() override;
    void setCurrentIndex(const QModelIndex &index) override;
    QModelIndex rootIndex() const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void setZoomMenuEnabled(bool) override { }
    void setZoomLevel(int, bool) override { }
    QList<QPersistentModelIndex> expandedIndexes() const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

signals:
    void clipboardChanged(const QString &toastTitle, const QString &toastSummary, bool valid, QKeyEvent *event);
    void invalidAction(Qt::DropAction action);
    void deleteKeyPressed();

public slots:
    void dataChanged();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void copyOrCut(QKeyEvent *event, bool cut);
    void paste();
    void appendExpanded(const QModelIndex &parent, QList<QPersistentModelIndex> &out) const;
    // Read-only accounts may neither drag nor paste: the host turns this off for them.
    bool m_editingEnabled = true;

    QColor m_focusColor;
    QColor m_hoverColor;
    QWeakPointer<Clipboard> m_clipboard;
    QList<QMetaObject::Connection> m_modelConnections;
};
