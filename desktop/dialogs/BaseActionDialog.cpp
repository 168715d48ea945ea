/*
 * Builds the two-page action dialog and drives its run. Targets are queued in m_targets; OK shows
 * the spinner page and calls processNextTarget, which moves the first target into m_current and
 * passes it to the subclass's doAction. The subclass calls processNextTarget again when its work
 * is done, directly or through runTargetRequest, so the run advances by callbacks and not in a
 * loop. Failures must be recorded while m_current still holds their target. Once the queue is
 * empty, the collected names are reported and the dialog closes.
 */
#include "BaseActionDialog.h"

#include "desktop/api/BaseRequest.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/SpinnerWidget.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {

// The name of a stored probe, group, device or sensor; empty for other kinds.
QString storedName(const RAMObjectDataStorage *storage, const StorageId &id, bool *known)
{
    *known = true;
    // The known flag separates a record whose name is empty from a kind that has no stored record;
    // addTargets skips only the latter.
    if (id.type() >= 4 && id.type() <= 6)
        return storage->pgdObject(id).name();
    if (id.type() == 7)
        return storage->sensor(id).name();
    *known = false;
    return QString();
}

} // namespace

BaseActionDialog::BaseActionDialog(
    ActionType type, const QString &name, const QString &iconPath, int optionalValue, QWidget *parent)
    : QDialog(parent)
    , m_storage(RAMObjectDataStorage::instance())
    , m_type(type)
    , m_value(optionalValue)
    , m_optionalValue(optionalValue)
{
    // The form comes first: buildHeader adds to its action layout and shortens the name to the
    // width set there.
    buildForm();
    // m_value starts as optionalValue, so the header of a Pause dialog created with -2 has the
    // maintenance window wording from the start.
    setWindowTitle(titleText(false));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::Dialog);
    // Closing the dialog deletes it, so callers must not keep using the pointer after the run or a
    // cancel.
    setAttribute(Qt::WA_DeleteOnClose);
    buildHeader(name, iconPath);
    // For these five types neither button is connected here; their run has to be started another
    // way, as with startSoon.
    if (type != Resume && type != SimulateError && type != CheckNow && type != Priority && type != Favorite) {
        connect(m_buttonBox, &QDialogButtonBox::accepted, this, &BaseActionDialog::okClicked);
        connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
}

BaseActionDialog::~BaseActionDialog() = default;

void BaseActionDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BaseActionDialog"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    resize(500, 150);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(12);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(m_stackedWidget);

    auto *inputPage = new QWidget(m_stackedWidget);
    inputPage->setObjectName(QStringLiteral("inputPage"));
    auto *inputLayout = new QVBoxLayout(inputPage);
    inputLayout->setObjectName(QStringLiteral("verticalLayout"));
    inputLayout->setSpacing(12);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    m_actionLayout = new QVBoxLayout;
    m_actionLayout->setObjectName(QStringLiteral("actionLayout"));
    m_actionLayout->setSpacing(6);
    m_actionLayout->setContentsMargins(6, 9, 6, 9);
    inputLayout->addLayout(m_actionLayout);
    m_tableLayout = new QVBoxLayout;
    m_tableLayout->setObjectName(QStringLiteral("tableLayout"));
    const int margin = style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    m_tableLayout->setContentsMargins(6, margin, margin, margin);
    inputLayout->addLayout(m_tableLayout);
    // The input becomes page 0. okClicked and startSoon switch to the spinner as page 1 by number,
    // so the order in which the two pages are added matters.
    m_stackedWidget->addWidget(inputPage);

    auto *spinnerPage = new QWidget(m_stackedWidget);
    spinnerPage->setObjectName(QStringLiteral("spinnerPage"));
    auto *spinnerLayout = new QVBoxLayout(spinnerPage);
    spinnerLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    m_actionRunningLabel = new QLabel(spinnerPage);
    m_actionRunningLabel->setObjectName(QStringLiteral("actionRunningLabel"));
    m_actionRunningLabel->setTextFormat(Qt::RichText);
    spinnerLayout->addWidget(m_actionRunningLabel, 0, Qt::AlignTop);
    m_spinnerWidget = new SpinnerWidget(spinnerPage, true);
    m_spinnerWidget->setObjectName(QStringLiteral("spinnerWidget"));
    spinnerLayout->addWidget(m_spinnerWidget);
    m_stackedWidget->addWidget(spinnerPage);

    // The buttons sit outside the stacked pages and stay visible while targets run; okClicked
    // disables only OK.
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    buttonRow->setContentsMargins(9, 9, 9, 9);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonRow->addWidget(m_buttonBox);
    outer->addLayout(buttonRow);
}

