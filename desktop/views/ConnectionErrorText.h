#pragma once

#include <QString>

// The user's words for an account's connection error, shared by the trees and the dashboards that list accounts.
QString connectionErrorText(int errorCode);

// The same with what the server answered (the account's error reason) where the code has no words of its own.
QString connectionErrorText(int errorCode, const QString &answer);
