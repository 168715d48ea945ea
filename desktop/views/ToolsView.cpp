#include "ToolsView.h"

#include "desktop/tools/DnsWidget.h"
#include "desktop/tools/PingWidget.h"
#include "desktop/tools/RawHTTPWidget.h"
#include "desktop/tools/TracerouteWidget.h"
#include "desktop/viewkit/ToolNavigationParameters.h"
#include "desktop/widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

ToolsView::ToolsView(BaseNavigationParameters *parameters, int sqlId, QWidget *parent)
    : NavigatableWidget(parent)
    , m_sqlId(sqlId)
{
    m_destination = Navigator::Tools;
    buildForm();
    m_invalidHostnameLabel->hide();
    const auto *tools = dynamic_cast<const ToolNavigationParameters *>(parameters);
    m_tabWidget->setCurrentIndex(tools ? tools->tabIndex() : PingTab);
    changeButtonDisplayText();
    connectTools();
    if (tools) {
        m_hostOrIPEdit->setText(tools->host());
        if (!tools->host().isEmpty())
            onExecuteCmdButtonClicked();
    }
}

void ToolsView::buildForm()
{
    setObjectName(QStringLiteral("ToolsView"));
    resize(794, 426);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(8, 8, 0, 0);
    auto *mainContainer = new QWidget(this);
    mainContainer->setObjectName(QStringLiteral("mainContainer"));
    auto *column = new QVBoxLayout(mainContainer);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(8);
    column->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(mainContainer);
    outer->addSpacerItem(new QSpacerItem(40, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *inputBox = new QWidget(mainContainer);
    inputBox->setObjectName(QStringLiteral("widget"));
    inputBox->setProperty("type", QStringLiteral("borderedContainer"));
    auto *inputLayout = new QVBoxLayout(inputBox);
    inputLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    inputLayout->setSpacing(0);
    inputLayout->setContentsMargins(8, 8, 8, 8);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_hostOrIPEdit = new QLineEdit(inputBox);
    m_hostOrIPEdit->setObjectName(QStringLiteral("hostOrIPEdit"));
    setFieldHint(m_hostOrIPEdit, tr("Hostname or IP"));
    m_hostOrIPEdit->setMaxLength(100);
    m_hostOrIPEdit->setFixedWidth(300);
    m_hostOrIPEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_executeCmdButton = new QPushButton(tr("Ping"), inputBox);
    m_executeCmdButton->setObjectName(QStringLiteral("executeCmdButton"));
    m_executeCmdButton->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_hostOrIPEdit);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_executeCmdButton);
    inputLayout->addLayout(row);
    m_invalidHostnameLabel = new QLabel(tr("Invalid Hostname"), inputBox);
    m_invalidHostnameLabel->setObjectName(QStringLiteral("invalidHostnameLabel"));
    m_invalidHostnameLabel->setProperty("texttype", QStringLiteral("text-header-red"));
    m_invalidHostnameLabel->setTextFormat(Qt::PlainText);
    inputLayout->addWidget(m_invalidHostnameLabel);
    column->addWidget(inputBox);

    m_tabWidget = new QTabWidget(mainContainer);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_ping = new PingWidget;
    m_traceroute = new TracerouteWidget;
    m_dns = new DnsWidget;
    m_rawHttp = new RawHTTPWidget;
    const std::pair<QWidget *, const char *> tabs[] = { { m_ping, "tabPing" }, { m_traceroute, "tabTraceroute" },
        { m_dns, "tabDns" }, { m_rawHttp, "tabRawHttp" } };
    const QString texts[] = { tr("Ping"), tr("Traceroute"), tr("DNS"), tr("Raw HTTP") };
    for (int i = 0; i < 4; ++i) {
        tabs[i].first->setObjectName(QLatin1String(tabs[i].second));
        m_tabWidget->addTab(tabs[i].first, texts[i]);
    }
    m_tabWidget->setCurrentIndex(PingTab);
    column->addWidget(m_tabWidget);
}

void ToolsView::connectTools()
{
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &ToolsView::changeButtonDisplayText);
    connect(m_hostOrIPEdit, &QLineEdit::returnPressed, this, &ToolsView::onExecuteCmdButtonClicked);
    connect(m_executeCmdButton, &QPushButton::clicked, this, &ToolsView::onExecuteCmdButtonClicked);
    connect(m_rawHttp, &RawHTTPWidget::subWebsiteReturnPressed, this, &ToolsView::onExecuteCmdButtonClicked);
    connect(m_ping, &PingWidget::emitStopped, this, &ToolsView::changeButtonDisplayText);
    connect(m_traceroute, &TracerouteWidget::emitStopped, this, &ToolsView::changeButtonDisplayText);
    connect(m_dns, &DnsWidget::emitStopped, this, &ToolsView::changeButtonDisplayText);
    connect(m_rawHttp, &RawHTTPWidget::emitStopped, this, &ToolsView::changeButtonDisplayText);
    connect(this, &ToolsView::emitStopCommandPing, m_ping, &PingWidget::stopLookUp);
    connect(this, &ToolsView::emitStopCommandTraceroute, m_traceroute, &TracerouteWidget::stopLookUp);
    connect(this, &ToolsView::emitStopCommandDns, m_dns, &DnsWidget::stopLookUp);
    connect(this, &ToolsView::emitStopCommandRawHttp, m_rawHttp, &RawHTTPWidget::stopLookUp);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &ToolsView::currentTabIndexChanged);
}

