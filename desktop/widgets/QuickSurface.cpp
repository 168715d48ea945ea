#include "QuickSurface.h"

#include "shared/SharedOpenGlContext.h"

#include <QQmlComponent>
#include <QQmlEngine>

void QuickSurface::prepare()
{
    SharedOpenGlContext::ensure();
    registerQtQuickTypes();
}

// The process's first engine, which reads the QML compile cache's choice the launcher made (QmlCompileCache).
void QuickSurface::registerQtQuickTypes()
{
    static const bool registered = [] {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nQtObject {}", QUrl());
        return true;
    }();
    Q_UNUSED(registered)
}
