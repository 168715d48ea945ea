#pragma once

#include "desktop/records/Sensor.h"
#include "desktop/viewkit/Navigator.h"

#include <QFrame>
#include <QPoint>

class BaseNavigationParameters;
class InfiniteLoadItemModel;
class TableActionWidget;
class VraxTableView;

// The sensors a report selects by tag, sorted by the server: the report's tag filter is read first, then every
// sensor that carries one of its tags is listed. A double click opens the sensor in the devices view.
class SensorsTableWidget : public QFrame
{
    Q_OBJECT
public:
    explicit SensorsTableWidget(QWidget *parent = nullptr);
    ~SensorsTableWidget() override;

    void load(int accountSqlId, int reportId);
    // Reads the tag filter again and merges the rows anew without emptying the table; false does nothing.
    void refresh(bool reload);
    int pageSize() const;
    void setPageSize(int pageSize);

    VraxTableView *tableView() const { return m_table; }
    TableActionWidget *tableActionWidget() const { return m_tableActionWidget; }
    // The server's sort text of a column and order ("-" marks the reverse of the column's natural order).
    static QString sortKeyOf(int logicalIndex, Qt::SortOrder order);

signals:
    void clicked(const QString &baseType, int objId, const QString &name, bool userInitiated);
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters = nullptr);
    void triggeredSensorMenu(const Sensor &sensor, const QPoint &pos);

public slots:
    void initialPageLoaded();

private slots:
    void tableViewItemDoubleClicked(const QModelIndex &index);
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);

private:
    void setupForm();
    void loadFilterTags(bool reloadAfterwards);
    void loadSensors();
    void restoreHeaderState();
    void saveHeaderState();

    QStringList m_titles;
    int m_accountSqlId = -1;
    int m_reportId = -1;
    InfiniteLoadItemModel *m_model = nullptr;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // The running sensors request reads these two whenever it is sent.
    QString m_sortKey = QStringLiteral("name");
    QString m_filterTags;
    bool m_restoringHeader = false;

    TableActionWidget *m_tableActionWidget = nullptr;
    VraxTableView *m_table = nullptr;
};
