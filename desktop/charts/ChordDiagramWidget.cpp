/*
 * Puts a header line above a ChordDiagramView and ties the diagram to its account. setParams shows
 * an error in the header with the view hidden, and passes other replies that hold data to the
 * view. Clicks arrive by two ways, the view's signals and the widget's own mouse handler, and both
 * lead to clicked or the context menu. Editing and deleting look up the account when they are
 * chosen and report success through triggerUpdate.
 */
#include "ChordDiagramWidget.h"

#include "desktop/api/SetToplistDeleteRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/charts/ChordDiagramView.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/web/WebModalDialog.h"
#include "desktop/widgets/ContextMenu.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/UiHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

ChordDiagramWidget::ChordDiagramWidget(int accountId, QWidget *parent)
    : QWidget(parent)
    , m_accountId(accountId)
{
    setMouseTracking(true);
    // Creates m_view, so it has to come before the connections.
    setupForm();
    connect(m_view, &ChordDiagramView::triggerUpdate, this, &ChordDiagramWidget::triggerUpdate);
    connect(m_view, &ChordDiagramView::deleteChordDiagramClicked, this, &ChordDiagramWidget::createContextMenu);
    // Reads m_toplistId when the click comes, so it follows later setParams calls.
    connect(m_view, &ChordDiagramView::chordDiagramClicked, this, [this] { emit clicked(m_toplistId); });
    connect(m_view, &ChordDiagramView::cubicItemClicked, this, &ChordDiagramWidget::cubicItemClicked);
}

ChordDiagramWidget::ChordDiagramWidget(
    int accountId, const ChordDiagramWidgetParams &params, bool compact, int size, QWidget *parent)
    : ChordDiagramWidget(accountId, parent)
{
    setParams(params, compact, size);
}

ChordDiagramWidget::~ChordDiagramWidget() = default;

void ChordDiagramWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ChordDiagramWidget"));
    resize(342, 334);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(1, 1, 1, 1);
    auto *header = new QVBoxLayout;
    header->setObjectName(QStringLiteral("verticalLayout_2"));
    header->setSpacing(6);
    header->setContentsMargins(7, 7, -1, -1);
    m_headerLabel = new QLabel(this);
    m_headerLabel->setObjectName(QStringLiteral("headerLabel"));
    m_headerLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The toplist's name and the error text come from the server.
    m_headerLabel->setTextFormat(Qt::PlainText);
    header->addWidget(m_headerLabel);
    verticalLayout->addLayout(header);
    m_view = new ChordDiagramView(this);
    m_view->setObjectName(QStringLiteral("chordDiagramView"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFrameShadow(QFrame::Plain);
    m_view->setLineWidth(0);
    verticalLayout->addWidget(m_view);
}

QSize ChordDiagramWidget::sizeHint() const
{
    return QSize(71, 71);
}

void ChordDiagramWidget::showHeader(const QString &text)
{
    // The header is cut at 100 pixels; the tool tip carries the whole text.
    m_headerLabel->setText(QFontMetrics(m_headerLabel->font()).elidedText(text, Qt::ElideRight, 100));
    m_headerLabel->setToolTip(plainToolTip(text));
    m_headerLabel->show();
}

void ChordDiagramWidget::setParams(const ChordDiagramWidgetParams &params, bool compact, int size)
{
    // Size 0 means half the widget's height in device pixels: a height of 334 at ratio 2 gives
    // 334.
    m_size = size != 0 ? size : int(height() / 2 * qApp->devicePixelRatio());
    m_error = params.error;
    if (m_error) {
        // m_name is still that of the last reply without an error, as params.name is read further
        // down. Passing both texts in one arg call keeps a "%2" inside the name from being
        // replaced.
        showHeader(tr("%1 error: %2").arg(m_name, params.errorMessage));
        m_view->hide();
        return;
    }
    m_toplistId = params.toplistId;
    m_sensorId = params.sensorId;
    m_name = params.name;
    if (m_name.isEmpty())
        m_headerLabel->hide();
    else
        showHeader(m_name);
    m_view->show();
    // An empty reply updates the name and ids but leaves the diagram drawn before in place.
    if (params.data.isEmpty())
        return;
    m_view->setData(params.data, m_size, compact, m_zoomEnabled, m_name, m_sensorId, m_toplistId);
}

void ChordDiagramWidget::setZoomEnabled(bool enabled)
{
    // Kept here as well because setParams passes it to setData, which overwrites the view's flag;
    // otherwise the next reply would undo this call.
    m_zoomEnabled = enabled;
    m_view->setZoomEnabled(enabled);
}

bool ChordDiagramWidget::zoomEnabled() const
{
    return m_view->zoomEnabled();
}

void ChordDiagramWidget::setDiagramClickable(bool clickable)
{
    // Concerns clicks on the diagram; those the widget itself receives depend on m_clickable.
    m_view->setDiagramClickable(clickable);
}

void ChordDiagramWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_clickable)
        return;
    if (event->button() == Qt::LeftButton)
        emit clicked(m_toplistId);
    else if (event->button() == Qt::RightButton)
        createContextMenu(event);
}

void ChordDiagramWidget::createContextMenu(QMouseEvent *event)
{
    // popup returns at once, so the menu must outlive this call and has the widget as its parent.
    auto *menu = new ContextMenu(this);
    QAction *edit = menu->addAction(tr("Edit"));
    connect(edit, &QAction::triggered, this, &ChordDiagramWidget::editToplist);
    QAction *remove = menu->addAction(tr("Delete"));
    connect(remove, &QAction::triggered, this, &ChordDiagramWidget::deleteToplist);
    // The event may come from the diagram's view below the header: only its screen position is the pointer's.
    menu->popup(event->globalPosition().toPoint());
}

void ChordDiagramWidget::editToplist()
{
    // The account may be gone by the time the action is chosen; then nothing opens.
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account)
        return;
    auto *dialog = new WebModalDialog;
    WebModalDialog::openForAction(dialog, account, WebModalDialog::EditToplist, m_sensorId, m_toplistId, 0);
    connect(dialog, &WebModalDialog::addedNewVraxObject, this, &ChordDiagramWidget::triggerUpdate);
    dialog->show();
}

void ChordDiagramWidget::deleteToplist()
{
    if (!confirmDestructive(QMessageBox::Warning, tr("Delete Toplist"),
            tr("Are you sure you want to delete \"%1\"?").arg(m_name), this))
        return;
    // Looked up after the answer, so that no account pointer is held while the question is open.
    Account *account = CentralInformationManager::instance()->account(m_accountId);
    if (!account)
        return;
    auto *request = new SetToplistDeleteRequest(VraxClient::instance(), account, m_sensorId, m_toplistId, this);
    connect(request, &BaseRequest::success, this, [this, request] {
        // The request is still emitting this signal, so it is deleted later from the event loop.
        request->deleteLater();
        emit triggerUpdate();
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        qWarning() << "ChordDiagramWidget: deleting toplist" << m_toplistId << "failed:" << message;
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Delete Toplist"),
            tr("The toplist could not be deleted: %1").arg(message), QMessageBox::Ok, this);
        // The message comes from outside and must not be read as markup.
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // open does not wait for the user, so the box frees itself when closed.
        box->open();
    });
    // Started last, so that both outcomes are already connected.
    request->go();
}

void ChordDiagramWidget::paintEvent(QPaintEvent *)
{
    // A QWidget subclass shows a style sheet background only when it draws PE_Widget itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

#include "moc_ChordDiagramWidget.cpp"
