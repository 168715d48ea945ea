#include "desktop/widgets/ScrollingTabStrip.h"
#include "support/TestEnvironment.h"

#include <QHBoxLayout>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Every tab is seen whole in the strip's part of the row, or the strip shows both its arrows beside that part.
QString unreachableTab(const ScrollingTabStrip &strip, const QTabBar &tabs)
{
    const auto *left = strip.findChild<QToolButton *>(QStringLiteral("scrollLeftButton"));
    const auto *right = strip.findChild<QToolButton *>(QStringLiteral("scrollRightButton"));
    const bool arrows = left->isVisible() && right->isVisible();
    if (arrows && (left->width() < left->sizeHint().width() || right->width() < right->sizeHint().width()))
        return QStringLiteral("arrows squeezed to %1 and %2 px").arg(left->width()).arg(right->width());
    const QWidget *viewport = tabs.parentWidget();
    for (int index = 0; index < tabs.count(); ++index) {
        const QRect tab(tabs.mapTo(&strip, tabs.tabRect(index).topLeft()), tabs.tabRect(index).size());
        const QRect seen(viewport->mapTo(&strip, QPoint(0, 0)), viewport->size());
        if (!seen.contains(tab) && !arrows)
            return QStringLiteral("tab %1 cut, no arrows").arg(tabs.tabText(index));
        if (arrows && seen.right() >= left->mapTo(&strip, QPoint(0, 0)).x())
            return QStringLiteral("the arrows cover the row");
    }
    return QString();
}

} // namespace

class TestScrollingTabStrip : public QObject
{
    Q_OBJECT
private slots:
    // The row beside a stretch, as a page lays it out, at widths that come one after another: the strip shows its
    // arrows, at their full size, as soon as its tabs do not fit, and hides them once they do.
    void arrowsFollowTheRoom_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("narrow from the start") << QList<int> { 300 };
        QTest::newRow("wide, then narrow") << QList<int> { 900, 300 };
        QTest::newRow("just too narrow after wide") << QList<int> { 900, 0 };
        QTest::newRow("narrow, then wide") << QList<int> { 300, 900 };
        QTest::newRow("narrow, a bit wider, narrow") << QList<int> { 300, 0, 300 };
        // A negative width: the row is hidden at that width, then shown again (a page in a stack of pages).
        QTest::newRow("wide, narrow while hidden") << QList<int> { 900, -300 };
        QTest::newRow("wide, just too narrow while hidden") << QList<int> { 900, -1 };
        QTest::newRow("narrow, wide while hidden") << QList<int> { 300, -900 };
    }

    void arrowsFollowTheRoom()
    {
        QFETCH(QList<int>, widths);
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *tabs = new QTabBar;
        for (const char *text : { "Overview", "Graphs", "Historic Data", "Log", "Settings", "Notification Triggers",
                 "Comments", "History" })
            tabs->addTab(QString::fromLatin1(text));
        auto *strip = new ScrollingTabStrip(tabs);
        layout->addWidget(strip);
        layout->addStretch();
        // 0 stands for a width a few pixels short of the whole row of tabs.
        const int almost = tabs->sizeHint().width() - 5;
        const auto widthOf = [almost](int width) { return width == 0 || width == -1 ? almost : std::abs(width); };
        row.resize(widthOf(widths.first()), 40);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        for (const int width : widths) {
            if (width < 0)
                strip->hide();
            row.resize(widthOf(width), 40);
            QCoreApplication::processEvents();
            strip->show();
            QCoreApplication::processEvents();
            const QString fault = unreachableTab(*strip, *tabs);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("at %1 px: %2").arg(row.width()).arg(fault)));
        }
    }
};

VRAX_TEST_MAIN(TestScrollingTabStrip)
#include "tst_scrollingtabstrip.moc"
