#pragma once

#include <QVersionNumber>

// The in-window notices the start-up shows after the main window: what an upgrade asks of the user, and that the
// operating system will lose support.
class StartupNotices
{
public:
    // Records the running version as the last one started when it differs from the recorded one (as version
    // numbers, so "26.3" differs from "26.3.0"), and then shows what the upgrade asks for.
    void recordStartedVersion(const QString &current);
    void showUpgradeNotices(const QVersionNumber &previous, const QVersionNumber &current);
    // At most once per settings store, when an upgrade crosses the first release that speaks the second API.
    void showApiV2Notice(const QVersionNumber &previous, const QVersionNumber &current);
    void showDeprecatedWindowsNotice();
};
