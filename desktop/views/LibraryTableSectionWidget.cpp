/*
 * Shows the sensors of one library node in a table that folds open below a title bar. Checking the
 * title button runs sectionToggled, which has loadSensors choose a request for the node and hand
 * it to the paging model; the first page with rows starts the opening animation, while an empty
 * answer or a failure ends in endLoadingWith. The button's checked state, m_expanded and
 * m_shownOpen together tell how far an opening has come. Header changes leave through signals, and
 * the slots that resize, move or hide columns block this widget's signals so that no echo goes
 * back.
 */
#include "LibraryTableSectionWidget.h"

#include "desktop/api/GetSensorDetailsRequest.h"
#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/InfiniteLoadItemModel.h"
#include "desktop/model/SensorsJsonMarshaller.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/viewkit/TicketListViewDelegate.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/MainViewParts.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace LibraryTableSectionInternal {

// These numbers, the header labels in the constructor and the sort keys below share one order:
// column 1 is the path, 5 the priority, 6 the message. A dragged column keeps its logical number,
// so they hold whatever order the user gives the header.
constexpr int sectionColumnCount = 7;
constexpr int sectionPathColumn = 1;
constexpr int sectionPriorityColumn = 5;
constexpr int sectionMessageColumn = 6;
constexpr int sectionPageSize = 20;
constexpr int sectionPathColumnWidth = 250;

using SortBy = GetSensorsRequest::SortBy;

// The server's sort key of each column; the message column cannot be sorted by the server.
SortBy sectionSortKey(int column)
{
    // Indexed by logical column, so its order must follow the header labels. Column 5 gives
    // Priority; column 6 and any negative column fall outside the six keys and give SortBy(0).
    static const SortBy keys[] = { SortBy::SensorName, SortBy::ProbeGroupDevice, SortBy::Status, SortBy::DowntimeSince,
        SortBy::LastValue, SortBy::Priority };
    return column >= 0 && column < int(sizeof(keys) / sizeof(keys[0])) ? keys[column] : SortBy(0);
}

} // namespace LibraryTableSectionInternal

LibraryTableSectionWidget::LibraryTableSectionWidget(const QString &title, const LibraryNode &node, bool loadByLinkId,
    int animationDuration, int accountId, QWidget *parent)
    : QWidget(parent)
    , m_accountId(accountId)
    , m_node(node)
    , m_loadByLinkId(loadByLinkId)
    , m_animationDuration(animationDuration)
    , m_title(title)
{
    // The steps below build on each other: setupForm creates the widgets, setupAnimation needs
    // those and the path of the collapsed icon, and setupTable passes these labels to the model
    // and the action widget.
    m_headerLabels = { tr("Sensor"), tr("Probe > Group > Device"), tr("Status"), tr("Down for"), tr("Last Value"),
        tr("Priority"), tr("Last Message") };
    setupForm();
    const bool dark = MainViewParts::darkMode();
    m_collapsedIcon = dark ? QStringLiteral(":/theme/windows/windows-right-arrow-dark")
                           : QStringLiteral(":/theme/windows/windows-right-arrow");
    m_expandedIcon = dark ? QStringLiteral(":/theme/windows/windows-down-arrow-dark")
                          : QStringLiteral(":/theme/windows/windows-down-arrow");
    setupAnimation();
    setupTable();
}

void LibraryTableSectionWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("LibraryTableSectionWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *outerLayout = new QVBoxLayout(this);
    outerLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    outerLayout->setContentsMargins(0, 0, 0, 0);
    m_backgroundSectionWidget = new QWidget(this);
    m_backgroundSectionWidget->setObjectName(QStringLiteral("backgroundSectionWidget"));
    outerLayout->addWidget(m_backgroundSectionWidget);
    auto *layout = new QVBoxLayout(m_backgroundSectionWidget);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    bar->setObjectName(QStringLiteral("sectionTableHorizontalLayout"));
    bar->setSpacing(0);
    layout->addLayout(bar);

    m_toggleButton = new QToolButton(m_backgroundSectionWidget);
    m_toggleButton->setObjectName(QStringLiteral("toggleSectionToolButton"));
    m_toggleButton->setCheckable(true);
    m_toggleButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toggleButton->setArrowType(Qt::NoArrow);
    m_toggleButton->setProperty("texttype", QStringLiteral("text-subheader2"));
    setDisclosureButton(m_toggleButton);
    bar->addWidget(m_toggleButton);
    m_noSensorsFoundLabel = new QLabel(m_backgroundSectionWidget);
    m_noSensorsFoundLabel->setObjectName(QStringLiteral("noSensorsFoundLabel"));
    m_noSensorsFoundLabel->setProperty("texttype", QStringLiteral("text-subheader2"));
    // Failure texts carry the server's words: never read as markup.
    m_noSensorsFoundLabel->setTextFormat(Qt::PlainText);
    m_noSensorsFoundLabel->setText(tr("No sensors have been found for this object."));
    bar->addWidget(m_noSensorsFoundLabel);
    bar->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_actionWidget = new TableActionWidget(m_backgroundSectionWidget);
    m_actionWidget->setObjectName(QStringLiteral("tableSectionActionWidget"));
    m_actionWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    bar->addWidget(m_actionWidget);

    m_tableView = new VraxTableView(m_backgroundSectionWidget);
    m_tableView->setObjectName(QStringLiteral("sectionTableView"));
    MainViewParts::setupPlainTable(m_tableView, QAbstractItemView::SingleSelection);
    m_tableView->setGridStyle(Qt::SolidLine);
    layout->addWidget(m_tableView);
}

void LibraryTableSectionWidget::setupAnimation()
{
    m_animationGroup = new QParallelAnimationGroup(this);
    m_toggleButton->setIcon(QIcon(m_collapsedIcon));
    m_toggleButton->setIconSize(QSize(12, 12));
    showTitle();
    m_tableView->setMaximumHeight(0);
    m_tableView->setMinimumHeight(0);
    // A closed section's table is hidden, not only squeezed to no height: a screen reader found hundreds of empty
    // tables on a large library's overview, and was told of every part of each as the sections were built.
    m_tableView->hide();
    m_actionWidget->hide();
    setMaximumHeight(ClosedHeight);
    setMinimumHeight(ClosedHeight);
    // Minimum and maximum run together to pin the height at each moment, so the surrounding layout
    // can neither stretch nor squeeze it. The section grows from 35 to 600 and its table from 0 to
    // 565, both by 565, which leaves the title bar its 35 throughout; changing one height means
    // changing the other to match.
    const QList<std::tuple<QWidget *, QByteArray, int, int>> animations = {
        { this, "maximumHeight", ClosedHeight, OpenHeight },
        { this, "minimumHeight", ClosedHeight, OpenHeight },
        { m_tableView, "maximumHeight", 0, OpenTableHeight },
        { m_tableView, "minimumHeight", 0, OpenTableHeight },
    };
    for (const auto &[target, property, from, to] : animations) {
        // The group is the parent and owns the animations, so they go when it goes.
        auto *animation = new QPropertyAnimation(target, property, m_animationGroup);
        animation->setDuration(m_animationDuration);
        animation->setStartValue(from);
        animation->setEndValue(to);
        m_animationGroup->addAnimation(animation);
    }
    // The group reports its end in both directions; the table is hidden only after closing, once
    // its height has run back to 0.
    connect(m_animationGroup, &QAbstractAnimation::finished, this, [this] {
        if (m_animationGroup->direction() == QAbstractAnimation::Backward)
            m_tableView->hide();
    });
    connect(m_toggleButton, &QToolButton::toggled, this, &LibraryTableSectionWidget::sectionToggled);
}

