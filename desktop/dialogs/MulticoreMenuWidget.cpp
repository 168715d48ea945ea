#include "MulticoreMenuWidget.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/GenericTrayIconManager.h"
#include "desktop/dialogs/MulticoreListDelegate.h"
#include "desktop/dialogs/MulticoreTilesDelegate.h"
#include "desktop/model/PolyvaneTableProxyModel.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/ItemViewHelpers.h"
#include "desktop/widgets/SpinnerToolButton.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/theme/ThemeMode.h"
#include "shared/Translation.h"
#include "shared/VraxDesktopApplication.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QVBoxLayout>

namespace MulticoreMenuWidgetInternal {
const char *const refreshIcon = ":/actionicons/resources/graphics/action_refresh.svg";
constexpr int initialFilter = 316;

template<typename T> T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

QFrame *line(QWidget *parent, const char *name)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Plain);
    return frame;
}

QListView *listView(QWidget *parent, const char *name)
{
    auto *view = named(new QListView(parent), name);
    view->setFrameShape(QFrame::NoFrame);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setSpacing(0);
    return view;
}

QCheckBox *filterBox(QWidget *parent, const char *name, const char *icon)
{
    auto *box = named(new QCheckBox(parent), name);
    box->setIcon(themedIcon(QLatin1String(icon)));
    box->setIconSize(QSize(16, 16));
    box->setChecked(true);
    return box;
}

