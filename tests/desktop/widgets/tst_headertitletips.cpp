#include "desktop/widgets/HeaderTitleTips.h"
#include "support/ShownText.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

// A column too narrow for its title offers the whole title when the pointer rests on it, as typed even when it reads
// like markup; a title with a tool tip of its own keeps that one, and a title shown whole offers nothing.
class TestHeaderTitleTips : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { HeaderTitleTips::install(); }

    void pointedTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ownTip");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown");
        const QString path = QStringLiteral("Probe > Group > Device");
        QTest::newRow("cut") << path << QString() << 40 << path;
        const QString markup = QStringLiteral("<b>Traffic</b> &amp; <img src=\"/tmp/x.png\">");
        QTest::newRow("cut, reads like markup") << markup << QString() << 40 << markup;
        QTest::newRow("cut, with a tip of its own") << path << QStringLiteral("Where it lies") << 40
                                                    << QStringLiteral("Where it lies");
        QTest::newRow("shown whole") << path << QString() << 400 << QString();
    }

    void pointedTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, ownTip);
        QFETCH(int, width);
        QFETCH(QString, shown);
        QStandardItemModel model(1, 2);
        model.setHeaderData(0, Qt::Horizontal, title);
        if (!ownTip.isEmpty())
            model.setHeaderData(0, Qt::Horizontal, ownTip, Qt::ToolTipRole);
        QTableView table;
        table.setModel(&model);
        table.horizontalHeader()->resizeSection(0, width);
        table.resize(600, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QHeaderView *header = table.horizontalHeader();
        const QPoint at(width / 2, header->height() / 2);
        QHelpEvent pointed(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(header->viewport(), &pointed);
        QCOMPARE(QToolTip::isVisible() ? shownText(QToolTip::text()) : QString(), shown);
        // The next row's table must not find this tip.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->inherits("QTipLabel"))
                window->close();
        }
    }
};

VRAX_TEST_MAIN(TestHeaderTitleTips)
#include "tst_headertitletips.moc"
