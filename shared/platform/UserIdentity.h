#pragma once

#include <QString>

// Who runs this process, as the single-instance key and the APIv2 key descriptions need it.
namespace UserIdentity {
// The login name of the effective user; empty when the system cannot tell.
QString userName();
// The effective user's account id, as text ("uid:1000"); empty when the account is unknown to the system.
QString userId();
// True when the process runs as the system's administrator (root).
bool isSuperUser();
} // namespace UserIdentity
