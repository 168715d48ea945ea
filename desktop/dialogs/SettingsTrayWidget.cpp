/*
 * Edits the tray and notification options, which exist in three kinds (errors, warnings, all
 * clear) addressed by one number throughout. The constructor builds the form, fills the sound
 * lists, loads the settings and only then connects the remaining handlers. Loading also records in
 * m_loaded what was read and shown. There is no save button here: the destructor writes back what
 * differs from that record, then adds or removes the tray manager and tells the application to
 * reload.
 */
#include "SettingsTrayWidget.h"

#include "desktop/dialogs/TrayManager.h"
#include "desktop/dialogs/TraySounds.h"
#include "desktop/platform/Autostart.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "shared/AppSettings.h"
#include "shared/Paths.h"
#include "shared/VraxDesktopApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace SettingsTrayWidgetInternal {
const QString soundFolder = QStringLiteral("sound/resources/sound");
// Item data of the entry that opens the file dialog; it marks an action and is never a sound to
// play.
const QString customEntry = QStringLiteral("Custom");
// Text form of the number -1 that the "No sound" entry carries as its data.
const QString noSound = QStringLiteral("-1");

// Returns the object with its own type, so that creating, naming and assigning fit in one
// expression.
template<typename T> T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

QSpacerItem *horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Returns the box and hands its layout out through the last parameter, so the caller can add rows.
// The box owns the layout.
QGroupBox *notificationBox(QWidget *page, const char *name, const QMargins &margins, QVBoxLayout **layout)
{
    auto *box = named(new QGroupBox(page), name);
    box->setCheckable(true);
    box->setChecked(false);
    *layout = new QVBoxLayout(box);
    (*layout)->setContentsMargins(margins);
    return box;
}

// A row of the form: the label, the control, then the widgets after it and a stretching spacer.
QHBoxLayout *formRow(std::initializer_list<QWidget *> widgets)
{
    // The row has no parent yet; the caller's addLayout takes it over, and with it the widgets get
    // their place.
    auto *row = new QHBoxLayout;
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    row->addItem(horizontalSpacer());
    return row;
}

// The object names of one notification kind's group box; a kind without priority has no names for it.
struct KindNames
{
    const char *box;
    const char *priorityLabel;
    const char *priority;
    const char *soundLabel;
    const char *sound;
    const char *play;
    QMargins margins;
};

// Builds the box of one kind and hands its controls out through the pointers. The priority pointer
// is written only when the names include a priority, which is why the all-clear box can pass null
// for it.
QGroupBox *kindBox(
    QWidget *page, const KindNames &names, PriorityWidget **priority, QComboBox **sound, QPushButton **play)
{
    QVBoxLayout *layout = nullptr;
    QGroupBox *box = notificationBox(page, names.box, names.margins, &layout);
    if (names.priority) {
        auto *label = named(new QLabel(box), names.priorityLabel);
        *priority = named(new PriorityWidget(box), names.priority);
        layout->addLayout(formRow({ label, *priority }));
    }
    auto *label = named(new QLabel(box), names.soundLabel);
    *sound = named(new QComboBox(box), names.sound);
    *play = named(new QPushButton(box), names.play);
    QHBoxLayout *row = formRow({ label, *sound, *play });
    if (!names.priority) {
        QMargins margins = row->contentsMargins();
        margins.setLeft(0);
        row->setContentsMargins(margins);
    }
    layout->addLayout(row);
    return box;
}

// A stored value as the lists hold it: "-1" or empty for no sound, else the URL text, a plain path as a file URL.
QString soundUrlText(const QString &stored)
{
    if (stored.isEmpty() || stored == noSound)
        return stored;
    QUrl url(stored, QUrl::TolerantMode);
    if (!stored.startsWith(QLatin1String("qrc://")) && !url.isLocalFile())
        url = QUrl::fromLocalFile(stored);
    return url.toString();
}

QString storedSound(AppSettings &settings, int kind)
{
    // The numbers follow the order of the lists in soundList, playButton and groupBox. Every value
    // other than 0 and 1 reads the all-clear sound.
    switch (kind) {
    case 0:
        return settings.errorSound();
    case 1:
        return settings.warningSound();
    default:
        return settings.allOkSound();
    }
}
} // namespace SettingsTrayWidgetInternal

