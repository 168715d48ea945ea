/*
 * Runs the export and import of a shared configuration for a dialog and reports through signals.
 * An export checks the choice, waits for the sets if they are wanted and lets ConfigShareDocument
 * write the file. An import works on the document kept by openFile(): accounts are matched or
 * added through one login dialog after another, then sets, then tiles. That order matters, because
 * m_accountIds and m_setIds, which translate ids of the file into local ones, are filled by the
 * earlier steps and read by the later ones. m_importing spans the whole chain, which returns to
 * the event loop between dialogs.
 */
#include "ConfigShareDialogViewController.h"

#include "desktop/admin/BlockingSetsHelper.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/dashboard/StatusCountWidgetData.h"
#include "desktop/dialogs/AccountEditDialog.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMap>
#include <QMetaEnum>
#include <QMetaObject>
#include <QSet>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>
#include <memory>

namespace ConfigShareController {

// The documents location can name a folder that doesn't exist, hence the check and the fallback to
// the home folder.
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Returns a dialog that isn't shown yet, so the caller can set its mode and connect to it before
// open(). It deletes itself when closed; the caller must not keep the pointer.
QFileDialog *fileDialog(QWindow *over, const char *name, const QString &title, const QStringList &filters)
{
    auto *dialog = new QFileDialog(nullptr, title, startFolder());
    dialog->setObjectName(QLatin1String(name));
    // Qt's own dialog on every desktop: a platform's dialog may be missing or answer nothing without its portal.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilters(filters);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (over) {
        // winId() forces the native window into being; before that windowHandle() returns null and
        // there would be nothing to attach to the window below.
        dialog->winId();
        dialog->windowHandle()->setTransientParent(over);
    }
    return dialog;
}

// The name is the untranslated enum key; a value without a key gives an empty text.
QString widgetTypeName(PolyvaneGlobals::WidgetType type)
{
    return QString::fromLatin1(QMetaEnum::fromType<PolyvaneGlobals::WidgetType>().valueToKey(int(type)));
}

// The title itself when it is free, else the first free one of "title (2)", "title (3)", ...
QString freeTitle(const QString &title, const QSet<QString> &taken)
{
    if (!taken.contains(title))
        return title;
    // With "Web" and "Web (2)" taken, 2 is rejected and 3 gives "Web (3)". The loop ends because
    // the taken titles are finite in number.
    for (int number = 2;; ++number) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(title).arg(number);
        if (!taken.contains(candidate))
            return candidate;
    }
}

// The file dialog hands a picked file over as a file URL, but one whose name was typed into its field as a bare path
// without scheme.
QString localPath(const QUrl &file)
{
    if (file.isLocalFile())
        return file.toLocalFile();
    // A URL with another scheme becomes an empty path, which exportConfiguration() turns down and
    // which openFile() can't open.
    return file.scheme().isEmpty() ? file.path() : QString();
}

QSet<QString> storedSetTitles()
{
    QSet<QString> titles;
    // cloneSets() hands over copies that belong to the caller, so each is deleted once its title
    // is taken.
    for (PolyvaneSet *set : PolyvaneSetStorage::instance()->cloneSets()) {
        titles.insert(set->title());
        delete set;
    }
    return titles;
}

} // namespace ConfigShareController

ConfigShareDialogViewController::ConfigShareDialogViewController(QObject *parent)
    : QObject(parent)
    , m_contentModel(new QStandardItemModel(0, 3, this))
    , m_setsHelper(new BlockingSetsHelper(PolyvaneSetStorage::instance(), this))
{
    m_contentModel->setHorizontalHeaderLabels({ tr("Kind"), tr("Name"), tr("Details") });
    // Export and the clash check read the sets, so they are loaded before the user gets that far.
    QMetaObject::invokeMethod(PolyvaneSetStorage::instance(), "init", Qt::QueuedConnection);
}

ConfigShareDialogViewController::~ConfigShareDialogViewController() = default;

QAbstractItemModel *ConfigShareDialogViewController::contentModel() const
{
    return m_contentModel;
}

bool ConfigShareDialogViewController::fileLoaded() const
{
    return m_document.has_value();
}

int ConfigShareDialogViewController::fileAccountCount() const
{
    return m_document ? m_document->accounts.size() : 0;
}

int ConfigShareDialogViewController::fileSetCount() const
{
    return m_document ? m_document->sets.size() : 0;
}

int ConfigShareDialogViewController::fileWidgetCount() const
{
    return m_document ? m_document->widgets.size() : 0;
}

bool ConfigShareDialogViewController::importing() const
{
    return m_importing;
}

// With an empty storage the subtraction gives -1, which is held at 0; five stored tiles give 4.
int ConfigShareDialogViewController::existingWidgetCount() const
{
    // The add tile is not the user's.
    return qMax(0, DashboardWidgetStorage::instance()->count() - 1);
}

