#pragma once

#include <QObject>

// Error codes a server request can end with; the account keeps the last one with its validity.
namespace VraxError {
Q_NAMESPACE

enum ErrorCode {
    None = 0,
    InvalidPassword = 1,
    InvalidHostname = 2,
    CouldNotConnect = 3,
    InvalidJson = 4,
    Unknown = 5,
    InvalidOperation = 6,
    Cancelled = 7,
    Starting = 8,
    Redirect = 9,
    SSL = 10,
    BrokenServer = 11,
    AssetRequestError = 12,
    InsufficientAccessRights = 13,
    AllServerDisconnected = 14
};
Q_ENUM_NS(ErrorCode)

} // namespace VraxError
