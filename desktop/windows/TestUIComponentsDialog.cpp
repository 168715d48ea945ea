/*
 * Fills a window with sample controls in a single pass: the constructor puts a vertical layout on
 * a main widget and hands it to one builder after another, so the order of the calls is the order
 * on screen. A builder gets a checkable group box from addSection, lays its samples into it and
 * connects what they need. Qt's parent chain owns the widgets, and members are kept for the
 * controls that a later handler has to reach. The destructor announces itself with windowClosing,
 * so that whoever holds a pointer to the window can drop it.
 */
#include "TestUIComponentsDialog.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/StatusFilterComboBoxModel.h"
#include "desktop/dialogs/TestMultiSelectComboBoxModel.h"
#include "desktop/widgets/TagsEditWidget.h"
#include "desktop/widgets/controls/ControlsTheme.h"
#include "desktop/widgets/controls/CustomCheckBox.h"
#include "desktop/widgets/controls/CustomComboBox.h"
#include "desktop/widgets/controls/CustomDateTimeWidget.h"
#include "desktop/widgets/controls/CustomLabel.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomRadioButton.h"
#include "desktop/widgets/controls/CustomSpinBox.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/MultiSelectComboBox.h"
#include "desktop/widgets/controls/NotificationInlineWidget.h"
#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace TestUIComponentsDialogInternal {
// Widgets of a section follow its check box at any depth; the standard group box only disables its direct look.
void enableWhole(QGroupBox *section, bool enabled)
{
    // The same state goes to all descendants without regard to what they had before. A sample
    // meant to stay disabled on its own would therefore come back enabled when the section is
    // checked again.
    for (QWidget *widget : section->findChildren<QWidget *>())
        widget->setEnabled(enabled);
}

// Qt's style sheets give icons to push buttons only, so the gallery's tool buttons get their circles here, named by
// the theme's variables: one for the normal look, one for the disabled look, one for the active look where it differs.
QIcon circleIcon(const QVariantHash &theme, const char *normal, const char *disabled, const char *active = nullptr)
{
    // A name the theme lacks gives an empty path rather than an error, so a misspelt variable
    // shows up as a missing picture.
    const auto path = [&theme](const char *name) { return theme.value(QLatin1String(name)).toString(); };
    QIcon icon(path(normal));
    // Without a file of its own for this mode, QIcon would derive the disabled look from the
    // normal picture. The empty size leaves the size to the file itself.
    icon.addFile(path(disabled), QSize(), QIcon::Disabled);
    // Most circles look the same when active; with no file added here, QIcon falls back to the
    // normal one.
    if (active)
        icon.addFile(path(active), QSize(), QIcon::Active);
    return icon;
}

// T needs a constructor that takes the parent alone. The parent owns the result, so callers never
// delete it. The object name is what style sheets and findChild use to address the widget.
template<typename T> T *named(const char *name, QWidget *parent)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace TestUIComponentsDialogInternal

// The sections can be added only after the layout sits on the main widget, because addSection
// takes the parent of its group box from that layout. The connections made on the way fire on
// later user action, not while the window is being built.
TestUIComponentsDialog::TestUIComponentsDialog(QWidget *parent)
    : QDialog(parent)
{
    using TestUIComponentsDialogInternal::named;
    setObjectName(QStringLiteral("TestUIComponentsDialog"));
    resize(739, 730);
    setAutoFillBackground(false);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *main = named<QWidget>("mainWidget", this);
    outer->addWidget(main);
    auto *layout = new QVBoxLayout(main);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    addButtonsSection(layout);
    addInputSection(layout);
    addNumberAndDateSection(layout);
    addLabelSection(layout);
    addComboBoxSection(layout);
    addInlineAlertSection(layout);
    addChipsSection(layout);
    // The expanding spacer takes the height left over, so the sections stay together at the top
    // when the window is made taller.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // This replaces the whole set of flags QDialog had chosen, its dialog type included. The new
    // set names no window type, which suffices as long as the dialog has no parent: Qt then makes
    // it a window by itself. WindowManager creates it that way.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Qt widget component test"));
}

// The signal goes out during destruction, while the controls still exist as children. A receiver
// may forget its pointer but must not delete the window or show it again.
TestUIComponentsDialog::~TestUIComponentsDialog()
{
    emit windowClosing();
}

