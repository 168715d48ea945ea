#pragma once

#include <QJsonArray>
#include <QWidget>

class QJsonObject;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class ToplistSortFilterProxyModel;

// The flow table of a toplist period: one row per flow, one column per flow attribute, largest flow first.
class ToplistListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ToplistListWidget(QWidget *parent = nullptr);

    void setEntries(const QJsonArray &topdata);
    // Selects the first row, in displayed order, that holds both names.
    void selectFlow(const QString &source, const QString &destination);
    void saveSettings();

    static QString formatSize(quint64 bytes);
    QTableView *table() const { return m_table; }

    static constexpr int bytesRole = Qt::UserRole + 5;

private:
    QStandardItem *createItem(const QString &key, const QJsonObject &entry, int column);

    QTableView *m_table = nullptr;
    QStandardItemModel *m_model = nullptr;
    ToplistSortFilterProxyModel *m_proxy = nullptr;
};