QSpacerItem *expanding(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace MulticoreMenuWidgetInternal

void MulticoreMenuWidgetForm::setupUi(QWidget *popup)
{
    using namespace MulticoreMenuWidgetInternal;
    if (popup->objectName().isEmpty())
        popup->setObjectName(QStringLiteral("MulticoreMenuWidget"));
    popup->resize(309, 497);
    popup->setFocusPolicy(Qt::StrongFocus);
    auto *verticalLayout_2 = named(new QVBoxLayout(popup), "verticalLayout_2");
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    auto *horizontalLayout_3 = named(new QHBoxLayout, "horizontalLayout_3");
    QMargins margins = horizontalLayout_3->contentsMargins();
    margins.setLeft(5);
    horizontalLayout_3->setContentsMargins(margins);
    lastUpdatedLabel = named(new QLabel(popup), "lastUpdatedLabel");
    lastUpdatedLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lastUpdatedLabel->setProperty("texttype", QStringLiteral("multicoreheader2"));
    refreshButton = named(new SpinnerToolButton(popup), "refreshButton");
    refreshButton->setIcon(QIcon(QLatin1String(refreshIcon)));
    horizontalLayout_3->addWidget(lastUpdatedLabel);
    horizontalLayout_3->addWidget(refreshButton);
    verticalLayout_2->addLayout(horizontalLayout_3);

    multicoreStackedWidget = named(new QStackedWidget(popup), "multicoreStackedWidget");
    multicoreStackedWidget->setMouseTracking(true);
    multicoreStackedWidget->setFocusPolicy(Qt::StrongFocus);
    multicoreStackedWidget->setLineWidth(0);

    auto *page0 = named(new QWidget, "multiCorePage3");
    auto *verticalLayout = named(new QVBoxLayout(page0), "verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *verticalLayout_6 = named(new QVBoxLayout, "verticalLayout_6");
    verticalLayout_6->setContentsMargins(2, 10, 2, 0);
    multicoreLabelTiles = named(new QLabel(page0), "multicoreLabelTiles");
    multicoreLabelTiles->setAlignment(Qt::AlignCenter);
    multicoreLabelTiles->setProperty("texttype", QStringLiteral("multicoreheader"));
    verticalLayout_6->addWidget(multicoreLabelTiles);
    verticalLayout->addLayout(verticalLayout_6);
    multiCoreMenuLine3 = line(page0, "multiCoreMenuLine3");
    verticalLayout->addWidget(multiCoreMenuLine3);
    listViewTiles = listView(page0, "listViewTiles");
    verticalLayout->addWidget(listViewTiles);
    multicoreStackedWidget->addWidget(page0);

    auto *page1 = named(new QWidget, "multiCorePage2");
    auto *verticalLayout_3 = named(new QVBoxLayout(page1), "verticalLayout_3");
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    backToMulticoreButton = named(new QPushButton(page1), "backToMulticoreButton");
    backToMulticoreButton->setFocusPolicy(Qt::NoFocus);
    backToMulticoreButton->setProperty("texttype", QStringLiteral("multicoreheader"));
    verticalLayout_3->addWidget(backToMulticoreButton);
    multiCoreMenuLine4 = line(page1, "multiCoreMenuLine4");
    verticalLayout_3->addWidget(multiCoreMenuLine4);
    horizontalLayout_2 = named(new QHBoxLayout, "horizontalLayout_2");
    horizontalLayout_2->setSpacing(5);
    QMargins headerMargins = horizontalLayout_2->contentsMargins();
    headerMargins.setLeft(5);
    horizontalLayout_2->setContentsMargins(headerMargins);
    singleServerNameLabel = named(new QLabel(page1), "singleServerNameLabel");
    singleServerNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    singleServerNameLabel->setProperty("texttype", QStringLiteral("multicoreheader"));
    downStatus = named(new StatusWidget(page1), "downStatus");
    warningStatus = named(new StatusWidget(page1), "warningStatus");
    for (StatusWidget *status : { downStatus, warningStatus })
        status->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    horizontalLayout_2->addWidget(singleServerNameLabel);
    horizontalLayout_2->addWidget(downStatus);
    horizontalLayout_2->addWidget(warningStatus);
    horizontalLayout_2->addItem(expanding(5));
    verticalLayout_3->addLayout(horizontalLayout_2);
    multiCoreMenuLine2 = line(page1, "multiCoreMenuLine2");
    verticalLayout_3->addWidget(multiCoreMenuLine2);
    auto *horizontalLayout_4 = named(new QHBoxLayout, "horizontalLayout_4");
    errorCheckBox = filterBox(page1, "errorCheckBox", ":/svg/down");
    warningCheckBox = filterBox(page1, "warningCheckBox", ":/svg/warning");
    horizontalLayout_4->addItem(expanding(40));
    horizontalLayout_4->addWidget(errorCheckBox);
    horizontalLayout_4->addWidget(warningCheckBox);
    horizontalLayout_4->addItem(expanding(40));
    verticalLayout_3->addLayout(horizontalLayout_4);
    auto *verticalLayout_5 = named(new QVBoxLayout, "verticalLayout_5");
    verticalLayout_5->setSpacing(0);
    QMargins listMargins = verticalLayout_5->contentsMargins();
    verticalLayout_5->setContentsMargins(0, 0, 0, listMargins.bottom());
    multiCoreMenuLine5 = line(page1, "multiCoreMenuLine5");
    multicoreErrorsListView = listView(page1, "multicoreErrorsListView");
    multicoreErrorsListView->setAutoScrollMargin(16);
    verticalLayout_5->addWidget(multiCoreMenuLine5);
    verticalLayout_5->addWidget(multicoreErrorsListView);
    verticalLayout_3->addLayout(verticalLayout_5);
    multicoreStackedWidget->addWidget(page1);
    verticalLayout_2->addWidget(multicoreStackedWidget);
    retranslateUi(popup);
}

void MulticoreMenuWidgetForm::retranslateUi(QWidget *popup)
{
    popup->setWindowTitle(QString());
    refreshButton->setText(tr("Reload"));
    refreshButton->setToolTip(tr("Refresh"));
    multicoreLabelTiles->setText(tr("All Vrax Servers"));
    backToMulticoreButton->setText(tr("Back to Multi Server View"));
    singleServerNameLabel->setText(tr("Vrax Server"));
    downStatus->setToolTip(tr("Down and Down (Partial)"));
    warningStatus->setToolTip(tr("Warning"));
    // The boxes show only an icon: a screen reader names each by what it filters.
    setControlAction(errorCheckBox, tr("Show sensors in the Down and the Down (Partial) status"));
    setControlAction(warningCheckBox, tr("Show sensors in the Warning status"));
}

MulticoreMenuWidget::MulticoreMenuWidget(GenericTrayIconManager *manager, const QRect &trayGeometry, QWidget *parent)
    : QWidget(parent)
    , m_trayIconManager(manager)
    , m_trayGeometry(trayGeometry)
    , m_statusFilter(MulticoreMenuWidgetInternal::initialFilter)
    , ui(new MulticoreMenuWidgetForm)
{
    ui->setupUi(this);
    initializeMulticoreWidget();
    ui->refreshButton->setButtonType(CustomToolButton::ghostButton);
    ui->refreshButton->setFocusPolicy(Qt::NoFocus);

    connect(ui->refreshButton, &QToolButton::clicked, this, &MulticoreMenuWidget::refreshButtonClicked);
    connect(ui->listViewTiles, &QListView::clicked, this, &MulticoreMenuWidget::serverListViewItemClicked);
    connect(ui->multicoreErrorsListView, &QListView::clicked, this, &MulticoreMenuWidget::alarmsListViewItemClicked);
    connect(ui->backToMulticoreButton, &QPushButton::clicked, this, &MulticoreMenuWidget::switchView);
    connect(ui->errorCheckBox, &QCheckBox::clicked, this, &MulticoreMenuWidget::handleCheckboxChecked);
    connect(ui->warningCheckBox, &QCheckBox::clicked, this, &MulticoreMenuWidget::handleCheckboxChecked);
}

MulticoreMenuWidget::~MulticoreMenuWidget()
{
    delete ui;
}

QPoint MulticoreMenuWidget::popupPosition(
    const QRect &trayGeometry, const QSize &popupSize, const QRect &trayScreenArea, const QRect &primaryArea)
{
    const QPoint centre = trayGeometry.center();
    const bool right = centre.x() > trayScreenArea.center().x();
    const bool low = centre.y() > trayScreenArea.center().y();
    int x = right ? primaryArea.width() - popupSize.width() : centre.x();
    int y = low ? primaryArea.height() - popupSize.height() : trayGeometry.bottom();
    if (x + popupSize.width() > trayScreenArea.right())
        x = trayScreenArea.right() - popupSize.width();
    else if (x < trayScreenArea.left())
        x = trayScreenArea.left();
    if (y + popupSize.height() > trayScreenArea.height())
        y = trayScreenArea.height() - popupSize.height();
    else if (y < trayScreenArea.top())
        y = trayScreenArea.top();
    return { x, y };
}

void MulticoreMenuWidget::placeBeside(const QRect &trayGeometry)
{
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary) {
        qDebug() << "MulticoreMenuWidget::initializeMulticoreWidget"
                 << "There is no valid QScreen to display the MulticoreMenuWidget";
        return;
    }
    // A StatusNotifierItem host tells no geometry: the popup then opens where the user clicked.
    const QRect tray = trayGeometry.isEmpty() ? QRect(QCursor::pos(), QSize(1, 1)) : trayGeometry;
    QScreen *trayScreen = QGuiApplication::screenAt(tray.center());
    if (!trayScreen)
        trayScreen = primary;
    move(popupPosition(tray, size(), trayScreen->availableGeometry(), primary->availableGeometry()));
}

void MulticoreMenuWidget::initializeMulticoreWidget()
{
    using namespace MulticoreMenuWidgetInternal;
    placeBeside(m_trayGeometry);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool);

    m_tilesModel = new QStandardItemModel(this);
    ui->listViewTiles->setItemDelegate(new MulticoreTilesDelegate(this));
    ui->listViewTiles->setModel(m_tilesModel);
    m_alarmsModel = new QStandardItemModel(this);
    ui->multicoreErrorsListView->setItemDelegate(new MulticoreListDelegate(this));
    m_alarmsProxy = new PolyvaneTableProxyModel(false, this);
    m_alarmsProxy->setStatusFilter(Vrax::SensorsRequestTypes(initialFilter));
    m_alarmsProxy->setColumns({ 5 });
    m_alarmsProxy->setSourceModel(m_alarmsModel);
    ui->multicoreErrorsListView->setModel(m_alarmsProxy);
    initializeViews();
    ui->refreshButton->setIcon(QIcon(QLatin1String(refreshIcon)));
    installEventFilter(this);
    ui->listViewTiles->installEventFilter(this);
    ui->multicoreErrorsListView->installEventFilter(this);
}

