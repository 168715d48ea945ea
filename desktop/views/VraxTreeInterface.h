#pragma once

#include <QAbstractItemView>
#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QWeakPointer>

class Clipboard;

// What both forms of the device tree (the modern row-and-tile tree and the classic column tree) offer, so that a
// view holding a tree drives either one through a single pointer.
class VraxTreeInterface
{
public:
    virtual void clipboardData(const QWeakPointer<Clipboard> &clipboard) = 0;
    virtual void setDragAndDropEnabled(bool on) = 0;
    virtual void setLoading(bool on) = 0;
    virtual int zoomLevel() const = 0;
    virtual bool isExpanded(const QModelIndex &index) const = 0;
    virtual void expand(const QModelIndex &index, int row) = 0;
    virtual void expandAll() = 0;
    virtual void collapse(const QModelIndex &index, int row) = 0;
    virtual void collapseAll() = 0;
    virtual void setCurrentIndex(const QModelIndex &index) = 0;
    virtual QModelIndex rootIndex() const = 0;
    virtual QModelIndex indexAt(const QPoint &point) const = 0;
    virtual void setZoomMenuEnabled(bool on) = 0;
    virtual void setZoomLevel(int level, bool relayout) = 0;
    virtual QList<QPersistentModelIndex> expandedIndexes() const = 0;
    virtual void scrollTo(const QModelIndex &index, QAbstractItemView::ScrollHint hint) = 0;
    virtual ~VraxTreeInterface() = default;
};
