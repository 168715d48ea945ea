/*
 * Fills a page with three groups of triggers: the object's own, which can be edited, and the
 * inherited and library ones, which are read-only. Control runs through chained requests: load
 * asks for the own triggers, the reply about supported classes sets up the add buttons, and only
 * then are the other two groups requested, since their triggers are filtered by those classes. The
 * add buttons are either the page's own or the host's, and one flag decides whether their state is
 * set directly or sent as a signal. Requests delete themselves or are deleted by their handlers
 * when they end.
 */
#include "TriggersAndNotifications.h"

#include "desktop/api/GetTriggersRequest.h"
#include "desktop/api/SetInheritTriggerRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/pages/ObjectTriggerWidget.h"
#include "desktop/records/NotificationsData.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/ElidedGroupBox.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/WrapedPushButton.h"
#include "desktop/widgets/WrappingRadioButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The order matters: receivedSupportedClasses builds its flags in it and passes them by position
// to addButtonAvailabilityFound. The add buttons are laid out in a different order, so they are
// matched by name and not by index.
const QStringList &triggerClasses()
{
    static const QStringList classes = { QStringLiteral("state"), QStringLiteral("threshold"), QStringLiteral("change"),
        QStringLiteral("speed"), QStringLiteral("volume") };
    return classes;
}

// The cast is unchecked and holds only for widgets made by addListWidget, which gives each of them
// a QVBoxLayout.
QVBoxLayout *listLayout(QWidget *list)
{
    return static_cast<QVBoxLayout *>(list->layout());
}

} // namespace

TriggersAndNotifications::TriggersAndNotifications(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    // The buttons stay hidden until the server has said which trigger classes the object supports.
    for (WrapedPushButton *button : std::as_const(m_addButtons)) {
        button->hide();
        connect(button, &QPushButton::clicked, this, &TriggersAndNotifications::clickedAddTrigger);
    }
    for (QLabel *label : { m_notriggers1, m_notriggers2, m_notriggers3, m_loadError })
        label->hide();
    // The choice starts locked; load unlocks it once the account and the object are known.
    setInheritEnabled(false);
    m_inheritNone->setChecked(true);
    // Connected to clicked and not to toggled: setChecked raises toggled but not clicked, so
    // setting the choice from code, as setInheritChecked does, sends nothing to the server.
    connect(m_inheritAll, &QRadioButton::clicked, this, &TriggersAndNotifications::clickedInheritance);
    connect(m_inheritNone, &QRadioButton::clicked, this, &TriggersAndNotifications::clickedInheritance);
}