// The checks that cost nothing come first, then the wait for the sets, then the writing. Each way
// out emits one message, and true is returned just for a written file.
bool ConfigShareDialogViewController::exportConfiguration(const QUrl &file, bool accounts, bool sets, bool widgets)
{
    const QString path = ConfigShareController::localPath(file);
    if (path.isEmpty() || !(accounts || sets || widgets)) {
        emit message(tr("Choose what to export and a file."), true);
        return false;
    }
    // A file written before the sets were loaded would silently lack them.
    if (sets && !m_setsHelper->waitUntilInitialized()) {
        emit message(tr("The sets could not be loaded: nothing was exported."), true);
        return false;
    }
    QString error;
    if (!ConfigShareDocument::collect(accounts, sets, widgets).write(path, &error)) {
        qWarning() << "Configuration export failed:" << error;
        emit message(error, true);
        return false;
    }
    emit message(tr("The configuration was saved to %1.").arg(path), false);
    return true;
}

// Returns as soon as the dialog is open; the file is written later, when fileSelected arrives. A
// cancelled dialog sends no such signal, so nothing happens then.
void ConfigShareDialogViewController::chooseExportFile(QWindow *over, bool accounts, bool sets, bool widgets)
{
    using namespace ConfigShareController;
    QFileDialog *dialog
        = fileDialog(over, "exportFileDialog", tr("Export Configuration"), { tr("Configuration files (*.json)") });
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets one: "backup" is saved as "backup.json".
    dialog->setDefaultSuffix(QStringLiteral("json"));
    // The three choices are captured by value because the lambda runs after this function has
    // returned. exported() is emitted here and not in exportConfiguration(), so a direct call of
    // that one doesn't send it.
    connect(dialog, &QFileDialog::fileSelected, this, [this, accounts, sets, widgets](const QString &path) {
        if (exportConfiguration(QUrl::fromLocalFile(path), accounts, sets, widgets))
            emit exported();
    });
    dialog->open();
}

void ConfigShareDialogViewController::chooseImportFile(QWindow *over)
{
    using namespace ConfigShareController;
    QFileDialog *dialog = fileDialog(over, "importFileDialog", tr("Import Configuration"),
        { tr("Configuration files (*.json)"), tr("All files (*)") });
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(
        dialog, &QFileDialog::fileSelected, this, [this](const QString &path) { openFile(QUrl::fromLocalFile(path)); });
    dialog->open();
}

bool ConfigShareDialogViewController::openFile(const QUrl &file)
{
    QString error;
    std::optional<ConfigShareDocument> document
        = ConfigShareDocument::read(ConfigShareController::localPath(file), &error);
    if (!document) {
        qWarning() << "Configuration file refused:" << error;
        emit message(error, true);
        return false;
    }
    // The member is replaced after the new file has passed its checks, and the table is filled
    // before fileChanged(), so listeners find rows and counts of the same file.
    m_document = std::move(document);
    fillContentModel();
    emit fileChanged();
    emit message(tr("%1 accounts, %2 sets and %3 dashboard tiles found.")
                     .arg(fileAccountCount())
                     .arg(fileSetCount())
                     .arg(fileWidgetCount()),
        false);
    return true;
}

// Needs an opened document: m_document is dereferenced without a check, and openFile() assigns it
// just before the call.
void ConfigShareDialogViewController::fillContentModel()
{
    // Removing the rows keeps the header labels set in the constructor; clear() would drop them as
    // well.
    m_contentModel->removeRows(0, m_contentModel->rowCount());
    const auto addRow = [this](const QString &kind, const QString &name, const QString &details) {
        QList<QStandardItem *> row;
        for (const QString &text : { kind, name, details }) {
            auto *item = new QStandardItem(text);
            item->setEditable(false);
            row.append(item);
        }
        // The model takes ownership of the items in the row.
        m_contentModel->appendRow(row);
    };
    for (const ConfigShareAccount &account : m_document->accounts) {
        addRow(tr("Account"), account.name,
            QStringLiteral("%1 @ %2:%3").arg(account.username, account.host).arg(account.port));
    }
    for (const ConfigShareSet &set : m_document->sets)
        addRow(tr("Set"), PolyvaneSet::typedTitle(set.title), tr("%n sensor(s)", nullptr, int(set.sensors.size())));
    for (const ConfigShareWidget &widget : m_document->widgets)
        addRow(tr("Dashboard tile"), PolyvaneSet::typedTitle(widget.title),
            ConfigShareController::widgetTypeName(widget.type));
}

