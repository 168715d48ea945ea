#include "desktop/pages/PageGraphs.h"

#include <QGuiApplication>

namespace PageGraphs {

QSize imageSize()
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return QSize(int(342 * ratio), int(140 * ratio));
}

} // namespace PageGraphs
