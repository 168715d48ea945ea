/*
 * Carries out an action such as pause, acknowledge or priority on one or more monitored objects,
 * one request per target. The constructors register the targets with BaseActionDialog and then
 * call finishSetup, which either starts the action at once or builds the input fields for a
 * duration or time window and a message. For each target doAction finds the account and object id,
 * works out the duration and hands a SetActionRequest to the base class. A target that cannot be
 * handled is passed over with processNextTarget, so the rest still get their turn.
 */
#include "StatusActions.h"

#include "desktop/api/SetActionRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/ToolButton.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "desktop/widgets/controls/DateTimePickerWidget.h"
#include "desktop/widgets/controls/InterfaceDateFormat.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// The id's type decides which table of the storage is asked: 4 to 6 are read as PGD objects and 7
// as a sensor. Other types yield 0, the same status firstIcon uses for an empty list.
int storedStatus(const RAMObjectDataStorage *storage, const StorageId &id)
{
    if (id.type() >= 4 && id.type() <= 6)
        return storage->pgdObject(id).statusRaw();
    if (id.type() == 7)
        return storage->sensor(id).statusRaw();
    return 0;
}

// Follows the same type ranges as storedStatus, so the two must be changed together. Other types
// give an empty name.
QString storedObjectName(const RAMObjectDataStorage *storage, const StorageId &id)
{
    if (id.type() >= 4 && id.type() <= 6)
        return storage->pgdObject(id).name();
    if (id.type() == 7)
        return storage->sensor(id).name();
    return QString();
}

// A name is given only for exactly one target. None or several give an empty string, since one
// name could not stand for the whole selection.
QString singleName(const RAMObjectDataStorage *storage, const StorageIdList &ids)
{
    return ids.size() == 1 ? storedObjectName(storage, ids.first()) : QString();
}

QString firstIcon(const RAMObjectDataStorage *storage, const StorageIdList &ids)
{
    return statusIconPath(ids.isEmpty() ? 0 : storedStatus(storage, ids.first()));
}

} // namespace

// Takes targets known by storage id. Name and icon are needed to construct the base class, before
// its members can be used, so the helpers are free functions that receive the storage as an
// argument.
StatusActions::StatusActions(ActionType type, int optionalValue, const StorageIdList &ids, QWidget *parent)
    : BaseActionDialog(type, singleName(RAMObjectDataStorage::instance(), ids),
        firstIcon(RAMObjectDataStorage::instance(), ids), optionalValue, parent)
{
    addTargets(ids);
    finishSetup();
}

// Takes an object that comes with its account id instead of a storage id; doAction then finds the
// account through that id.
StatusActions::StatusActions(
    int accountId, ActionType type, int optionalValue, const VraxObject &object, QWidget *parent)
    : BaseActionDialog(type, object.name(), statusIconPath(object.statusRaw()), optionalValue, parent)
{
    addTarget(accountId, object);
    finishSetup();
}

// With several objects the dialog shows no name but the icon of the first one. An empty list falls
// back to status 0, so first() is never called on it.
StatusActions::StatusActions(
    int accountId, ActionType type, int optionalValue, const VraxObjectList &objects, QWidget *parent)
    : BaseActionDialog(type, objects.size() == 1 ? objects.first().name() : QString(),
        statusIconPath(objects.isEmpty() ? 0 : objects.first().statusRaw()), optionalValue, parent)
{
    addTargets(accountId, objects);
    finishSetup();
}

// These types need no input from the user. Any other type, such as Pause and Acknowledge, gets the
// input fields.
bool StatusActions::startsAtOnce(ActionType type)
{
    return type == Resume || type == SimulateError || type == CheckNow || type == Priority || type == Favorite;
}

// Has to run after the targets were added, because it may start the action.
void StatusActions::finishSetup()
{
    if (startsAtOnce(type())) {
        // Leaves the message and date fields uncreated, which is why message() checks its pointer.
        startSoon();
        return;
    }
    auto *row = new QHBoxLayout;
    if (type() == Pause && optionalValue() == maintenanceWindow)
        addMaintenanceWindowRow(row);
    else
        addDurationRow(row);
    actionLayout()->addLayout(row);
    m_messageEdit = new QTextEdit(this);
    m_messageEdit->setObjectName(QStringLiteral("ActionMessage"));
    setMessageHint(m_messageEdit, tr("Optional Message"));
    // Pasted formatting is dropped on entry, matching message(), which reads plain text.
    m_messageEdit->setAcceptRichText(false);
    m_messageEdit->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    actionLayout()->addWidget(m_messageEdit);
    m_messageEdit->installEventFilter(this);
    m_messageEdit->setFocus();
}

