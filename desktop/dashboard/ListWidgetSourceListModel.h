#pragma once

#include <QAbstractListModel>
#include <QList>

class WidgetDataSource;

// The rows of a list tile, page by page: the sources' entries numbered across all sources in order.
class ListWidgetSourceListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int rowsPerPage READ rowsPerPage WRITE setRowsPerPage NOTIFY rowsPerPageChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool hasPartialDownSensors READ hasPartialDownSensors NOTIFY hasPartialDownSensorsChanged)

public:
    enum Roles {
        ServerNameRole = 0,
        IconsRole = 1,
        StatusListRole = 257,
        StatusCountsRole = 261,
        CurrentErrorRole = 262,
        ActualStatusCountsRole = 263,
    };

    ListWidgetSourceListModel(const QList<WidgetDataSource *> &sources, QObject *parent);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = 0) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void previousPage();

    int rowsPerPage() const { return m_rowsPerPage; }
    // Values below 1 are refused: the pages are counted by dividing by it.
    void setRowsPerPage(int rowsPerPage);
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    bool hasPartialDownSensors() const { return m_hasPartialDownSensors; }

signals:
    void rowsPerPageChanged(int rowsPerPage);
    void pageCountChanged(int pageCount);
    void currentPageChanged(int currentPage);
    void hasPartialDownSensorsChanged(bool hasPartialDownSensors);

private slots:
    void updateOneDataRow(int indexInsideSource);
    void doReset();

private:
    void rebuild();
    int firstIndexOfPage() const { return m_currentPage * m_rowsPerPage; }
    // The source holding the index across all sources, and the index inside it; null when none holds it.
    WidgetDataSource *sourceOf(int index, int *indexInsideSource) const;
    void movePage(int step);

    QList<WidgetDataSource *> m_sources;
    int m_total = 0;
    int m_rowsPerPage = 2;
    int m_pageCount = 1;
    int m_currentPage = 0;
    bool m_hasPartialDownSensors = false;
};
