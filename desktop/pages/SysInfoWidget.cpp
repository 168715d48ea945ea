/*
 * Decides whether a device's system information may be shown and, if so, has six category widgets
 * load it. Loading first asks for the device's "sysinfo" property; the answer moves a small state
 * machine that reload consults before it sends anything. The value "Disabled" brings up a message
 * page, while other values lead to reload, which passes the stored account and device to each
 * category widget.
 */
#include "desktop/pages/SysInfoWidget.h"

#include "desktop/api/GetPropertyRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/SysInfoItemWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/TwoColumnLayout.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

SysInfoWidget::SysInfoWidget(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    m_errorLabel->setText(tr("Sorry, this feature was disabled on this device by your Vrax admin"));
}

SysInfoWidget::~SysInfoWidget() = default;

void SysInfoWidget::setupForm()
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));

    auto *dataPage = new QWidget(m_pages);
    dataPage->setObjectName(QStringLiteral("dataPage"));
    auto *dataLayout = new QVBoxLayout(dataPage);
    dataLayout->setContentsMargins(8, 2, 10, 2);
    // Two categories to a row where the pane holds them side by side, one to a row in a narrower pane.
    auto *grid = new TwoColumnLayout(9);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    const char *names[] = { "widget_System", "widget_Hardware", "widget_Software", "widget_Users", "widget_Services",
        "widget_Processes" };
    // The position in the list doubles as the category number passed on by reload, so the names
    // and the grid order have to follow the Category enum.
    for (int category = 0; category < 6; ++category) {
        auto *item = new SysInfoItemWidget(dataPage);
        item->setObjectName(QLatin1String(names[category]));
        item->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        item->setMinimumSize(0, 0);
        grid->addWidget(item);
        m_categories.append(item);
    }
    dataLayout->addLayout(grid);
    m_pages->addWidget(dataPage);

    auto *errorPage = new QWidget(m_pages);
    errorPage->setObjectName(QStringLiteral("errorPage"));
    auto *errorLayout = new QVBoxLayout(errorPage);
    m_errorLabel = new QLabel(errorPage);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setTextFormat(Qt::PlainText);
    // The stack is as wide as its widest page: the message wraps so that a narrow pane fits it in every language.
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setAlignment(Qt::AlignCenter);
    errorLayout->addWidget(m_errorLabel, 0, Qt::AlignCenter);
    // Added second, so it has index 1, which askFeature switches to and isDisabledShown tests.
    m_pages->addWidget(errorPage);
    outer->addWidget(m_pages);
}

// Keeps the account's id rather than its pointer, so the account is looked up afresh for each
// question. A null account is stored as -1.
void SysInfoWidget::load(Account *account, int deviceId)
{
    m_accountSqlId = account ? account->sqlId() : -1;
    m_deviceId = deviceId;
    askFeature();
}

void SysInfoWidget::askFeature()
{
    Account *account = CentralInformationManager::instance()->account(m_accountSqlId);
    if (!account)
        return;
    // While the answer is pending, reload does nothing, so refreshes do not send the question
    // twice.
    m_feature = Feature::Asking;
    auto *request
        = new GetPropertyRequest(VraxClient::instance(), account, m_deviceId, QStringLiteral("sysinfo"), this);
    connect(request, &GetPropertyRequest::propertyReceived, this, [this, request](const QString &value) {
        request->deleteLater();
        // Only this exact text switches the feature off; other values, an empty one included,
        // count as on.
        if (value == QLatin1String("Disabled")) {
            m_feature = Feature::Off;
            m_pages->setCurrentIndex(1);
            return;
        }
        // Has to be set before the call, because reload returns at once in any state but On.
        m_feature = Feature::On;
        reload();
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        qWarning() << "Whether the device reports system information could not be read:" << message;
        // The page stays as it is; the next reload sees this state and repeats the question.
        m_feature = Feature::Failed;
    });
    request->go();
}

// A switched-off feature gets no category request, also not behind the message on later refreshes; an unanswered
// question is asked again instead.
void SysInfoWidget::reload()
{
    if (m_feature == Feature::Failed) {
        askFeature();
        return;
    }
    if (m_feature != Feature::On)
        return;
    // Position 2, for example, loads category 2, Software.
    for (int category = 0; category < m_categories.size(); ++category)
        m_categories.at(category)->load(m_accountSqlId, m_deviceId, category);
}

bool SysInfoWidget::isDisabledShown() const
{
    return m_pages->currentIndex() == 1;
}

#include "moc_SysInfoWidget.cpp"
