/*
 * Compares the icons IconProvider hands out for a status id with those statusIconPixmap draws for
 * the same number, at the default size and at a requested one. A second test sets two statuses
 * against each other, so that one picture for every id would not pass.
 */
#include "desktop/dashboard/IconProvider.h"
#include "desktop/widgets/StatusPresentation.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class tst_IconProvider : public QObject
{
    Q_OBJECT

private slots:
    void iconOfTheNamedStatus_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("status");
        QTest::newRow("down") << "5" << 5;
        QTest::newRow("paused") << "7" << 7;
        QTest::newRow("unusual") << "10" << 10;
        // An id that holds no number, the empty one included, is expected to give the icon drawn
        // for status 0.
        QTest::newRow("not a number") << "down" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void iconOfTheNamedStatus()
    {
        QFETCH(QString, id);
        QFETCH(int, status);
        IconProvider provider;
        QSize size;
        const QPixmap icon = provider.requestPixmap(id, &size, QSize());
        // Without a requested size the icon is the cells' 12 by 12.
        QCOMPARE(size, QSize(IconProvider::IconSize, IconProvider::IconSize));
        QCOMPARE(icon.toImage(), statusIconPixmap(status, IconProvider::IconSize, IconProvider::IconSize).toImage());
        // The size pointer may be null: the picture has to be the same without it.
        QVERIFY(provider.requestPixmap(id, nullptr, QSize()).toImage() == icon.toImage());
        // A cell on a screen of 2 device pixels per pixel asks for twice its size, and gets the icon drawn at it.
        const QPixmap sharp = provider.requestPixmap(id, &size, QSize(24, 24));
        QCOMPARE(size, QSize(24, 24));
        QCOMPARE(sharp.toImage(), statusIconPixmap(status, 24, 24).toImage());
    }

    void statusesHaveIconsOfTheirOwn()
    {
        IconProvider provider;
        const QImage down = provider.requestPixmap(QStringLiteral("5"), nullptr, QSize()).toImage();
        const QImage up = provider.requestPixmap(QStringLiteral("3"), nullptr, QSize()).toImage();
        // A null image would also differ from a drawn one, so the inequality alone would prove
        // nothing.
        QVERIFY(!down.isNull());
        QVERIFY(down != up);
    }
};

VRAX_TEST_MAIN(tst_IconProvider)
#include "tst_iconprovider.moc"