void SettingsTrayWidgetForm::setupUi(QWidget *page)
{
    using namespace SettingsTrayWidgetInternal;
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("SettingsTrayWidget"));
    page->resize(680, 560);
    auto *verticalLayout = named(new QVBoxLayout(page), "verticalLayout");
    label = named(new QLabel(page), "label");
    label->setWordWrap(true);
    label->setProperty("texttype", QStringLiteral("text-header"));
    label_error = named(new QLabel(page), "label_error");
    label_error->setWordWrap(true);
    // A desktop without a tray is no fault of the user's: the page says so in the tone of its other headline.
    label_error->setProperty("texttype", QStringLiteral("text-header"));
    verticalLayout->addWidget(label);
    verticalLayout->addWidget(label_error);

    auto *mainSettings = named(new QVBoxLayout, "mainSettingsVerticalLayout");
    QMargins mainMargins = mainSettings->contentsMargins();
    mainMargins.setLeft(13);
    mainSettings->setContentsMargins(mainMargins);
    showTray = named(new QCheckBox(page), "showTray");
    blinkTrayError = named(new QCheckBox(page), "blinkTrayError");
    blinkTrayWarning = named(new QCheckBox(page), "blinkTrayWarning");
    onStartUp = named(new QCheckBox(page), "onStartUp");
    for (QCheckBox *box : { showTray, blinkTrayError, blinkTrayWarning, onStartUp })
        mainSettings->addWidget(box);
    verticalLayout->addLayout(mainSettings);

    QVBoxLayout *basicLayout = nullptr;
    basicMenuBarGroupBox = notificationBox(page, "basicMenuBarGroupBox", QMargins(25, 8, 3, 3), &basicLayout);
    blinkMenuBarError = named(new QCheckBox(basicMenuBarGroupBox), "blinkMenuBarError");
    blinkMenuBarWarning = named(new QCheckBox(basicMenuBarGroupBox), "blinkMenuBarWarning");
    for (QCheckBox *box : { blinkMenuBarError, blinkMenuBarWarning }) {
        box->setChecked(true);
        basicLayout->addWidget(box);
    }
    verticalLayout->addWidget(basicMenuBarGroupBox);

    errorGroupBox = kindBox(page,
        { "errorGroupBox", "errorPrioLabel", "errorPriority", "errorSoundLabel", "errorSoundComboBox", "playErrorSound",
            QMargins(25, 15, 3, 3) },
        &errorPriority, &errorSoundComboBox, &playErrorSound);
    warningGroupBox = kindBox(page,
        { "warningGroupBox", "warningPriorityLabel", "warningPriority", "warningSoundLabel", "warningSoundComboBox",
            "playWarningSound", QMargins(25, 15, 3, 3) },
        &warningPriority, &warningSoundComboBox, &playWarningSound);
    allClearGroupBox = kindBox(page,
        { "allClearGroupBox", nullptr, nullptr, "allClearSoundLabel", "allClearSoundComboBox", "playAllClearSound",
            QMargins(25, 10, 3, 3) },
        nullptr, &allClearSoundComboBox, &playAllClearSound);
    for (QGroupBox *box : { errorGroupBox, warningGroupBox, allClearGroupBox })
        verticalLayout->addWidget(box);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Needs all boxes in place, because it finds some of their labels by object name.
    retranslateUi(page);
    QObject::connect(showTray, &QCheckBox::toggled, blinkTrayError, &QWidget::setEnabled);
    QObject::connect(showTray, &QCheckBox::toggled, onStartUp, &QWidget::setEnabled);
}

void SettingsTrayWidgetForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QString());
    label->setText(tr("Vrax Desktop can notify you when there are new warning or down states, even if the application "
                      "is closed."));
    label_error->setText(tr("Showing the tray icon is not allowed by your operating system settings."));
    blinkTrayError->setText(tr("Blink the tray icon for new down states"));
    blinkTrayWarning->setText(tr("Blink the tray icon for new warning states"));
    basicMenuBarGroupBox->setTitle(tr("Use basic menu bar app"));
    blinkMenuBarError->setText(tr("Blink the menu bar icon for new down states"));
    blinkMenuBarWarning->setText(tr("Blink the menu bar icon for new warning states"));
    errorGroupBox->setTitle(tr("Show notifications for new down states"));
    warningGroupBox->setTitle(tr("Show notifications for new warning states"));
    allClearGroupBox->setTitle(tr("Show notifications when there are no more sensors in a down or warning status"));
    // These labels have no member in the form, so they are looked up by name. The names here must
    // stay equal to those passed to kindBox in setupUi.
    for (const char *name : { "errorPrioLabel", "warningPriorityLabel" })
        page->findChild<QLabel *>(QLatin1String(name))->setText(tr("Minimum Priority"));
    for (const char *name : { "errorSoundLabel", "warningSoundLabel", "allClearSoundLabel" })
        page->findChild<QLabel *>(QLatin1String(name))->setText(tr("Notification Sound"));
    for (QPushButton *play : { playErrorSound, playWarningSound, playAllClearSound })
        play->setText(tr("Play"));
}

SettingsTrayWidget::SettingsTrayWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new SettingsTrayWidgetForm)
    , m_sounds(new TraySounds(QStringLiteral("SettingsTrayWidget"), this))
{
    ui->setupUi(this);
    ui->showTray->setText(tr("Show the tray icon"));
    ui->onStartUp->setText(tr("Automatically start the tray at system startup"));
    // The box stays hidden, and its state is neither loaded from nor written to the settings here.
    ui->basicMenuBarGroupBox->hide();
    for (int kind = Errors; kind <= AllClear; ++kind)
        soundList(kind)->setView(new ComboBoxListView);
    // Filled before soundSelected is connected: adding the first entry to an empty combo box
    // already changes its current index, and that signal should not count as a choice.
    fillSoundLists();
    for (int kind = Errors; kind <= AllClear; ++kind) {
        connect(soundList(kind), qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, kind](int index) { soundSelected(kind, index); });
    }
    // The handlers connected below are not active yet while this runs, so readSettings calls
    // showTrayToggled, setGroupBoxesEnabled and updateSource itself.
    readSettings();
    connect(ui->showTray, &QCheckBox::toggled, this, &SettingsTrayWidget::showTrayToggled);
    connect(ui->showTray, &QCheckBox::toggled, this, &SettingsTrayWidget::setGroupBoxesEnabled);
    for (int kind = Errors; kind <= AllClear; ++kind) {
        connect(playButton(kind), &QPushButton::clicked, this, [this, kind] { play(kind); });
        // Runs after soundSelected, which was connected first and may have moved the selection on
        // through the file dialog. That is why updateSource takes no index and reads the current
        // entry.
        connect(soundList(kind), qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, kind] { updateSource(kind); });
    }

    const bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    ui->label_error->setVisible(!trayAvailable);
    if (!trayAvailable) {
        // Every option below is off and disabled, so the Tab key finds nothing on the page: its tab tells a screen
        // reader why.
        setAccessibleDescription(ui->label_error->text());
        ui->label->hide();
        ui->showTray->setChecked(false);
        ui->showTray->setEnabled(false);
        for (QCheckBox *box :
            { ui->blinkTrayError, ui->blinkTrayWarning, ui->onStartUp, ui->blinkMenuBarError, ui->blinkMenuBarWarning })
            box->setChecked(false);
        for (QGroupBox *box :
            { ui->basicMenuBarGroupBox, ui->errorGroupBox, ui->warningGroupBox, ui->allClearGroupBox })
            box->setChecked(false);
    }
}

SettingsTrayWidget::~SettingsTrayWidget()
{
    // Must come before the form is deleted, since the values are read from its widgets. The check
    // box below is needed for the same reason.
    writeSettings();
    if (!ui->showTray->isChecked())
        VraxDesktopApplication::instance()->showWindows();
    delete ui;
}

QComboBox *SettingsTrayWidget::soundList(int kind) const
{
    // The order must match the kind numbers, 0 for errors, 1 for warnings and 2 for all clear;
    // playButton and groupBox keep the same order.
    return QList<QComboBox *> { ui->errorSoundComboBox, ui->warningSoundComboBox, ui->allClearSoundComboBox }.at(kind);
}

QPushButton *SettingsTrayWidget::playButton(int kind) const
{
    return QList<QPushButton *> { ui->playErrorSound, ui->playWarningSound, ui->playAllClearSound }.at(kind);
}