void BaseActionDialog::buildHeader(const QString &name, const QString &iconPath)
{
    auto *header = new FlowLayout(0, 4, 4);
    header->setAlignment(Qt::AlignVCenter);
    auto *titleLabel = new QLabel(titleText(true), this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setAlignment(Qt::AlignVCenter);
    auto *iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setAlignment(Qt::AlignVCenter);
    if (!iconPath.isEmpty())
        iconLabel->setPixmap(QIcon(iconPath).pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off));
    iconLabel->setVisible(!name.isEmpty() && !iconPath.isEmpty());
    // Object names come from the server: never read as markup.
    m_nameLabel = new QLabel(fontMetrics().elidedText(name, Qt::ElideMiddle, width()), this);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setAlignment(Qt::AlignVCenter);
    // The label is shortened in the middle, which keeps both ends of a long name readable, so the
    // tooltip is given the whole name.
    m_nameLabel->setToolTip(plainToolTip(name));
    for (QLabel *label : { titleLabel, iconLabel, m_nameLabel })
        header->addWidget(label);
    for (int i = 0; i < header->count(); ++i)
        header->itemAt(i)->setAlignment(Qt::AlignVCenter);
    m_actionLayout->addLayout(header);
}

namespace {

// The texts of each action: the verb of the title and the words of the running label.
struct ActionTexts
{
    BaseActionDialog::ActionType type;
    // May be null, as for SimulateError, which has a running text but no title.
    const char *verb;
    const char *running;
};

// A type without a row, such as Clone, gets empty texts. The macro marks the strings for
// translation under this class's context, since tr() later receives them as variables and the
// extraction tool could not find them there.
constexpr ActionTexts actionTexts[] = {
    { BaseActionDialog::Pause, QT_TRANSLATE_NOOP("BaseActionDialog", "Pause"),
        QT_TRANSLATE_NOOP("BaseActionDialog", "Pausing") },
    { BaseActionDialog::Acknowledge, QT_TRANSLATE_NOOP("BaseActionDialog", "Acknowledge"),
        QT_TRANSLATE_NOOP("BaseActionDialog", "Acknowledging") },
    { BaseActionDialog::Resume, QT_TRANSLATE_NOOP("BaseActionDialog", "Resume"),
        QT_TRANSLATE_NOOP("BaseActionDialog", "Resuming") },
    { BaseActionDialog::SimulateError, nullptr, QT_TRANSLATE_NOOP("BaseActionDialog", "Simulating an error on") },
    { BaseActionDialog::Delete, QT_TRANSLATE_NOOP("BaseActionDialog", "Delete"),
        QT_TRANSLATE_NOOP("BaseActionDialog", "Deleting") },
    { BaseActionDialog::Rename, QT_TRANSLATE_NOOP("BaseActionDialog", "Rename"),
        QT_TRANSLATE_NOOP("BaseActionDialog", "Renaming") },
    { BaseActionDialog::Maintain, QT_TRANSLATE_NOOP("BaseActionDialog", "Pause"),
        QT_TRANSLATE_NOOP("BaseActionDialog", "Maintaining") },
    { BaseActionDialog::CheckNow, QT_TRANSLATE_NOOP("BaseActionDialog", "Scan Now"),
        QT_TRANSLATE_NOOP("BaseActionDialog", "Scanning") },
};

const ActionTexts *textsOf(BaseActionDialog::ActionType type)
{
    for (const ActionTexts &texts : actionTexts) {
        if (texts.type == type)
            return &texts;
    }
    return nullptr;
}

} // namespace

// Only Pause looks at the value: -2 selects the maintenance wording, other values the table's
// verb.
QString BaseActionDialog::verb(ActionType type, int value)
{
    if (type == Pause && value == maintenanceWindow)
        return tr("Set One-Time Maintenance Window for");
    const ActionTexts *texts = textsOf(type);
    return texts && texts->verb ? tr(texts->verb) : QString();
}

QString BaseActionDialog::titleText(bool bold) const
{
    // The window title of a maintenance window stays the plain pause verb.
    const QString text = verb(m_type, bold ? m_value : 0);
    if (text.isEmpty())
        return QString();
    return bold ? QStringLiteral("<b>%1</b>").arg(text) : text;
}

QString BaseActionDialog::runningText() const
{
    const ActionTexts *texts = textsOf(m_type);
    return texts ? tr(texts->running) : QString();
}

void BaseActionDialog::setCountLabel(int count)
{
    m_nameLabel->setText(m_type == Delete ? tr("%n Selected Object(s)", "", count) : tr("%n Object(s)", "", count));
}

void BaseActionDialog::addTarget(const ActionTarget &target)
{
    m_targets.append(target);
}

// Stamps the dialog's present value on the target, so a value chosen later must go through
// setValue to reach targets already queued.
ActionTarget BaseActionDialog::newTarget(const QString &name) const
{
    ActionTarget target;
    target.name = name;
    target.value = m_value;
    target.optionalValue = m_optionalValue;
    return target;
}

void BaseActionDialog::addRecordTarget(int accountId, const VraxObject &object)
{
    ActionTarget target = newTarget(object.name());
    target.accountId = accountId;
    target.objId = object.objId();
    m_targets.append(target);
}

void BaseActionDialog::addTarget(int accountId, const VraxObject &object)
{
    m_nameLabel->setText(object.name());
    addRecordTarget(accountId, object);
}