void TriggersAndNotifications::setupForm()
{
    setObjectName(QStringLiteral("TriggersAndNotifications"));
    resize(774, 443);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // The boxes' titles are shortened in a pane narrower than they are, rather than widen the page.
    m_objectTriggersGroupBox = new ElidedGroupBox(tr("Notification Triggers"), this);
    m_objectTriggersGroupBox->setObjectName(QStringLiteral("objectTriggersGroupBox"));
    auto *objectLayout = new QVBoxLayout(m_objectTriggersGroupBox);
    // Created without a parent, because addListWidget puts it into the list, which then owns it.
    // The third group's label works the same way, while the second one sits directly in its box,
    // so that list gets no label.
    m_notriggers1 = new QLabel(tr("There are no triggers defined"));
    m_notriggers1->setObjectName(QStringLiteral("notriggers1"));
    m_objectTriggersWidget
        = addListWidget(m_objectTriggersGroupBox, objectLayout, "objectTriggersWidget", m_notriggers1);
    m_loadError = new QLabel(m_objectTriggersGroupBox);
    m_loadError->setObjectName(QStringLiteral("loadError"));
    // The text includes the error message of a failed request, so it is shown as it is and not
    // read as markup.
    m_loadError->setTextFormat(Qt::PlainText);
    m_loadError->setWordWrap(true);
    objectLayout->addWidget(m_loadError);
    layout->addWidget(m_objectTriggersGroupBox);

    m_inheritBox = new ElidedGroupBox(tr("Triggers that can be inherited from parent objects"), this);
    m_inheritBox->setObjectName(QStringLiteral("widget"));
    auto *inheritLayout = new QVBoxLayout(m_inheritBox);
    m_inheritAll = new WrappingRadioButton(
        tr("Inherit all triggers from parent objects and use the triggers defined above"), m_inheritBox);
    m_inheritAll->setObjectName(QStringLiteral("inheritAll"));
    m_inheritNone = new WrappingRadioButton(tr("Only use the triggers defined above"), m_inheritBox);
    m_inheritNone->setObjectName(QStringLiteral("inheritNone"));
    // Both buttons share one parent, which makes Qt treat them as exclusive: checking one unchecks
    // the other.
    for (QRadioButton *radio : { m_inheritAll, m_inheritNone }) {
        radio->setProperty("texttype", QStringLiteral("text-subheader"));
        inheritLayout->addWidget(radio);
    }
    m_notriggers2 = new QLabel(tr("No triggers can be inherited from parent objects"), m_inheritBox);
    m_notriggers2->setObjectName(QStringLiteral("notriggers2"));
    inheritLayout->addWidget(m_notriggers2);
    m_inheritedTriggersWidget = addListWidget(m_inheritBox, inheritLayout, "inheritedTriggersWidget", nullptr);
    layout->addWidget(m_inheritBox);

    m_libraryTriggersGroupBox = new ElidedGroupBox(tr("Triggers that are defined in Library objects"), this);
    m_libraryTriggersGroupBox->setObjectName(QStringLiteral("libraryTriggersGroupBox"));
    auto *libraryLayout = new QVBoxLayout(m_libraryTriggersGroupBox);
    m_notriggers3 = new QLabel(tr("There are no triggers defined"));
    m_notriggers3->setObjectName(QStringLiteral("notriggers3"));
    m_libraryTriggerWidget
        = addListWidget(m_libraryTriggersGroupBox, libraryLayout, "libraryTriggerWidget", m_notriggers3);
    layout->addWidget(m_libraryTriggersGroupBox);

    // The add buttons wrap into further lines rather than widen the page.
    auto *buttons = new FlowLayout(0, -1, -1);
    const QList<QPair<const char *, QString>> adds = { { "addStateTrigger", tr("Add State Trigger") },
        { "addSpeedTrigger", tr("Add Speed Trigger") }, { "addVolumeTrigger", tr("Add Volume Trigger") },
        { "addThresholdTrigger", tr("Add Threshold Trigger") }, { "addChangeTrigger", tr("Add Change Trigger") } };
    // Pairs with the list above by index, so both must keep the same order and length. The value
    // stored as the action property is the class sent to the server and has to be one of
    // triggerClasses().
    const QStringList actions = { QStringLiteral("state"), QStringLiteral("speed"), QStringLiteral("volume"),
        QStringLiteral("threshold"), QStringLiteral("change") };
    for (int index = 0; index < adds.size(); ++index) {
        auto *button = new WrapedPushButton(adds.at(index).second, this);
        button->setObjectName(QLatin1String(adds.at(index).first));
        button->setMinimumWidth(150);
        button->setProperty("action", actions.at(index));
        buttons->addWidget(button);
        m_addButtons.append(button);
    }
    layout->addLayout(buttons);
    layout->addStretch();
}

// The list's only direct ObjectTriggerWidget children are its editors, so ownEditorCount can count
// them without being misled by the optional label placed first.
QWidget *TriggersAndNotifications::addListWidget(
    QWidget *owner, QVBoxLayout *ownerLayout, const char *name, QLabel *emptyLabel)
{
    auto *list = new QWidget(owner);
    list->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(list);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    if (emptyLabel)
        layout->addWidget(emptyLabel);
    ownerLayout->addWidget(list);
    return list;
}

