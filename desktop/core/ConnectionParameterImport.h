#pragma once

#include <QString>

class Autostart;
class TrustManager;

// What the import of the parameter file came to. A file whose account could not be written (a full disk, a data
// folder that cannot be written) stays in place, so that the account is not lost: it is imported at a later start.
struct ConnectionParameterImportResult
{
    // An account was added to the database.
    bool created = false;
    // The file names an account that could not be written; the file was kept.
    bool failed = false;
};

// Start-up jobs that take over what was prepared outside the client: the background autostart entry that an
// installer left empty, and one server account handed over in "ConnectionParameters.txt" in the data folder.
// Everything goes to the debug log; the caller tells the user of a failed import.
ConnectionParameterImportResult importConnectionParameters(TrustManager *trustManager);

// Fills in an entry that exists without a command; leaves a missing entry or one with a command alone.
void fillAutostartEntry(Autostart &autostart);

QString connectionParametersPath();
// Imports the account of the file unless the database holds it already, trusts its certificate, and removes the
// file, so it is read once; a file whose account could not be written is kept.
ConnectionParameterImportResult importConnectionParameterFile(const QString &path, TrustManager *trustManager);
