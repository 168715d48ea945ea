/*
 * Shows a graph picture fetched from the server as a tile with a title and a clickable legend. A
 * stack holds two pages, the spinner at index 0 and the picture or an error text at index 1, and
 * reload() and graphReceived() switch between them. A legend click returns as a list of hidden
 * channels and fetches the picture again without the legend. At most one request is current, and a
 * newer one replaces it. The setters only store their values, which the next reload() uses.
 */
#include "desktop/pages/MultiGraphWidget.h"

#include "desktop/api/GetGraphRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/charts/ChartLegend.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/ObjectPageHelpers.h"
#include "desktop/widgets/ContextMenu.h"
#include "shared/BaseWindowManager.h"
#include "shared/SpinnerWidget.h"
#include "shared/VraxDesktopApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

Account *graphAccount(int sqlId)
{
    return CentralInformationManager::instance()->account(sqlId);
}

} // namespace

// Loads nothing yet: the spinner page stays until reload() is called. The picture size starts at
// 1000 by 300 in device pixels, so a screen ratio of 1.5 asks for 1500 by 450.
MultiGraphWidget::MultiGraphWidget(int accountId, int objectId, int graphId, const QString &pathText,
    const QString &nameText, bool isSensor, int interval, QWidget *parent)
    : ClickableWidget(parent)
    , m_accountId(accountId)
    , m_objectId(objectId)
    , m_graphId(graphId)
    , m_pathText(pathText)
    , m_nameText(nameText)
    , m_isSensor(isSensor)
    , m_interval(interval)
    , m_graphSize(int(1000 * qApp->devicePixelRatio()), int(300 * qApp->devicePixelRatio()))
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setProperty("type", QStringLiteral("graph"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setAlignment(Qt::AlignVCenter);
    // Path and name come from the server: shown as text.
    auto *title = new QLabel(pathText + nameText, this);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setTextFormat(Qt::PlainText);
    // A long path wraps where the tile is narrower than it.
    title->setWordWrap(true);
    layout->addWidget(title);
    m_pages = new QStackedLayout;
    m_spinner = new SpinnerWidget(this, true);
    // The order of adding fixes the page numbers that isLoading() and the other methods use, so
    // the spinner must go first.
    m_pages->addWidget(m_spinner);
    auto *picture = new QWidget(this);
    auto *pictureLayout = new QHBoxLayout(picture);
    pictureLayout->setSpacing(2);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->setAlignment(Qt::AlignVCenter);
    m_imageLabel = new QLabel(picture);
    m_imageLabel->setObjectName(QStringLiteral("imageLabel"));
    // Error texts may carry the server's words.
    m_imageLabel->setTextFormat(Qt::PlainText);
    pictureLayout->addWidget(m_imageLabel);
    m_graphLegend = new ChartLegend(picture);
    pictureLayout->addWidget(m_graphLegend);
    m_pages->addWidget(picture);
    m_pages->setCurrentIndex(0);
    layout->addLayout(m_pages);
    connect(m_graphLegend, &ChartLegend::createdLegends, this, &MultiGraphWidget::createdLegends);
    connect(m_graphLegend, &ChartLegend::clickedLegend, this, &MultiGraphWidget::toggleLegend);
}

MultiGraphWidget::~MultiGraphWidget() = default;

// Also true before the first reload().
bool MultiGraphWidget::isLoading() const
{
    return m_pages->currentIndex() == 0;
}

void MultiGraphWidget::reload(bool automatic, bool loadLegends)
{
    // A lasting failure blocks further loading until setGraphId() resets the flag.
    if (m_failed)
        return;
    // Graph id 0 is the live graph.
    if (m_graphId == 0 && !m_isSensor) {
        m_failed = true;
        showFailure(tr("Live graphs are only available for sensors."));
        return;
    }
    Account *account = graphAccount(m_accountId);
    if (!account)
        return;
    m_spinner->start();
    m_pages->setCurrentIndex(0);
    GraphParameters parameters;
    parameters.objectId = m_objectId;
    parameters.graphId = m_graphId;
    parameters.width = m_graphSize.width();
    parameters.height = m_graphSize.height();
    parameters.hiddenChannels = m_hiddenChannels;
    // The legend is a widget beside the picture, so the picture comes without one.
    parameters.showLegend = false;
    parameters.keepBackground = true;
    // Only the newest request may change the picture: a quick second range change wins over the first.
    dropRequest();
    m_request = new GetGraphRequest(VraxClient::instance(), account, parameters, this);
    // The flags travel with the request, so graphReceived() reads those of the reload that caused
    // the answer.
    m_request->setProperty("automatic", automatic);
    m_request->setProperty("loadlegends", loadLegends);
    connect(m_request, &GetGraphRequest::graphReceived, this, &MultiGraphWidget::graphReceived);
    connect(
        m_request, &BaseRequest::error, this, [this](VraxError::ErrorCode, const QString &message) { error(message); });
    m_request->go();
}

void MultiGraphWidget::dropRequest()
{
    if (!m_request)
        return;
    // Disconnected before the abort, so that nothing the abort emits reaches this tile. Deletion
    // is deferred because error() calls this while the request is still emitting its signal.
    m_request->disconnect(this);
    m_request->abort();
    m_request->deleteLater();
    m_request = nullptr;
}

void MultiGraphWidget::graphReceived(int, const QByteArray &data)
{
    auto *request = qobject_cast<GetGraphRequest *>(sender());
    // An answer from a request that has since been replaced is ignored.
    if (!request || request != m_request)
        return;
    const bool automatic = request->property("automatic").toBool();
    const bool loadLegends = request->property("loadlegends").toBool();
    request->deleteLater();
    m_request = nullptr;
    const QPixmap picture = pageGraphPixmap(data);
    if (picture.isNull()) {
        // Data that is no picture counts as lasting, unlike a failed request, which the next
        // reload may repeat.
        m_failed = true;
        showFailure(tr("Invalid graph"));
        return;
    }
    m_imageLabel->setPixmap(picture);
    // The picture is shown at once; a legend that never comes must not leave the spinner turning.
    m_spinner->stop();
    m_pages->setCurrentIndex(1);
    Account *account = graphAccount(m_accountId);
    if (account && loadLegends) {
        // On an automatic reload the old legend stays visible until the new one is there.
        if (!automatic)
            m_graphLegend->clear();
        m_graphLegend->requestLegend(account, m_objectId, false, automatic, m_isSensor);
    }
}

void MultiGraphWidget::createdLegends()
{
    m_spinner->stop();
    m_graphLegend->show();
    m_pages->setCurrentIndex(1);
}

void MultiGraphWidget::toggleLegend(const QString &hiddenchannels, bool, int)
{
    m_hiddenChannels = hiddenchannels;
    // The legend is not requested again: it already shows the user's choice, and only the picture
    // has to change.
    reload(true, false);
}

// A failed request is shown but leaves the graph able to load again: the next reload retries.
void MultiGraphWidget::error(const QString &errorString)
{
    dropRequest();
    showFailure(errorString);
}

// The text takes the place of the picture in the same label. The legend is hidden until
// createdLegends() shows it again.
void MultiGraphWidget::showFailure(const QString &text)
{
    m_spinner->stop();
    m_imageLabel->setText(text);
    m_graphLegend->hide();
    m_pages->setCurrentIndex(1);
}

void MultiGraphWidget::setGraphId(int graphId)
{
    m_graphId = graphId;
    m_failed = false;
}

void MultiGraphWidget::setHiddenChannels(const QString &hiddenChannels)
{
    m_hiddenChannels = hiddenChannels;
}

// Returns whether the size changed, so the caller can skip a needless reload; it starts none
// itself. The height is the width divided by 3.3 and cut to a whole number: 500 at ratio 1 gives
// 500 by 151.
bool MultiGraphWidget::setGraphWidth(int width)
{
    const qreal ratio = qApp->devicePixelRatio();
    const QSize size(int(width * ratio), int(width * ratio / 3.3));
    if (size == m_graphSize)
        return false;
    m_graphSize = size;
    return true;
}

void MultiGraphWidget::setCopyMenuEnabled(bool enabled)
{
    m_copyMenuEnabled = enabled;
}

void MultiGraphWidget::mousePressEvent(QMouseEvent *event)
{
    // While the copy menu is off, each mouse button opens the object's window. While it is on,
    // only the left one does, the right one opens the menu, and the others go straight to the base
    // class.
    if (event->button() == Qt::LeftButton || !m_copyMenuEnabled) {
        auto *application = VraxDesktopApplication::instance();
        if (graphAccount(m_accountId) && application && application->windowManager()) {
            application->windowManager()->openObjectWindow(m_accountId, m_objectId,
                { { QStringLiteral("liveInterval"), m_interval }, { QStringLiteral("objectText"), m_pathText },
                    { QStringLiteral("secondText"), m_nameText }, { QStringLiteral("status"), 0 },
                    { QStringLiteral("graphIndex"), m_graphId }, { QStringLiteral("flagA"), m_isSensor },
                    { QStringLiteral("flagB"), m_isSensor },
                    { QStringLiteral("parent"), QVariant::fromValue<QWidget *>(window()) } });
        }
    } else if (event->button() == Qt::RightButton) {
        showCopyMenu();
    }
    ClickableWidget::mousePressEvent(event);
}

// Copies the tile as it looks when the menu entry is chosen, with title and legend, not just the
// picture from the server.
void MultiGraphWidget::showCopyMenu()
{
    auto *menu = new ContextMenu;
    connect(menu->addAction(tr("Copy to Clipboard")), &QAction::triggered, this, [this] {
        QPixmap picture(size());
        render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // A tile without any area gives a null pixmap, and the clipboard then keeps its content.
        if (!picture.isNull())
            QApplication::clipboard()->setPixmap(picture);
    });
    menu->popup(QCursor::pos());
}

#include "moc_MultiGraphWidget.cpp"
