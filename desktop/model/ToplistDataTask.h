#pragma once

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QTimeZone>

class Account;

// One stored period of a flow toplist, with its date seen in the server's time zone.
struct TopnumberEntry
{
    int topnumber = 0;
    QDate date;
    QString timeRange;
};

// The same period as servers of the older reply format describe it: the date is the server's text.
struct TopnumberEntryOld
{
    int topnumber = 0;
    QString date;
    QString timeRange;
};

using TopnumberEntries = QList<QSharedPointer<TopnumberEntry>>;
using AllTimeEntries = QStringList;
using TopnumberEntriesOld = QList<QSharedPointer<TopnumberEntryOld>>;

// Loads the index of one flow toplist of a sensor on a thread of its own and hands it over as entry records.
// The records are shared: a picker closed before the result arrives leaves none behind. Emits finished exactly once,
// right after the result or failed.
class ToplistDataTask : public QObject
{
    Q_OBJECT
public:
    // format 1 reads the current reply format, any other value the old one.
    ToplistDataTask(
        const QSharedPointer<Account> &account, int sensorId, int toplistId, int format, QObject *parent = nullptr);

    // Moves the task (which must have no parent) to a thread of its own and starts it there; task and thread delete
    // themselves once the task has finished.
    void startOnOwnThread();

public slots:
    void go();

signals:
    // Every row, and the time ranges of the newest date's rows without the last of them.
    void success(TopnumberEntries topnumberEntries, QStringList times);
    // Every row, and each distinct date text once, in the order of first appearance.
    void successOld(TopnumberEntriesOld topnumberEntriesOld, AllTimeEntries parentEntries);
    void failed();
    void finished();

private slots:
    void topIdxOldLoaded(const QJsonObject &obj);
    void topIdxLoaded(const QJsonObject &obj);
    void errorOccured();

private:
    void releaseSender();

    int m_sensorId;
    int m_toplistId;
    int m_format;
    QTimeZone m_zone;
    QSharedPointer<Account> m_account;
};

Q_DECLARE_METATYPE(TopnumberEntries)
Q_DECLARE_METATYPE(TopnumberEntriesOld)
