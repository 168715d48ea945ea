#pragma once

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

#define VRAX_TEST_MAIN(TestObject)                                                                                    \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        TestEnvironment &environment = testEnvironment();                                                              \
        Q_UNUSED(environment)                                                                                          \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
