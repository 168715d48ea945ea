/*
 * Compares the version recorded in the settings with the running one and shows start-up notices as
 * toasts on the event bus. recordStartedVersion passes a changed version to showUpgradeNotices,
 * which lets only a rise through to showApiV2Notice. The Windows notice stands outside this chain
 * and depends on the operating system alone.
 */
#include "StartupNotices.h"

#include "desktop/core/EventBus.h"
#include "shared/AppSettings.h"

#include <QObject>
#include <QSysInfo>

namespace StartupNoticesInternal {
void showNotice(const QString &title, const QString &message)
{
    emit EventBus::instance()->showToast(
        title, message, QString(), QString(), QString(), -1, Vrax::AppMessageType::InstallationNotice);
}
} // namespace StartupNoticesInternal

void StartupNotices::recordStartedVersion(const QString &current)
{
    AppSettings settings;
    const QString recorded = settings.value(QStringLiteral("lastVersionStarted"), QString()).toString();
    qsizetype parsedLength = 0;
    // Parsing stops at the first character that fits no number: "24.12.1 beta" gives a parsed
    // length of 7 against a size of 12 and is discarded below.
    QVersionNumber previous = QVersionNumber::fromString(recorded, &parsedLength);
    // Text with anything after the number is no version: it counts as none, like an empty record.
    if (parsedLength != recorded.size())
        previous = QVersionNumber();
    const QVersionNumber running = QVersionNumber::fromString(current);
    if (!previous.isNull() && previous == running)
        return;
    // A downgrade is recorded too, though it shows nothing, so the next upgrade is measured from
    // the version that really ran last.
    settings.setValue(QStringLiteral("lastVersionStarted"), current);
    showUpgradeNotices(previous, running);
}

void StartupNotices::showUpgradeNotices(const QVersionNumber &previous, const QVersionNumber &current)
{
    // A null version sorts below every numbered one, so a first start without a record counts as
    // an upgrade.
    if (previous < current)
        showApiV2Notice(previous, current);
}

void StartupNotices::showApiV2Notice(const QVersionNumber &previous, const QVersionNumber &current)
{
    // Going from 24.12.1 to 25.1.0 crosses this version, going from 24.13.0 to 25.1.0 does not. A
    // missing segment sorts lower, so "24.13" is still below it.
    static const QVersionNumber firstApiV2Version(24, 13, 0);
    if (!(previous < firstApiV2Version && current >= firstApiV2Version))
        return;
    AppSettings settings;
    settings.beginGroup(QStringLiteral("versionnotificationsettings"));
    // The flag covers a user who goes back below the limit and upgrades again: the crossing
    // repeats, the notice does not.
    if (!settings.value(QStringLiteral("firstapiv2versioncheck"), false).toBool()) {
        StartupNoticesInternal::showNotice(QObject::tr("Enable API v2 Features"),
            QObject::tr("To enable API v2 features, you must activate API v2 on your connected Vrax core servers. "
                        "After activation, you must enter the account password in Settings | Accounts again."));
        settings.setValue(QStringLiteral("firstapiv2versioncheck"), true);
    }
    settings.endGroup();
}

void StartupNotices::showDeprecatedWindowsNotice()
{
    // Only the two Windows Server releases report these product versions; elsewhere the notice never comes.
    const QString product = QSysInfo::productVersion();
    if (product != QLatin1String("server2012") && product != QLatin1String("server2016"))
        return;
    StartupNoticesInternal::showNotice(QObject::tr("Deprecated Windows Version"),
        QObject::tr("This installation runs on an outdated Windows Server version. Vrax app for Desktop and "
                    "Polyvane will not support Windows Server 2012 and 2016 as of version 25.3. Please update to at "
                    "least Windows Server 2019 to continue to use Vrax app for Desktop and Polyvane."));
}
