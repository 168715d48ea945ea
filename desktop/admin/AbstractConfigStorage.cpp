#include "AbstractConfigStorage.h"

#include "moc_AbstractConfigStorage.cpp"
