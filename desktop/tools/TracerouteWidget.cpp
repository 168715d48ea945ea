/*
 * Runs a trace as a chain of echoes in which the outcome of one starts the next. An expired
 * time-to-live or another error comes to handleTracerouteError, which adds a row and pings again
 * with a higher value; a reply from the destination comes to handleTracerouteOutput, which ends
 * the trace. Reverse lookups run beside the chain and rename rows through m_addressIndex, even
 * after the trace has ended. Every ending passes through stopLookUp, so emitStopped reports
 * finished and cancelled traces alike.
 */
#include "TracerouteWidget.h"

#include "desktop/platform/IcmpEcho.h"
#include "desktop/tools/TracerouteListViewDelegate.h"
#include "desktop/tools/WindowsPing.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/widgets/UiHelpers.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

TracerouteWidget::TracerouteWidget(QWidget *parent)
    : QWidget(parent)
    , m_model(new QStandardItemModel(this))
    , m_delegate(new TracerouteListViewDelegate)
    , m_progressBar(new QProgressBar(this))
    , m_listView(new VraxListView(this))
{
    setObjectName(QStringLiteral("TracerouteWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 12, -1, -1);
    auto *progressRow = new QHBoxLayout;
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setFixedSize(400, 20);
    m_progressBar->setMaximum(MaximumHops);
    m_progressBar->setValue(0);
    m_progressBar->setFormat(QString());
    progressRow->addWidget(m_progressBar);
    progressRow->addStretch();
    layout->addLayout(progressRow);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setFrameShape(QFrame::NoFrame);
    m_listView->setFrameShadow(QFrame::Plain);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setDragDropOverwriteMode(false);
    m_listView->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(m_listView);
    m_listView->hide();
    m_progressBar->hide();
    m_listView->setModel(m_model);
    // The view does not take ownership of a delegate, and this one has no parent, so the
    // destructor deletes it.
    m_listView->setItemDelegate(m_delegate);
    m_listView->setResizeMode(QListView::Adjust);
    // The view measures one row and reuses its size, so row heights must not come to vary with a
    // hop's texts.
    m_listView->setUniformItemSizes(true);
}

TracerouteWidget::~TracerouteWidget()
{
    delete m_ping;
    // The list view goes with the widget; the delegate it draws with must outlive it.
    delete m_listView;
    delete m_delegate;
}

void TracerouteWidget::tracerouteCommand(const QString &address)
{
    if (m_listView->isHidden()) {
        m_listView->show();
        m_progressBar->show();
    }
    if (m_running)
        stopLookUp();
    else
        beginTrace(address);
}

void TracerouteWidget::beginTrace(const QString &address)
{
    m_progressBar->setValue(0);
    m_ttl = 1;
    // The index holds bare pointers to items the model owns, so it is emptied together with the
    // rows; a late lookup would otherwise reach deleted items.
    m_addressIndex.clear();
    removeAllRows(m_model);
    // Set before the first ping, which can fail and call handleTracerouteError before it returns;
    // that handler goes on only while m_running is true.
    m_running = true;
    m_ping = new WindowsPing(this, address, quint8(m_ttl));
    connect(m_ping, &WindowsPing::pingOutput, this, &TracerouteWidget::handleTracerouteOutput);
    connect(m_ping, &WindowsPing::pingOutputError, this, &TracerouteWidget::handleTracerouteError);
    m_ping->ping();
}

void TracerouteWidget::stopLookUp()
{
    // The echo under way goes with its socket: its late answer can never become a hop of the next trace.
    dropPing();
    m_running = false;
    emit emitStopped();
}

void TracerouteWidget::dropPing()
{
    if (m_ping) {
        m_ping->disconnect(this);
        // This can run inside a handler of the ping's own signal, so the object may only be
        // deleted once control is back in the event loop.
        m_ping->deleteLater();
    }
    m_ping = nullptr;
}

void TracerouteWidget::addHop(const QString &text)
{
    auto *item = new QStandardItem;
    item->setData(text, HostNameRole);
    if (text != QLatin1String("*"))
        item->setData(text, IpAddressRole);
    // Counted before the row is appended: with two rows present the new hop gets number 3.
    item->setData(QString::number(m_model->rowCount() + 1), HopNumberRole);
    m_model->appendRow(item);
    // The same address can answer at several hops, so the index keeps every row under it.
    m_addressIndex.insert(text, item);
}

void TracerouteWidget::lookUpName(const QString &address)
{
    QHostInfo::lookupHost(address, this, &TracerouteWidget::lookedUp);
}

void TracerouteWidget::handleTracerouteOutput(const QString &, const QString &replyAddress)
{
    dropPing();
    addHop(replyAddress);
    lookUpName(replyAddress);
    m_progressBar->setValue(MaximumHops);
    m_listView->scrollToBottom();
    stopLookUp();
}

void TracerouteWidget::handleTracerouteError(int errorcode, const QString &replyAddress)
{
    if (errorcode == IcmpEcho::TtlExpired) {
        addHop(replyAddress);
        lookUpName(replyAddress);
    } else if (errorcode != 0) {
        addHop(QStringLiteral("*"));
    }
    m_listView->scrollToBottom();
    // The bar shows the hop just finished: after hop 3 it stands at 3 and the next echo goes out
    // with 4. After hop 30 m_ttl is 31, above MaximumHops, and the trace ends.
    m_progressBar->setValue(m_ttl);
    ++m_ttl;
    // Without an ICMP socket every further hop would fail alike: the trace ends.
    const bool unusable = m_ping && m_ping->socketUnavailable();
    if (m_ttl <= MaximumHops && m_running && m_ping && !unusable) {
        m_ping->setTtl(quint8(m_ttl));
        m_ping->ping();
        return;
    }
    stopLookUp();
}

void TracerouteWidget::lookedUp(const QHostInfo &host)
{
    if (host.error() != QHostInfo::NoError) {
        qDebug() << "Lookup failed: " << host.errorString();
        return;
    }
    if (host.addresses().isEmpty())
        return;
    const QString address = host.addresses().constFirst().toString();
    // An answer left over from an earlier trace finds no rows here, unless the new trace has met
    // the same address, and then the name fits it too.
    const QList<QStandardItem *> items = m_addressIndex.values(address);
    for (QStandardItem *item : items)
        item->setData(host.hostName(), HostNameRole);
}

#include "moc_TracerouteWidget.cpp"
