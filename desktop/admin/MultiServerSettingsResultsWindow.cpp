/*
 * Builds a window with a results table above an exit button and fills it from a session looked up
 * by identifier in the manager. The session's objects are turned into plain result rows, so the
 * table keeps nothing of the session. Only then are the results acknowledged, after which the
 * session may be gone.
 */
#include "desktop/admin/MultiServerSettingsResultsWindow.h"

#include "desktop/admin/MultiServerSettingsActionResultListViewDelegate.h"
#include "desktop/admin/MultiServerSettingsActionResultsModel.h"
#include "desktop/admin/MultiServerSettingsManager.h"
#include "desktop/admin/MultiServerSettingsSession.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/widgets/controls/CustomToolButton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

MultiServerSettingsResultsWindow::MultiServerSettingsResultsWindow(QWidget *parent)
    : QMainWindow(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MultiServerSettingsResultsWindow"));
    resize(1089, 762);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto *layout = new QVBoxLayout(central);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_tableView = new VraxTableView(central);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    layout->addWidget(m_tableView);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    const QMargins margins = buttons->contentsMargins();
    // Only the side margins go to zero, so the button row lines up with the table's edges; top and
    // bottom spacing stay as they were.
    buttons->setContentsMargins(0, margins.top(), 0, margins.bottom());
    // The expanding spacer takes the spare width and so pushes the exit button to the right.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_exitButton = new CustomToolButton(central);
    m_exitButton->setObjectName(QStringLiteral("exitButton"));
    m_exitButton->setMinimumSize(0, 0);
    buttons->addWidget(m_exitButton);
    layout->addLayout(buttons);
    setCentralWidget(central);
    setWindowTitle(tr("Settings Results"));
    m_exitButton->setText(tr("Exit"));

    // Closing the window also deletes it, so a pointer to it must not be used after exitClicked.
    setAttribute(Qt::WA_DeleteOnClose);
    model = new MultiServerSettingsActionResultsModel(this);
    m_tableView->setModel(model);
    m_tableView->setItemDelegate(new MultiServerSettingsActionResultListViewDelegate(this));
    m_tableView->verticalHeader()->hide();
    m_tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    connect(m_exitButton, &QAbstractButton::clicked, this, &MultiServerSettingsResultsWindow::exitClicked);
    m_exitButton->setButtonType(CustomToolButton::secondaryButton);
    m_exitButton->setMinimumWidth(100);
}

void MultiServerSettingsResultsWindow::showSessionResults(const QUuid &sessionId)
{
    MultiServerSettingsSession *session = MultiServerSettingsManager::instance()->getSessionPtr(sessionId);
    // With an unknown or already dropped session the table keeps its previous rows.
    if (!session)
        return;
    QList<MultiServerSettingsActionResult> results;
    for (const std::unique_ptr<MultiServerSettingsBaseObject> &object : session->objects()) {
        const bool success = object->state() == MultiServerSettingsBaseObject::Saved
            || object->state() == MultiServerSettingsBaseObject::Acknowledged;
        results.append(
            { object->objectType(), object->storageId(), success ? tr("Success") : object->errorMessage(), success });
    }
    // The rows must be complete before the acknowledgement, which overwrites every object's state
    // and can lead the manager to drop the session.
    model->setResults(results);
    session->acknowledgeResults();
}

void MultiServerSettingsResultsWindow::sessionFinished()
{
    // The slot receives no identifier, so it asks the manager which session has finished.
    showSessionResults(MultiServerSettingsManager::instance()->getFinishedSessionId());
}

void MultiServerSettingsResultsWindow::exitClicked()
{
    close();
}

#include "moc_MultiServerSettingsResultsWindow.cpp"
