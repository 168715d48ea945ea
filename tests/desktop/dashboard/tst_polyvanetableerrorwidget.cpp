/*
 * Checks a banner that keeps one error line per key: the first text for a key stays until
 * removeError() drops it, and the banner hides when no line is left.
 */
#include "desktop/dashboard/PolyvaneTableErrorWidget.h"
#include "support/ApplicationTestMain.h"

#include <QLabel>

class tst_PolyvaneTableErrorWidget : public QObject
{
    Q_OBJECT

private slots:
    void oneLinePerKeyInReportedOrder()
    {
        QWidget parent;
        PolyvaneTableErrorWidget banner(&parent);
        // isVisible() is true only while the ancestors are shown too, so the parent has to be
        // shown before the banner's visibility means anything.
        parent.show();
        banner.addError(7, QStringLiteral("first <b>seven</b>"));
        banner.addError(3, QStringLiteral("three"));
        banner.addError(7, QStringLiteral("second seven"));
        QCOMPARE(banner.lines(), (QStringList { QStringLiteral("first <b>seven</b>"), QStringLiteral("three") }));
        QVERIFY(banner.isVisible());
        // A key without a line leaves a banner with lines as it is.
        banner.removeError(99);
        QVERIFY(banner.isVisible());
        banner.removeError(7);
        QCOMPARE(banner.lines(), QStringList { QStringLiteral("three") });
        banner.removeError(3);
        QVERIFY(banner.isHidden());
        banner.addError(3, QStringLiteral("back"));
        QVERIFY(banner.isVisible());
    }

    void unknownKeyHidesAnEmptyBanner()
    {
        QWidget parent;
        PolyvaneTableErrorWidget banner(&parent);
        parent.show();
        // Being empty does not hide a new banner by itself; removeError() does, even for a key it
        // never had.
        QVERIFY(banner.isVisible());
        banner.removeError(1);
        QVERIFY(banner.isHidden());
    }

    void serverTextsArePlain()
    {
        PolyvaneTableErrorWidget banner;
        banner.addError(1, QStringLiteral("<img src=x>"));
        const auto *label = banner.findChild<QLabel *>();
        // In this format QLabel shows the tag as characters and does not lay out an image.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_PolyvaneTableErrorWidget)
#include "tst_polyvanetableerrorwidget.moc"
