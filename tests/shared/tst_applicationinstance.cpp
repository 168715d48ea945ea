#include "shared/VraxDesktopApplication.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// Code of the desktop library also runs under other application objects (the tests of single views and widgets
// build them on a plain QApplication): there it must learn that the client's own object is absent, not read a
// QApplication as one.
class TestApplicationInstance : public QObject
{
    Q_OBJECT
private slots:
    void anotherApplicationObjectIsNotTheClients()
    {
        QVERIFY(qobject_cast<QApplication *>(QCoreApplication::instance()));
        QVERIFY(!VraxDesktopApplication::instance());
    }
};

VRAX_TEST_MAIN(TestApplicationInstance)
#include "tst_applicationinstance.moc"
