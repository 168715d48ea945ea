// The composite widgets of the toolkit under the light and the dark style sheet. Each run saves a picture of both
// themes beside the test binary ("toolkit-gallery-light.png", "-dark.png") with the status filter's drop-down open;
// VRAX_GALLERY_SECONDS keeps the window open for a screenshot.
#include "desktop/dashboard/PolyvaneTableDelegate.h"
#include "desktop/dashboard/StatusFilterComboBoxModel.h"
#include "desktop/dashboard/StatusFilterMenuWidget.h"
#include "desktop/dashboard/TreeViewToolBar.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/CustomHeaderView.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/LogEntryDelegate.h"
#include "desktop/widgets/MapOrReportItemDelegate.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/QuickAndDateTimeRangePickerWidget.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/SortActionWidget.h"
#include "desktop/widgets/SpinnerToolButton.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/TagsEditWidget.h"
#include "desktop/widgets/TimelineWidget.h"
#include "desktop/widgets/ValidatedLineEdit.h"
#include "desktop/widgets/WrapedPushButton.h"
#include "desktop/widgets/controls/ChipWidget.h"
#include "desktop/widgets/controls/MultiSelectComboBox.h"
#include "tests/support/ApplicationTestMain.h"
#include "tests/support/Contrast.h"
#include "tests/support/ThemedGallery.h"

#include <QtTest>
#include <QtWidgets>

