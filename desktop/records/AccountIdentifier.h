#pragma once

#include "desktop/core/AccountKey.h"

class Account;

// The key of an account as stored objects name it; the empty key for no account.
AccountKey accountIdentifier(const Account *account);