// Each local account is first turned into the form used in the file, so sameAccount() compares
// like with like. The first match wins, and the 0 for "none" lets callers test the result
// directly.
int ConfigShareDialogViewController::localAccountOf(const ConfigShareAccount &account)
{
    for (const QSharedPointer<Account> &local : CentralInformationManager::instance()->sharedAccounts()) {
        if (ConfigShareDocument::sameAccount(ConfigShareDocument::fromAccount(*local), account))
            return local->sqlId();
    }
    return 0;
}

// Starts the import and usually returns before it is over: importFinished() marks the end. A call
// without an opened file or during a running import does nothing.
void ConfigShareDialogViewController::importConfiguration(bool accounts, bool sets, bool widgets)
{
    if (!m_document || m_importing)
        return;
    m_importing = true;
    emit importingChanged();
    // The choice of accounts isn't kept, as it matters only in the loop below; sets and tiles are
    // dealt with after the dialogs and need theirs remembered.
    m_choice = { sets, widgets };
    m_notes.clear();
    m_accountIds.clear();
    m_setIds.clear();
    m_pendingAccounts.clear();
    for (const ConfigShareAccount &account : std::as_const(m_document->accounts)) {
        if (const int local = localAccountOf(account)) {
            // Recorded even if accounts weren't chosen, since sets and tiles need the translation.
            // If account 7 of the file is account 3 here, a sensor listed under 7 is later created
            // under 3.
            m_accountIds.insert(account.id, local);
            if (accounts)
                note(tr("The account %1 is on this machine already and was not added again.").arg(account.name));
        } else if (accounts) {
            m_pendingAccounts.append(account);
        }
    }
    openNextAccountDialog();
}

// Shows one login dialog at a time. Its finished signal leads to accountDialogFinished(), which
// queues the next call of this function, until the list is empty and the sets and tiles follow.
// With no account to add, that happens in the first call.
void ConfigShareDialogViewController::openNextAccountDialog()
{
    if (m_pendingAccounts.isEmpty()) {
        importSetsAndWidgets();
        return;
    }
    const ConfigShareAccount account = m_pendingAccounts.takeFirst();
    // The file carries no secret: the user logs in, and only a saved account counts as imported.
    auto *dialog = new AccountEditDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->updateTitle(nullptr);
    dialog->setAccountFields(account.name, account.host, account.port, account.username, account.https);
    // The entry is captured by value: it has left the pending list and the local copy ends with
    // this function.
    connect(dialog, &QDialog::finished, this, [this, account] { accountDialogFinished(account); });
    dialog->show();
}

// The dialog's result code isn't used. The local accounts are searched again, so what counts is
// whether one now matches the entry of the file.
void ConfigShareDialogViewController::accountDialogFinished(const ConfigShareAccount &account)
{
    if (const int local = localAccountOf(account)) {
        m_accountIds.insert(account.id, local);
        note(tr("The account %1 was added.").arg(account.name));
    } else {
        note(tr("The account %1 was not added.").arg(account.name));
    }
    // Queued: the dialog that just finished is still closing.
    QMetaObject::invokeMethod(this, &ConfigShareDialogViewController::openNextAccountDialog, Qt::QueuedConnection);
}

// Sets go before tiles because importWidgets() looks up set ids that importSets() has stored. If
// tiles are imported without sets, m_setIds is empty and each set a tile names is reported as
// lost.
void ConfigShareDialogViewController::importSetsAndWidgets()
{
    if (m_choice.sets)
        importSets();
    if (m_choice.widgets)
        importWidgets();
    // Lowered before importFinished(), so a slot of that signal already sees importing() as false
    // and may start another import.
    m_importing = false;
    emit importingChanged();
    emit importFinished(m_notes.join(QLatin1Char('\n')));
}

void ConfigShareDialogViewController::importSets()
{
    // The titles of the stored sets decide about clashes: they must all be loaded.
    if (!m_setsHelper->waitUntilInitialized()) {
        note(tr("The sets were not imported: the stored sets could not be loaded."));
        return;
    }
    QSet<QString> titles = ConfigShareController::storedSetTitles();
    for (const ConfigShareSet &shared : std::as_const(m_document->sets)) {
        // Titles stored in this run count as taken too. If "Web" exists and the file has two sets
        // of that title, they become "Web (2)" and "Web (3)".
        const QString title = ConfigShareController::freeTitle(shared.title, titles);
        if (title != shared.title)
            note(tr("A set named %1 exists already: the imported one is named %2.")
                     .arg(PolyvaneSet::typedTitle(shared.title), PolyvaneSet::typedTitle(title)));
        const int stored = m_setsHelper->addSet(localSet(shared, title));
        // A set that wasn't stored gets no entry in m_setIds and its title stays free; tiles that
        // name it lose that reference with a note.
        if (stored == -1) {
            note(tr("The set %1 could not be stored.").arg(PolyvaneSet::typedTitle(title)));
            continue;
        }
        titles.insert(title);
        m_setIds.insert(shared.id, stored);
    }
}