void MulticoreMenuWidget::initializeViews()
{
    for (QWidget *widget : { static_cast<QWidget *>(ui->multicoreStackedWidget),
             static_cast<QWidget *>(ui->backToMulticoreButton), static_cast<QWidget *>(ui->singleServerNameLabel) })
        widget->setAttribute(Qt::WA_TranslucentBackground);
    ui->listViewTiles->setMouseTracking(true);
    ui->multicoreErrorsListView->setMouseTracking(true);
    ui->multicoreErrorsListView->verticalScrollBar()->setSingleStep(15);
    ui->listViewTiles->verticalScrollBar()->setSingleStep(10);
    ui->downStatus->setStatus(Vrax::RawStatusDown);
    ui->warningStatus->setStatus(Vrax::RawStatusWarning);
    ui->downStatus->hide();
    ui->warningStatus->hide();
}

int MulticoreMenuWidget::currentPage() const
{
    return ui->multicoreStackedWidget->currentIndex();
}

void MulticoreMenuWidget::fillTiles(const TrayAccountItems &accountItems, const QDateTime &dateTime)
{
    m_accountItems = accountItems;
    m_lastUpdated = dateTime;
    removeAllRows(m_tilesModel);
    ui->multicoreStackedWidget->setAccessibleName(QGuiApplication::applicationDisplayName());
    for (const TrayAccountItem *item : accountItems) {
        if (const Account *account = CentralInformationManager::instance()->account(item->sqlId))
            addServerItem(item, account);
    }
}

