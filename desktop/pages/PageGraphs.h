#pragma once

#include "desktop/api/GraphParameters.h"

#include <QSize>

namespace PageGraphs {

// The size of the graph images on object pages, in device pixels of the application's screen.
QSize imageSize();
// The parameters of one graph image of an object page, at that size, without legend, on its own background.
GraphParameters pageGraph(int objId, int graphId);

} // namespace PageGraphs