QGroupBox *SettingsTrayWidget::groupBox(int kind) const
{
    return QList<QGroupBox *> { ui->errorGroupBox, ui->warningGroupBox, ui->allClearGroupBox }.at(kind);
}

QList<QPair<QString, QString>> SettingsTrayWidget::builtInSounds()
{
    using SettingsTrayWidgetInternal::soundFolder;
    // The labels follow the file names: the resource compiler lists the files in an order of its own.
    static const QStringList labelled { QStringLiteral("alarm_1.wav"), QStringLiteral("alarm_2.wav"),
        QStringLiteral("alarm_3.wav"), QStringLiteral("alarm_4.wav"), QStringLiteral("alarm_5.wav"),
        QStringLiteral("alarm.wav") };
    // Paired by position with the file names above, so both lists need the same length and order.
    // Unlike those, the labels are not static, so each call translates them anew.
    const QStringList labels { tr("Alpha"), tr("Beta"), tr("Gamma"), tr("Delta"), tr("Epsilon"), tr("Zeta") };
    QList<QPair<QString, QString>> known;
    QList<QPair<QString, QString>> others;
    const QStringList files = QDir(QStringLiteral(":/") + soundFolder).entryList(QDir::Files);
    // Walks the fixed list rather than the folder, which puts labelled sounds first and in label
    // order. With alarm.wav, alarm_2.wav and chime.wav in the folder, the result is "Beta",
    // "Zeta", then "chime".
    for (const QString &file : labelled) {
        if (files.contains(file))
            known.append({ labels.at(labelled.indexOf(file)),
                QStringLiteral("qrc:///") + soundFolder + QLatin1Char('/') + file });
    }
    for (const QString &file : files) {
        if (labelled.contains(file))
            continue;
        const QStringList parts = file.split(QLatin1Char('.'));
        // Takes the part before the last dot, and only back to the dot before it: "door.bell.wav"
        // is shown as "bell". A name without a dot is shown whole.
        others.append({ parts.size() > 1 ? parts.at(parts.size() - 2) : file,
            QStringLiteral("qrc:///") + soundFolder + QLatin1Char('/') + file });
    }
    return known + others;
}

