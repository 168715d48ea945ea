#pragma once

#include "desktop/viewkit/NavigatableWidget.h"

class DnsWidget;
class PingWidget;
class QHostInfo;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RawHTTPWidget;
class TracerouteWidget;

// The tools view of a server window: a host typed once, resolved, and handed to the network tool of the chosen
// tab; the same button stops the tool.
class ToolsView : public NavigatableWidget
{
    Q_OBJECT

public:
    enum Tab { PingTab = 0, TracerouteTab = 1, DnsTab = 2, RawHttpTab = 3 };

    ToolsView(BaseNavigationParameters *parameters, int sqlId, QWidget *parent = nullptr);

    BaseNavigationParameters *activeParameters() override;
    void navigate(BaseNavigationParameters *parameters) override;
    void saveSettings() override { }
    QString title(bool translated) const override;
    void refresh(bool) override { }

signals:
    void emitStopCommandPing();
    void emitStopCommandTraceroute();
    void emitStopCommandDns(bool automatic);
    void emitStopCommandRawHttp();

public slots:
    void onExecuteCmdButtonClicked();
    void changeButtonDisplayText();
    void lookedUp(const QHostInfo &host);
    void currentTabIndexChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildForm();
    void connectTools();
    bool currentToolRunning() const;
    QString idleText() const;
    // The typed host without a leading scheme or a path, as the resolver takes it.
    QString hostToResolve() const;

    int m_sqlId;
    // The lookup whose answer may still start a tool; a stopped or superseded lookup's answer is dropped.
    int m_lookupId = -1;
    QString m_lookupText;
    QString m_lookupHost;
    QLineEdit *m_hostOrIPEdit;
    QPushButton *m_executeCmdButton;
    QLabel *m_invalidHostnameLabel;
    QTabWidget *m_tabWidget;
    PingWidget *m_ping;
    TracerouteWidget *m_traceroute;
    DnsWidget *m_dns;
    RawHTTPWidget *m_rawHttp;
};
