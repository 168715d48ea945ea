/*
 * Builds a row of three buttons and a selection label, and turns each user choice into one
 * statusActionTriggered signal carrying the action type and a number. The constructor creates the
 * widgets through setupUi(), then wires them; the caller feeds update() with the selection and
 * carries out the announced action.
 */
#include "BulkActionsWidget.h"

#include "desktop/dialogs/DurationMenus.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CustomToolButton.h"

#include <QActionGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

BulkActionsWidget::BulkActionsWidget(QWidget *parent)
    : QWidget(parent)
{
    // Comes first because the lines below dereference the buttons it creates.
    setupUi();
    for (CustomToolButton *button : { m_pauseButton, m_resumeButton, m_checkNowButton })
        button->setButtonType(CustomToolButton::ghostButton);
    connect(m_resumeButton, &CustomToolButton::clicked, this,
        [this] { emit statusActionTriggered(BaseActionDialog::Resume, 0); });
    connect(m_checkNowButton, &CustomToolButton::clicked, this,
        [this] { emit statusActionTriggered(BaseActionDialog::CheckNow, 0); });
    m_pauseMenu = new QMenu(this);
    m_pauseMenu->setProperty("menuType", QStringLiteral("newStyle"));
    QActionGroup *durations = DurationMenus::addPauseDurations(m_pauseMenu);
    // One connection serves the whole menu: the chosen entry's data travels on as the optional
    // value. Resume and check-now have no such choice and send 0.
    connect(durations, &QActionGroup::triggered, this,
        [this](QAction *action) { emit statusActionTriggered(BaseActionDialog::Pause, action->data().toInt()); });
    m_pauseButton->setMenu(m_pauseMenu);
}

void BulkActionsWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BulkActionsWidget"));
    resize(204, 45);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(5);
    // Keeps the left margin the style supplies and overrides the other three.
    layout->setContentsMargins(layout->contentsMargins().left(), 0, 5, 3);
    m_pauseButton = new CustomToolButton(this);
    m_pauseButton->setObjectName(QStringLiteral("pauseButton"));
    // Pressing the button opens the menu straight away, which is why its clicked signal is left
    // unconnected and a pause is announced only by a menu entry.
    m_pauseButton->setPopupMode(QToolButton::InstantPopup);
    m_resumeButton = new CustomToolButton(this);
    m_resumeButton->setObjectName(QStringLiteral("resumeButton"));
    m_checkNowButton = new CustomToolButton(this);
    m_checkNowButton->setObjectName(QStringLiteral("checkNowButton"));
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setMinimumSize(1, 0);
    line->setFrameShape(QFrame::StyledPanel);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setMidLineWidth(0);
    m_lblSelection = new QLabel(this);
    m_lblSelection->setObjectName(QStringLiteral("lblSelection"));
    layout->addWidget(m_pauseButton);
    layout->addWidget(m_resumeButton);
    layout->addWidget(m_checkNowButton);
    layout->addWidget(line);
    layout->addWidget(m_lblSelection);
    // Has to stay last, since it sets texts on the buttons and the label created above.
    retranslateUi();
}

void BulkActionsWidget::retranslateUi()
{
    setWindowTitle(tr("Form"));
    setControlAction(m_pauseButton, tr("Pause selected objects"));
    setControlAction(m_resumeButton, tr("Resume selected objects"));
    setControlAction(m_checkNowButton, tr("Scan selected objects"));
    // Runs after setControlAction so that the buttons end up without a caption, whatever that call
    // has set.
    for (CustomToolButton *button : { m_pauseButton, m_resumeButton, m_checkNowButton })
        button->setText(QString());
    // Placeholder until the first update() writes the real count.
    m_lblSelection->setText(tr("selection"));
}

// The count affects only the label; whether the buttons can be used depends on readOnlyAccounts
// alone, so a count of 0 does not disable them.
void BulkActionsWidget::update(int numberOfObjects, bool readOnlyAccounts)
{
    m_lblSelection->setText(tr("%n Object(s)", "", numberOfObjects));
    for (CustomToolButton *button : { m_pauseButton, m_resumeButton, m_checkNowButton })
        button->setEnabled(!readOnlyAccounts);
}

#include "moc_BulkActionsWidget.cpp"
