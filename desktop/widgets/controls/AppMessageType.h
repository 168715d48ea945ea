#pragma once

namespace Vrax {

// The kinds of in-window notices; the message stack decides by the kind whether a notice is unique in its stack.
enum AppMessageType : int {
    OverloadProtection = 0,
    NewVersion = 1,
    ClipboardCopied = 2,
    ClipboardRefused = 3,
    Information = 4,
    ServerUpdateAvailable = 5,
    BackgroundTasks = 6,
    BackgroundTasksUpdate = 7,
    CompareTableFileSaved = 8,
    StatisticsFileSaved = 9,
    DeviceToolsFileSaved = 10,
    InvalidAction = 11,
    InstallationNotice = 12,
    RequestsTimedOut = 13
};

// The file-saved notices are the one kind composed as rich text (the folder in italics); their composer escapes the
// names, every other notice is shown as plain text.
inline bool isFileSavedNotice(int type)
{
    return type == CompareTableFileSaved || type == StatisticsFileSaved || type == DeviceToolsFileSaved;
}

} // namespace Vrax