void SettingsTrayWidget::fillSoundLists()
{
    using namespace SettingsTrayWidgetInternal;
    const QList<QPair<QString, QString>> sounds = builtInSounds();
    AppSettings settings;
    for (int kind = Errors; kind <= AllClear; ++kind) {
        QComboBox *list = soundList(kind);
        // Has to stay at index 0, since readSettings falls back to that index when a stored sound
        // is not found.
        list->addItem(tr("No sound"), -1);
        for (const auto &[label, url] : sounds)
            list->addItem(label, url);
        const QString stored = storedSound(settings, kind);
        const QString url = soundUrlText(stored);
        // A file the user chose in an earlier session is not among the built-in sounds, so it gets
        // its own entry, labelled with its path; otherwise readSettings could not select it. A
        // resource sound that is not in the folder gets no entry.
        if (!url.isEmpty() && url != noSound && !url.startsWith(QLatin1String("qrc:"))
            && list->findData(url, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            list->addItem(QUrl(url).toLocalFile(), url);
        list->addItem(tr("Choose a custom file..."), customEntry);
    }
}

void SettingsTrayWidget::readSettings()
{
    AppSettings settings;
    m_loaded.showTray = settings.value(QStringLiteral("showtray"), false).toBool();
    ui->showTray->setChecked(m_loaded.showTray && QSystemTrayIcon::isSystemTrayAvailable());
    // The record takes what the box shows, not what is stored. Where no tray is available the two
    // can differ, and the comparison on saving is made against the box.
    m_loaded.showTray = ui->showTray->isChecked();
    setGroupBoxesEnabled(ui->showTray->isChecked());
    m_loaded.blinkError = settings.blinkTrayOnError();
    m_loaded.blinkWarning = settings.blinkTrayOnWarning();
    ui->blinkTrayError->setChecked(m_loaded.blinkError);
    ui->blinkTrayWarning->setChecked(m_loaded.blinkWarning);

    const bool enabled[3] = { settings.errorNotificationsEnabled(), settings.warningNotificationsEnabled(),
        settings.allOkNotificationsEnabled() };
    const int priorities[2] = { settings.errorMinimumPriority(), settings.warningMinimumPriority() };
    for (int kind = Errors; kind <= AllClear; ++kind) {
        groupBox(kind)->setChecked(enabled[kind]);
        m_loaded.enabled[kind] = enabled[kind];
        const QString stored = SettingsTrayWidgetInternal::storedSound(settings, kind);
        const QString url = resourceUrl(stored);
        // When resourceUrl returns another form of the value, that form is stored at once. The
        // switch and the priority are passed along unchanged, because the setters take them
        // together with the sound.
        if (url != stored) {
            if (kind == Errors)
                settings.setErrorNotifications(url, enabled[kind], priorities[kind]);
            else if (kind == Warnings)
                settings.setWarningNotifications(url, enabled[kind], priorities[kind]);
            else
                settings.setAllOkNotifications(url, enabled[kind]);
        }
        m_loaded.storedSound[kind] = url;
        QComboBox *list = soundList(kind);
        const int index = list->findData(
            SettingsTrayWidgetInternal::soundUrlText(url), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // findData gives -1 for a sound that is not listed, which becomes index 0, "No sound".
        list->setCurrentIndex(qMax(0, index));
        m_lastSoundIndex[kind] = list->currentIndex();
        // Kept apart from storedSound because the two differ when the sound is not listed. For a
        // resource sound missing from the folder, this holds "-1" while storedSound still holds
        // its URL, and writeNotifications uses the difference to keep that URL.
        m_loaded.shownSound[kind] = list->currentData().toString();
        // The priority arrays have two places, so the all-clear kind, number 2, must not index
        // them.
        if (kind != AllClear) {
            (kind == Errors ? ui->errorPriority : ui->warningPriority)->setPriority(priorities[kind]);
            m_loaded.priority[kind] = priorities[kind];
        }
        updateSource(kind);
    }
    showTrayToggled(ui->showTray->isChecked());
    // Taken from the autostart entry itself, not from the settings.
    m_loaded.onStartUp = Autostart().exists();
    ui->onStartUp->setChecked(m_loaded.onStartUp);
}

void SettingsTrayWidget::setGroupBoxesEnabled(bool enableGroupBoxes)
{
    for (int kind = Errors; kind <= AllClear; ++kind)
        groupBox(kind)->setEnabled(enableGroupBoxes);
}

void SettingsTrayWidget::showTrayToggled(bool checked)
{
    // The element type is spelled out because the entries mix check boxes and a group box, from
    // which the compiler could not deduce a common type.
    for (QWidget *widget : std::initializer_list<QWidget *> {
             ui->blinkTrayError, ui->blinkTrayWarning, ui->onStartUp, ui->basicMenuBarGroupBox })
        widget->setEnabled(checked);
}

void SettingsTrayWidget::updateSource(int kind)
{
    const QString data = soundList(kind)->currentData().toString();
    // The custom entry counts as silent because its data is a marker and not a URL. An empty QUrl
    // then clears the source of this kind.
    const bool silent = data.isEmpty() || data == SettingsTrayWidgetInternal::noSound
        || data == SettingsTrayWidgetInternal::customEntry;
    m_sounds->setSource(TraySounds::Kind(kind), silent ? QUrl() : QUrl(data));
}

// Handles each change of a sound list, including those that it causes itself. Choosing the custom
// entry opens a file dialog, and the list always ends on a real entry: the chosen file, or the
// previous choice.
void SettingsTrayWidget::soundSelected(int kind, int index)
{
    QComboBox *list = soundList(kind);
    playButton(kind)->setEnabled(index > 0 && list->isEnabled());
    if (list->itemData(index).toString() != SettingsTrayWidgetInternal::customEntry) {
        // Remembers the last real entry, so a cancelled dialog has something to return to. The
        // custom entry never gets here.
        m_lastSoundIndex[kind] = index;
        return;
    }
    const QString home
        = QStandardPaths::locate(QStandardPaths::HomeLocation, QString(), QStandardPaths::LocateDirectory);
    const QString path = QFileDialog::getOpenFileName(this, tr("Select alert sound"), home, tr("WAV Files (*.wav)"));
    // A cancelled dialog returns an empty path, and a name can be typed in without the .wav
    // ending; both restore the previous entry.
    if (path.isEmpty() || !path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
        list->setCurrentIndex(m_lastSoundIndex[kind]);
        return;
    }
    const QString url = QUrl::fromLocalFile(path).toString();
    // A file that is already listed is selected again instead of being added twice. A new one goes
    // to the end, after the custom entry, so the indexes of the other entries stay valid.
    int existing = list->findData(url, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (existing < 0) {
        list->addItem(path, url);
        existing = list->count() - 1;
    }
    // Emits the change signal and so enters this method again, this time with a real entry that is
    // remembered as the last choice.
    list->setCurrentIndex(existing);
}

void SettingsTrayWidget::play(int kind)
{
    // The sound was already set by updateSource; without an output or a playable source the click
    // does nothing.
    if (m_sounds->hasOutput() && m_sounds->canPlay(TraySounds::Kind(kind)))
        m_sounds->play(TraySounds::Kind(kind));
}

void SettingsTrayWidget::writeSettings()
{
    // Without a tray every option shows off; storing that would wipe the user's choices and the autostart entry.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    const bool showTray = ui->showTray->isChecked();
    // The autostart entry is touched only when one of the two boxes changed. It needs both: with
    // the start-up box checked but the tray switched off, the entry is removed.
    if (showTray != m_loaded.showTray || ui->onStartUp->isChecked() != m_loaded.onStartUp) {
        Autostart autostart;
        if (showTray && ui->onStartUp->isChecked())
            autostart.setCommand(Autostart::backgroundCommand());
        else
            autostart.remove();
    }
    AppSettings settings;
    // Read before the new value is written, because updateTray needs to know the state before this
    // save.
    const bool wasShown = settings.value(QStringLiteral("showtray"), false).toBool();
    // Writing just the changed values leaves alone whatever else was stored while the page was
    // open.
    if (showTray != m_loaded.showTray)
        settings.setValue(QStringLiteral("showtray"), showTray);
    if (ui->blinkTrayError->isChecked() != m_loaded.blinkError)
        settings.setBlinkTrayOnError(ui->blinkTrayError->isChecked());
    if (ui->blinkTrayWarning->isChecked() != m_loaded.blinkWarning)
        settings.setBlinkTrayOnWarning(ui->blinkTrayWarning->isChecked());
    writeNotifications();
    // The values are written out before the tray manager is created and the application is told to
    // reload.
    settings.sync();
    updateTray(wasShown);
    VraxDesktopApplication::instance()->reloadTraySettings();
}

void SettingsTrayWidget::writeNotifications()
{
    AppSettings settings;
    const PriorityWidget *priorities[2] = { ui->errorPriority, ui->warningPriority };
    for (int kind = Errors; kind <= AllClear; ++kind) {
        const bool enabled = groupBox(kind)->isChecked();
        const int priority = kind == AllClear ? 0 : priorities[kind]->priority();
        const QString shown = soundList(kind)->currentData().toString();
        // A kind is written whole if any of its parts changed, as the setters take sound, switch
        // and priority together. The all-clear kind has no priority, and the check on the kind
        // comes first so that the two-place array is not read past its end.
        const bool changed = enabled != m_loaded.enabled[kind] || shown != m_loaded.shownSound[kind]
            || (kind != AllClear && priority != m_loaded.priority[kind]);
        if (!changed)
            continue;
        // A sound the lists could not show stays stored until the user picks another.
        const QString sound = shown != m_loaded.shownSound[kind] ? shown : m_loaded.storedSound[kind];
        if (kind == Errors)
            settings.setErrorNotifications(sound, enabled, priority);
        else if (kind == Warnings)
            settings.setWarningNotifications(sound, enabled, priority);
        else
            settings.setAllOkNotifications(sound, enabled);
    }
}

void SettingsTrayWidget::updateTray(bool wasShown)
{
    VraxDesktopApplication *application = VraxDesktopApplication::instance();
    const bool shown = ui->showTray->isChecked();
    // Creates a manager only on the change from off to on, and never a second one beside an
    // existing one. If the tray was on and stays on, neither branch runs. The application is
    // passed as the manager's parent, so the manager does not depend on this page.
    if (!wasShown && shown && !application->hasTrayManager())
        application->setTrayManager(new TrayManager(application));
    else if (!shown && application->hasTrayManager())
        application->removeTrayManager();
}

#include "moc_SettingsTrayWidget.cpp"