void MulticoreMenuWidget::addServerItem(const TrayAccountItem *item, const Account *account)
{
    auto *tile = new QStandardItem;
    tile->setData(account->displayName(), NameRole);
    tile->setData(QString(QStringLiteral(" (") + account->username() + QLatin1Char(')')), UserNameRole);
    tile->setData(QString::number(item->ticketCount), TicketsRole);
    tile->setData(QString::number(item->downCount), DownRole);
    tile->setData(QString::number(item->newDownCount), NewDownRole);
    tile->setData(QString::number(item->warningCount), WarningRole);
    tile->setData(QString::number(item->newWarningCount), NewWarningRole);
    tile->setData(account->sqlId(), SqlIdRole);
    tile->setData(item->hasError, ErrorRole);
    // The tile is painted from its roles alone: a screen reader reads the server and its alarms from these two.
    tile->setData(account->displayName(), Qt::AccessibleTextRole);
    tile->setData(
        statusCountsText({ { Vrax::RawStatusDown, item->downCount }, { Vrax::RawStatusWarning, item->warningCount } }),
        Qt::AccessibleDescriptionRole);
    m_tilesModel->appendRow(tile);
}

void MulticoreMenuWidget::prepareMulticoreWidget(
    const TrayAccountItems &accountItems, const QDateTime &dateTime, bool forceServerList)
{
    fillTiles(accountItems, dateTime);
    if (accountItems.size() != 1 || forceServerList) {
        ui->backToMulticoreButton->setVisible(true);
        ui->multicoreStackedWidget->setCurrentIndex(0);
    } else {
        ui->multicoreStackedWidget->setCurrentIndex(1);
        ui->backToMulticoreButton->hide();
        ui->multiCoreMenuLine2->hide();
        loadSingleServerView();
    }
    if (m_trayIconManager && m_trayIconManager->trayIcon())
        placeBeside(m_trayIconManager->trayIcon()->geometry());
    refreshUpdatedAgo();
}

