#pragma once

#include "shared/VraxDesktopApplication.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// VRAX_TEST_MAIN with the client's own application object, for tests of code that reads its state (such as the
// dark-mode flag the widgets pick their icons and colours by).
#define VRAX_APPLICATION_TEST_MAIN(TestObject)                                                                         \
    VRAX_TEST_ENTRY                                                                                                    \
    {                                                                                                                  \
        testEnvironment();                                                                                             \
        VraxDesktopApplication application(argc, argv, QStringLiteral(VRAX_VERSION));                                  \
        application.startLogging();                                                                                    \
        /* Drawn at 96 dpi whatever the screen says, unless VRAX_TEST_SCREEN_DPI asks for the screen's own. */         \
        application.setAttribute(Qt::AA_Use96Dpi, qEnvironmentVariableIsEmpty("VRAX_TEST_SCREEN_DPI"));                \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
