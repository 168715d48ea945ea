#pragma once

#include <QString>

// Whether a server version is at least the minimum: the one version test of the whole client. Both need three or
// four dot-separated numbers (anything after the numbers is ignored); the numbers are compared in order over the
// shorter of the two, so "20.4.64" reaches "20.4.64.1000".
bool isVersionAtLeast(const QString &minimum, const QString &version);
