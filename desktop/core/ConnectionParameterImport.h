#pragma once

#include <QString>

class Autostart;
class TrustManager;

// Start-up jobs that take over what was prepared outside the client: the background autostart entry that an
// installer left empty, and one server account handed over in "ConnectionParameters.txt" in the data folder.
// Everything goes to the debug log; nothing is shown to the user. True when an account was added to the database.
bool importConnectionParameters(TrustManager *trustManager);

// Fills in an entry that exists without a command; leaves a missing entry or one with a command alone.
void fillAutostartEntry(Autostart &autostart);

QString connectionParametersPath();
// Imports the account of the file unless the database holds it already, trusts its certificate, and removes the
// file in every case, so it is read at most once. True when an account was added to the database.
bool importConnectionParameterFile(const QString &path, TrustManager *trustManager);