void LibraryTableSectionWidget::setupTable()
{
    using namespace LibraryTableSectionInternal;
    m_noSensorsFoundLabel->hide();
    m_statusDelegate = new StatusTreeViewDelegate(true, this);
    m_statusDelegate->setPaintBackground(true);
    m_statusDelegate->setSingleLine(true);
    m_statusDelegate->setShowParentPath(false);
    m_statusDelegate->setHideSeparator(true);
    m_statusDelegate->setFullRowWidth(false);
    auto *marshaller = new SensorsJsonMarshaller(sectionColumnCount, m_accountId, this, QStringLiteral("sensors"));
    m_model = new InfiniteLoadItemModel(marshaller, sectionColumnCount, this);
    m_model->setToolTipColumn(sectionMessageColumn);
    // This signal comes for further pages as well as the first; initialTablePageLoaded tells them
    // apart by m_shownOpen.
    connect(m_model, &InfiniteLoadItemModel::pageLoaded, this, &LibraryTableSectionWidget::initialTablePageLoaded);
    connect(m_model, &InfiniteLoadItemModel::noItemsloaded, this, &LibraryTableSectionWidget::noItemsLoaded);
    m_tableView->setItemDelegateForColumn(0, m_statusDelegate);
    m_tableView->setItemDelegateForColumn(sectionPriorityColumn, new TicketListViewDelegate(this));
    m_tableView->setModel(m_model);
    // Enabling sorting makes Qt sort by the current indicator at once, so the model is already in
    // place, and sortChosen is connected further down to stay out of this first sort.
    m_tableView->setSortingEnabled(true);
    m_model->setHorizontalHeaderLabels(m_headerLabels);
    QHeaderView *header = m_tableView->horizontalHeader();
    header->setSectionsMovable(true);
    m_actionWidget->setHeaderView(header, m_headerLabels, true);
    // Set before sectionResized is connected, so this starting width is not passed on to other
    // sections as a change by the user.
    m_tableView->setColumnWidth(sectionPathColumn, sectionPathColumnWidth);
    connect(m_actionWidget, &TableActionWidget::sortIndicatorChanged, this, &LibraryTableSectionWidget::sortChosen);
    // No menu is attached: a right click on a row shows nothing.
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::sectionResized, this, &LibraryTableSectionWidget::headerSectionResized);
    connect(header, &QHeaderView::sectionMoved, this, &LibraryTableSectionWidget::headerSectionMoved);
    connect(m_actionWidget, &TableActionWidget::headerSectionHiddenChanged, this,
        &LibraryTableSectionWidget::headerSectionHiddenChanged);
}

// Picks the request that suits the node and, through contentKey, the key the model is to use for
// its answer; the order of the tests decides. The sort is read from the header at the time of the
// call, so a changed sort needs a new request. Returns null for a node that fits no case, and
// loadSensors then leaves the model alone.
AbstractRequest *LibraryTableSectionWidget::createRequest(QString *contentKey)
{
    using namespace LibraryTableSectionInternal;
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    const QHeaderView *header = m_tableView->horizontalHeader();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    const SortBy sortKey = sectionSortKey(header->sortIndicatorSection());
    const QString baseType = m_node.baseType();
    QNetworkAccessManager *manager = VraxClient::instance();
    // An empty base type alone does not settle the case: a node of type 2 has to reach the tests
    // below, where it ends in the sensorxref request unless m_loadByLinkId is set.
    if (baseType.isEmpty() && m_node.nodeType() != 2) {
        *contentKey = QStringLiteral("libobjects");
        return new GetSensorsRequest(manager, account,
            Vrax::SensorsRequestTypes(Vrax::SensorsRequestType::LibraryObjects), sortKey, order, m_node.objId(), this);
    }
    *contentKey = QStringLiteral("sensors");
    // Groups and probes are asked for by their own object id, even when m_loadByLinkId is set; the
    // branches after this one use the library link's id.
    if (baseType == QLatin1String("group") || baseType == QLatin1String("probe"))
        return new GetSensorsRequest(manager, account, {}, sortKey, order, m_node.objId(), this);
    if (m_loadByLinkId)
        return new GetSensorsRequest(manager, account, {}, sortKey, order, m_node.liblinkId(), this);
    if (m_node.nodeType() == 2) {
        *contentKey = QStringLiteral("sensorxref");
        // This request takes no sort key or order, so the header's sort has no part in it.
        return new GetSensorDetailsRequest(manager, account, m_node.liblinkId(), this);
    }
    qDebug() << "LibraryTableSectionWidget::loadSensors Invalid basetype:" << baseType;
    return nullptr;
}

