#pragma once

#include "desktop/api/AbstractRequest.h"
#include "desktop/model/LibraryNode.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class InfiniteLoadItemModel;
class QLabel;
class QParallelAnimationGroup;
class QToolButton;
class StatusTreeViewDelegate;
class TableActionWidget;
class VraxTableView;

// The layout of a table header that the sections of the libraries overview share: the column with the sort
// indicator, its order and the header's saved state (column order, widths, hidden columns).
struct TableHeaderState
{
    int sortBy = 0;
    int sortOrder = 0;
    QByteArray state;
};

// One collapsible section of the libraries overview: a header bar with the title, and the sensor table of one
// library node, loaded page by page while the section is open. Changes the user makes to the table header leave
// through the signals; the slots apply those of other sections.
class LibraryTableSectionWidget : public QWidget
{
    Q_OBJECT
public:
    // The full heights of the open section and of its table.
    static constexpr int ClosedHeight = 35;
    static constexpr int OpenHeight = 600;
    static constexpr int OpenTableHeight = 565;

    LibraryTableSectionWidget(const QString &title, const LibraryNode &node, bool loadByLinkId, int animationDuration,
        int accountId, QWidget *parent = nullptr);

    void loadSensors();
    LibraryNode libraryNode() const { return m_node; }
    void setLibraryNode(const LibraryNode &node);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    void reload(bool silent);
    TableHeaderState headerState() const;
    void setHeaderState(const TableHeaderState &state);
    bool isExpanded() const { return m_expanded; }
    void expand();

signals:
    void headerSectionResized(int logicalIndex, int oldSize, int newSize);
    void headerSectionMoved(int logicalIndex, int fromVisualIndex, int toVisualIndex);
    void headerSectionHiddenChanged(int logicalIndex, bool hide);
    void sortingChanged(int logicalIndex, Qt::SortOrder order);

public slots:
    void resizeHeaderSection(int logicalIndex, int oldSize, int newSize);
    void moveHeaderSection(int logicalIndex, int fromVisualIndex, int toVisualIndex);
    void setHeaderSectionHidden(int logicalIndex, bool hide);
    void setSorting(int logicalIndex, Qt::SortOrder order);
    void sectionToggled(bool expanded);
    void initialTablePageLoaded();
    void noItemsLoaded();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The sort of this section's own table changed.
    void sortChosen(int logicalIndex, Qt::SortOrder order);
    void setupForm();
    void setupAnimation();
    void showTitle();
    void setupTable();
    AbstractRequest *createRequest(QString *contentKey);
    // Shows a text beside the title in place of a table and leaves the section closed; checking it again loads.
    void endLoadingWith(const QString &text);
    void runToggleAnimation();

    InfiniteLoadItemModel *m_model = nullptr;
    // The request the model pages with now; only its failure ends the loading.
    QPointer<AbstractRequest> m_request;
    StatusTreeViewDelegate *m_statusDelegate = nullptr;
    const int m_accountId;
    QParallelAnimationGroup *m_animationGroup = nullptr;
    LibraryNode m_node;
    const bool m_loadByLinkId;
    bool m_expanded = false;
    bool m_shownOpen = false;
    const int m_animationDuration;
    QString m_title;
    QString m_collapsedIcon;
    QString m_expandedIcon;
    QStringList m_headerLabels;

    QWidget *m_backgroundSectionWidget = nullptr;
    QToolButton *m_toggleButton = nullptr;
    QLabel *m_noSensorsFoundLabel = nullptr;
    TableActionWidget *m_actionWidget = nullptr;
    VraxTableView *m_tableView = nullptr;
};
