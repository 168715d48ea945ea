/*
 * Shows a group's or device's facts above a sunburst with a side column of three graphs and a
 * legend. updateHeader drives it: it reads the object from the shared storage, fills the labels,
 * fits the sunburst and then either asks for new graphs or puts back those it has. Graph replies
 * arrive later and land through m_receivedGraphs, which outlives a new fit. The account and object
 * ids kept by updateHeader also serve the click handlers, so they must belong to the object on
 * show.
 */
#include "desktop/pages/SunburstAndValuesWidget.h"

#include "desktop/api/GetGraphRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/charts/ChartLegend.h"
#include "desktop/charts/SunburstView.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/HierarchyStorageRegistry.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/pages/DependencyHelper.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/pages/PageGraphs.h"
#include "desktop/records/PGDObject.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "shared/BaseWindowManager.h"
#include "shared/VraxDesktopApplication.h"

#include <QApplication>
#include <QDebug>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A text of 72 characters is shown whole; one of 73 is cut to its first 72 and gets three dots.
constexpr int longestDependencyText = 72;

} // namespace

SunburstAndValuesWidget::SunburstAndValuesWidget(QWidget *parent)
    : QFrame(parent)
    , m_dataStorage(RAMObjectDataStorage::instance())
{
    setupForm();
    m_dependencyHelper = new DependencyHelper(this);
    connect(m_sunburstView, &SunburstView::itemClicked, this, [this](int objId) {
        emit navigateTo(Navigator::Devices, DevicesNavigationParameters::create()->setObject(m_accountSqlId, objId, 0));
    });
    connect(m_sunburstView, &SunburstView::clickedGraph, this, &SunburstAndValuesWidget::openGraph);
    connect(m_dependencyLabel, &ClickableLabel::clicked, this, &SunburstAndValuesWidget::openDependency);
}

SunburstAndValuesWidget::~SunburstAndValuesWidget()
{
    // The legend is made without a parent. Once it is placed, the sunburst's scene owns it, and
    // deleting it here as well would free it twice.
    if (!m_legendPlaced)
        delete m_legend;
}

// The legend is made by updateHeader, not by the constructor, so there is one only after an
// approved object has been shown.
ChartLegend *SunburstAndValuesWidget::legend() const
{
    return m_legend;
}

void SunburstAndValuesWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SunburstAndValuesWidget"));
    resize(640, 480);
    setLineWidth(0);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *facts = new QWidget(this);
    facts->setObjectName(QStringLiteral("borderedContainer"));
    facts->setMinimumSize(0, 0);
    // The facts flow onto further lines where the page is narrow, as those of a device page do.
    FlowLayout *strip = pageFactStrip(facts);
    strip->setObjectName(QStringLiteral("gridLayout_2"));
    m_dependencyLabel = new ClickableLabel(facts);
    struct Fact
    {
        bool boldCaption;
        const char *caption;
        const char *captionName;
        const char *valueName;
        QLabel **value;
    };
    // The table drives the loop below. A row with a null value pointer is the dependency: it uses
    // the clickable label made above instead of a new one, and its caption is kept so that
    // updateHeader can hide the fact. The other rows write their new label into the member they
    // point to.
    const Fact factTable[] = { { false, QT_TR_NOOP("Status"), "label_6", "statusLabel", &m_statusLabel },
        { false, QT_TR_NOOP("Sensors"), "label_2", "sensorsCountLabel", &m_sensorsCountLabel },
        { false, QT_TR_NOOP("Dependency"), "label_4", "dependencyLabel", nullptr },
        { false, QT_TR_NOOP("Default Interval"), "label_8", "intervalLabel", &m_intervalLabel },
        { false, QT_TR_NOOP("Last Auto-Discovery"), "label_10", "autodiscoLabel", &m_autodiscoLabel },
        { true, QT_TR_NOOP("ID"), "label", "idLabel", &m_idLabel } };
    for (const Fact &fact : factTable) {
        // QT_TR_NOOP only marks the caption for translation; the text is looked up here, in the
        // language in use when the form is built.
        auto *caption = new QLabel(tr(fact.caption), facts);
        caption->setObjectName(QLatin1String(fact.captionName));
        QFont captionFont = caption->font();
        captionFont.setBold(fact.boldCaption);
        caption->setFont(captionFont);
        QLabel *value = fact.value ? new QLabel(facts) : m_dependencyLabel;
        value->setObjectName(QLatin1String(fact.valueName));
        // The facts are the server's texts: shown as they are, never as markup.
        value->setTextFormat(Qt::PlainText);
        value->setProperty("texttype", QStringLiteral("text-bold"));
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        if (fact.value) {
            value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            *fact.value = value;
        } else {
            m_dependencyCaption = caption;
        }
        addPageFact(strip, caption, value);
    }
    layout->addWidget(facts);

    m_sunburstView = new SunburstView(this);
    m_sunburstView->setObjectName(QStringLiteral("sunburstView"));
    // The view's size hint follows the scene, which follows the view: taken as its least width, it would keep the
    // width the view was first laid out at, and a narrower pane would scroll sideways. Sideways it may shrink to its
    // own minimum; downwards it keeps the room of the graph column.
    m_sunburstView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    m_sunburstView->setFrameShape(QFrame::NoFrame);
    m_sunburstView->setFrameShadow(QFrame::Plain);
    m_sunburstView->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_sunburstView);
}