void MulticoreMenuWidget::updateMulticoreWidget(const TrayAccountItems &accountItems, const QDateTime &dateTime)
{
    ui->refreshButton->stopSpinner();
    ui->refreshButton->setEnabled(true);
    ui->refreshButton->setIcon(QIcon(QLatin1String(MulticoreMenuWidgetInternal::refreshIcon)));
    fillTiles(accountItems, dateTime);
    if (currentPage() == 1 && isVisible()) {
        const int sqlId = m_accountItems.size() == 1 ? m_accountItems.firstKey() : m_currentSqlId;
        fillAlarmsList(sqlId);
        updateServerHeader(sqlId);
        applyStatusFilter();
    }
    refreshUpdatedAgo();
}

void MulticoreMenuWidget::showSpinner()
{
    ui->refreshButton->startSpinner();
    ui->refreshButton->setEnabled(false);
}

QString MulticoreMenuWidget::updatedAgoText(qint64 seconds, const QDateTime &lastUpdated)
{
    if (seconds < 10)
        return tr("Last updated moments ago");
    if (seconds < 60)
        return tr("Last updated %n second(s) ago", "", int(seconds));
    if (seconds < 3600)
        return tr("Last updated %n minute(s) ago", "", int(seconds / 60));
    if (seconds < 86400)
        return tr("Last updated %n hour(s) ago", "", int(seconds / 3600));
    return tr("Last updated on %1").arg(Translation::instance()->formatDateTime(lastUpdated, QLocale::LongFormat));
}

void MulticoreMenuWidget::refreshUpdatedAgo()
{
    // A time never set reads as 0 seconds ago.
    const qint64 seconds = m_lastUpdated.isValid() ? m_lastUpdated.secsTo(QDateTime::currentDateTimeUtc()) : 0;
    ui->lastUpdatedLabel->setText(updatedAgoText(seconds, m_lastUpdated));
}

void MulticoreMenuWidget::serverListViewItemClicked(const QModelIndex &index)
{
    m_lastClickedIndex = index;
    const int sqlId = index.data(SqlIdRole).toInt();
    if (index.data(NameRole).isNull())
        return;
    if ((index.data(DownRole).toInt() == 0 && index.data(WarningRole).toInt() == 0) || index.data(ErrorRole).toBool()) {
        close();
        VraxDesktopApplication::instance()->openServerWindow(sqlId);
        return;
    }
    updateServerHeader(sqlId);
    openServer();
}

void MulticoreMenuWidget::openServer()
{
    ui->multicoreStackedWidget->setCurrentIndex(1);
    loadSingleServerView();
}

void MulticoreMenuWidget::loadSingleServerView()
{
    int sqlId = 0;
    if (m_accountItems.size() == 1) {
        sqlId = m_accountItems.firstKey();
    } else {
        sqlId = m_lastClickedIndex.data(SqlIdRole).toInt();
        m_currentSqlId = sqlId;
    }
    updateServerHeader(sqlId);
    fillAlarmsList(sqlId);
    applyStatusFilter();
    ui->multicoreErrorsListView->scrollToTop();
}

void MulticoreMenuWidget::updateServerHeader(int sqlId)
{
    const TrayAccountItem *item = m_accountItems.value(sqlId);
    if (!item)
        return;
    ui->downStatus->setVisible(item->downCount >= 1);
    if (item->downCount >= 1)
        ui->downStatus->setCount(item->downCount);
    ui->warningStatus->setVisible(item->warningCount >= 1);
    if (item->warningCount >= 1)
        ui->warningStatus->setCount(item->warningCount);
    const Account *account = CentralInformationManager::instance()->account(sqlId);
    const QString name = account ? account->displayName() : QString();
    const int width
        = this->width() - ui->warningStatus->width() - ui->downStatus->width() - 2 * ui->horizontalLayout_2->spacing();
    ui->singleServerNameLabel->setText(
        ui->singleServerNameLabel->fontMetrics().elidedText(name, Qt::ElideMiddle, width));
    // The pages' stack takes the focus: a screen reader names it by the server whose alarms it shows.
    ui->multicoreStackedWidget->setAccessibleName(name);
}

