/*
 * Offers a list of times as plain strings, where timeClicked reports user clicks and selectTime
 * merely moves the current row.
 */
#pragma once

#include <QWidget>

class QModelIndex;
class QStandardItemModel;
class VraxListView;

// The time texts of the stored toplist periods of one day.
class ToplistListView : public QWidget
{
    Q_OBJECT
public:
    explicit ToplistListView(QWidget *parent = nullptr);

    void setTimes(const QStringList &times);
    void selectTime(const QString &time);
    // Empty when no row is current.
    QString currentTime() const;
    QStringList times() const;

public slots:
    void listViewItemClicked(const QModelIndex &index);

signals:
    void timeClicked(const QString &time);

private:
    QStandardItemModel *m_model = nullptr;
    VraxListView *m_listView = nullptr;
};
