#pragma once

#include <QString>

#include "desktop/widgets/UiHelpers.h"

class Account;

// The shell page of the server's classic web interface, which loads the form its "action" item names.
QString classicWebUiPath(const Account *account);