void MulticoreMenuWidget::fillAlarmsList(int sqlId)
{
    removeAllRows(m_alarmsModel);
    const TrayAccountItem *item = m_accountItems.value(sqlId);
    if (!item)
        return;
    QList<TrayAlarm> alarms = item->alarms.values();
    std::stable_sort(alarms.begin(), alarms.end(), [](const TrayAlarm &left, const TrayAlarm &right) {
        if (left.status != right.status)
            return left.status > right.status;
        return left.downtimeSince < right.downtimeSince;
    });
    for (const TrayAlarm &alarm : qAsConst(alarms)) {
        auto *row = new QStandardItem;
        row->setData(alarm.objId, AlarmObjIdRole);
        row->setData(alarm.name, AlarmNameRole);
        row->setData(QVariant::fromValue(Vrax::RawStatus(alarm.status)), AlarmStatusRole);
        row->setData(alarm.message, AlarmMessageRole);
        row->setData(alarm.device, AlarmDeviceRole);
        // Read as a sensor row is read elsewhere: its name, then its state first, its device and its message.
        row->setData(alarm.name, Qt::AccessibleTextRole);
        row->setData(statusSpokenText(alarm.status, alarm.device, alarm.message), Qt::AccessibleDescriptionRole);
        m_alarmsModel->appendRow(row);
    }
}

void MulticoreMenuWidget::applyStatusFilter()
{
    using Type = Vrax::SensorsRequestType;
    Vrax::SensorsRequestTypes filter;
    if (ui->errorCheckBox->isChecked())
        filter |= Type::Down | Type::DownPartial;
    if (ui->warningCheckBox->isChecked())
        filter |= Type::Warning;
    m_statusFilter = filter;
    m_alarmsProxy->setStatusFilter(filter);
}

void MulticoreMenuWidget::handleCheckboxChecked(bool)
{
    if (!ui->errorCheckBox->isChecked() && !ui->warningCheckBox->isChecked()) {
        ui->errorCheckBox->setChecked(true);
        ui->warningCheckBox->setChecked(true);
    }
    applyStatusFilter();
}

void MulticoreMenuWidget::alarmsListViewItemClicked(const QModelIndex &index)
{
    if (m_currentSqlId >= 0) {
        const TrayAccountItem *item
            = m_accountItems.size() == 1 ? m_accountItems.first() : m_accountItems.value(m_currentSqlId);
        if (item && m_trayIconManager)
            emit m_trayIconManager->sensorClicked(item->serverGuid, index.data(AlarmObjIdRole).toInt());
    }
    close();
}

void MulticoreMenuWidget::switchView()
{
    m_lastClickedIndex = QModelIndex();
    ui->multicoreStackedWidget->setCurrentIndex(0);
}

void MulticoreMenuWidget::refreshButtonClicked()
{
    showSpinner();
    emit checkNowTriggered();
}

bool MulticoreMenuWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::WindowActivate) {
        emit startUpdatedAgoTimer();
        return true;
    }
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        emit stopUpdatedAgoTimer();
        close();
        return true;
    }
    // A screen reader hears of the list's current row, not only of the list, as the keyboard comes to it.
    if (event->type() == QEvent::FocusIn && (watched == ui->listViewTiles || watched == ui->multicoreErrorsListView))
        ItemViewHelpers::announceCurrentAfterFocusIn(static_cast<QListView *>(watched));
    return QWidget::eventFilter(watched, event);
}

void MulticoreMenuWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Opaque first: without a compositor a translucent window would show black where the style leaves it empty.
    painter.fillRect(rect(), palette().window());
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

#include "moc_MulticoreMenuWidget.cpp"
