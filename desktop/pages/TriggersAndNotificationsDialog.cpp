#include "TriggersAndNotificationsDialog.h"

#include "desktop/pages/TriggersAndNotifications.h"
#include "desktop/records/PGDObject.h"
#include "desktop/widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TriggersAndNotificationsDialog::TriggersAndNotificationsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TriggersAndNotificationsDialog"));
    resize(585, 483);
    setModal(true);
    setSizeGripEnabled(true);
    setWindowTitle(tr("Edit Notifications"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QString());
    passFocusToContents(scrollArea);
    auto *wrapper = new QWidget;
    wrapper->setObjectName(QStringLiteral("triggerWidgetWrapper"));
    wrapper->setGeometry(0, 0, 585, 442);
    auto *wrapperLayout = new QVBoxLayout(wrapper);
    wrapperLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    wrapperLayout->setContentsMargins(8, 8, 8, 8);
    m_triggers = new TriggersAndNotifications(wrapper);
    m_triggers->setObjectName(QStringLiteral("triggerWidget"));
    wrapperLayout->addWidget(m_triggers);
    scrollArea->setWidget(wrapper);
    layout->addWidget(scrollArea);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonRow->setContentsMargins(8, 8, 8, 8);
    m_addTriggerButton = new QPushButton(tr("Add Trigger"), this);
    m_addTriggerButton->setObjectName(QStringLiteral("addTriggerButton"));
    auto *closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    buttonRow->addWidget(m_addTriggerButton);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(closeButton);
    layout->addLayout(buttonRow);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);

    m_triggers->hideAddButtons();
    connect(m_triggers, &TriggersAndNotifications::addButtonAvailabilityFound, this,
        &TriggersAndNotificationsDialog::addButtonAvailabilityFound);
    connect(m_triggers, &TriggersAndNotifications::enableAddButtons, m_addTriggerButton, &QPushButton::setEnabled);
    connect(m_triggers, &TriggersAndNotifications::navigateTo, this, &TriggersAndNotificationsDialog::navigateTo);
    m_menu = new QMenu(this);
    m_state = addTriggerAction(tr("Add State Trigger"), "state");
    m_speed = addTriggerAction(tr("Add Speed Trigger"), "speed");
    m_volume = addTriggerAction(tr("Add Volume Trigger"), "volume");
    m_threshold = addTriggerAction(tr("Add Threshold Trigger"), "threshold");
    m_change = addTriggerAction(tr("Add Change Trigger"), "change");
    m_addTriggerButton->setMenu(m_menu);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

QAction *TriggersAndNotificationsDialog::addTriggerAction(const QString &text, const char *kind)
{
    QAction *action = m_menu->addAction(text);
    action->setProperty("action", QLatin1String(kind));
    connect(action, &QAction::triggered, m_triggers, &TriggersAndNotifications::clickedAddTrigger);
    return action;
}

QList<QAction *> TriggersAndNotificationsDialog::addTriggerActions() const
{
    return { m_state, m_speed, m_volume, m_threshold, m_change };
}

void TriggersAndNotificationsDialog::loadTriggers(Account *account, int objId, int parentId, bool hideInherited)
{
    m_triggers->load(account, objId, parentId, hideInherited);
}

void TriggersAndNotificationsDialog::setInheritAll(bool inherit)
{
    m_triggers->setInheritChecked(inherit);
}

void TriggersAndNotificationsDialog::addButtonAvailabilityFound(
    bool showState, bool showThresh, bool showChange, bool showSpeed, bool showVolume)
{
    m_state->setVisible(showState);
    m_threshold->setVisible(showThresh);
    m_change->setVisible(showChange);
    m_speed->setVisible(showSpeed);
    m_volume->setVisible(showVolume);
}

TriggersAndNotificationsDialog *TriggersAndNotificationsDialog::showFor(
    Account *account, const PGDObject &object, QWidget *parent)
{
    auto *dialog = new TriggersAndNotificationsDialog(parent);
    connect(dialog, &QDialog::rejected, dialog, &QObject::deleteLater);
    dialog->loadTriggers(account, object.objId(), object.parentId(), false);
    dialog->setInheritAll(object.notificationsInherited());
    dialog->show();
    return dialog;
}

#include "moc_TriggersAndNotificationsDialog.cpp"
