#include "LogsView.h"

#include "desktop/pages/LogsListWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/views/LogsNavigationParameters.h"
#include "shared/AppSettings.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace {

const QString logsSettingsGroup = QStringLiteral("logsview");
const QString primaryKey = QStringLiteral("primarySelection");
const QString secondaryKey = QStringLiteral("secondarySelection");

} // namespace

LogsView::LogsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)
    : BaseView(account->sqlId(), eventBus, parent)
{
    setupForm();
    m_logsList->load(account, false);
    m_logsList->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(m_logsList, &LogsListWidget::clicked, this,
        [this](const QString &, int, const QString &, bool userInitiated) { entryClicked(userInitiated); });
    connect(m_logsList, &LogsListWidget::internalNavigation, this, &NavigatableWidget::internalNavigation);
    m_destination = Navigator::Logs;

    AppSettings settings;
    settings.beginGroup(logsSettingsGroup);
    const int storedPrimary = settings.value(primaryKey, 0).toInt();
    const int storedSecondary = settings.value(secondaryKey, -1).toInt();
    settings.endGroup();
    if (const auto *logs = dynamic_cast<const LogsNavigationParameters *>(parameters)) {
        m_logsList->setPageSize(logs->pageSize());
        m_logsList->setPendingSelection(logs->selectedObjId());
        m_logsList->fillFilterCombo(logs->primarySelection());
        m_logsList->subFilterComboBox()->setCurrentIndex(logs->secondarySelection());
        return;
    }
    m_logsList->fillFilterCombo(storedPrimary);
    m_logsList->subFilterComboBox()->setCurrentIndex(storedSecondary);
}

LogsView::~LogsView() = default;

void LogsView::setupForm()
{
    setObjectName(QStringLiteral("LogsView"));
    resize(604, 450);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("verticalLogsView"));
    auto *paneLayout = new QVBoxLayout(pane);
    paneLayout->setObjectName(QStringLiteral("verticalLayout"));
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    m_logsList = new LogsListWidget(pane);
    m_logsList->setObjectName(QStringLiteral("logsListWidget"));
    m_logsList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    paneLayout->addWidget(m_logsList);
    layout->addWidget(pane);
}

void LogsView::entryClicked(bool userInitiated)
{
    // A pick by the user becomes a step of the back stack; a selection the list restored by itself does not.
    if (userInitiated)
        emit internalNavigation(Navigator::Logs);
}

BaseNavigationParameters *LogsView::activeParameters()
{
    return LogsNavigationParameters::create()
        ->setSelectedObjId(m_logsList->selectedObjectId())
        ->setSelectedTime(m_logsList->selectedTimestamp())
        ->setSelections(m_logsList->filterComboBox()->currentIndex(), m_logsList->subFilterComboBox()->currentIndex())
        ->setPageSize(m_logsList->pageSize());
}

void LogsView::navigate(BaseNavigationParameters *parameters)
{
    const auto *logs = dynamic_cast<const LogsNavigationParameters *>(parameters);
    if (!logs)
        return;
    const bool pageSizeChanged = logs->pageSize() != m_logsList->pageSize();
    if (pageSizeChanged)
        m_logsList->setPageSize(logs->pageSize());
    if (m_logsList->filterComboBox()->currentIndex() != logs->primarySelection())
        m_logsList->fillFilterCombo(logs->primarySelection());
    if (m_logsList->subFilterComboBox()->currentIndex() != logs->secondarySelection())
        m_logsList->subFilterComboBox()->setCurrentIndex(logs->secondarySelection());
    if (pageSizeChanged) {
        m_logsList->setPendingSelection(logs->selectedObjId());
        m_logsList->loadInitialPage();
        return;
    }
    m_logsList->selectByTimestamp(logs->selectedTime());
}

void LogsView::saveSettings()
{
    AppSettings settings;
    settings.beginGroup(logsSettingsGroup);
    settings.setValue(primaryKey, m_logsList->filterComboBox()->currentIndex());
    settings.setValue(secondaryKey, m_logsList->subFilterComboBox()->currentIndex());
    settings.endGroup();
    settings.sync();
}

QString LogsView::title(bool translated) const
{
    return translated ? tr("Logs") : QStringLiteral("Logs");
}

void LogsView::refresh(bool automatic)
{
    m_logsList->refresh(automatic);
}

#include "moc_LogsView.cpp"