// Builds the set with local account ids in its sensors and returns it as a bare pointer, which
// importSets() passes straight to addSet(). Sensors that can't be assigned are left out and noted,
// so the set may end up empty.
PolyvaneSet *ConfigShareDialogViewController::localSet(const ConfigShareSet &shared, const QString &title)
{
    auto *set = new PolyvaneSet;
    set->setTitle(title);
    QList<Sensor> sensors;
    // Counts per account id of the file, which gives one note for each account instead of one for
    // each sensor.
    QMap<int, int> leftOut;
    CentralInformationManager *registry = CentralInformationManager::instance();
    for (const ConfigShareSensor &entry : shared.sensors) {
        // An id without a match gives 0, which the next step treats as no account.
        const int local = m_accountIds.value(entry.account);
        // Without its server's identity an account cannot name a sensor yet; any other account would be wrong.
        const QSharedPointer<Account> account = local ? registry->sharedAccount(local) : nullptr;
        if (!account || account->serverGuid().isEmpty()) {
            ++leftOut[entry.account];
            continue;
        }
        Sensor sensor;
        sensor.setObjId(entry.objectId);
        sensor.setName(entry.name);
        sensor.setAccountSqlId(local);
        sensors.append(sensor);
    }
    set->addSensors(sensors);
    for (auto it = leftOut.cbegin(); it != leftOut.cend(); ++it) {
        note(tr("The set %1 lost %n sensor(s) of %2: that account is not on this machine or has not reached its "
                "server yet.",
            nullptr, it.value())
                 .arg(PolyvaneSet::typedTitle(title), accountText(it.key())));
    }
    return set;
}

void ConfigShareDialogViewController::importWidgets()
{
    DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
    // The present tiles go before the first new one is added, so the dashboard ends up with the
    // tiles of the file.
    storage->clearWidgets();
    for (const ConfigShareWidget &widget : std::as_const(m_document->widgets)) {
        if (widget.isSensorChannel()) {
            // Here -1 stands for no account. The tile is still created, with its title, sensor and
            // channels, and the note tells the user that it has no server.
            const int local = m_accountIds.value(widget.account, -1);
            if (local == -1) {
                note(tr("The tile %1 shows no server: %2 is not an account on this machine.")
                         .arg(PolyvaneSet::typedTitle(widget.title), accountText(widget.account)));
            }
            storage->addSensorChannelWidget(
                widget.title, local, widget.sensorId, StatusCountWidgetData::toVariantList(widget.channelIds));
            continue;
        }
        // QT_TR_N_NOOP just marks the text for the translators; mappedIds() translates it once the
        // number of lost ids is known.
        const QList<int> accounts = mappedIds(widget.accounts, m_accountIds, widget.title,
            QT_TR_N_NOOP("The tile %1 lost %n server(s) that were not imported."));
        const QList<int> sets = mappedIds(
            widget.sets, m_setIds, widget.title, QT_TR_N_NOOP("The tile %1 lost %n set(s) that were not imported."));
        // An invalid QVariant says that the file named no statuses, which differs from an empty
        // list of them.
        storage->addStatusCountWidget(widget.title, int(widget.type), StatusCountWidgetData::toVariantList(sets),
            StatusCountWidgetData::toVariantList(accounts),
            widget.enabledStatuses ? QVariant(StatusCountWidgetData::toVariantList(*widget.enabledStatuses))
                                   : QVariant());
    }
}

// Keeps the order and any repeats of the ids. With 4 mapped to 12, the ids 4, 9, 4 give 12, 12 and
// a note about one lost entry.
QList<int> ConfigShareDialogViewController::mappedIds(
    const QList<int> &ids, const QHash<int, int> &map, const QString &widgetTitle, const char *lostText)
{
    QList<int> mapped;
    int unknown = 0;
    for (int id : ids) {
        if (map.contains(id))
            mapped.append(map.value(id));
        else
            ++unknown;
    }
    if (unknown)
        note(tr(lostText, nullptr, unknown).arg(PolyvaneSet::typedTitle(widgetTitle)));
    return mapped;
}

QString ConfigShareDialogViewController::accountText(int fileAccountId) const
{
    for (const ConfigShareAccount &account : std::as_const(m_document->accounts)) {
        if (account.id == fileAccountId)
            return account.name;
    }
    return tr("an account missing from the file");
}

// Goes to the log at once and into the report that importFinished() delivers at the end.
void ConfigShareDialogViewController::note(const QString &text)
{
    qInfo().noquote() << "Configuration import:" << text;
    m_notes.append(text);
}

#include "moc_ConfigShareDialogViewController.cpp"
