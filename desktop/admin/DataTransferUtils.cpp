#include "DataTransferUtils.h"

#include "moc_DataTransferUtils.cpp"