void SunburstAndValuesWidget::updateHeader(Account *account, const StorageId &storageId, bool automatic)
{
    // Without an account the page keeps showing what it had.
    if (!account)
        return;
    const PGDObject object = m_dataStorage->pgdObject(storageId);
    // A poll's refresh of the object whose graphs were asked for after that poll was sent keeps them.
    const bool graphsCoverPoll = automatic && account->sqlId() == m_accountSqlId && object.objId() == m_objId
        && askedSinceAppliedPoll(account, m_graphsAskedAtPoll);
    m_accountSqlId = account->sqlId();
    m_objId = object.objId();
    m_pathText = object.pathText(true, false);
    m_name = object.name();

    // Both texts go into one arg call, so a "%2" inside the server's message is shown as it is and
    // not replaced. An unapproved object reads, for example, "Waiting (not approved)".
    m_statusLabel->setText(
        object.unapproved() ? QStringLiteral("%1 (%2)").arg(object.message(), tr("not approved")) : object.message());
    m_statusLabel->setProperty(
        "texttype", object.disconnected() ? QStringLiteral("disconnected") : QStringLiteral("text-bold"));
    // A style sheet that selects by a property is not applied again when the property changes;
    // taking the style off and on makes the new texttype show.
    m_statusLabel->style()->unpolish(m_statusLabel);
    m_statusLabel->style()->polish(m_statusLabel);
    m_statusLabel->update();

    // The root group has no dependency.
    m_dependencyCaption->parentWidget()->setVisible(m_objId > 0);
    const QString dependency = object.dependency();
    m_dependencyLabel->setText(dependency.size() > longestDependencyText
            ? QStringLiteral("%1...").arg(dependency.left(longestDependencyText))
            : dependency);
    m_intervalLabel->setText(object.interval());
    m_autodiscoLabel->setText(object.lastAutoDiscovery());
    m_sensorsCountLabel->setText(QString::number(object.totalSensors()));
    m_idLabel->setText(QString::number(m_objId));

    // Graph replies of an earlier object must not land beside this one.
    if (!graphsCoverPoll)
        dropGraphRequests();
    // An unapproved object gets its facts only: the sunburst, the graphs, the dependency lookup
    // and the legend are left out.
    if (object.unapproved())
        return;

    const qreal ratio = qApp->devicePixelRatio();
    // Sizes are in device pixels, so the images stay sharp on a scaled screen: at a ratio of 1.5 a
    // graph is 525 by 225.
    const int graphWidth = int(350 * ratio);
    const int graphHeight = int(150 * ratio);
    // The registry hands out a general storage type. If there is none for this account, or it is
    // of another kind, the cast gives null and the sunburst is not fitted, while the graphs can
    // still be requested.
    auto *storage = dynamic_cast<RAMObjectHierarchyStorage *>(
        HierarchyStorageRegistry::storage(HierarchyStorageRegistry::deviceStorageScope(), m_accountSqlId));
    if (storage)
        m_sunburstView->fitInView(storage, storage->hierarchyId(storageId), graphWidth);
    // Fresh graphs are needed unless the running or received ones already cover this poll. In that
    // case they only have to be put back, and only if a fit has just removed them.
    if (!graphsCoverPoll)
        requestGraphs(account, graphWidth, graphHeight);
    else if (storage)
        showReceivedGraphs();
    if (m_objId > 0)
        m_dependencyHelper->load(account, object.dependencyId());

    // The legend is made by the first call that gets this far; later calls end here.
    if (m_legendCreated)
        return;
    m_legendCreated = true;
    m_legend = new ChartLegend;
    // In the sunburst's scene the legend counts as shown behind another tab too; asked for once the overview is shown,
    // it does not read what the Graphs tab reads.
    m_legend->setShownWith(this);
    m_legend->requestLegendWhenShown(account, m_objId, true, automatic, false);
    // The legend's height is known only once its entries exist, so it is sized and placed on this
    // signal. The signal may come again, and m_legendPlaced keeps the legend from being added a
    // second time. Its index 3 comes after 0 to 2, which the graphs use.
    connect(m_legend, &ChartLegend::createdLegends, this, [this, graphWidth, graphHeight] {
        if (m_legendPlaced)
            return;
        m_legend->setFixedSize(graphWidth, m_legend->height());
        m_sunburstView->addWidget(m_legend, 3, graphHeight);
        m_legendPlaced = true;
    });
}