// Start and end are not passed to setValue. They stay in the two edits until doAction reads them
// for the maintenance request.
void StatusActions::addMaintenanceWindowRow(QHBoxLayout *row)
{
    m_dateTimeEdit = createDateTimeEdit();
    m_dateTimeButton = createDateTimeButton(m_dateTimeEdit);
    m_endDateTimeEdit = createDateTimeEdit();
    m_endDateTimeButton = createDateTimeButton(m_endDateTimeEdit);
    row->addWidget(new QLabel(tr("Start"), this));
    row->addWidget(m_dateTimeEdit);
    row->addWidget(m_dateTimeButton);
    row->addWidget(new QLabel(tr("End"), this));
    row->addWidget(m_endDateTimeEdit);
    row->addWidget(m_endDateTimeButton);
}

void StatusActions::addDurationRow(QHBoxLayout *row)
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("durationCombo"));
    setComboBoxName(combo, tr("Duration"));
    combo->setEditable(false);
    combo->setView(new ComboBoxListView(combo));
    // The date fields must exist before the list is filled, because adding the first entry already
    // calls durationChanged, which uses both.
    m_dateTimeEdit = createDateTimeEdit();
    m_dateTimeButton = createDateTimeButton(m_dateTimeEdit);
    m_dateTimeEdit->setVisible(optionalValue() == untilChosenTime);
    m_dateTimeButton->setVisible(optionalValue() == untilChosenTime);
    row->addWidget(combo);
    row->addWidget(m_dateTimeEdit);
    row->addWidget(m_dateTimeButton);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int index) {
        if (index >= 0)
            durationChanged(combo->itemData(index).toInt());
    });
    const QList<QPair<QString, int>> entries { { tr("Indefinitely"), 0 }, { tr("For 5 Minutes"), 5 },
        { tr("For 15 Minutes"), 15 }, { tr("For 1 Hour"), 60 }, { tr("For 3 Hours"), 180 }, { tr("For 1 Day"), 1440 },
        { tr("Until"), untilChosenTime } };
    // The signal is connected by now, so the first entry becomes current and sets the value to 0,
    // "Indefinitely".
    for (const auto &entry : entries)
        combo->addItem(entry.first, entry.second);
    // Selecting the requested duration runs durationChanged again: 60 selects "For 1 Hour" and
    // sets 60. A number that is not in the list, such as 30, leaves "Indefinitely" selected.
    const int current = combo->findData(optionalValue());
    if (current >= 0)
        combo->setCurrentIndex(current);
}

// For "Until" the value is only the marker untilChosenTime; doAction turns it into minutes when
// the request is made.
void StatusActions::durationChanged(int minutes)
{
    const bool until = minutes == untilChosenTime;
    m_dateTimeEdit->setVisible(until);
    m_dateTimeButton->setVisible(until);
    setValue(minutes);
}

QDateTimeEdit *StatusActions::createDateTimeEdit()
{
    auto *edit = new QDateTimeEdit(this);
    useInterfaceDateFormat(edit);
    edit->setAlignment(Qt::AlignVCenter);
    edit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // One reading serves as both value and minimum. With two readings the minimum could be later
    // than the value, and the edit would move it forward.
    const QDateTime now = QDateTime::currentDateTime();
    edit->setDateTime(now);
    edit->setMinimumDateTime(now);
    return edit;
}

QToolButton *StatusActions::createDateTimeButton(QDateTimeEdit *edit)
{
    auto *button = new ToolButton(this);
    button->setIcon(
        QIcon(darkModeActive() ? QStringLiteral(":/actionicons/resources/graphics/action_date_time_dark.svg")
                               : QStringLiteral(":/actionicons/resources/graphics/action_date_time.svg")));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolTip(tr("Select a date and time range"));
    auto *menu = new QMenu(button);
    auto *picker = new DateTimePickerWidget;
    picker->setMinimumDate(QDate::currentDate());
    picker->setButtonsVisible(false);
    holdInDropDown(menu, picker);
    button->setMenu(menu);
    picker->setDateTime(edit->dateTime());
    // The edit updates the picker on each change, but the picker writes back only when the menu
    // closes, so the edit does not change while the user is still choosing.
    connect(edit, &QDateTimeEdit::dateTimeChanged, picker, &DateTimePickerWidget::setDateTime);
    connect(menu, &QMenu::aboutToHide, this, [edit, picker] {
        const QDateTime picked(picker->date(), picker->time());
        // A time before the edit's minimum is replaced by the current time. The picker is then set
        // explicitly, because an edit whose value did not change sends no signal and the picker
        // would keep the rejected time. A time equal to the minimum leaves the edit as it is.
        if (picked < edit->minimumDateTime()) {
            edit->setDateTime(QDateTime::currentDateTime());
            picker->setDateTime(edit->dateTime());
        } else if (picked > edit->minimumDateTime()) {
            edit->setDateTime(picked);
        }
    });
    return button;
}

