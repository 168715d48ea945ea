#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

// Puts one filter on the events of the whole application, for as long as it runs: made by make only while none is
// installed and there is an application, and kept in installed.
template<typename Filter, typename Make> void installApplicationFilter(QPointer<Filter> &installed, Make make)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (installed || !application)
        return;
    installed = make();
    application->installEventFilter(installed);
    QObject::connect(application, &QCoreApplication::aboutToQuit, installed.data(), &QObject::deleteLater);
}