// One id of a known kind puts its name in the header; several ids, or none, put a count there.
// Deleting types 7, 4 and 5 makes one batch ordered 4, 5, 7, while another action makes three
// targets in that order.
void BaseActionDialog::addTargets(const StorageIdList &ids)
{
    if (ids.size() == 1) {
        bool known = false;
        const QString name = storedName(m_storage, ids.first(), &known);
        if (known)
            m_nameLabel->setText(name);
    } else {
        setCountLabel(int(ids.size()));
    }
    StorageIdList sorted = ids;
    std::sort(sorted.begin(), sorted.end(), [](const StorageId &a, const StorageId &b) { return a.type() < b.type(); });
    // The batch carries no name of its own, so a subclass that reports its failure must look the
    // names up.
    if (m_type == Delete && sorted.size() > 1) {
        ActionTarget target = newTarget(QString());
        target.storageIds = sorted;
        m_targets.append(target);
        return;
    }
    for (const StorageId &id : std::as_const(sorted)) {
        bool known = false;
        const QString name = storedName(m_storage, id, &known);
        if (!known)
            continue;
        ActionTarget target = newTarget(name);
        target.storageId = id;
        m_targets.append(target);
    }
}

void BaseActionDialog::addTargets(int accountId, const VraxObjectList &objects)
{
    if (objects.size() == 1)
        m_nameLabel->setText(objects.first().name());
    else
        setCountLabel(int(objects.size()));
    VraxObjectList sorted = objects;
    // Sorted the opposite way to storage ids, highest type first: 4, 7 and 5 run as 7, 5, 4. Each
    // record gets its own target, in a Delete as well.
    std::sort(
        sorted.begin(), sorted.end(), [](const VraxObject &a, const VraxObject &b) { return a.type() > b.type(); });
    for (const VraxObject &object : std::as_const(sorted))
        addRecordTarget(accountId, object);
}

// Reaches only targets still in the queue; the one in m_current keeps the value it was started
// with.
void BaseActionDialog::setValue(int value)
{
    m_value = value;
    for (ActionTarget &target : m_targets)
        target.value = value;
}

void BaseActionDialog::setMaximizable(bool maximizable)
{
    // setWindowFlag() would make a new native window, which shows inactive: the dialog the user works in (the delete
    // question when its dependencies arrive) would lose the keyboard. The shown window changes its buttons in place.
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowMaximizeButtonHint, maximizable);
    overrideWindowFlags(flags);
    // Before the first show there is no native window; the flags stored above then apply when
    // show() creates it.
    if (QWindow *window = windowHandle())
        window->setFlags(flags);
    show();
}

void BaseActionDialog::okClicked()
{
    // A second OK (a quick double press, or Return after the click) must not start a second run.
    if (m_started)
        return;
    m_started = true;
    m_stackedWidget->setCurrentIndex(1);
    if (QPushButton *ok = m_buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(false);
    m_spinnerWidget->start();
    processNextTarget();
}

// Shows the spinner page at once but starts from the event loop, so a run that finishes
// immediately cannot emit actionFinished before the caller has connected.
void BaseActionDialog::startSoon()
{
    m_stackedWidget->setCurrentIndex(1);
    QMetaObject::invokeMethod(this, &BaseActionDialog::okClicked, Qt::QueuedConnection);
}

void BaseActionDialog::processNextTarget()
{
    // An empty queue ends the run, even if nothing was ever added: OK then finishes at once
    // without a doAction call.
    if (m_targets.isEmpty()) {
        if (!m_failedNames.isEmpty())
            emit actionFailed(m_failedNames);
        emit actionFinished();
        close();
        return;
    }
    m_current = m_targets.takeFirst();
    m_actionRunningLabel->setText(QStringLiteral("%1 <b>%2</b>").arg(runningText(), m_current.name.toHtmlEscaped()));
    // doAction gets a reference to m_current itself. If it calls processNextTarget before
    // returning, the reference shows the next target, so it must read what it needs first and
    // return right after.
    doAction(m_current);
}

void BaseActionDialog::runTargetRequest(BaseRequest *request, const std::function<void(bool)> &done)
{
    // The order matters: recording the failure and the callback both rely on m_current, which
    // processNextTarget replaces. The request is released with deleteLater because this runs
    // inside its own signal.
    const auto finish = [this, request, done](bool ok) {
        request->deleteLater();
        if (!ok)
            currentTargetFailed();
        if (done)
            done(ok);
        processNextTarget();
    };
    // Connected before go(), so a request that ends at once is not missed; with the dialog as
    // context, the handlers are dropped when it is destroyed.
    connect(request, &BaseRequest::success, this, [finish] { finish(true); });
    connect(request, &BaseRequest::error, this, [finish] { finish(false); });
    request->go();
}

void BaseActionDialog::currentTargetFailed()
{
    m_failedNames.append(m_current.name);
}

bool BaseActionDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->objectName() != QLatin1String("ActionMessage") || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    auto *edit = qobject_cast<QTextEdit *>(watched);
    // Return or Enter in an empty message field counts as OK; once the field holds text, the key
    // goes on to the editor as usual.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !edit || !edit->toPlainText().isEmpty())
        return false;
    okClicked();
    return true;
}

#include "moc_BaseActionDialog.cpp"
