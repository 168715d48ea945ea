#include "desktop/pages/PageGraphs.h"

#include <QGuiApplication>

namespace PageGraphs {

QSize imageSize()
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return QSize(int(342 * ratio), int(140 * ratio));
}

GraphParameters pageGraph(int objId, int graphId)
{
    const QSize size = imageSize();
    GraphParameters parameters;
    parameters.objectId = objId;
    parameters.graphId = graphId;
    parameters.width = size.width();
    parameters.height = size.height();
    parameters.showLegend = false;
    parameters.keepBackground = true;
    return parameters;
}

} // namespace PageGraphs
