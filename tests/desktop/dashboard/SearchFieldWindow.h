#pragma once

#include "support/TestWaits.h"

#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

// A shown window with a search field on top, as the Polyvane window has it.
template<typename Field> struct SearchFieldWindow
{
    SearchFieldWindow()
    {
        window.resize(700, 800);
        auto *layout = new QVBoxLayout(&window);
        field = new Field(&window);
        layout->addWidget(field);
        layout->addStretch();
        window.show();
    }

    bool focusField()
    {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        field->setFocus();
        return QTest::qWaitFor([this] { return field->hasFocus(); }, TestWaits::bound);
    }

    QWidget window;
    Field *field = nullptr;
};