BaseNavigationParameters *ToolsView::activeParameters()
{
    auto *parameters = new ToolNavigationParameters;
    parameters->setValues(m_tabWidget->currentIndex(), m_hostOrIPEdit->text(), m_sqlId);
    return parameters;
}

void ToolsView::navigate(BaseNavigationParameters *parameters)
{
    const auto *tools = dynamic_cast<const ToolNavigationParameters *>(parameters);
    if (!tools)
        return;
    disconnect(m_tabWidget, &QTabWidget::currentChanged, this, &ToolsView::currentTabIndexChanged);
    m_tabWidget->setCurrentIndex(tools->tabIndex());
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &ToolsView::currentTabIndexChanged);
    m_hostOrIPEdit->setText(tools->host());
}

QString ToolsView::title(bool translated) const
{
    return translated ? tr("Tools") : QStringLiteral("Tools");
}

void ToolsView::currentTabIndexChanged()
{
    emit internalNavigation(Navigator::Tools);
}

bool ToolsView::currentToolRunning() const
{
    switch (m_tabWidget->currentIndex()) {
    case PingTab:
        return m_ping->isRunning();
    case TracerouteTab:
        return m_traceroute->isRunning();
    case DnsTab:
        return m_dns->isRunning();
    case RawHttpTab:
        return m_rawHttp->isRunning();
    }
    return false;
}

QString ToolsView::idleText() const
{
    switch (m_tabWidget->currentIndex()) {
    case TracerouteTab:
        return tr("Traceroute");
    case DnsTab:
        return tr("Lookup");
    case RawHttpTab:
        return tr("Go");
    }
    return tr("Ping");
}

void ToolsView::changeButtonDisplayText()
{
    m_invalidHostnameLabel->hide();
    m_executeCmdButton->setText(currentToolRunning() ? tr("Stop") : idleText());
}

QString ToolsView::hostToResolve() const
{
    QString host = m_hostOrIPEdit->text().trimmed();
    for (const QString &scheme : { QStringLiteral("http://"), QStringLiteral("https://") }) {
        if (!host.startsWith(scheme, Qt::CaseInsensitive))
            continue;
        // The resolver takes the host alone: no scheme, port or path.
        const QUrl url(host, QUrl::StrictMode);
        return url.host().isEmpty() ? host.mid(scheme.size()) : url.host();
    }
    return host;
}

void ToolsView::onExecuteCmdButtonClicked()
{
    if (m_executeCmdButton->text() == tr("Stop")) {
        // A pending lookup is dropped with the stop: its answer starts nothing.
        if (m_lookupId >= 0)
            QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
        switch (m_tabWidget->currentIndex()) {
        case PingTab:
            emit emitStopCommandPing();
            break;
        case TracerouteTab:
            emit emitStopCommandTraceroute();
            break;
        case DnsTab:
            emit emitStopCommandDns(false);
            break;
        case RawHttpTab:
            emit emitStopCommandRawHttp();
            break;
        }
        changeButtonDisplayText();
        return;
    }
    m_executeCmdButton->setText(tr("Stop"));
    if (m_lookupId >= 0)
        QHostInfo::abortHostLookup(m_lookupId);
    m_lookupText = m_hostOrIPEdit->text().trimmed();
    m_lookupHost = hostToResolve();
    m_lookupId = QHostInfo::lookupHost(m_lookupHost, this, &ToolsView::lookedUp);
}

void ToolsView::lookedUp(const QHostInfo &host)
{
    if (host.lookupId() != m_lookupId)
        return;
    m_lookupId = -1;
    if (host.error() != QHostInfo::NoError || host.addresses().isEmpty()) {
        changeButtonDisplayText();
        m_invalidHostnameLabel->setText(
            host.error() != QHostInfo::NoError ? host.errorString() : tr("No address found for this host."));
        m_invalidHostnameLabel->show();
        return;
    }
    m_invalidHostnameLabel->clear();
    m_invalidHostnameLabel->hide();
    const QString address = host.addresses().constFirst().toString();
    switch (m_tabWidget->currentIndex()) {
    case PingTab:
        m_ping->pingCommand(address);
        break;
    case TracerouteTab:
        m_traceroute->tracerouteCommand(address);
        break;
    case DnsTab:
        // The records of the name are asked for, not those of its first address.
        m_dns->dnsCommand(m_lookupHost);
        break;
    case RawHttpTab:
        m_rawHttp->rawHTTPCommand(m_lookupText);
        break;
    }
    changeButtonDisplayText();
}

void ToolsView::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

#include "moc_ToolsView.cpp"