// Counts the whole minutes and adds one, so the period does not end before the chosen time: 90
// seconds give 2 minutes, and 120 give 3. A time already past gives 1. The upper bound stays one
// below untilChosenTime, so a result can never be mistaken for that marker.
int StatusActions::untilMinutes(const QDateTime &now, const QDateTime &until)
{
    const qint64 minutes = now.secsTo(until) / 60 + 1;
    return int(qBound(qint64(1), minutes, qint64(untilChosenTime - 1)));
}

QString StatusActions::message() const
{
    return m_messageEdit ? m_messageEdit->toPlainText() : QString();
}

bool StatusActions::eventFilter(QObject *watched, QEvent *event)
{
    return BaseActionDialog::eventFilter(watched, event);
}

// Handles a single target. Every path must end in runTargetRequest or processNextTarget, because a
// plain return would leave the remaining targets waiting.
void StatusActions::doAction(const ActionTarget &target)
{
    if (!target.storageIds.isEmpty()) {
        qCritical() << "StatusActions::doAction"
                    << "for multiple objects not implemented!";
        processNextTarget();
        return;
    }
    Account *account = nullptr;
    int objId = target.objId;
    // A valid storage id takes precedence, and both account and object id are then looked up from
    // it. Otherwise the target's own account id and object id are used.
    if (target.storageId.isValid()) {
        account = CentralInformationManager::instance()->account(storage()->accountSqlId(target.storageId));
        objId = storage()->objectId(target.storageId);
    } else {
        account = CentralInformationManager::instance()->account(target.accountId);
    }
    // Without an account or with object id -1 there is nothing to address, so this target is
    // skipped without a message.
    if (!account || objId == -1) {
        processNextTarget();
        return;
    }
    int duration = target.value;
    // Worked out anew for each target from the current time, so targets handled later get fewer
    // minutes but the same end.
    if ((type() == Pause || type() == Acknowledge) && duration == untilChosenTime)
        duration = untilMinutes(QDateTime::currentDateTime(), m_dateTimeEdit->dateTime());
    VraxClient *client = VraxClient::instance();
    SetActionRequest *request = nullptr;
    switch (type()) {
    case Pause:
        request = duration == maintenanceWindow
            ? new SetActionRequest(client, account, SetActionRequest::Maintenance, objId, m_dateTimeEdit->dateTime(),
                m_endDateTimeEdit->dateTime(), this)
            : new SetActionRequest(client, account, SetActionRequest::Pause, objId, duration, message(), this);
        break;
    case Acknowledge:
        request
            = new SetActionRequest(client, account, SetActionRequest::Acknowledge, objId, duration, message(), this);
        break;
    case Resume:
        // Resume and the other actions without a duration pass -1 and an empty message.
        request = new SetActionRequest(client, account, SetActionRequest::Resume, objId, -1, QString(), this);
        break;
    case SimulateError:
        request = new SetActionRequest(client, account, SetActionRequest::SimulateError, objId, -1, QString(), this);
        break;
    case CheckNow:
        request = new SetActionRequest(client, account, SetActionRequest::ScanNow, objId, -1, QString(), this);
        break;
    case Priority:
        // The priority travels in the argument that holds the duration for a pause, and comes from
        // the target's optionalValue rather than its value.
        request = new SetActionRequest(
            client, account, SetActionRequest::Priority, objId, target.optionalValue, QString(), this);
        break;
    case Favorite:
        request = new SetActionRequest(client, account, SetActionRequest::Favorite, objId, -1, QString(), this);
        break;
    default:
        processNextTarget();
        return;
    }
    runTargetRequest(request);
}

#include "moc_StatusActions.cpp"
