/*
 * Checks item delegates by letting them paint single cells into off-screen images and comparing
 * pixels, either with a complete expected image or by the place where a colour first appears.
 * Small item models supply the rows, and the delegates read priority, kind and object from them
 * through item roles. The tool tip test is the exception: it needs a table view that is really on
 * screen, because a help event works with global positions.
 */
#include "desktop/dialogs/TicketActionDialog.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/PGDObject.h"
#include "desktop/viewkit/SysInfoDelegate.h"
#include "desktop/viewkit/TicketListViewDelegate.h"
#include "desktop/viewkit/UdpMessageDelegate.h"
#include "desktop/views/ClassicTreeViewDelegate.h"
#include "desktop/views/UserGroupComboDelegate.h"
#include "desktop/widgets/StatusPresentation.h"
#include "support/TestEnvironment.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QJsonObject>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>

namespace {

// Gives the delegate a white canvas of exactly the cell's size. The option is a copy, so moving
// its rectangle to the origin leaves the caller's untouched. Anything painted outside the cell is
// cut off by the image and cannot be noticed here.
QImage render(const QAbstractItemDelegate &delegate, QStyleOptionViewItem option, const QModelIndex &index)
{
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    option.rect.moveTo(0, 0);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    return image;
}

// The leftmost column that holds a pixel of exactly that colour, -1 when none does.
int firstColumnOf(const QImage &image, const QColor &colour)
{
    // Columns form the outer loop, so the first hit is the leftmost one, whatever its height.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // The match is exact, so a blended edge pixel does not count; it suits filled areas,
            // not text.
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return x;
        }
    }
    return -1;
}

QStyleOptionViewItem cellOption(QWidget *widget, const QSize &size, QStyle::State state = QStyle::State_Enabled)
{
    QStyleOptionViewItem option;
    option.initFrom(widget);
    option.widget = widget;
    option.rect = QRect(QPoint(0, 0), size);
    // Overrides the state initFrom() took from the widget. The host widgets are never shown in
    // several tests, and their own state would otherwise decide how the cell is painted.
    option.state = state;
    return option;
}

// A classic-tree row: a group named in column 0 with its sensor counts, column 1 for the status boxes.
QStandardItemModel *groupRow(QObject *parent, int kind, int down, int up)
{
    // Kind and object are stored in column 0 alone, yet the status boxes are painted in column 1,
    // so the delegate has to go back to the row's first column for them. The parent owns the
    // model.
    auto *model = new QStandardItemModel(1, 2, parent);
    const PGDObject group(QJsonObject { { "objid", 2 }, { "basetype", "group" }, { "name", "G" }, { "downsens", down },
                              { "upsens", up } },
        false);
    model->setData(model->index(0, 0), kind, ObjectRoles::ObjectTypeRole);
    model->setData(model->index(0, 0), QVariant::fromValue(group), ObjectRoles::ObjectRole);
    model->setData(model->index(0, 1), QStringLiteral("Down"), Qt::DisplayRole);
    return model;
}

bool showsToolTip(QAbstractItemDelegate &delegate, QAbstractItemView &view, const QModelIndex &index)
{
    QToolTip::hideText();
    const QRect rect = view.visualRect(index);
    QHelpEvent event(QEvent::ToolTip, rect.center(), view.viewport()->mapToGlobal(rect.center()));
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = rect;
    // Both conditions are needed: the delegate must accept the event and a tip must be on screen.
    // A tip left over from an earlier row is thus not enough when the delegate declines.
    return delegate.helpEvent(&event, &view, option, index) && QToolTip::isVisible();
}

} // namespace

class TestRowDelegates : public QObject
{
    Q_OBJECT

private slots:
    void priorityStars_data()
    {
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("full");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("five") << 5 << 5;
        // Priorities above five are drawn as five full stars; 9 must not paint a sixth.
        QTest::newRow("beyond") << 9 << 5;
    }

