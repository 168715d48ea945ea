/*
 * Runs one DNS lookup at a time for display, with the work on a thread of its own and the results
 * brought back by signals. dnsCommand shows the spinner page, numbers the lookup and starts the
 * thread; processDnsEntries or lookupFailed ends it and returns to the list page. stopLookUp
 * serves both that normal end and a stop by the user. The number in m_lookup decides whether a
 * delivery still counts.
 */
#include "DnsWidget.h"

#include "desktop/tools/DnsListViewDelegate.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/SpinnerWidget.h"

#include <QStackedWidget>
#include <QStandardItemModel>
#include <QThread>
#include <QVBoxLayout>

namespace DnsWidgetInternal {

// Frees a lookup once its thread has ended, whether it finished or was stopped; nothing ever waits for it.
void releaseWhenEnded(QThread *thread, DnsLookupsTask *task)
{
    // The task may already have deleted itself through its finished signal. The guarded pointer is
    // null then, and deleting null does nothing.
    const QPointer<DnsLookupsTask> guarded(task);
    // The thread object is the context, so this runs in the thread that created the object and not
    // in the one that is ending.
    QObject::connect(thread, &QThread::finished, thread, [thread, guarded] {
        delete guarded.data();
        thread->deleteLater();
    });
}

} // namespace DnsWidgetInternal

DnsWidget::DnsWidget(QWidget *parent)
    : QWidget(parent)
    , m_model(new QStandardItemModel(this))
    , m_delegate(new DnsListViewDelegate(this))
    , m_stackedWidget(new QStackedWidget(this))
    , m_listView(new VraxListView)
    , m_spinner(new SpinnerWidget(nullptr, true))
{
    setObjectName(QStringLiteral("DnsWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(12);
    layout->setContentsMargins(0, 12, -1, -1);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stackedWidget);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setFrameShape(QFrame::NoFrame);
    m_listView->setFrameShadow(QFrame::Plain);
    m_listView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setAlternatingRowColors(false);
    m_listView->setSelectionMode(QAbstractItemView::NoSelection);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView->setUniformItemSizes(false);
    pageLayout->addWidget(m_listView);
    auto *spinnerPage = new QWidget;
    spinnerPage->setObjectName(QStringLiteral("page_2"));
    auto *spinnerLayout = new QVBoxLayout(spinnerPage);
    spinnerLayout->setSpacing(0);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    m_spinner->setObjectName(QStringLiteral("spinnerWidget"));
    spinnerLayout->addWidget(m_spinner);
    // The order of these two calls fixes the page numbers used elsewhere: 0 is the list, 1 the
    // spinner.
    m_stackedWidget->addWidget(page);
    m_stackedWidget->addWidget(spinnerPage);
    m_stackedWidget->setCurrentIndex(0);
    m_listView->setItemDelegate(m_delegate);
    m_listView->setModel(m_model);
    m_listView->setResizeMode(QListView::Adjust);
}

DnsWidget::~DnsWidget()
{
    if (m_task)
        m_task->setStopRequested(true);
    // The thread is only asked to end. It has no parent, so it outlives the widget and is freed by
    // releaseWhenEnded.
    if (m_thread) {
        m_thread->requestInterruption();
        m_thread->quit();
    }
}

void DnsWidget::dnsCommand(const QString &host)
{
    m_stackedWidget->setCurrentIndex(1);
    m_spinner->start();
    removeAllRows(m_model);
    // The task gets no parent because Qt refuses to move an object with a parent to another
    // thread.
    auto *task = new DnsLookupsTask(host);
    // No parent here either: a widget destroyed during a lookup would otherwise destroy a running
    // QThread, which is fatal in Qt.
    auto *thread = new QThread;
    m_task = task;
    m_thread = thread;
    // What a lookup delivers counts only while it is the widget's current one; a stopped lookup's late results
    // (already queued when it was stopped) are dropped.
    const int lookup = ++m_lookup;
    connect(task, &DnsLookupsTask::dnsLookupResultList, this, [this, lookup](const DnsEntries &entries) {
        if (lookup == m_lookup)
            processDnsEntries(entries);
    });
    connect(task, &DnsLookupsTask::lookupFailed, this, [this, lookup] {
        if (lookup == m_lookup)
            lookupFailed();
    });
    task->moveToThread(thread);
    connect(thread, &QThread::started, task, &DnsLookupsTask::lookup);
    connect(task, &DnsLookupsTask::finished, task, &QObject::deleteLater);
    connect(task, &DnsLookupsTask::finished, thread, &QThread::quit);
    DnsWidgetInternal::releaseWhenEnded(thread, task);
    m_running = true;
    thread->start(QThread::InheritPriority);
}

void DnsWidget::stopLookUp(bool automatic)
{
    m_running = false;
    if (!automatic) {
        // Raising the number makes the callbacks of the stopped lookup fail their comparison. If
        // lookup 3 is stopped, m_lookup becomes 4 and a queued result carrying 3 is ignored.
        ++m_lookup;
        if (m_task)
            m_task->setStopRequested(true);
        if (m_thread) {
            m_thread->quit();
            m_thread->requestInterruption();
        }
        // The task and thread free themselves later; clearing the pointers keeps the destructor
        // from addressing a lookup already given up.
        m_task = nullptr;
        m_thread = nullptr;
        removeAllRows(m_model);
        showList();
    }
    emit emitStopped();
}

void DnsWidget::processDnsEntries(const DnsEntries &dnsEntries)
{
    // The automatic form leaves m_lookup and the rows alone and only marks the run as ended.
    stopLookUp(true);
    for (const DnsLookupEntry &entry : dnsEntries) {
        auto *item = new QStandardItem;
        item->setData(entry.host, NameRole);
        item->setData(entry.value, ValueRole);
        item->setData(entry.ttl, TtlRole);
        item->setData(entry.type, RecordTypeRole);
        item->setData(entry.isError, NoRecordsRole);
        // Inserting at row 0 reverses the order: entries A, B, C are listed as C, B, A.
        m_model->insertRow(0, item);
    }
    showList();
}

void DnsWidget::lookupFailed()
{
    stopLookUp(true);
    showList();
}

void DnsWidget::showList()
{
    m_stackedWidget->setCurrentIndex(0);
    m_spinner->stop();
}

#include "moc_DnsWidget.cpp"
