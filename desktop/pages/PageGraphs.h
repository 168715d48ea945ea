#pragma once

#include <QSize>

namespace PageGraphs {

// The size of the graph images on object pages, in device pixels of the application's screen.
QSize imageSize();

} // namespace PageGraphs