// The account is looked up by id at each use and not kept as a pointer, so the result can be null,
// for example when a reply arrives after the account is gone. Callers check it.
Account *TriggersAndNotifications::account() const
{
    return CentralInformationManager::instance()->account(m_sqlId);
}

// Hands the add buttons over to the host. From then on availability and enabling go out as
// signals, so call it before the reply to load arrives, or the host gets no
// addButtonAvailabilityFound for that reply.
void TriggersAndNotifications::hideAddButtons()
{
    m_ownAddButtons = false;
    for (WrapedPushButton *button : std::as_const(m_addButtons))
        button->hide();
}

// The account must not be null, as it is read at once. The ids are stored before the request
// starts because the reply handlers use them.
void TriggersAndNotifications::load(Account *account, int objId, int parentId, bool hideInherited)
{
    m_sqlId = account->sqlId();
    m_objId = objId;
    m_parentId = parentId;
    if (hideInherited) {
        m_inheritBox->hide();
        m_libraryTriggersGroupBox->hide();
    }
    auto *request = new GetTriggersRequest(VraxClient::instance(), account, objId, QString(), this);
    connect(request, &GetTriggersRequest::emptyNotification, this, [this] { m_notriggers1->show(); });
    connect(
        request, &GetTriggersRequest::receivedStateTriggers, this, &TriggersAndNotifications::receivedSupportedClasses);
    // Each of the object's own triggers arrives in a signal of its own and becomes an editable
    // widget; false marks it as already saved.
    connect(request, &GetTriggersRequest::receivedNotification, this,
        [this](NotificationsData *trigger) { addTriggerWidget(trigger, false); });
    connect(request, &GetTriggersRequest::readonlyTriggers, this, [this] { setAddButtonsEnabled(false); });
    connect(request, &BaseRequest::success, request, &QObject::deleteLater);
    // An empty tab would read as "no triggers": the failure is said in the tab instead.
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        showLoadFailure(message);
    });
    request->go();

    // Object 0 gets no inheritance choice at all. For the others the choice is unlocked only if
    // the account is neither read-only nor limited to acknowledging and the inherited box is
    // shown.
    if (objId == 0) {
        m_inheritAll->hide();
        m_inheritNone->hide();
    } else {
        setInheritEnabled(!account->readOnly() && !account->readOnlyAcknowledge() && !hideInherited);
    }
}

void TriggersAndNotifications::showLoadFailure(const QString &message)
{
    m_loadError->setText(tr("The notification triggers could not be loaded: %1").arg(message));
    m_loadError->show();
}

// Checks the wanted button instead of unchecking the other one, because Qt ignores
// setChecked(false) on the checked button of an exclusive group.
void TriggersAndNotifications::setInheritChecked(bool inherit)
{
    if (inherit)
        m_inheritAll->setChecked(true);
    else
        m_inheritNone->setChecked(true);
}

void TriggersAndNotifications::receivedSupportedClasses(const QJsonArray &classes)
{
    QList<bool> found;
    // One flag for each class, in the order of triggerClasses(). A reply with state and volume
    // gives true, false, false, false, true.
    for (const QString &triggerClass : triggerClasses())
        found.append(classes.contains(triggerClass));
    if (m_ownAddButtons) {
        // The button's class is turned into an index of the flags. The speed button is second in
        // the row, but speed is at index 3 of triggerClasses(), so it reads found.at(3).
        for (WrapedPushButton *button : std::as_const(m_addButtons))
            button->setVisible(found.at(triggerClasses().indexOf(button->property("action").toString())));
    } else {
        emit addButtonAvailabilityFound(found.at(0), found.at(1), found.at(2), found.at(3), found.at(4));
    }
    // Has to be filled before the requests below, since addReadOnlyTriggers drops triggers whose
    // type is not in it.
    for (int index = 0; index < triggerClasses().size(); ++index) {
        if (found.at(index))
            m_supportedClasses += triggerClasses().at(index);
    }
    // Without a supported class the filter would drop every inherited and library trigger, so the
    // two requests are spared.
    if (!found.contains(true))
        return;
    loadInheritedAndLibraryTriggers();
}