namespace ToolkitGalleryTest {

// Returns a box without a parent; the layout it is added to in buildGallery() takes it over. The
// widgets below are also made without one, because a layout already installed on the box makes it
// the parent of what addWidget() receives. The account is needed just for its time zone.
QWidget *filtersColumn(Account &account)
{
    auto *box = new QGroupBox(QStringLiteral("Filters"));
    auto *layout = new QVBoxLayout(box);
    auto *bar = new TreeViewToolBar;
    // The same counts go to the tool bar and to the model of the separate drop-down, so both show
    // equal numbers.
    StatusStore counts;
    counts.down = 12;
    counts.up = 1234;
    counts.warning = 3;
    bar->setStatusCounts(counts);
    bar->updateExpandCollapseIcons(true);
    bar->statusModel()->setSelectedDataPoints({ 0, 5, 6 });
    layout->addWidget(bar);
    auto *menu = new StatusFilterMenuWidget;
    menu->setRequestTypes(Vrax::SensorsRequestType::Down | Vrax::SensorsRequestType::Warning);
    layout->addWidget(menu);
    auto *range = new QuickAndDateTimeRangePickerWidget(account.timeZone());
    range->quickRangeCombo()->setCurrentIndex(2);
    layout->addWidget(range);
    auto *multi = new MultiSelectComboBox;
    // gallery() finds this box by its object name. The tool bar above has a MultiSelectComboBox
    // too, so a search by type alone could return the wrong one. Change the name in both places.
    multi->setObjectName(QStringLiteral("openMultiSelect"));
    // The combo box is the model's parent, so the model is destroyed with it.
    auto *model = new StatusFilterComboBoxModel(multi);
    model->updateCounts(counts);
    multi->setModel(model);
    multi->setFirstButton(QStringLiteral("Reset"), CustomToolButton::ghostButton);
    multi->setSecondButton(QStringLiteral("Apply"), CustomToolButton::secondaryButton);
    layout->addWidget(multi);
    layout->addStretch();
    return box;
}

// Columns are addressed by number here: 5 is the status and 8 the priority, in the item data, in
// the delegate and in the header. A title inserted before them shifts these numbers.
QWidget *tablesColumn()
{
    auto *box = new QGroupBox(QStringLiteral("Tables"));
    auto *layout = new QVBoxLayout(box);
    auto *tools = new QHBoxLayout;
    auto *columns = new TableActionWidget;
    columns->setButtonType(CustomToolButton::ghostButton);
    auto *sort = new SortActionWidget;
    // Entry 2 of this menu is "Status", while the status is column 5 of the table below: the menu
    // counts its own entries.
    sort->buildMenu({ "No sorting", "Sensor", "Status", "Priority" }, 0);
    sort->setSortIndicator(2, Qt::DescendingOrder);
    tools->addStretch();
    tools->addWidget(sort);
    tools->addWidget(columns);
    layout->addLayout(tools);

    // A view does not own its model, so the box does.
    auto *model = new QStandardItemModel(box);
    const QStringList titles { "Sensor", "Device", "Last value", "Message", "Group", "Status", "Since", "Tags",
        "Priority" };
    model->setHorizontalHeaderLabels(titles);
    // One row for each raw status number, five in all.
    const QList<int> statuses { 3, 5, 4, 14, 13 };
    for (int row = 0; row < statuses.size(); ++row) {
        QList<QStandardItem *> items;
        // Plain cells read like "Sensor 1" or "Device 3". The status and priority cells get this
        // text first and are overwritten below.
        for (int column = 0; column < titles.size(); ++column)
            items << new QStandardItem(QStringLiteral("%1 %2").arg(titles.at(column)).arg(row + 1));
        // The cell shows the readable text, while the number itself is stored under a role of its
        // own.
        items.at(5)->setText(statusText(statuses.at(row)));
        items.at(5)->setData(statuses.at(row), Qt::UserRole + 6);
        // The priority cell has no text, just the number row + 1, so the rows run from 1 to 5.
        items.at(8)->setText(QString());
        items.at(8)->setData(row + 1, Qt::UserRole + 3);
        model->appendRow(items);
    }
    auto *table = new QTableView;
    table->setModel(model);
    // The header is replaced before a column is hidden or the sort arrow is set, because that
    // state lives in the header and would be lost with the old one.
    auto *header = new CustomHeaderView(Qt::Horizontal, table);
    table->setHorizontalHeader(header);
    // The view does not own its delegate either; the table is passed as its parent instead.
    table->setItemDelegate(new PolyvaneTableDelegate(5, 8, table));
    columns->setHeaderView(header, titles, true);
    // setSortingEnabled() is not called, so the view itself does not sort by the arrow.
    header->setSortIndicator(5, Qt::AscendingOrder);
    // Column 4 is "Group".
    table->setColumnHidden(4, true);
    table->setMinimumHeight(220);
    layout->addWidget(table);

    auto *splitter = new SinglePixelSplitter;
    auto *maps = new QListWidget;
    maps->setItemDelegate(new MapOrReportItemDelegate(false, maps));
    maps->addItems({ QStringLiteral("Network overview"), QStringLiteral("Data centre") });
    auto *reports = new QListWidget;
    reports->setItemDelegate(new MapOrReportItemDelegate(true, reports));
    reports->addItems({ QStringLiteral("Monthly availability"), QStringLiteral("Top 10 bandwidth") });
    splitter->addWidget(maps);
    splitter->addWidget(reports);
    splitter->setMinimumHeight(90);
    layout->addWidget(splitter);

    // One hour up to now in four divisions, which puts the marks 900 seconds apart.
    auto *timeline = new TimelineWidget(table);
    timeline->setTimeRange(3600, 0, 4);
    layout->addWidget(timeline);
    layout->addStretch();
    return box;
}

QWidget *smallColumn()
{
    auto *box = new QGroupBox(QStringLiteral("Small widgets"));
    auto *layout = new QVBoxLayout(box);
    auto *squares = new QHBoxLayout;
    // Pairs of status number and count, from zero up to four digits.
    const QList<QPair<int, int>> counts { { 5, 12 }, { 4, 3 }, { 3, 1234 }, { 7, 8 }, { 1, 0 } };
    for (const auto &count : counts) {
        auto *square = new StatusWidget;
        square->setStatus(count.first);
        square->setCount(count.second);
        squares->addWidget(square);
    }
    squares->addStretch();
    layout->addLayout(squares);
    auto *stars = new PriorityWidget;
    stars->setPriority(3);
    layout->addWidget(stars);
    auto *tags = new TagsEditWidget;
    tags->setFixedWidth(300);
    tags->addValues({ "linux", "web server", "production", "rack 12", "backup" }, true);
    layout->addWidget(tags);
    auto *flow = new QWidget;
    auto *chips = new FlowLayout(flow, 0, 4, 4);
    for (const QString &text : { "Ping", "HTTP", "SNMP Traffic", "Disk Free", "CPU Load", "Memory" })
        chips->addWidget(new ChipWidget(text));
    flow->setFixedWidth(300);
    layout->addWidget(flow);
    auto *validated = new ValidatedLineEdit;
    // The digits typed below pass through 8, 80 and 808 to 8080, which all lie between 1 and
    // 65535.
    validated->setValidator(new QIntValidator(1, 65535, validated));
    layout->addWidget(validated);
    // Key events take the path of a user's typing; setText() would not emit textEdited().
    QTest::keyClicks(validated, QStringLiteral("8080"));
    auto *spinner = new SpinnerToolButton;
    spinner->setText(QStringLiteral("Refresh"));
    spinner->startSpinner();
    layout->addWidget(spinner);
    auto *wrapped = new WrapedPushButton(QStringLiteral("A push button whose long caption wraps onto two lines"));
    wrapped->setMaximumWidth(220);
    layout->addWidget(wrapped);
    layout->addStretch();
    return box;
}

// The caller owns the returned window, and the window owns everything in it. The tables in the
// middle take the spare width because they alone have a stretch factor.
QWidget *buildGallery(Account &account)
{
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("toolkitGallery"));
    auto *columns = new QHBoxLayout(window);
    columns->addWidget(filtersColumn(account));
    columns->addWidget(tablesColumn(), 1);
    columns->addWidget(smallColumn());
    // 1500 x 900 is a lower limit for each side: a size hint of 1200 x 1000 would give 1500 x
    // 1000.
    window->resize(window->sizeHint().expandedTo(QSize(1500, 900)));
    return window;
}

} // namespace ToolkitGalleryTest

