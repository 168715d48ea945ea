#include "shared/VraxDesktopApplication.h"
#include "support/ApplicationTestMain.h"

#include <QAccessible>
#include <QGraphicsView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>
#include <QtTest>

namespace {

// A shown scroll area whose contents are taller than it is, so that its vertical scroll bar shows.
struct TallArea
{
    QScrollArea area;
    TallArea()
    {
        auto *contents = new QLabel(QStringLiteral("rows"));
        contents->setMinimumSize(100, 2000);
        area.setWidget(contents);
        area.resize(200, 200);
        area.show();
    }
};

} // namespace

class tst_ScrollAreaAccessible : public QObject
{
    Q_OBJECT

private slots:
    // A reader counts the children, then asks for the last one after a scroll bar was hidden: no child comes back,
    // where Qt's own interface read past the end of its list.
    void aChildCountedBeforeABarWentIsNoChild()
    {
        TallArea tall;
        QVERIFY(QTest::qWaitForWindowExposed(&tall.area));
        QAccessibleInterface *area = QAccessible::queryAccessibleInterface(&tall.area);
        QVERIFY(area);
        QCOMPARE(area->childCount(), 2);
        QCOMPARE(area->child(1)->object(), tall.area.verticalScrollBar()->parentWidget());

        tall.area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QTRY_VERIFY(!tall.area.verticalScrollBar()->isVisible());
        QCOMPARE(area->childCount(), 1);
        QCOMPARE(area->child(1), nullptr);
        QCOMPARE(area->child(-1), nullptr);
        QCOMPARE(area->child(0)->object(), tall.area.viewport());
        QCOMPARE(area->indexOfChild(area->child(0)), 0);
    }

    // Scroll areas with an interface of their own keep it; plain ones, also as the base of a drawn view, get this.
    void onlyPlainScrollAreasAreAnswered_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("role");
        QTest::newRow("scroll area") << QStringLiteral("scroll area") << int(QAccessible::Client);
        QTest::newRow("graphics view") << QStringLiteral("graphics view") << int(QAccessible::Client);
        QTest::newRow("tree view") << QStringLiteral("tree view") << int(QAccessible::Tree);
    }

    void onlyPlainScrollAreasAreAnswered()
    {
        QFETCH(QString, kind);
        QFETCH(int, role);
        std::unique_ptr<QAbstractScrollArea> widget;
        if (kind == QLatin1String("scroll area"))
            widget = std::make_unique<QScrollArea>();
        else if (kind == QLatin1String("graphics view"))
            widget = std::make_unique<QGraphicsView>();
        else
            widget = std::make_unique<QTreeView>();
        widget->resize(200, 200);
        widget->show();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget.get());
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        // The guarded interface answers an index past the end with no child; the others have their own rules.
        if (role == QAccessible::Client)
            QCOMPARE(iface->child(iface->childCount()), nullptr);
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_ScrollAreaAccessible)
#include "tst_scrollareaaccessible.moc"
