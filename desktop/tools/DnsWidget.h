#pragma once

#include "desktop/core/DnsLookupsTask.h"

#include <QPointer>
#include <QWidget>

class DnsListViewDelegate;
class QStackedWidget;
class QStandardItemModel;
class QThread;
class SpinnerWidget;
class VraxListView;

// The DNS tab of the tools view: eight record types of one host, asked one after the other on a thread made for
// the lookup, listed newest type first.
class DnsWidget : public QWidget
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = Qt::UserRole + 100,
        ValueRole = Qt::UserRole + 101,
        TtlRole = Qt::UserRole + 102,
        RecordTypeRole = Qt::UserRole + 103,
        NoRecordsRole = Qt::UserRole + 104,
    };

    explicit DnsWidget(QWidget *parent = nullptr);
    ~DnsWidget() override;

    void dnsCommand(const QString &host);
    bool isRunning() const { return m_running; }
    QStandardItemModel *model() const { return m_model; }

public slots:
    // automatic: the lookup delivered its results; otherwise the user stopped it.
    void stopLookUp(bool automatic = false);
    void lookupFailed();
    void processDnsEntries(const DnsEntries &dnsEntries);

signals:
    void emitStopped();

private:
    void showList();

    bool m_running = false;
    QStandardItemModel *m_model;
    DnsListViewDelegate *m_delegate;
    QStackedWidget *m_stackedWidget;
    VraxListView *m_listView;
    SpinnerWidget *m_spinner;
    // Guarded: each lookup's own end clears only its own pointers.
    QPointer<DnsLookupsTask> m_task;
    QPointer<QThread> m_thread;
    int m_lookup = 0;
};
