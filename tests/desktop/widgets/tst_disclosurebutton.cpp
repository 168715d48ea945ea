#include "desktop/widgets/UiHelpers.h"
#include "support/ApplicationTestMain.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QToolButton>
#include <QtTest>

// What a screen reader on the accessibility bus hears of a button that opens and closes a section.
class tst_DisclosureButton : public QObject
{
    Q_OBJECT

public slots:
    // Each state a program tells the bus of, with the path of the object it changed on.
    void stateChanged(const QDBusMessage &message)
    {
        const QVariantList arguments = message.arguments();
        m_told.append({ message.path(), arguments.value(0).toString(), arguments.value(1).toInt() });
    }

private slots:
    // The bridge turns on once it has found the reader's bus, which this test listens to as well.
    void initTestCase()
    {
        QTRY_VERIFY(QAccessible::isActive());
        QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QDBusConnection::sessionBus());
        const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
        QVERIFY(address.isValid());
        QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("listener"));
        QVERIFY(bus.isConnected());
        QVERIFY(bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
            QStringLiteral("StateChanged"), this, SLOT(stateChanged(QDBusMessage))));
    }

    // Read as a button that is collapsed or expanded, not as a check box, and heard to open and close: Orca read a
    // section just opened as "collapsed" while it was told of one of the two states only.
    void opensAndClosesToAReader()
    {
        QToolButton button;
        button.setCheckable(true);
        button.setText(QStringLiteral("All > srv-0001"));
        setDisclosureButton(&button);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&button);
        QCOMPARE(read->role(), QAccessible::Button);
        QVERIFY(read->state().collapsed && !read->state().checkable);
        const QString path = QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(read));
        const auto heard = [this, &path](const QString &state) {
            QList<int> values;
            for (const Told &told : std::as_const(m_told)) {
                if (told.path == path && told.state == state)
                    values.append(told.value);
            }
            return values;
        };
        button.click();
        QTRY_COMPARE(heard(QStringLiteral("expanded")), QList<int> { 1 });
        QTRY_COMPARE(heard(QStringLiteral("collapsed")), QList<int> { 0 });
        button.click();
        QTRY_COMPARE(heard(QStringLiteral("expanded")), (QList<int> { 1, 0 }));
        QTRY_COMPARE(heard(QStringLiteral("collapsed")), (QList<int> { 0, 1 }));
    }

private:
    struct Told
    {
        QString path;
        QString state;
        int value = 0;
    };
    QList<Told> m_told;
};

VRAX_APPLICATION_TEST_MAIN(tst_DisclosureButton)
#include "tst_disclosurebutton.moc"