class TestToolkitGallery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ThemedGallery::useDesktopStyle(); }

    void gallery_data() { ThemedGallery::addThemeRows(); }
    void gallery()
    {
        QFETCH(bool, dark);
        // Locals are destroyed in reverse order: first the window, then the account it was built
        // from, then the run. The scoped pointer also deletes the window when a failed check
        // returns early.
        ThemedGallery::Run run(dark);
        Account account;
        QScopedPointer<QWidget> window(ToolkitGalleryTest::buildGallery(account));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        auto *multi = window->findChild<MultiSelectComboBox *>(QStringLiteral("openMultiSelect"));
        multi->showPopup();
        // Lets the event loop lay out and paint the drop-down before it is grabbed.
        QTest::qWait(100);
        ThemedGallery::lingerIfAsked();
        // The window and its open drop-down, as the user sees them.
        QImage picture = window->grab().toImage();
        {
            // The drop-down is a window of its own and missing from window->grab(), so it is
            // painted in at its place on the screen. The inner braces end the painter before the
            // picture is used again.
            QPainter painter(&picture);
            const QPoint at = window->mapFromGlobal(multi->popupContainer()->pos());
            painter.drawPixmap(at, multi->popupContainer()->grab());
        }
        multi->hidePopup();
        run.stopCollecting();
        // The picture is saved before the style sheet warnings are judged, so it is there to look
        // at even when they fail the test.
        QVERIFY(ThemedGallery::saveBesideBinary(picture, QStringLiteral("toolkit-gallery"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

    void mapAndReportIconsStandOut_data()
    {
        ThemedGallery::addThemedRows<bool>("isReport", { { "maps", false }, { "reports", true } });
    }

    // The icon in front of each map or report keeps the contrast of graphics (3:1) against the list it sits in.
    void mapAndReportIconsStandOut()
    {
        QFETCH(bool, dark);
        QFETCH(bool, isReport);
        ThemedGallery::Run run(dark);
        QListWidget list;
        list.setItemDelegate(new MapOrReportItemDelegate(isReport, &list));
        list.addItem(QStringLiteral("Network overview"));
        // One row in a list this high leaves most of the picture empty, which makes the most
        // frequent colour the list's background.
        list.resize(300, 120);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage picture = list.viewport()->grab().toImage();
        const QColor background = Contrast::mostFrequentColour(picture);
        // The rectangle is in viewport coordinates, as is the picture, so it needs no mapping.
        const QRect row = list.visualItemRect(list.item(0));
        // The 14-pixel icon after a 4-pixel margin; the name starts after a further margin.
        const QRect icon(row.left(), row.top(), 20, row.height());
        // Margin and icon take 4 + 14 = 18 of the 20 columns searched. Fourteen pixels are as many
        // as one line across the icon has.
        QVERIFY2(Contrast::pixelsStandingOut(picture, icon, background, 3.0) >= 14,
            qPrintable(QStringLiteral("icon on %1").arg(background.name())));
    }
};

VRAX_APPLICATION_TEST_MAIN(TestToolkitGallery)
#include "support/ThemedGallery.h"
#include "tst_toolkitgallery.moc"