void LibraryTableSectionWidget::loadSensors()
{
    // Changes of node or sort call this on closed sections too. Such a section stops here, keeps
    // the new node and header sort, and asks with them when it is opened.
    if (!m_expanded || !CentralInformationManager::instance()->account(m_accountId))
        return;
    QString contentKey;
    AbstractRequest *request = createRequest(&contentKey);
    if (!request)
        return;
    // Set before the model gets the new request, so a failure that the old one reports during the
    // exchange already fails the comparison in its handler.
    m_request = request;
    connect(qobject_cast<BaseRequest *>(request), &BaseRequest::error, this,
        [this, request](VraxError::ErrorCode code, const QString &message) {
            // A reload cancels the request it replaces; only a failure of the one in use ends the loading.
            if (code == VraxError::Cancelled || request != m_request)
                return;
            endLoadingWith(tr("The sensors could not be loaded: %1").arg(message));
        });
    // A text left by an earlier empty or failed load would otherwise stand beside the title during
    // this one.
    m_noSensorsFoundLabel->hide();
    // The model is prepared first and gets the request last, so the request meets a model already
    // set to its content key and page size.
    m_model->setContentKey(contentKey);
    m_model->setInfiniteLoading(true);
    m_model->setPageSize(LibraryTableSectionInternal::sectionPageSize);
    m_model->reload(false);
    m_model->setRequest(request);
}

void LibraryTableSectionWidget::setLibraryNode(const LibraryNode &node)
{
    m_node = node;
    loadSensors();
}

void LibraryTableSectionWidget::setTitle(const QString &title)
{
    m_title = title;
    showTitle();
}

// The title is a path of the server's object names, which may hold a "&".
void LibraryTableSectionWidget::showTitle()
{
    m_toggleButton->setText(QStringLiteral(" ") + withoutShortcutMarks(m_title));
    // Names are no button texts: their "&" is no shortcut mark.
    m_toggleButton->setAccessibleName(m_title);
    m_tableView->setAccessibleName(m_title);
}

void LibraryTableSectionWidget::reload(bool silent)
{
    // A section still waiting for its first page has no rows to merge fresh data into, and a silent reload would
    // never report that first page: it loads again from the start.
    if (silent && m_toggleButton->isChecked() && !m_shownOpen) {
        loadSensors();
        return;
    }
    // Unlike loadSensors, this builds no new request and leaves the reload to the model.
    m_model->reload(silent);
}

TableHeaderState LibraryTableSectionWidget::headerState() const
{
    const QHeaderView *header = m_tableView->horizontalHeader();
    return { header->sortIndicatorSection(), int(header->sortIndicatorOrder()), header->saveState() };
}

void LibraryTableSectionWidget::setHeaderState(const TableHeaderState &state)
{
    m_actionWidget->setSortIndicator(state.sortBy, Qt::SortOrder(state.sortOrder));
    // An empty state, as in a default TableHeaderState, carries no layout, so the header keeps its
    // column order and widths.
    if (!state.state.isEmpty())
        m_tableView->horizontalHeader()->restoreState(state.state);
}

void LibraryTableSectionWidget::expand()
{
    // Goes through the button so that sectionToggled does the work; on a section whose button is
    // already checked no toggled signal comes and nothing is loaded again.
    m_toggleButton->setChecked(true);
}

// Blocks this widget's signals, not the header's: the view still follows the new width, but
// headerSectionResized stays silent. Without that, sections wired to one another would send the
// same resize round again.
void LibraryTableSectionWidget::resizeHeaderSection(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    const QSignalBlocker blocker(this);
    m_tableView->horizontalHeader()->resizeSection(logicalIndex, newSize);
}

// Works on visual positions, so it repeats another section's move correctly only while both
// headers stand in the same order. From the order 0 1 2 3 4 5 6, a move from 1 to 3 gives 0 2 3 1
// 4 5 6.
void LibraryTableSectionWidget::moveHeaderSection(int logicalIndex, int fromVisualIndex, int toVisualIndex)
{
    Q_UNUSED(logicalIndex)
    const QSignalBlocker blocker(this);
    m_tableView->horizontalHeader()->moveSection(fromVisualIndex, toVisualIndex);
}