    void priorityStars()
    {
        QFETCH(int, priority);
        QFETCH(int, full);
        QWidget host;
        TicketListViewDelegate delegate(&host);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), priority, ObjectRoles::ObjectRole);
        // Asked with an empty option and index, so the hint depends on neither the row nor the
        // cell. Its height is the edge of one star, which the rest of the test is measured in.
        const QSize hint = delegate.sizeHint({}, {});
        const int star = hint.height();
        QCOMPARE(hint, QSize(5 * star, star));
        // The cell is 10 pixels higher than a star, so a star placed at the top edge instead of
        // the middle would be noticed.
        const QImage cell = render(delegate, cellOption(&host, QSize(hint.width(), star + 10)), model.index(0, 0));
        // Expected: five stars from the left edge, vertically centred, the first `full` of them full.
        const PriorityStars stars = priorityStarPixmaps();
        QImage expected(cell.size(), QImage::Format_ARGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        // Follows the integer rounding of QRect::center(). For a star of 16 pixels the cell is 26
        // high, the centre is at 12 and the stars start at 4, not 5.
        const int top = cell.rect().center().y() - star / 2;
        for (int i = 0; i < 5; ++i)
            painter.drawPixmap(QRect(i * star, top, star, star), i < full ? stars.fullStar : stars.emptyStar);
        // The painter has to finish before the image it draws on is compared.
        painter.end();
        QCOMPARE(cell, expected);
    }

    // A column narrower than the five stars cuts them at its edge: they never reach into the next column's text.
    void priorityStarsStayInTheirCell()
    {
        QWidget host;
        TicketListViewDelegate delegate(&host);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), 5, ObjectRoles::ObjectRole);
        const int star = delegate.sizeHint({}, {}).height();
        // Paints directly instead of through render(), whose image ends at the cell's edge and
        // would hide any overflow. The row is six stars wide and the cell two, so three of the
        // five stars would reach into the rest if they were not cut.
        QImage row(6 * star, star + 10, QImage::Format_ARGB32);
        row.fill(Qt::white);
        QPainter painter(&row);
        delegate.paint(&painter, cellOption(&host, QSize(2 * star, row.height())), model.index(0, 0));
        painter.end();
        QImage beyond(row.width() - 2 * star, row.height(), QImage::Format_ARGB32);
        beyond.fill(Qt::white);
        // The area right of the cell must still be completely white.
        QCOMPARE(row.copy(2 * star, 0, beyond.width(), beyond.height()), beyond);
    }

    void userGroupSeparator()
    {
        QWidget host;
        UserGroupComboDelegate delegate(&host);
        QStandardItemModel model(2, 1);
        // The accessible description marks a row as a separator; the second row lacks it and must
        // get a normal height.
        model.setData(model.index(0, 0), QStringLiteral("separator"), Qt::AccessibleDescriptionRole);
        model.setData(model.index(1, 0), QStringLiteral("Members"), Qt::DisplayRole);
        QCOMPARE(delegate.sizeHint(cellOption(&host, {}), model.index(0, 0)), QSize(5, 5));
        QVERIFY(delegate.sizeHint(cellOption(&host, {}), model.index(1, 0)).height() > 5);
        // In a cell of 9 pixels the middle row is 4, so the line is expected there, while row 1
        // above it must stay free of the line's colour.
        QStyleOptionViewItem option = cellOption(&host, QSize(40, 9));
        const QColor dark = option.palette.color(QPalette::Active, QPalette::Dark);
        const QImage image = render(delegate, option, model.index(0, 0));
        QCOMPARE(image.pixelColor(20, 4).rgb(), dark.rgb());
        QVERIFY(image.pixelColor(20, 1).rgb() != dark.rgb());
    }

    // An entry under a group's header is drawn indented, told apart by its row's kind.
    void userGroupEntryIsIndented()
    {
        QWidget host;
        UserGroupComboDelegate delegate(&host);
        QStandardItemModel model(2, 1);
        for (int row = 0; row < 2; ++row)
            model.setData(model.index(row, 0), QStringLiteral("Members"), Qt::DisplayRole);
        // Both rows carry the same text, so this role is the only thing that can move the second
        // one to the right.
        model.setData(model.index(1, 0), QStringLiteral("child"), userGroupRowRole);
        const QStyleOptionViewItem option = cellOption(&host, QSize(160, 20));
        const auto firstInk = [&](const QModelIndex &index) {
            const QImage image = render(delegate, option, index);
            for (int x = 0; x < image.width(); ++x) {
                for (int y = 0; y < image.height(); ++y) {
                    // Text has blended edges, so any pixel darker than mid-grey counts as ink
                    // instead of one exact colour.
                    if (qGray(image.pixel(x, y)) < 128)
                        return x;
                }
            }
            return -1;
        };
        const int plain = firstInk(model.index(0, 0));
        // Without this check an empty first cell would give -1, and any ink in the second row
        // would then pass as an indent.
        QVERIFY(plain >= 0);
        QVERIFY(firstInk(model.index(1, 0)) > plain);
    }

    void classicTreeStatusBoxes()
    {
        QTreeView view;
        ClassicTreeViewDelegate delegate;
        // Two sensors down and ten up, so a collapsed group has to show a box for each of the two
        // states.
        QStandardItemModel *model = groupRow(&view, 5, 2, 10);
        const QSize size(300, 24);
        const QImage collapsed = render(delegate, cellOption(&view, size), model->index(0, 1));
        const int down = firstColumnOf(collapsed, statusColor(5));
        const int up = firstColumnOf(collapsed, statusColor(3));
        QVERIFY(down >= 0);
        // Also proves that the second box exists: a missing one gives -1, which is never greater
        // than a valid column.
        QVERIFY(up > down);

        // The same row, now expanded, must show neither box.
        const QImage open
            = render(delegate, cellOption(&view, size, QStyle::State_Enabled | QStyle::State_Open), model->index(0, 1));
        QCOMPARE(firstColumnOf(open, statusColor(5)), -1);
        QCOMPARE(firstColumnOf(open, statusColor(3)), -1);

        // The counts are unchanged and just the kind differs, so it is the kind that decides
        // whether boxes are drawn.
        QStandardItemModel *sensorRow = groupRow(&view, 7, 2, 10);
        const QImage sensor = render(delegate, cellOption(&view, size), sensorRow->index(0, 1));
        QCOMPARE(firstColumnOf(sensor, statusColor(5)), -1);
    }

    // The view's colours are read when a row is painted, so a style sheet applied after the delegate was installed
    // still decides the fill.
    void focusColourFollowsTheView()
    {
        QTreeView view;
        ClassicTreeViewDelegate delegate;
        // The delegate's own property serves as long as the view has none; once the view sets one
        // below, that takes precedence.
        delegate.setProperty("focusColor", QColor(Qt::blue));
        QStandardItemModel *model = groupRow(&view, 5, 0, 0);
        const QStyle::State focused = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver;
        QImage image = render(delegate, cellOption(&view, QSize(50, 20), focused), model->index(0, 0));
        // A point near the top right corner, away from the short name at the left, so the fill is
        // read and not the text.
        QCOMPARE(image.pixelColor(45, 2).rgb(), QColor(Qt::blue).rgb());
        view.setProperty("focusColor", QColor(Qt::darkGreen));
        image = render(delegate, cellOption(&view, QSize(50, 20), focused), model->index(0, 0));
        QCOMPARE(image.pixelColor(45, 2).rgb(), QColor(Qt::darkGreen).rgb());
        view.setProperty("hoverColor", QColor(Qt::yellow));
        // The focus state is left out here, since the view still has its focus colour and this
        // paint has to show the hover colour.
        image = render(delegate, cellOption(&view, QSize(50, 20), QStyle::State_Enabled | QStyle::State_MouseOver),
            model->index(0, 0));
        QCOMPARE(image.pixelColor(45, 2).rgb(), QColor(Qt::yellow).rgb());
    }

    // The two delegates differ in when a cell counts as cut: for system info just the width
    // matters, for syslog a row that is too low is enough. The 900 by 4 cell separates them.
    void cutCellsShowEscapedText_data()
    {
        QTest::addColumn<bool>("syslog");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<bool>("shown");
        QTest::newRow("system info cut in width") << false << QSize(30, 60) << true;
        QTest::newRow("system info fits") << false << QSize(900, 60) << false;
        QTest::newRow("system info low only") << false << QSize(900, 4) << false;
        QTest::newRow("syslog low only") << true << QSize(900, 4) << true;
        QTest::newRow("syslog fits") << true << QSize(900, 60) << false;
    }

    void cutCellsShowEscapedText()
    {
        QFETCH(bool, syslog);
        QFETCH(QSize, cell);
        QFETCH(bool, shown);
        QTableView view;
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("<b>link down</b> & <script>x</script>"));
        view.setModel(&model);
        view.setColumnWidth(0, cell.width());
        // Without this the header would raise the 4 pixel row to its default minimum, and the
        // cases with a low row would not be low.
        view.verticalHeader()->setMinimumSectionSize(1);
        view.setRowHeight(0, cell.height());
        view.resize(1000, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, TestWaits::bound));
        std::unique_ptr<QStyledItemDelegate> delegate;
        if (syslog)
            delegate = std::make_unique<UdpMessageDelegate>();
        else
            delegate = std::make_unique<SysInfoDelegate>();
        view.setItemDelegate(delegate.get());
        QCOMPARE(showsToolTip(*delegate, view, model.index(0, 0)), shown);
        if (shown) {
            // The div makes the tip rich text, so the entities inside it are shown as the original
            // characters. The cell's own tags appear literally and are not rendered.
            QCOMPARE(QToolTip::text(),
                QStringLiteral("<div>&lt;b&gt;link down&lt;/b&gt; &amp; &lt;script&gt;x&lt;/script&gt;</div>"));
        }
        // The view does not own its delegate, and this one is destroyed before the view because it
        // was declared later, so it is detached first.
        view.setItemDelegate(nullptr);
    }
};

VRAX_TEST_MAIN(TestRowDelegates)
#include "tst_rowdelegates.moc"
