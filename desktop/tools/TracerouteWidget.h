#pragma once

#include <QMultiHash>
#include <QPointer>
#include <QWidget>

class QHostInfo;
class QProgressBar;
class QStandardItem;
class QStandardItemModel;
class TracerouteListViewDelegate;
class VraxListView;
class WindowsPing;

// The traceroute tab of the tools view: echoes with a rising time-to-live, one list row per hop, named by reverse
// lookups as they arrive.
class TracerouteWidget : public QWidget
{
    Q_OBJECT

public:
    enum Roles {
        HostNameRole = Qt::UserRole + 100,
        IpAddressRole = Qt::UserRole + 101,
        HopNumberRole = Qt::UserRole + 102
    };
    static constexpr int MaximumHops = 30;

    explicit TracerouteWidget(QWidget *parent = nullptr);
    ~TracerouteWidget() override;

    // Starts a trace to the address; a trace under way is stopped instead.
    void tracerouteCommand(const QString &address);
    bool isRunning() const { return m_running; }
    QStandardItemModel *model() const { return m_model; }

public slots:
    void stopLookUp();

signals:
    void emitStopped();

private slots:
    void handleTracerouteOutput(const QString &output, const QString &replyAddress);
    void handleTracerouteError(int errorcode, const QString &replyAddress);
    void lookedUp(const QHostInfo &host);

private:
    void beginTrace(const QString &address);
    void addHop(const QString &text);
    void lookUpName(const QString &address);
    void dropPing();

    bool m_running = false;
    int m_ttl = 1;
    QPointer<WindowsPing> m_ping;
    QStandardItemModel *m_model;
    QMultiHash<QString, QStandardItem *> m_addressIndex;
    TracerouteListViewDelegate *m_delegate;
    QProgressBar *m_progressBar;
    VraxListView *m_listView;
};