void SunburstAndValuesWidget::requestGraphs(Account *account, int graphWidth, int graphHeight)
{
    // The number of polls sent so far is noted before asking, so that a later updateHeader can
    // tell whether these graphs are newer than the poll it is showing.
    m_graphsAskedAtPoll = sentStatusPolls(account);
    for (int graphId = 1; graphId <= 3; ++graphId) {
        // A page graph, in the side column's size.
        GraphParameters parameters = PageGraphs::pageGraph(m_objId, graphId);
        parameters.width = graphWidth;
        parameters.height = graphHeight;
        auto *request = new GetGraphRequest(VraxClient::instance(), account, parameters, this);
        connect(request, &GetGraphRequest::graphReceived, this, [this, request](int id, const QByteArray &data) {
            request->deleteLater();
            QPixmap image;
            // Data that is no image leaves this place in the column empty; the other graphs are
            // not affected.
            if (!image.loadFromData(data)) {
                qWarning() << "A graph of the overview is no image";
                return;
            }
            // The image was asked for in device pixels. With the ratio set, one of 525 pixels at
            // 1.5 is drawn 350 wide instead of overflowing the column.
            image.setDevicePixelRatio(qApp->devicePixelRatio());
            // The image is kept as well as shown, because the next fit takes it off the view.
            // Graph ids run from 1 to 3, the places in the column from 0 to 2.
            m_receivedGraphs.insert(id - 1, image);
            m_sunburstView->addGraph(image, id - 1);
        });
        connect(request, &BaseRequest::error, this, [request](VraxError::ErrorCode, const QString &message) {
            request->deleteLater();
            qWarning() << "A graph of the overview could not be loaded:" << message;
        });
        // The list holds guarded pointers: an answered request deletes itself, and its entry turns
        // null instead of dangling.
        m_graphRequests.append(request);
        request->go();
    }
}

void SunburstAndValuesWidget::dropGraphRequests()
{
    for (const QPointer<GetGraphRequest> &request : std::as_const(m_graphRequests)) {
        if (!request)
            continue;
        // deleteLater takes effect only back in the event loop, and a reply could still arrive
        // before that. Cutting the connections first keeps it from reaching this page.
        request->disconnect(this);
        request->deleteLater();
    }
    m_graphRequests.clear();
    m_graphsAskedAtPoll = -1;
    // The images go too, or showReceivedGraphs would put those of the earlier object beside the
    // new one.
    m_receivedGraphs.clear();
}

// A new fit of the sunburst takes the graphs out of the side column: those received come back, the others land as
// they come.
void SunburstAndValuesWidget::showReceivedGraphs()
{
    for (auto graph = m_receivedGraphs.cbegin(); graph != m_receivedGraphs.cend(); ++graph)
        m_sunburstView->addGraph(graph.value(), graph.key());
}

void SunburstAndValuesWidget::openGraph(int rootId, int graphId)
{
    auto *application = VraxDesktopApplication::instance();
    // The account may have been removed since the graph was drawn, and the application object or
    // its window manager may not exist; the click then does nothing.
    if (!CentralInformationManager::instance()->account(m_accountSqlId) || !application
        || !application->windowManager())
        return;
    application->windowManager()->openObjectWindow(m_accountSqlId, rootId,
        { { QStringLiteral("liveInterval"), 3600 }, { QStringLiteral("objectText"), m_pathText },
            { QStringLiteral("secondText"), m_name }, { QStringLiteral("status"), 0 },
            { QStringLiteral("graphIndex"), graphId }, { QStringLiteral("flagA"), false },
            { QStringLiteral("flagB"), false },
            { QStringLiteral("parent"), QVariant::fromValue<QWidget *>(window()) } });
}

void SunburstAndValuesWidget::openDependency()
{
    // A negative id means that the helper has no object to go to, so a click on the label is
    // ignored.
    if (m_dependencyHelper->objId() < 0)
        return;
    emit navigateTo(Navigator::Devices,
        DevicesNavigationParameters::create()->setObject(
            m_accountSqlId, m_dependencyHelper->objId(), m_dependencyHelper->parentDeviceId()));
}

#include "moc_SunburstAndValuesWidget.cpp"
