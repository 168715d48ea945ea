#include "DatabaseKeyStart.h"

#include "CipherRawKeys.h"
#include "VraxCryptKeyResolver.h"
#include "shared/Paths.h"

#include <QSettings>
#include <mutex>

namespace DatabaseKeyStartInternal {
void useCompatibleCredentialNames()
{
    // The credential-store library reads this key from the same store and then names the database key's entry
    // the way earlier releases stored it. It must be written before anything touches the database.
    QSettings settings;
    if (!settings.contains(QStringLiteral("qtkeychainCompatNamingScheme")))
        settings.setValue(QStringLiteral("qtkeychainCompatNamingScheme"), true);
}
} // namespace DatabaseKeyStartInternal

void DatabaseKeyStart::start()
{
    static std::once_flag started;
    std::call_once(started, [] {
        DatabaseKeyStartInternal::useCompatibleCredentialNames();
        VraxCryptKeyResolver::startReading(
            [] { CipherRawKeys::prepareWhenCiphered(databasePath(), VraxCryptKeyResolver::instance()); });
    });
}

void DatabaseKeyStart::awaitHandOver()
{
    VraxCryptKeyResolver::waitForReading(QDeadlineTimer(handOverTimeoutMs));
}
