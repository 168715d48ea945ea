#pragma once

#include "VraxTreeInterface.h"

#include <QAbstractItemView>
#include <QBasicTimer>
#include <QColor>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVector>
#include <memory>
#include <optional>

class QHeaderView;
class QLabel;
class QMenu;
class SpinnerWidgetAnimator;

// The modern device tree. Probes, groups and devices are full-width rows indented by level; the sensors below an
// expanded row are laid out as a grid of tiles that flows over as many lines as the width needs. The view lays out
// only what is expanded, measures plain rows once, offers two zoom levels whose heights come from the delegate,
// and moves or clones objects by drag and drop and by cut, copy and paste through the window's tree clipboard.
class VraxTreeView : public QAbstractItemView, public VraxTreeInterface
{
    Q_OBJECT
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
public:
    // One laid-out row: a plain row, or the tile grid holding all children of its parent row.
    struct RowItem
    {
        int parentRow = -1;
        bool expanded = false;
        bool isGroup = false;
        bool hasChildren = false;
        bool isGrid = false;
        bool tiled = false;
        bool multiColumn = false;
        int descendantCount = 0;
        int level = 0;
        QRect rect;
        QSize cachedHint;
        QRect branchRect;
        QList<QPersistentModelIndex> indexes;
        QList<QRect> rects;
    };

    // Where a drop lands relative to the row under the cursor.
    enum DropPosition { AboveRow = 0, BelowRow, LeftOfTile, RightOfTile, IntoRow, IntoTileParent, Nowhere };

    explicit VraxTreeView(QWidget *parent = nullptr);
    ~VraxTreeView() override;

    QColor focusColor() const { return m_focusColor; }
    void setFocusColor(const QColor &color) { m_focusColor = color; }
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color) { m_hoverColor = color; }

    void setItemDelegate(QAbstractItemDelegate *delegate);

    void clipboardData(const QWeakPointer<Clipboard> &clipboard) override;
    void setDragAndDropEnabled(bool on) override;
    void setLoading(bool on) override;
    int zoomLevel() const override { return m_zoom; }
    bool isExpanded(const QModelIndex &index) const override;
    void expand(const QModelIndex &index, int row = -1) override;
    void expandAll() override;
    void collapse(const QModelIndex &index, int row = -1) override;
    void collapseAll() override;
    void setCurrentIndex(const QModelIndex &index) override;
    QModelIndex rootIndex() const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void setZoomMenuEnabled(bool on) override { m_zoomMenuEnabled = on; }
    void setZoomLevel(int level, bool relayout) override;
    QList<QPersistentModelIndex> expandedIndexes() const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    void expandRecursively(const QModelIndex &index);
    void collapseRecursively(const QModelIndex &index);
    void expandIndexes(const QList<QPersistentModelIndex> &indexes);
    QHeaderView *header() const { return m_header; }
    void setRootIsDecorated(bool) { }

    void setModel(QAbstractItemModel *model) override;
    QRect visualRect(const QModelIndex &index) const override;

signals:
    void expanded(const QModelIndex &index);
    void collapsed(const QModelIndex &index);
    void clipboardChanged(const QString &toastTitle, const QString &toastSummary, bool valid, QKeyEvent *event);
    void invalidAction(Qt::DropAction action);
    void deleteKeyPressed();
    void zoomLevelChanged();

public slots:
    void doItemsLayout() override;
    void selectAll() override;
    void vraxRowsRemoved(const QModelIndex &parent, int start, int end);
    void spinnerFrameChanged();
    void updateGeometries() override;
    void vraxModelAboutToBeReset();
    void vraxModelReset();
    void delayedLayoutTimeout();

protected slots:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

protected:
    bool event(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    virtual QStyleOptionViewItem viewOptions() const;

private:
    // Layout.
    int layoutChildren(int parentRow);
    int layoutTiles(int parentRow);
    void insertRowItems(int position, int count);
    void addToAncestors(int row, int count);
    QSize rowSize(int row);
    void scheduleLayout();
    void cancelScheduledLayout();
    void relayout();
    void clearClipboardData();

    // Geometry.
    int rowForIndex(const QModelIndex &index) const;
    int entryInRow(int row, const QModelIndex &index) const;
    int firstRowReaching(int contentY) const;
    int rowAtY(int contentY) const;
    QPoint contentOffset() const;
    QModelIndex firstIndexOfRow(int row) const;
    QModelIndex lastIndexOfRow(int row) const;
    int yOfIndex(int row, const QModelIndex &index) const;
    QModelIndex indexInRowAt(int row, int contentY) const;

    // Input.
    void selectRange(const QModelIndex &from, const QModelIndex &to, QItemSelectionModel::SelectionFlags command);
    void toggleRow(int row);
    void showZoomMenu(const QPoint &globalPosition);
    void updateCursor(const QPoint &position);
    bool onBranch(int row, const QPoint &contentPoint) const;
    void copyOrCut(QKeyEvent *event, bool cut);
    static std::optional<int> cursorMoveForKey(int key);
    void paste();

    // Drag and drop.
    DropPosition dropPosition(int row, const QDropEvent *event, const QRect &rect) const;
    bool dropTarget(const QDropEvent *event, QModelIndex &parent, int &row) const;
    bool canDrop(const QDropEvent *event) const;
    bool isInSelection(const QModelIndex &index) const;
    bool isNearEdge(const QPoint &position) const;
    void showDragLabel(const QString &text);
    void dropDragLabel();

    // Painting.
    void paintRows(QPainter *painter, const QRegion &region);
    void paintRow(QPainter *painter, const QStyleOptionViewItem &option, int row);
    void paintDropIndicator(QPainter *painter);

    int m_indentation = 20;
    QTimer m_layoutTimer;
    QBasicTimer m_autoExpandTimer;
    int m_lastLayoutWidth = 0;
    bool m_layoutPending = false;
    int m_contentHeight = 0;
    std::unique_ptr<QPixmap> m_loadingSnapshot;
    bool m_loading = false;
    SpinnerWidgetAnimator *m_spinner = nullptr;
    bool m_pruneExpanded = false;
    QHeaderView *m_header = nullptr;
    QSize m_uniformRowSize;
    QVector<RowItem> m_rows;
    QSet<QPersistentModelIndex> m_expandedSet;
    QPersistentModelIndex m_hoverIndex;
    QRectF m_dropIndicatorRect;
    bool m_indicatorOnTop = true;
    QLabel *m_dragLabel = nullptr;
    QWeakPointer<Clipboard> m_clipboard;
    bool m_zoomMenuEnabled = true;
    int m_zoom = 0;
    QColor m_focusColor;
    QColor m_hoverColor;
    QList<QMetaObject::Connection> m_modelConnections;
};
