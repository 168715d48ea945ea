#include "DrawnPageSurface.h"

#include "shared/SharedOpenGlContext.h"

#include <QtQuickWidgets/QQuickWidget>

void DrawnPageSurface::prepare(QWidget *window)
{
    // A hidden Qt Quick widget asks for the same surface that the pages' own widgets ask for later, the software
    // renderer's plain one included; hidden, it draws nothing. Nor has it a Qt Quick item that a screen reader reads
    // or a resize moves, so Qt Quick's own types wait for the first real page (QuickSurface), not for this window.
    SharedOpenGlContext::ensure();
    auto *placeholder = new QQuickWidget(window);
    placeholder->setObjectName(QStringLiteral("drawnPageSurface"));
    placeholder->hide();
}