// The layout must already be installed on a widget: parentWidget() would otherwise be null and the
// group box would start without an owner. The returned box has no layout yet, and the caller gives
// it one.
QGroupBox *TestUIComponentsDialog::addSection(
    QVBoxLayout *layout, const char *name, const QString &title, bool enablesWhole)
{
    auto *section = TestUIComponentsDialogInternal::named<QGroupBox>(name, layout->parentWidget());
    section->setTitle(title);
    // The order matters, since setChecked has no effect on a group box that is not checkable.
    section->setCheckable(true);
    section->setChecked(true);
    layout->addWidget(section);
    if (enablesWhole) {
        // Connected after the box was checked, so building the section runs no handler. The raw
        // pointer in the lambda stays valid because the connection ends together with the box that
        // sends the signal.
        connect(section, &QGroupBox::toggled, this,
            [section](bool on) { TestUIComponentsDialogInternal::enableWhole(section, on); });
    }
    return section;
}

// The theme variables are read once, for the mode active while the section is built, and the icons
// made from them are stored in the buttons. The first grid row shows the kinds with text, the
// second the same kinds with an icon alone.
void TestUIComponentsDialog::addButtonsSection(QVBoxLayout *layout)
{
    using TestUIComponentsDialogInternal::named;
    const QVariantHash theme = StyleSheetBuilder::themeVariables(darkModeActive());
    // Binds the theme, so that a table row has to name nothing but its circles.
    const auto circleIcon = [&theme](const char *normal, const char *disabled, const char *active = nullptr) {
        return TestUIComponentsDialogInternal::circleIcon(theme, normal, disabled, active);
    };
    QGroupBox *section = addSection(layout, "groupBoxButtons", QStringLiteral("Buttons (check to enable/disable)"));
    auto *grid = new QGridLayout(section);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // One entry describes a column of the grid. QT_TR_NOOP merely marks the text for translation;
    // the loop below translates it with tr(). Ghost shares the circles of the secondary button,
    // danger has its own circle for the disabled look only, and danger ghost is the one kind that
    // passes a third circle for the active look.
    const struct
    {
        const char *textName;
        const char *iconName;
        const char *text;
        int type;
        QIcon icon;
    } kinds[] = {
        { "toolButtonPrimary", "toolButtonIconPrimary", QT_TR_NOOP("Primary Button"), CustomToolButton::primaryButton,
            circleIcon("circle_primary", "circle_primary_disabled") },
        { "toolButtonSecondary", "toolButtonIconSecondary", QT_TR_NOOP("Secondary Button"),
            CustomToolButton::secondaryButton, circleIcon("circle_secondary", "circle_secondary_disabled") },
        { "toolButtonGhost", "toolButtonIconGhost", QT_TR_NOOP("Ghost Button"), CustomToolButton::ghostButton,
            circleIcon("circle_secondary", "circle_secondary_disabled") },
        { "toolButtonDanger", "toolButtonIconDanger", QT_TR_NOOP("Danger Button"), CustomToolButton::dangerButton,
            circleIcon("circle_primary", "circle_danger_disabled") },
        { "toolButtonDangerGhost", "toolButtonIconDangerGhost", QT_TR_NOOP("Danger Ghost Button"),
            CustomToolButton::dangerGhostButton,
            circleIcon("circle_danger_ghost", "circle_danger_ghost_disabled", "circle_primary") },
    };
    // The five kinds fill columns 0 to 4. The danger ghost pair, for instance, is entry 4 and
    // lands at row 0, column 4 and row 1, column 4. A new kind needs just one more entry in the
    // table.
    for (int column = 0; column < int(std::size(kinds)); ++column) {
        auto *withText = named<CustomToolButton>(kinds[column].textName, section);
        withText->setText(tr(kinds[column].text));
        withText->setButtonType(kinds[column].type);
        grid->addWidget(withText, 0, column);
        auto *iconOnly = named<CustomToolButton>(kinds[column].iconName, section);
        iconOnly->setButtonType(kinds[column].type);
        iconOnly->setIcon(kinds[column].icon);
        grid->addWidget(iconOnly, 1, column);
    }
}

void TestUIComponentsDialog::addInputSection(QVBoxLayout *layout)
{
    using TestUIComponentsDialogInternal::named;
    QGroupBox *section = addSection(layout, "groupBoxInput", QStringLiteral("Input Line (check to enable/disable)"));
    auto *column = new QVBoxLayout(section);
    auto *plain = named<CustomLineEdit>("lineEdit", section);
    plain->setPlaceholderText(tr("Placeholder text"));
    plain->setClearButtonEnabled(true);
    auto *error = named<CustomLineEdit>("lineEdit_error", section);
    error->setPlaceholderText(tr("Error state"));
    error->setClearButtonEnabled(true);
    // A dynamic property which style sheet selectors can match. It is set before the widget is
    // first shown, so a plain setProperty is enough; a change at run time goes through
    // ControlsTheme instead, as in setErrorState.
    error->setProperty("displayState", QStringLiteral("error"));
    column->addWidget(plain);
    column->addWidget(error);
}

