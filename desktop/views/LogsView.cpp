/*
 * Sets a list of log entries beside a page for the sensor of the picked entry. A click in the list
 * runs entryClicked and showObject, which fill the side page or switch to the empty one. The
 * view's state is carried in two ways: activeParameters and navigate pass filters, page size and
 * selection through navigation, while saveSettings and the constructor keep the filters and the
 * splitter in the settings.
 */
#include "LogsView.h"

#include "desktop/pages/LogsListWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/LogsNavigationParameters.h"
#include "desktop/views/MainViewParts.h"
#include "desktop/views/SensorSidePane.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "shared/AppSettings.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace {

const QString logsSettingsGroup = QStringLiteral("logsview");
const QString primaryKey = QStringLiteral("primarySelection");
const QString secondaryKey = QStringLiteral("secondarySelection");
const QString logsSplitterKey = QStringLiteral("splitter");
const QString logsSensorBaseType = QStringLiteral("sensor");

} // namespace

LogsView::LogsView(Account *account, EventBus *eventBus, BaseNavigationParameters *parameters, QWidget *parent)
    : BaseView(account->sqlId(), eventBus, parent)
{
    setupForm();
    m_logsList->load(account, false);
    m_logsList->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(m_logsList, &LogsListWidget::clicked, this, &LogsView::entryClicked);
    connect(m_logsList, &LogsListWidget::internalNavigation, this, &NavigatableWidget::internalNavigation);
    // A changed filter or date range leaves the picked entry's page; the page keeps its sensor for the refreshes.
    connect(m_logsList, &LogsListWidget::detailHasChanged, this, [this](bool show) {
        m_sidePane->setCurrentIndex(show ? SensorSidePane::SensorPage : SensorSidePane::EmptyPage);
    });
    m_destination = Navigator::Logs;

    AppSettings settings;
    settings.beginGroup(logsSettingsGroup);
    m_splitter->restoreOrFitList(settings.value(logsSplitterKey).toByteArray());
    // Read here while the settings group is open, but used only at the end, when no log parameters
    // were given. The defaults pick the first filter and, with -1, no entry in the sub filter.
    const int storedPrimary = settings.value(primaryKey, 0).toInt();
    const int storedSecondary = settings.value(secondaryKey, -1).toInt();
    settings.endGroup();
    // A null pointer or the parameters of another kind of view give null here, and the stored
    // filters apply instead.
    if (const auto *logs = dynamic_cast<const LogsNavigationParameters *>(parameters)) {
        // Page size and pending selection go in ahead of the filters, so both are known should
        // setting a filter start a load.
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
    m_splitter = MainViewParts::plainSplitter(this);
    m_splitter->addWidget(pane);
    m_sidePane = new SensorSidePane(accountSqlId(), QStringLiteral("sensorPage"), false, m_splitter);
    m_sidePane->setEmptyHint(tr("Select a log entry to see its sensor."));
    m_splitter->addWidget(m_sidePane);
    layout->addWidget(m_splitter);
    connectSensorPage(m_sidePane->sensorPage());
}

void LogsView::entryClicked(const QString &baseType, int objId, const QString &name, bool userInitiated)
{
    showObject(baseType, objId, name);
    // A pick by the user becomes a step of the back stack; a selection the list restored by itself does not.
    if (userInitiated)
        emit internalNavigation(Navigator::Logs);
}

void LogsView::showObject(const QString &baseType, int objId, const QString &name)
{
    // An entry of another base type, a negative id or an account that is gone leads to the empty
    // page. Id 0 is accepted.
    if (account() && baseType == logsSensorBaseType && objId >= 0) {
        m_sidePane->showSensorId(objId, name);
        return;
    }
    m_sidePane->setCurrentIndex(SensorSidePane::EmptyPage);
}

// Notes both the object id and the time of the selection, because navigate uses the id when it has
// to load the list anew and the time when it does not.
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
    // Compared after the primary filter has been filled, so that an index changed by that filling
    // is seen at its new value.
    if (m_logsList->subFilterComboBox()->currentIndex() != logs->secondarySelection())
        m_logsList->subFilterComboBox()->setCurrentIndex(logs->secondarySelection());
    // Another page size means loading the first page again, and the selection is left pending for
    // that load. With the same size the entry is looked up by its time straight away.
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
    settings.setValue(logsSplitterKey, m_splitter->saveState());
    // Both filters are stored as positions in their boxes, and the constructor reads them back as
    // such; reordering the primary entries would change what a stored number selects.
    settings.setValue(primaryKey, m_logsList->filterComboBox()->currentIndex());
    settings.setValue(secondaryKey, m_logsList->subFilterComboBox()->currentIndex());
    settings.endGroup();
    settings.sync();
}

QString LogsView::title(bool translated) const
{
    // The untranslated form stays the same whatever language the program runs in.
    return translated ? tr("Logs") : QStringLiteral("Logs");
}

void LogsView::refresh(bool automatic)
{
    m_logsList->refresh(automatic);
    // Also while the empty page is shown: the page keeps the last sensor it was given, and reads it once it shows
    // again.
    m_sidePane->sensorPage()->refresh(automatic);
}

#include "moc_LogsView.cpp"
