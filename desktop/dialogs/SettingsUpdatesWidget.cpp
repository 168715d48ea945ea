/*
 * Builds the settings page for theme, language, tree form, date format, last view and automatic
 * updates, and stores each change as it is made. The form class creates the widgets. The page's
 * constructor then fills them from AppSettings and Translation, and connects the signals last.
 * From then on a slot takes each change: the three lists are compared with the stored value first,
 * because picking the shown entry again also signals. A real change is stored before a restart is
 * offered, so declining the question still leaves the new value for the next start.
 */
#include "SettingsUpdatesWidget.h"

#include "desktop/widgets/DeliberateComboChoice.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "shared/AppSettings.h"
#include "shared/Translation.h"
#include "shared/VraxDesktopApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>

namespace SettingsUpdatesWidgetInternal {
const char *const darkModeKey = "darkMode";
const char *const classicTreeKey = "classicTree";
const char *const restoreLastViewKey = "restoreLastView";
const char *const enableAutoUpdateKey = "enableAutoUpdate";
const char *const translationPrefix = "desktop";

// Hands back the pointer it was given, so a widget or layout can be created, named and assigned in
// one expression without losing its type.
template<typename T> T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// One row of the page: the widgets side by side, then a stretching spacer.
QHBoxLayout *row(const char *name, std::initializer_list<QWidget *> widgets, int spacerWidth, bool bottomMargin)
{
    // The layout has no parent yet. The caller has to put it into another layout, which then owns
    // it, as setupUi does with addLayout. The widgets already belong to the page.
    auto *layout = named(new QHBoxLayout, name);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    // The spacer takes the spare width, so the widgets stay together at the leading edge. A width
    // of 1 gives a 1 by 1 spacer that adds no height to the row, while 40 gives one of 40 by 20.
    layout->addItem(
        new QSpacerItem(spacerWidth, spacerWidth == 1 ? 1 : 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Only the bottom margin is replaced; the other three keep the values the layout already had.
    if (bottomMargin) {
        QMargins margins = layout->contentsMargins();
        margins.setBottom(6);
        layout->setContentsMargins(margins);
    }
    return layout;
}

// Writes one value and syncs before returning. The callers may offer a restart right afterwards,
// and the setting has to be written out by then.
void storeRootValue(const char *key, const QVariant &value)
{
    AppSettings settings;
    settings.setValue(QLatin1String(key), value);
    settings.sync();
}

// The default applies while the key has never been stored. The constructor and the slots must pass
// the same default for a key; otherwise picking the entry already shown would look like a change
// on a fresh installation.
bool rootBool(const char *key, bool defaultValue)
{
    return AppSettings().value(QLatin1String(key), defaultValue).toBool();
}
} // namespace SettingsUpdatesWidgetInternal

void SettingsUpdatesWidgetForm::setupUi(QWidget *page)
{
    using SettingsUpdatesWidgetInternal::named;
    using SettingsUpdatesWidgetInternal::row;
    // A name the caller has already given the page is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("SettingsUpdatesWidget"));
    page->resize(952, 467);
    gridLayout = named(new QGridLayout(page), "gridLayout");
    uiMessageLabel = named(new QLabel(page), "uiMessageLabel");
    themeCombo = named(new QComboBox(page), "themeCombo");
    label_4 = named(new QLabel(page), "label_4");
    // A sentence, not a caption: at large fonts it is wider than the dialog and breaks into lines.
    label_4->setWordWrap(true);
    label_5 = named(new QLabel(page), "label_5");
    classicNewTreeCombo = named(new QComboBox(page), "classicNewTreeCombo");
    label = named(new QLabel(page), "label");
    languageComboBox = named(new QComboBox(page), "languageComboBox");
    cbUseDateTimeFromSystem = named(new QCheckBox(page), "cbUseDateTimeFromSystem");
    restoreViewCheckbox = named(new QCheckBox(page), "restoreViewCheckbox");
    enableAutoUpdateCheckBox = named(new QCheckBox(page), "enableAutoUpdateCheckBox");
    helpTextLabel = named(new QLabel(page), "helpTextLabel");

    gridLayout->addLayout(row("horizontalLayout_2", { uiMessageLabel, themeCombo }, 1, true), 0, 0);
    gridLayout->addWidget(label_4, 1, 0);
    gridLayout->addLayout(row("horizontalLayout_4", { label_5, classicNewTreeCombo }, 40, true), 2, 0);
    gridLayout->addLayout(row("horizontalLayout_5", { label, languageComboBox }, 40, false), 3, 0);
    gridLayout->addLayout(row("horizontalLayout_6", { cbUseDateTimeFromSystem }, 40, false), 4, 0);
    gridLayout->addLayout(row("horizontalLayout_3", { restoreViewCheckbox }, 40, true), 5, 0);
    gridLayout->addLayout(row("horizontalLayout_7", { enableAutoUpdateCheckBox }, 40, true), 6, 0);
    // Row 7 is the only one with an expanding spacer. It takes the spare height, which keeps the
    // settings at the top and the help text at the bottom.
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);
    gridLayout->addWidget(helpTextLabel, 8, 0);
    QWidget::setTabOrder(themeCombo, classicNewTreeCombo);
    uiMessageLabel->setBuddy(themeCombo);
    label->setBuddy(languageComboBox);
    // The label beside this list reads only "Use the", which does not say what is being chosen, so
    // the list gets a name of its own.
    setComboBoxName(classicNewTreeCombo, tr("Device tree view"));
    // Must come after all widgets exist, since it sets texts through the member pointers.
    retranslateUi(page);
}

// Sets the fixed texts of the form. The list entries are not touched here, because the page adds
// them itself.
void SettingsUpdatesWidgetForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QString());
    uiMessageLabel->setText(tr("Which UI theme would you like to use? "));
    label_4->setText(tr("You can display the device tree in the Classic View, which uses columns, or the Modern View, "
                        "which does not."));
    label_5->setText(tr("Use the"));
    label->setText(tr("Which language would you like to use?"));
    cbUseDateTimeFromSystem->setText(tr("Use the date/time format from the operating system"));
    restoreViewCheckbox->setText(tr("Restore last viewpoint at application startup"));
    enableAutoUpdateCheckBox->setText(tr("Enable auto-update"));
    helpTextLabel->setText(QString());
}

