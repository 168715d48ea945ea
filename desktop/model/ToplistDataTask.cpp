/*
 * Fetches the index of a sensor's toplist and turns the JSON rows into shared entry records.
 * startOnOwnThread moves the task to a new thread whose start runs go, and go sends one request
 * and connects one of two reply handlers by m_format. The handler emits its result, or
 * errorOccured emits failed, and finished follows, which ends both the task and its thread.
 */
#include "ToplistDataTask.h"

#include "desktop/api/GetTopidxRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/UiHelpers.h"

#include <QJsonArray>
#include <QThread>

namespace ToplistDataTaskInternal {
// A missing or non-text start or stop counts as empty, so a period without both still gives the
// bare separator.
QString timeRangeOf(const QJsonObject &period)
{
    return period.value(QLatin1String("start")).toString() + QStringLiteral(" - ")
        + period.value(QLatin1String("stop")).toString();
}

// Gives 0 when the number is missing or sent as text, as toInt does not parse strings.
int topnumberOf(const QJsonObject &period)
{
    return period.value(QLatin1String("topnumber")).toInt();
}
} // namespace ToplistDataTaskInternal

// The zone is copied here, so the reply handlers convert dates without touching the account from
// the worker thread; a null account gives UTC.
ToplistDataTask::ToplistDataTask(
    const QSharedPointer<Account> &account, int sensorId, int toplistId, int format, QObject *parent)
    : QObject(parent)
    , m_sensorId(sensorId)
    , m_toplistId(toplistId)
    , m_format(format)
    , m_zone(account ? account->timeZone() : QTimeZone::utc())
    , m_account(account)
{
    // The result signals reach receivers on other threads as queued calls, which need the argument
    // types registered under the names the signals use.
    qRegisterMetaType<TopnumberEntries>("TopnumberEntries");
    qRegisterMetaType<AllTimeEntries>("AllTimeEntries");
    qRegisterMetaType<TopnumberEntriesOld>("TopnumberEntriesOld");
}

void ToplistDataTask::startOnOwnThread()
{
    auto *thread = new QThread;
    // Must come before the start, so that go and the reply handlers run on the new thread.
    moveToThread(thread);
    connect(thread, &QThread::started, this, &ToplistDataTask::go);
    connect(this, &ToplistDataTask::finished, this, &QObject::deleteLater);
    // The thread object still lives on the calling thread, so quit is delivered through that
    // thread's event loop.
    connect(this, &ToplistDataTask::finished, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void ToplistDataTask::go()
{
    if (!m_account || m_account->isDeleted()) {
        errorOccured();
        return;
    }
    auto *client = new VraxClient(this);
    // Created here and not in the constructor, so that the request belongs to the thread that runs
    // go.
    auto *request = new GetTopidxRequest(client, m_account.data(), m_sensorId, m_toplistId, this);
    if (m_format == 1)
        connect(request, &AbstractRequest::jsonReceived, this, &ToplistDataTask::topIdxLoaded);
    else
        connect(request, &AbstractRequest::jsonReceived, this, &ToplistDataTask::topIdxOldLoaded);
    connect(request, &BaseRequest::error, this, &ToplistDataTask::errorOccured);
    request->go();
}

void ToplistDataTask::releaseSender()
{
    if (QObject *request = sender())
        request->deleteLater();
}

void ToplistDataTask::topIdxLoaded(const QJsonObject &obj)
{
    // The request is still emitting when this runs, so it is released by deleteLater and not
    // deleted at once.
    releaseSender();
    // A missing array is a failure, an empty one a success without entries; topIdxOldLoaded
    // reports both as an empty result.
    if (!obj.contains(QLatin1String("topidx"))) {
        emit failed();
        emit finished();
        return;
    }
    TopnumberEntries entries;
    QStringList times;
    QDate newestDate;
    const QJsonArray rows = obj.value(QLatin1String("topidx")).toArray();
    for (const QJsonValue &row : rows) {
        const QJsonObject period = row.toObject().value(QLatin1String("datetime")).toObject();
        auto entry = QSharedPointer<TopnumberEntry>::create();
        entry->topnumber = ToplistDataTaskInternal::topnumberOf(period);
        entry->date = oleDateToDateTime(row.toObject().value(QLatin1String("datetime_raw")).toDouble(), m_zone).date();
        entry->timeRange = ToplistDataTaskInternal::timeRangeOf(period);
        // The first row sets the newest date, so the times rely on rows sent newest first. Rows
        // dated the 5th, 5th and 4th collect the two ranges of the 5th, and the second of them is
        // dropped after the loop.
        if (newestDate.isNull())
            newestDate = entry->date;
        if (entry->date == newestDate)
            times.append(entry->timeRange);
        entries.append(entry);
    }
    // removeLast needs a non-empty list; a newest date with a single row leaves no times.
    if (!times.isEmpty())
        times.removeLast();
    // The result goes out before finished, since finished starts the deletion of a task on its own
    // thread.
    emit success(entries, times);
    emit finished();
}

void ToplistDataTask::topIdxOldLoaded(const QJsonObject &obj)
{
    releaseSender();
    TopnumberEntriesOld entries;
    AllTimeEntries parentEntries;
    const QJsonArray rows = obj.value(QLatin1String("topidx")).toArray();
    for (const QJsonValue &row : rows) {
        const QJsonObject period = row.toObject().value(QLatin1String("datetime")).toObject();
        auto entry = QSharedPointer<TopnumberEntryOld>::create();
        entry->topnumber = ToplistDataTaskInternal::topnumberOf(period);
        entry->date = period.value(QLatin1String("date")).toString();
        entry->timeRange = ToplistDataTaskInternal::timeRangeOf(period);
        if (!parentEntries.contains(entry->date))
            parentEntries.append(entry->date);
        entries.append(entry);
    }
    emit successOld(entries, parentEntries);
    emit finished();
}

void ToplistDataTask::errorOccured()
{
    releaseSender();
    emit failed();
    emit finished();
}

#include "moc_ToplistDataTask.cpp"
