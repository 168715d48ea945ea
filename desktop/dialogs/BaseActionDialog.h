#pragma once

// The object actions; the action dialogs themselves live beside this declaration.
class BaseActionDialog
{
public:
    enum ActionType {
        Invalid = 0,
        Pause = 1,
        Acknowledge = 2,
        Resume = 3,
        SimulateError = 4,
        Clone = 5,
        Delete = 6,
        NewTicket = 7,
        Rename = 8,
        Maintain = 9,
        InstallRemoteProbe = 10,
        CheckNow = 11,
        Priority = 12,
        Favorite = 13
    };
};