SettingsUpdatesWidget::SettingsUpdatesWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new SettingsUpdatesWidgetForm)
{
    using namespace SettingsUpdatesWidgetInternal;
    ui->setupUi(this);
    for (QComboBox *combo : { ui->classicNewTreeCombo, ui->themeCombo, ui->languageComboBox })
        combo->setView(new ComboBoxListView);
    // The order of the entries is part of the logic: index 1 means dark here and classic in the
    // tree list, and the slots turn the index into the stored bool by comparing it with 1.
    // Inserting or reordering entries would change what gets stored.
    ui->themeCombo->addItem(tr("Light"));
    ui->themeCombo->addItem(tr("Dark"));
    // This entry carries no data, unlike the languages added by fillLanguages, so choosing it
    // hands Translation an invalid variant instead of a code. It stays selected if no stored
    // language is found in the list.
    ui->languageComboBox->addItem(tr("Operating System Language"));
    ui->languageComboBox->setCurrentIndex(0);
    fillLanguages();
    ui->cbUseDateTimeFromSystem->setChecked(Translation::instance()->useSystemDateTimeFormat());
    ui->classicNewTreeCombo->addItem(tr("Modern View"));
    ui->classicNewTreeCombo->addItem(tr("Classic View"));
    ui->classicNewTreeCombo->setCurrentIndex(rootBool(classicTreeKey, false) ? 1 : 0);
    ui->themeCombo->setCurrentIndex(rootBool(darkModeKey, false) ? 1 : 0);
    ui->restoreViewCheckbox->setChecked(rootBool(restoreLastViewKey, true));
    ui->enableAutoUpdateCheckBox->setChecked(rootBool(enableAutoUpdateKey, true));

    // Only now: filling the controls must neither store a setting nor ask a question. Each of the three asks for a
    // restart, so only an entry picked from the opened list counts, never stepping through the closed box.
    for (QComboBox *combo : { ui->themeCombo, ui->languageComboBox, ui->classicNewTreeCombo })
        DeliberateComboChoice::install(combo);
    // The activated signal follows a user's pick, even of the entry already current, and not
    // setCurrentIndex. The slots therefore compare with the stored value before they act.
    connect(ui->themeCombo, &QComboBox::activated, this, &SettingsUpdatesWidget::themeChanged);
    connect(ui->languageComboBox, &QComboBox::activated, this, &SettingsUpdatesWidget::languageChanged);
    connect(ui->classicNewTreeCombo, &QComboBox::activated, this, &SettingsUpdatesWidget::classicModeChanged);
    connect(ui->restoreViewCheckbox, &QCheckBox::toggled, this, [this](bool) { saveSettings(0); });
    connect(ui->cbUseDateTimeFromSystem, &QCheckBox::toggled, this, &SettingsUpdatesWidget::dateFormatChanged);
    connect(ui->enableAutoUpdateCheckBox, &QCheckBox::toggled, this, &SettingsUpdatesWidget::autoUpdateChanged);
}

SettingsUpdatesWidget::~SettingsUpdatesWidget()
{
    // The form is a plain object without a parent, so it is deleted by hand. The widgets it points
    // to are children of the page and go with the QWidget base.
    delete ui;
}

