#pragma once

#include <QString>

// True when `version` is at least `minimum`. Both must have three or four parts; the second part (the
// release's minor counter) is not compared.
bool isVersionAtLeast(const QString &minimum, const QString &version);