void LibraryTableSectionWidget::setHeaderSectionHidden(int logicalIndex, bool hide)
{
    // Covers whatever the header reports during the call, so width changes that come with hiding a
    // column stay silent as well.
    const QSignalBlocker blocker(this);
    m_tableView->horizontalHeader()->setSectionHidden(logicalIndex, hide);
}

// Unlike the other header slots this one blocks nothing: the change has to come back through
// sortChosen for the rows to be loaded in the new order.
void LibraryTableSectionWidget::setSorting(int logicalIndex, Qt::SortOrder order)
{
    // An unchanged indicator reports nothing, so each section reloads once.
    m_actionWidget->setSortIndicator(logicalIndex, order);
}

void LibraryTableSectionWidget::sortChosen(int logicalIndex, Qt::SortOrder order)
{
    // The message column has no sort key of its own, so a request would go out with SortBy(0); the
    // rows and the other sections are left as they are.
    if (logicalIndex == LibraryTableSectionInternal::sectionMessageColumn)
        return;
    // Returns at once while the section is closed, yet the signal below still goes out, so the
    // other sections take over the sort.
    loadSensors();
    emit sortingChanged(logicalIndex, order);
}

void LibraryTableSectionWidget::sectionToggled(bool expanded)
{
    // Set before loadSensors, which returns at once while m_expanded is false.
    m_expanded = expanded;
    if (expanded) {
        // Shown at no height until its first page has come: the view asks its model for the rows it shows.
        m_tableView->show();
        loadSensors();
        return;
    }
    // The closing animation runs only with rows in the model. m_shownOpen is cleared either way,
    // which lets the first page of the next opening unfold the section.
    if (m_model->rowCount() > 0)
        runToggleAnimation();
    m_shownOpen = false;
}

void LibraryTableSectionWidget::initialTablePageLoaded()
{
    // Three cases end here: the user closed the section while its page was on the way, the page
    // brought no rows, or the section is already open and this is a further page. In the last case
    // a new start would drop the section to its closed height and unfold it once more.
    if (!m_toggleButton->isChecked() || m_model->rowCount() == 0 || m_shownOpen)
        return;
    m_noSensorsFoundLabel->hide();
    runToggleAnimation();
    m_shownOpen = true;
}

void LibraryTableSectionWidget::noItemsLoaded()
{
    endLoadingWith(tr("No sensors have been found for this object."));
}

void LibraryTableSectionWidget::endLoadingWith(const QString &text)
{
    m_noSensorsFoundLabel->setText(text);
    m_noSensorsFoundLabel->show();
    // Keeps the unchecking from running sectionToggled. The next click then checks the button
    // again, which does emit toggled and loads anew.
    const QSignalBlocker blocker(m_toggleButton);
    m_toggleButton->setChecked(false);
    m_tableView->hide();
}

void LibraryTableSectionWidget::runToggleAnimation()
{
    // The button's state decides the icon, the direction and whether the action widget shows, so
    // it has to be changed before this is called.
    const bool open = m_toggleButton->isChecked();
    m_toggleButton->setIcon(QIcon(open ? m_expandedIcon : m_collapsedIcon));
    // Turning a running group makes it go back from the height it has reached, and start() then
    // has no effect; a stopped group starts Backward from its end. A section closed halfway
    // through its opening, at about 317, thus folds up from there without a jump.
    m_animationGroup->setDirection(open ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    m_actionWidget->setVisible(open);
    m_animationGroup->start();
}

void LibraryTableSectionWidget::mousePressEvent(QMouseEvent *event)
{
    // geometry() is in this widget's coordinates, as event->pos() is, so the two compare directly.
    // The click goes to the button and not to sectionToggled, so that the checked state changes
    // with it.
    if (event->button() == Qt::LeftButton && m_backgroundSectionWidget->geometry().contains(event->pos()))
        m_toggleButton->animateClick();
}

#include "moc_LibraryTableSectionWidget.cpp"
