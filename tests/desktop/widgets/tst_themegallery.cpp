// The theme gallery: standard and named widgets of the application under the light and the dark style sheet.
// Each run saves a picture of both themes beside the test binary ("theme-gallery-light.png", "-dark.png") so that
// later changes of the sheet can be compared; VRAX_GALLERY_SECONDS keeps the window open for a screenshot.
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/widgets/theme/DesktopStyleProxy.h"
#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ThemedGallery.h"

#include <QtTest>
#include <QtWidgets>

// Shows one window of ordinary and specially named widgets under the light and the dark theme,
// grabs it as a picture and checks pixels and an icon in it. gallery_data() supplies a row per
// theme with the expected colours; for each row gallery() applies colour scheme and style sheet
// first, then has buildGallery() assemble the window from the column helpers. The helpers return
// parentless widgets, which pass to the window as they enter its layouts. The style set in
// initTestCase() serves both rows, while cleanup() takes sheet and scheme back after each.
class TestThemeGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void gallery_data();
    void gallery();
};

namespace {

// Shared by collectWarnings() and gallery(), because a Qt message handler is a plain function
// without an object to write to. gallery() empties it at the start of a row, so the light row's
// messages cannot fail the dark one.
QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Warnings and anything graver are kept. Nothing is passed on to the handler installed before,
    // so these messages become visible through the failure text in gallery().
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

QWidget *labelled(const QString &texttype, const QString &text)
{
    auto *label = new QLabel(text);
    // QLabel has no such property, so this makes a dynamic one, which a style sheet can select on.
    // It is set before the label is first shown, so the sheet finds it when it first styles the
    // label.
    label->setProperty("texttype", texttype);
    return label;
}

QWidget *buttonsColumn()
{
    auto *box = new QGroupBox(QStringLiteral("Buttons"));
    auto *layout = new QVBoxLayout(box);
    // gallery() samples the first QPushButton it finds, which is this one: keep a plain, enabled
    // button ahead of the disabled one and the chips.
    layout->addWidget(new QPushButton(QStringLiteral("Push button")));
    auto *disabled = new QPushButton(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    layout->addWidget(disabled);
    auto *chips = new QHBoxLayout;
    for (const QString &text : { QStringLiteral("Chip"), QStringLiteral("Checked chip") }) {
        auto *chip = new QPushButton(text);
        chip->setProperty("chipButton", true);
        chip->setCheckable(true);
        // "Checked chip" has the prefix and starts checked, "Chip" does not, so both states are in
        // the picture.
        chip->setChecked(text.startsWith(QLatin1String("Checked")));
        chips->addWidget(chip);
    }
    layout->addLayout(chips);
    auto *actions = new QHBoxLayout;
    // No icon is set here; the names are what the sheet can select on. A renamed button would come
    // out blank, and gallery() looks up "pauseButton" by this name.
    for (const char *name : { "pauseButton", "resumeButton", "acknowledgeButton", "checkNowButton", "overflowButton",
             "tableFilterButton", "sortButton", "dateButton", "backButton" }) {
        auto *button = new QToolButton;
        button->setObjectName(QLatin1String(name));
        button->setIconSize(QSize(20, 20));
        actions->addWidget(button);
    }
    layout->addLayout(actions);
    auto *checked = new QToolButton;
    checked->setText(QStringLiteral("Checked tool button"));
    checked->setCheckable(true);
    checked->setChecked(true);
    layout->addWidget(checked);
    layout->addStretch();
    return box;
}

QWidget *inputsColumn()
{
    auto *box = new QGroupBox(QStringLiteral("Inputs"));
    auto *layout = new QVBoxLayout(box);
    auto *edit = new QLineEdit(QStringLiteral("Line edit"));
    layout->addWidget(edit);
    auto *combo = new QComboBox;
    combo->addItems({ QStringLiteral("Combo box"), QStringLiteral("Second") });
    layout->addWidget(combo);
    auto *spin = new QSpinBox;
    spin->setValue(42);
    layout->addWidget(spin);
    // A fixed date and time keep the pictures of different runs comparable.
    layout->addWidget(new QDateTimeEdit(QDateTime(QDate(2026, 3, 1), QTime(12, 30))));
    auto *check = new QCheckBox(QStringLiteral("Check box"));
    check->setChecked(true);
    layout->addWidget(check);
    layout->addWidget(new QCheckBox(QStringLiteral("Unchecked")));
    auto *tristate = new QCheckBox(QStringLiteral("Partly"));
    tristate->setTristate(true);
    tristate->setCheckState(Qt::PartiallyChecked);
    layout->addWidget(tristate);
    for (const QString &text : { QStringLiteral("Radio button"), QStringLiteral("Other choice") }) {
        auto *radio = new QRadioButton(text);
        radio->setProperty("texttype", QStringLiteral("customRadioButton"));
        // Radio buttons with the same parent exclude each other, so only "Radio button" starts
        // checked.
        radio->setChecked(text.startsWith(QLatin1String("Radio")));
        layout->addWidget(radio);
    }
    auto *divider = new QFrame;
    divider->setProperty("type", QStringLiteral("dividerLine"));
    divider->setFixedHeight(1);
    layout->addWidget(divider);
    layout->addStretch();
    return box;
}

QWidget *textsColumn()
{
    auto *box = new QGroupBox(QStringLiteral("Texts and status"));
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(labelled(QStringLiteral("customHeadline"), QStringLiteral("Headline")));
    layout->addWidget(labelled(QStringLiteral("customSectionLabel"), QStringLiteral("Section label")));
    layout->addWidget(labelled(QStringLiteral("customDescriptionLabel"), QStringLiteral("Description label")));
    layout->addWidget(labelled(QStringLiteral("customLabel"), QStringLiteral("Label")));
    layout->addWidget(labelled(QStringLiteral("text-infoheader"), QStringLiteral("INFO HEADER")));
    layout->addWidget(labelled(QStringLiteral("text-valuelabel-red"), QStringLiteral("Value in red")));
    auto *statuses = new QGridLayout;
    int column = 0;
    // Square icon in row 0, round one below it in row 1. The column advances only after the
    // second, so status 3 fills column 0, status 4 column 1, and status 1 ends in column 7.
    for (int status : { 3, 4, 5, 7, 10, 13, 14, 1 }) {
        auto *square = new QLabel;
        square->setPixmap(statusIconPixmap(status, 24, 24));
        square->setToolTip(statusText(status));
        statuses->addWidget(square, 0, column);
        auto *round = new QLabel;
        round->setPixmap(QIcon(roundStatusIconPath(status)).pixmap(24, 24));
        statuses->addWidget(round, 1, column++);
    }
    layout->addLayout(statuses);
    auto *progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("progressBar"));
    progress->setValue(60);
    layout->addWidget(progress);
    layout->addStretch();
    return box;
}

QWidget *viewsRow()
{
    auto *tabs = new QTabWidget;
    auto *tree = new QTreeWidget;
    tree->setHeaderLabels({ QStringLiteral("Object"), QStringLiteral("Status") });
    for (int group = 0; group < 2; ++group) {
        auto *item = new QTreeWidgetItem(tree, { QStringLiteral("Group %1").arg(group + 1), QString() });
        for (int status : { 3, 5, 4 }) {
            auto *child = new QTreeWidgetItem(item, { QStringLiteral("Sensor"), statusText(status) });
            child->setIcon(0, QIcon(statusIconPath(status)));
        }
    }
    // One open and one closed group show both branch states. The current item is the second child,
    // the one with status 5, and would be hidden if its group stayed closed.
    tree->expandItem(tree->topLevelItem(0));
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    // The first tab added stays current, so the picture shows the tree; the table and the calendar
    // can be reached by hand while the window lingers.
    tabs->addTab(tree, QStringLiteral("Devices"));
    auto *table = new QTableWidget(3, 3);
    table->setHorizontalHeaderLabels({ QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Unit") });
    tabs->addTab(table, QStringLiteral("Table"));
    tabs->addTab(new QCalendarWidget, QStringLiteral("Calendar"));
    return tabs;
}

QMainWindow *buildGallery()
{
    auto *window = new QMainWindow;
    window->setObjectName(QStringLiteral("themeGallery"));
    auto *menu = window->menuBar()->addMenu(QStringLiteral("File"));
    menu->addAction(QStringLiteral("Open"));
    window->menuBar()->addMenu(QStringLiteral("View"));
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    auto *columns = new QHBoxLayout;
    columns->addWidget(buttonsColumn());
    columns->addWidget(inputsColumn());
    columns->addWidget(textsColumn());
    layout->addLayout(columns);
    // Stretch 1 against the columns' 0 gives the spare height to the views.
    layout->addWidget(viewsRow(), 1);
    window->setCentralWidget(central);
    window->resize(960, 720);
    return window;
}

} // namespace

void TestThemeGallery::initTestCase()
{
    // A fixed base style keeps the result independent of the desktop's own. The application takes
    // ownership of the style.
    qApp->setStyle(new DesktopStyleProxy(QStyleFactory::create(QStringLiteral("Fusion"))));
}

void TestThemeGallery::cleanup()
{
    // Runs after a failed row too, so the next row does not start under the former sheet.
    qApp->setStyleSheet(QString());
    applyColorScheme(qApp, false);
}

void TestThemeGallery::gallery_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("windowColour");
    QTest::addColumn<QColor>("buttonColour");
    // Values follow the order of the columns. Qt::white is wrapped in QColor because the streamed
    // type must match the column's.
    QTest::newRow("light") << false << QColor(Qt::white) << QColor(0xcc, 0xcc, 0xcc);
    QTest::newRow("dark") << true << QColor(0x24, 0x24, 0x23) << QColor(0x33, 0x33, 0x33);
}

void TestThemeGallery::gallery()
{
    QFETCH(bool, dark);
    QFETCH(QColor, windowColour);
    QFETCH(QColor, buttonColour);

    warnings.clear();
    // Installed before the sheet is applied, since Qt reports a sheet it cannot parse as a warning
    // at that moment.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    applyColorScheme(qApp, dark);
    applyApplicationStyleSheet(qApp, dark);
    QScopedPointer<QMainWindow> window(buildGallery());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    // Unset or not a number gives 0 and no wait; 5 keeps the window open and responsive for 5000
    // ms.
    const int lingerSeconds = qEnvironmentVariableIntValue("VRAX_GALLERY_SECONDS");
    if (lingerSeconds > 0)
        QTest::qWait(lingerSeconds * 1000);
    const QImage picture = window->grab().toImage();
    qInstallMessageHandler(previous);

    // Saved ahead of the colour checks, so a picture is there to look at when they fail.
    QVERIFY(ThemedGallery::saveBesideBinary(picture, QStringLiteral("theme-gallery"), dark));
    QVERIFY2(warnings.filter(QStringLiteral("Could not parse")).isEmpty(), qPrintable(warnings.join('\n')));

    // The window takes the theme's background, a push button its button colour.
    QCOMPARE(picture.pixelColor(window->width() - 3, window->height() - 3), windowColour);
    auto *button = window->findChild<QPushButton *>();
    QVERIFY(button);
    // Four pixels in at half height lies past the border, clear of the corners and left of the
    // centred caption. mapTo() turns the button's coordinates into the window's, which are also
    // the picture's at a device pixel ratio of 1.
    const QPoint inButton = button->mapTo(window.data(), QPoint(4, button->height() / 2));
    QCOMPARE(picture.pixelColor(inButton), buttonColour);
    // Named action buttons take their icons from the sheet.
    auto *pause = window->findChild<QToolButton *>(QStringLiteral("pauseButton"));
    QVERIFY(pause && !pause->icon().isNull());
}

VRAX_TEST_MAIN(TestThemeGallery)
#include "tst_themegallery.moc"