// The error check box lies inside the section too, so it is switched off along with the two
// controls it acts on. Those two are kept in members because setErrorState needs them later.
void TestUIComponentsDialog::addNumberAndDateSection(QVBoxLayout *layout)
{
    using TestUIComponentsDialogInternal::named;
    QGroupBox *section = addSection(layout, "groupBoxLabel", QStringLiteral("Number Input / Date-Time Picker"));
    auto *column = new QVBoxLayout(section);
    auto *errorState = named<QCheckBox>("checkBox_errorstate", section);
    errorState->setText(tr("Error State"));
    column->addWidget(errorState);
    // Created without a parent; addLayout below hands it to the column, which owns it from then
    // on.
    auto *row = new QHBoxLayout;
    m_spinBox = named<CustomSpinBox>("spinBox", section);
    m_spinBox->setSuffixText(QStringLiteral("Suffix"));
    m_dateTimeWidget = named<CustomDateTimeWidget>("dateTimeWidget", section);
    m_dateTimeWidget->setDateTime(QDateTime::currentDateTime());
    // The stretch factors 1 and 2 share the width: of 600 pixels the spin box gets about 200 and
    // the picker about 400, unless their size limits say otherwise.
    row->addWidget(m_spinBox, 1);
    row->addWidget(m_dateTimeWidget, 2);
    column->addLayout(row);
    connect(errorState, &QCheckBox::toggled, this, &TestUIComponentsDialog::setErrorState);
}

// The two controls take the state in different ways: the picker has a setter of its own, while the
// spin box is styled through its displayState property. An empty string there stands for the
// normal look, as it no longer equals "error".
void TestUIComponentsDialog::setErrorState(bool error)
{
    m_dateTimeWidget->setErrorState(error);
    ControlsTheme::setStyleProperty(m_spinBox, "displayState", error ? QStringLiteral("error") : QString());
}

void TestUIComponentsDialog::addLabelSection(QVBoxLayout *layout)
{
    using TestUIComponentsDialogInternal::named;
    QGroupBox *section = addSection(layout, "groupBoxRadioButton", QStringLiteral("Label / Radio Button / CheckBox"));
    auto *row = new QHBoxLayout(section);
    auto *label = named<CustomLabel>("label", section);
    label->setText(tr("TextLabel"));
    label->setProperty("texttype", QStringLiteral("customLabel"));
    auto *radio = named<CustomRadioButton>("radioButton", section);
    radio->setText(tr("RadioButton"));
    radio->setProperty("texttype", QStringLiteral("customRadioButton"));
    radio->setIconSize(QSize(20, 20));
    auto *check = named<CustomCheckBox>("checkBox", section);
    check->setText(tr("CheckBox"));
    check->setProperty("texttype", QStringLiteral("customCheckBox"));
    // With three states, a click goes from unchecked to partially checked, then to checked and
    // back to unchecked, so all three pictures can be reached by hand.
    check->setTristate(true);
    check->setIconSize(QSize(40, 40));
    check->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    check->setMinimumSize(0, 0);
    row->addWidget(label);
    row->addWidget(radio);
    row->addWidget(check);
}

