#pragma once

#include <QString>

// The user's words for an account's connection error, shared by the trees and the dashboards that list accounts.
QString connectionErrorText(int errorCode);
