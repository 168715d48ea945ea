/*
 * Defines the virtual destructor through which a shared base pointer deletes derived parameters.
 */
#include "BaseNavigationParameters.h"

BaseNavigationParameters::~BaseNavigationParameters() = default;
