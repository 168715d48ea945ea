#pragma once

#include <QStringList>

// Parses the command line of vraxdesktop: the version option and the hidden background option "-b". The version
// option and any undefined option (also -h and --help) end the process (exit code 0 and 1). Returns true when
// the background option is given.
bool processArguments(const QStringList &arguments);