// Puts three combo boxes together: one with formatted text whose entries a menu can change, one
// that lists the accounts, and one with two buttons in its popup. The two that handlers touch
// later are members.
void TestUIComponentsDialog::addComboBoxSection(QVBoxLayout *layout)
{
    using TestUIComponentsDialogInternal::named;
    QGroupBox *section = addSection(layout, "groupBoxComboBox", QStringLiteral("ComboBox (check to enable/disable)"));
    auto *grid = new QGridLayout(section);

    auto *menuButton = named<CustomToolButton>("customComboBoxToolButton", section);
    menuButton->setText(QStringLiteral("..."));
    auto *menu = new QMenu(this);
    // The combo box does not exist yet at this point. The actions capture the dialog and read the
    // member when they are triggered, by which time it has been set.
    menu->addAction(QStringLiteral("Add entry"), this, [this] {
        // The number is the count before the new entry goes in: with the six entries below, the
        // first one added is called "Added Item 6". The tags in the text show whether formatting
        // also works in entries that come later.
        m_customComboBox->addItem(QStringLiteral("Added Item %1 <b>a</b> <i>b</i> <u>c</u> <b>d</b> <i>e</i> <u>f</u>")
                                      .arg(m_customComboBox->count()),
            QVariant());
    });
    menu->addAction(QStringLiteral("Remove entry"), this, [this] {
        // An empty list would give index -1, so there is nothing to remove then. Entries leave
        // from the end.
        if (m_customComboBox->count() > 0)
            m_customComboBox->removeItem(m_customComboBox->count() - 1);
    });
    menuButton->setMenu(menu);
    // A click opens the menu at once; the button has no action of its own.
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setButtonType(CustomToolButton::controlButton);

    m_customComboBox = named<CustomComboBox>("customComboBox", section);
    m_customComboBox->addItems(
        { tr("Normal Item"), QStringLiteral("<b>Bold</b> Item"), QStringLiteral("<i>Italic</i> Item"),
            QStringLiteral("<u>Underlined</u> Item"), QStringLiteral("<b><u><i>Mixed</i></u></b> Item"),
            tr("Item with very long text to see if elision works correctly") });

    auto *accounts = named<MultiSelectComboBox>("multiSelectComboBox", section);
    accounts->setMaximumWidth(200);
    // The model has the combo box as its parent and goes with it. It is filled before the combo
    // box receives it.
    auto *accountModel = new TestMultiSelectComboBoxModel(accounts);
    accountModel->setReverseNullSelection(true);
    accountModel->setAccountIds(CentralInformationManager::instance()->sqlIds());
    accounts->setModel(accountModel);

    m_statusComboBox = named<MultiSelectComboBox>("multiSelectComboBoxWithButtons", section);
    auto *statusModel = new StatusFilterComboBoxModel(m_statusComboBox);
    m_statusComboBox->setModel(statusModel);
    m_statusComboBox->setRevertOnClose(true);
    m_statusComboBox->setFirstButton(tr("Reset"), CustomToolButton::ghostButton);
    m_statusComboBox->setSecondButton(tr("Apply"), CustomToolButton::secondaryButton);
    // Reset clears the choice in the model first and then accepts, so that the empty choice is the
    // one accepted. Apply, connected below, accepts the choice as it stands. Both have to leave
    // through acceptAndClosePopup because the box is set to revert on close.
    connect(m_statusComboBox, &MultiSelectComboBox::firstButtonClicked, this, [this, statusModel] {
        statusModel->setAllDataPointsAsDeselected();
        m_statusComboBox->acceptAndClosePopup();
    });
    connect(m_statusComboBox, &MultiSelectComboBox::secondButtonClicked, m_statusComboBox,
        &MultiSelectComboBox::acceptAndClosePopup);

    grid->addWidget(menuButton, 0, 0);
    // Spans columns 1 and 2, so its width equals that of the two boxes placed below it.
    grid->addWidget(m_customComboBox, 0, 1, 1, 2);
    grid->addWidget(accounts, 1, 1);
    grid->addWidget(m_statusComboBox, 1, 2);
}

void TestUIComponentsDialog::addInlineAlertSection(QVBoxLayout *layout)
{
    using TestUIComponentsDialogInternal::named;
    QGroupBox *section = addSection(layout, "groupBox", QStringLiteral("Inline Alert"), false);
    auto *column = new QVBoxLayout(section);
    m_inlineAlertComboBox = named<CustomComboBox>("inlineAlertComboBox", section);
    // The position in this list is handed to setType as the number of the alert type, so "Warning"
    // sends 3. Reordering the entries or inserting one in the middle would pair the texts with
    // other types.
    m_inlineAlertComboBox->addItems(
        { tr("Unknown"), tr("Success"), tr("Error"), tr("Warning"), tr("Primary"), tr("Secondary") });
    m_inlineAlert = named<NotificationInlineWidget>("inlineAlertWidget", section);
    column->addWidget(m_inlineAlertComboBox);
    column->addWidget(m_inlineAlert);
    // activated is sent when the user picks an entry, even the current one again, and not when
    // code changes the index. The alert therefore keeps its initial look until the first pick.
    // QComboBox may overload this signal, hence the explicit int.
    connect(m_inlineAlertComboBox, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        m_inlineAlert->setType(index);
        m_inlineAlert->setText(tr("This is %1").arg(m_inlineAlertComboBox->currentText()));
    });
}

// This section leaves switching off to the group box's own handling, as the inline alert section
// does; enableWhole is not connected.
void TestUIComponentsDialog::addChipsSection(QVBoxLayout *layout)
{
    QGroupBox *section = addSection(layout, "groupBoxChips", QStringLiteral("Chips"), false);
    auto *column = new QVBoxLayout(section);
    auto *chips = TestUIComponentsDialogInternal::named<TagsEditWidget>("tagsEditWidget", section);
    chips->setFrameShape(QFrame::StyledPanel);
    chips->setFrameShadow(QFrame::Raised);
    chips->addValue(QStringLiteral("ChipWidget with button"), true);
    chips->addValue(QStringLiteral("ChipWidget without button"), false);
    // Long on purpose, to make the chip shorten its text.
    chips->addValue(QStringLiteral("ChipWidget with very very long name which should be elided on some point and a "
                                   "tooltip should be shown"),
        true);
    column->addWidget(chips);
}

#include "moc_TestUIComponentsDialog.cpp"
