#include "desktop/dashboard/WidgetDataSource.h"

#include "moc_WidgetDataSource.cpp"
