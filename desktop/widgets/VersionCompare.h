#pragma once

#include <QString>

// True when `version` is at least `minimum`. Both must have three or four parts; the second part (the
// release's minor counter) is not compared.
bool isVersionAtLeast(const QString &minimum, const QString &version);

class Account;

// The shell page of the server's classic web interface, which loads the form its "action" item names.
QString classicWebUiPath(const Account *account);
