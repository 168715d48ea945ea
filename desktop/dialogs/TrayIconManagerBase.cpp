#include "TrayIconManagerBase.h"

#include "moc_TrayIconManagerBase.cpp"
