#include "DrawnPageSurface.h"

#include "shared/SharedOpenGlContext.h"

#include <QtQuickWidgets/QQuickWidget>

void DrawnPageSurface::prepare(QWidget *window)
{
    // A hidden Qt Quick widget asks for the same surface that the pages' own widgets ask for later, the software
    // renderer's plain one included; hidden, it draws nothing.
    SharedOpenGlContext::ensure();
    auto *placeholder = new QQuickWidget(window);
    placeholder->setObjectName(QStringLiteral("drawnPageSurface"));
    placeholder->hide();
}