void TriggersAndNotifications::loadInheritedAndLibraryTriggers()
{
    Account *account = this->account();
    if (!account)
        return;
    // Shared by both requests, which differ in the object asked, the class word, the list to fill
    // and the label for an empty reply. The id travels on to the editors, so an inherited trigger
    // is set up with the parent's id and a library trigger with this object's.
    const auto load = [this, account](int id, const QString &triggerClass, QWidget *list, QLabel *emptyLabel) {
        auto *request = new GetTriggersRequest(VraxClient::instance(), account, id, triggerClass, this);
        connect(request, &GetTriggersRequest::receivedNotifications, this,
            [this, list, id](const QList<NotificationsData *> &triggers) { addReadOnlyTriggers(triggers, list, id); });
        connect(request, &GetTriggersRequest::emptyNotification, emptyLabel, &QWidget::show);
        connect(request, &BaseRequest::success, request, &QObject::deleteLater);
        connect(request, &BaseRequest::error, request, &QObject::deleteLater);
        request->go();
    };
    load(m_parentId, QStringLiteral("triggers"), m_inheritedTriggersWidget, m_notriggers2);
    load(m_objId, QStringLiteral("libtrigger"), m_libraryTriggerWidget, m_notriggers3);
}

void TriggersAndNotifications::addReadOnlyTriggers(const QList<NotificationsData *> &triggers, QWidget *list, int objId)
{
    for (NotificationsData *trigger : triggers) {
        if (!m_supportedClasses.contains(trigger->type()))
            continue;
        auto *editor = new ObjectTriggerWidget;
        editor->setTrigger(m_sqlId, trigger, objId, ObjectTriggerWidget::ReadOnly);
        // The editor has no parent until the layout adds it to the list, which then owns it.
        listLayout(list)->addWidget(editor);
        connect(editor, &ObjectTriggerWidget::navigateTo, this, &TriggersAndNotifications::navigateTo);
    }
    // Done once after the loop: widgets created late join the end of Qt's focus chain, whatever
    // their place on the page.
    orderTabStopsByLayout(this);
}

// Works only as a slot, because the class is read from the button that sent the signal; called
// directly, it does nothing. A host with its own buttons can pass the class to requestNewTrigger
// instead.
void TriggersAndNotifications::clickedAddTrigger()
{
    if (!sender())
        return;
    requestNewTrigger(sender()->property("action").toString());
}

void TriggersAndNotifications::requestNewTrigger(const QString &triggerClass)
{
    Account *account = this->account();
    if (!account)
        return;
    auto *request = new GetTriggersRequest(VraxClient::instance(), account, m_objId, triggerClass, this);
    connect(request, &GetTriggersRequest::receivedNotification, this, [this](NotificationsData *trigger) {
        // One new trigger is edited at a time: the buttons stay disabled until newTriggerSaved or
        // triggerRemoved enables them again. For a writable account this call also hides the label
        // for an empty list before the editor appears.
        setAddButtonsEnabled(false);
        addTriggerWidget(trigger, true);
    });
    connect(request, &BaseRequest::success, request, &QObject::deleteLater);
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        showActionFailure(this, tr("Add Trigger"), tr("The new trigger could not be prepared."), message);
    });
    request->go();
}

// The editor is created on the page, but adding it to the layout makes it a direct child of the
// list, where ownEditorCount looks for it.
void TriggersAndNotifications::addTriggerWidget(NotificationsData *trigger, bool isNew)
{
    auto *editor = new ObjectTriggerWidget(this);
    editor->setTrigger(m_sqlId, trigger, m_objId, ObjectTriggerWidget::ByAccount);
    listLayout(m_objectTriggersWidget)->addWidget(editor);
    orderTabStopsByLayout(this);
    if (isNew) {
        // Raised on the editor's behalf, so that whatever is connected to its signal learns that
        // this trigger is new. Only new editors are connected to newTriggerSaved, so saving an
        // existing trigger does not fetch another one.
        emit editor->createdNewTrigger();
        connect(editor, &ObjectTriggerWidget::savedNewTrigger, this, &TriggersAndNotifications::newTriggerSaved);
    }
    connect(editor, &ObjectTriggerWidget::deletedTrigger, this, &TriggersAndNotifications::triggerRemoved);
}

