#pragma once

#include <QMetaType>

// The small vocabularies the servers use in their replies. Plain enumerations (no meta-object namespace), so that
// other parts of the client can add their own enumerations to the namespace without clashing.
namespace Vrax {

// The status code a server sends for every monitored object ("status_raw" of table rows, "status" of channels).
enum RawStatus : int {
    RawStatusNone = 0,
    RawStatusUnknown = 1,
    RawStatusUp = 3,
    RawStatusWarning = 4,
    RawStatusDown = 5,
    RawStatusNoProbe = 6,
    RawStatusPausedByUser = 7,
    RawStatusPausedByDependency = 8,
    RawStatusPausedBySchedule = 9,
    RawStatusUnusual = 10,
    RawStatusPausedByLicense = 11,
    RawStatusPaused = 12,
    RawStatusDownAcknowledged = 13,
    RawStatusDownPartial = 14,
};

enum TreeObjectType : int {
    NoObjectType = 0,
    LoadingRowType = 1,
    ProbeType = 4,
    GroupType = 5,
    DeviceType = 6,
    SensorType = 7,
    // Never a valid object kind of a stored object.
    ReservedObjectType = 8,
    LibraryNodeType = 9,
    // A library node that stands for a linked object: its key carries the link path.
    LinkedLibraryNodeType = 10,
    TicketObjectType = 11,
};

enum TicketType : int {
    NoTicketType = 0,
    ToDoTicket = 1,
    NotificationTicket = 2,
    UserTicket = 3,
};

// The edition a server reports in its status, stored with the account as a plain number; 3 and 4 are the hosted
// instances.
using EditionType = int;
enum EditionCode : int {
    UnknownEdition = 0,
    FreewareEdition = 1,
    CommercialEdition = 2,
    HostedEdition = 3,
    HostedTrialEdition = 4,
    TrialEdition = 5,
};

} // namespace Vrax

// The paused kinds of Vrax::RawStatus: a single list so that every screen and counter agrees on them.
inline bool isPausedStatus(int rawStatus)
{
    switch (rawStatus) {
    case Vrax::RawStatusPausedByUser:
    case Vrax::RawStatusPausedByDependency:
    case Vrax::RawStatusPausedBySchedule:
    case Vrax::RawStatusPausedByLicense:
    case Vrax::RawStatusPaused:
        return true;
    default:
        return false;
    }
}

Q_DECLARE_METATYPE(Vrax::TicketType)
