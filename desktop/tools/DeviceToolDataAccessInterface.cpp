#include "DeviceToolDataAccessInterface.h"

#include "moc_DeviceToolDataAccessInterface.cpp"
