#pragma once

#include <QJsonArray>
#include <QWidget>

class QTableView;
class TextSizeCachingDelegate;
class ToplistFlowModel;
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
    QTableView *m_table = nullptr;
    ToplistFlowModel *m_model = nullptr;
    ToplistSortFilterProxyModel *m_proxy = nullptr;
    TextSizeCachingDelegate *m_delegate = nullptr;
};