// Enables the buttons first, so they come back even if the account is gone. The trigger is then
// fetched from the server and added as an existing one, which keeps its later saves from leading
// back here.
void TriggersAndNotifications::newTriggerSaved()
{
    setAddButtonsEnabled(true);
    Account *account = this->account();
    if (!account)
        return;
    auto *request = new GetTriggersRequest(VraxClient::instance(), account, m_objId, QStringLiteral("new"), this);
    connect(request, &GetTriggersRequest::receivedNotification, this,
        [this](NotificationsData *trigger) { addTriggerWidget(trigger, false); });
    connect(request, &BaseRequest::success, request, &QObject::deleteLater);
    connect(request, &BaseRequest::error, request, &QObject::deleteLater);
    request->go();
}

void TriggersAndNotifications::triggerRemoved()
{
    // Runs before the label is set, because for a read-only account it sets the same label from a
    // count of zero. The line below has the last word: with two editors and one leaving the count
    // is 2 and the label stays hidden, with the last one leaving it is 1 and the label shows.
    setAddButtonsEnabled(true);
    // The leaving editor still counts: it deletes itself later.
    m_notriggers1->setVisible(ownEditorCount() == 1);
}

int TriggersAndNotifications::ownEditorCount() const
{
    return m_objectTriggersWidget->findChildren<ObjectTriggerWidget *>(QString(), Qt::FindDirectChildrenOnly).size();
}

// Besides the buttons it looks after the label for an empty list. Without an account, or with a
// read-only one, the label follows the number of editors. With a writable account, disabling hides
// it and enabling leaves it to the caller.
void TriggersAndNotifications::setAddButtonsEnabled(bool enabled)
{
    if (m_ownAddButtons) {
        for (WrapedPushButton *button : std::as_const(m_addButtons))
            button->setEnabled(enabled);
    } else {
        emit enableAddButtons(enabled);
    }
    const Account *account = this->account();
    if (!account || account->readOnly())
        m_notriggers1->setVisible(ownEditorCount() == 0);
    else if (!enabled)
        m_notriggers1->hide();
}

void TriggersAndNotifications::setInheritEnabled(bool enabled)
{
    m_inheritAll->setEnabled(enabled);
    m_inheritNone->setEnabled(enabled);
}

void TriggersAndNotifications::clickedInheritance(bool checked)
{
    if (!sender() || !checked)
        return;
    // Both radio buttons share this slot, so the sender tells which choice was made.
    sendInheritance(sender() == m_inheritAll);
}

// The hosts hear of the choice only once the server has taken it; a refused choice is undone on the buttons.
void TriggersAndNotifications::sendInheritance(bool inherit)
{
    // Locked while the request runs, so a second choice cannot overtake the first; both the
    // success and the error handler unlock it again.
    setInheritEnabled(false);
    Account *account = this->account();
    if (!account)
        return;
    auto *request = new SetInheritTriggerRequest(VraxClient::instance(), account, m_objId, inherit ? 1 : 0, this);
    connect(request, &BaseRequest::success, this, [this, request, inherit] {
        request->deleteLater();
        setInheritEnabled(true);
        emit updateInheritance(inherit);
    });
    connect(request, &BaseRequest::error, this, [this, request, inherit](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        // Going back to the opposite choice does not raise clicked, so undoing sends no new
        // request. The buttons are restored before the failure is reported, so they already show
        // the old choice by then.
        setInheritChecked(!inherit);
        setInheritEnabled(true);
        showActionFailure(
            this, tr("Notification Triggers"), tr("The inheritance of triggers could not be changed."), message);
    });
    request->go();
}

#include "moc_TriggersAndNotifications.cpp"
