#pragma once

#include "desktop/widgets/BaseDelegate.h"
#include "desktop/widgets/StatusWidget.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <memory>

class LibraryNode;
class PGDObject;

// Paints and measures the rows of the device tree and of the sensor, alarm, library and device lists by the row's
// object kind: probes, groups and devices with their status count squares, sensors with a status bar and up to
// three text lines, library nodes, account roots, loading placeholders and action rows. Everything that does not
// depend on the row is prepared once, so painting only measures texts: the dark-mode choice here, the pixmaps at the
// first paint, since rendering them would hold up a view that is built before its window is first shown.
class StatusTreeViewDelegate : public BaseDelegate
{
    Q_OBJECT
public:
    explicit StatusTreeViewDelegate(bool fullRowWidth = false, QObject *parent = nullptr);
    ~StatusTreeViewDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    void setSmallView(bool small);
    bool isSmallView() const { return m_smallView; }
    // Statuses (raw values) that stay visible; empty shows all. The caller repaints.
    void setStatusFilter(const QList<int> &statuses);

    void setPaintBackground(bool on) { m_paintBackground = on; }
    void setHideSeparator(bool on) { m_hideSeparator = on; }
    void setShowParentPath(bool on) { m_showParentPath = on; }
    void setSingleLine(bool on) { m_singleLine = on; }
    void setFullRowWidth(bool on) { m_fullRowWidth = on; }
    void setFramedRows(bool on) { m_framedRows = on; }
    void setShowDowntime(bool on) { m_showDowntime = on; }
    void setStatusDisplayFlag(bool on) { m_statusDisplayFlag = on; }

private:
    struct StatusCount
    {
        int status;
        int count;
    };
    struct ThreeLines
    {
        QString name;
        QString path;
        QString third;
    };

    bool filteredOut(int status) const;
    QSize countSquareSize(int count) const;
    QPixmap pixmapForStatus(int rawStatus) const;

    // The fill of a selected, focused or hovered row; no brush for a bare row.
    QBrush rowBrush(const QStyleOptionViewItem &option) const;
    void fillBackground(QPainter *painter, const QStyleOptionViewItem &option, const QRect &row) const;
    void paintSensorRow(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index, int w, int h) const;
    void paintObjectRow(
        QPainter *painter, const QStyleOptionViewItem &option, const PGDObject &object, int type, int w, int h) const;
    void paintLibraryRow(
        QPainter *painter, const QStyleOptionViewItem &option, const LibraryNode &node, int w, int h) const;
    void paintAccountRow(QPainter *painter, const QString &text, int w, int h) const;
    void paintActionRow(QPainter *painter, const QStyleOptionViewItem &option, const QString &text, int w, int h) const;
    int paintCounts(QPainter *painter, int x, int y, const QList<StatusCount> &counts, bool filtered) const;

    QSize threeLineSize(const ThreeLines &lines) const;
    QList<StatusCount> objectCounts(const PGDObject &object) const;
    int countsWidth(const QList<StatusCount> &counts) const;
    int shortestNameWidth() const;
    QSize objectSize(const PGDObject &object) const;
    QSize librarySize(const LibraryNode &node) const;

    QPixmap objectIcon(const PGDObject &object, int type) const;

    StatusWidget m_statusPainter;
    bool m_smallView = false;
    bool m_framedRows = false;
    bool m_fullRowWidth;
    bool m_hideSeparator = false;
    bool m_showParentPath = false;
    bool m_paintBackground = false;
    bool m_statusDisplayFlag = false;
    bool m_showDowntime = false;
    bool m_singleLine = false;
    bool m_darkMode;
    // The light theme sets the path line off in its secondary text colour; the dark one writes it as the name.
    QColor m_pathColor;
    struct RowPixmaps
    {
        QHash<int, QPixmap> status;
        QHash<int, QPixmap> library;
        QPixmap probeOffline;
    };
    const RowPixmaps &rowPixmaps() const;

    mutable std::unique_ptr<const RowPixmaps> m_rowPixmaps;
    double m_countOffset;
    QList<int> m_statusFilter;
};
