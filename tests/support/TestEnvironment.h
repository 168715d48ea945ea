#pragma once

#include "support/TestWaits.h"

#include <QString>
#include <QTemporaryDir>

// A private HOME with its own XDG folders for one test process, made before the application object exists so
// that settings, data folders and logs of a test never touch the real user's files.
class TestEnvironment
{
public:
    TestEnvironment();

    QString home() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // The folder of the built programs and plug-ins.
    static QString binDir();
    static QString sourceDir();

private:
    QTemporaryDir m_dir;
};

// QTEST_MAIN with a TestEnvironment set up first; tests reach it through testEnvironment().
TestEnvironment &testEnvironment();

// The tests of one folder are built into one program (see TestGroup.h): there, a test's entry point is an ordinary
// function its folder's program calls by the test's name.
#ifdef VRAX_TEST_GROUPED
#define VRAX_TEST_ENTRY int vraxTestMain(int argc, char *argv[])
#else
#define VRAX_TEST_ENTRY int main(int argc, char *argv[])
#endif

#define VRAX_TEST_MAIN(TestObject)                                                                                     \
    VRAX_TEST_ENTRY                                                                                                    \
    {                                                                                                                  \
        TestEnvironment &environment = testEnvironment();                                                              \
        Q_UNUSED(environment)                                                                                          \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