// Adds external languages first, marked "Ext", then the built-in ones whose code is not taken yet.
// With "de" external and "de" and "en" built in, the list gets the external "de" and the built-in
// "en". Runs before the signals are connected, so selecting the stored language here asks nothing.
void SettingsUpdatesWidget::fillLanguages()
{
    const QString prefix = QLatin1String(SettingsUpdatesWidgetInternal::translationPrefix);
    Translation *translation = Translation::instance();
    const QStringList userCodes = translation->externalLanguages(prefix);
    for (const QString &code : userCodes) {
        ui->languageComboBox->addItem(
            Translation::nativeLanguageName(code) + QStringLiteral(" - ") + QStringLiteral("Ext"), code);
    }
    const QStringList builtInCodes = Translation::builtInLanguages(prefix);
    for (const QString &code : builtInCodes) {
        if (!userCodes.contains(code))
            ui->languageComboBox->addItem(Translation::nativeLanguageName(code), code);
    }
    // An invalid setting means no language was chosen, and the operating system entry stays
    // selected. The same happens when the stored code is in neither list.
    const QVariant stored = translation->languageSetting();
    if (!stored.isValid())
        return;
    const int index = ui->languageComboBox->findData(stored, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        ui->languageComboBox->setCurrentIndex(index);
}

// Callers store the new value first, because a confirmed question leads straight to the restart.
void SettingsUpdatesWidget::offerRestart(const QString &title, const QString &text)
{
    if (confirmDestructive(QMessageBox::Question, title, text, this))
        VraxDesktopApplication::instance()->restart(false);
}

void SettingsUpdatesWidget::offerRestartForTheme()
{
    offerRestart(tr("Theme Changed"),
        tr("The chosen theme will be applied on the next application start. Would you like to restart Vrax Desktop "
           "now?"));
}

// Stores the restore checkbox and the tree form together and ignores its argument. It reads both
// from the controls, so it must not run before the constructor has filled them.
void SettingsUpdatesWidget::saveSettings(int)
{
    AppSettings settings;
    settings.setValue(
        QLatin1String(SettingsUpdatesWidgetInternal::restoreLastViewKey), ui->restoreViewCheckbox->isChecked());
    settings.setValue(
        QLatin1String(SettingsUpdatesWidgetInternal::classicTreeKey), ui->classicNewTreeCombo->currentIndex() == 1);
    settings.sync();
}

// With dark mode stored as false, index 0 returns at once, while index 1 stores true and offers
// the restart.
void SettingsUpdatesWidget::themeChanged(int index)
{
    // The entry shown already, picked again, changes nothing.
    if ((index == 1) == SettingsUpdatesWidgetInternal::rootBool(SettingsUpdatesWidgetInternal::darkModeKey, false))
        return;
    SettingsUpdatesWidgetInternal::storeRootValue(SettingsUpdatesWidgetInternal::darkModeKey, index == 1);
    offerRestartForTheme();
}

void SettingsUpdatesWidget::classicModeChanged(int)
{
    using namespace SettingsUpdatesWidgetInternal;
    // The list has already taken over the picked entry when activated arrives, so its current
    // index is the new choice.
    const bool classic = ui->classicNewTreeCombo->currentIndex() == 1;
    if (classic == rootBool(classicTreeKey, false))
        return;
    storeRootValue(classicTreeKey, classic);
    offerRestartForTheme();
}

void SettingsUpdatesWidget::languageChanged(int)
{
    // Comparing as strings covers the operating system entry too: its missing data and a missing
    // setting both become empty strings, so picking it again changes nothing.
    const QVariant chosen = ui->languageComboBox->currentData();
    if (chosen.toString() == Translation::instance()->languageSetting().toString())
        return;
    Translation::instance()->setLanguage(chosen);
    offerRestart(tr("Language Changed"),
        tr("The chosen language will be applied on the next application start. Would you like to restart Vrax "
           "Desktop now?"));
}

// Needs no comparison with the stored value, since a checkbox emits toggled only when its state
// really changes. Switching it back therefore asks again.
void SettingsUpdatesWidget::dateFormatChanged(bool state)
{
    Translation::instance()->setUseSystemDateTimeFormat(state);
    offerRestart(tr("Date/Time Format Changed"),
        tr("The selected date/time format will be applied on the next application start. Would you like to restart "
           "Vrax Desktop now?"));
}

// Stores the choice without offering a restart, unlike the theme, language, tree and date format
// slots.
void SettingsUpdatesWidget::autoUpdateChanged(bool state)
{
    SettingsUpdatesWidgetInternal::storeRootValue(SettingsUpdatesWidgetInternal::enableAutoUpdateKey, state);
}

#include "moc_SettingsUpdatesWidget.cpp"
