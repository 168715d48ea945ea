/*
 * Offers each request to the classic API and then to the second one, both built anew over the same
 * locked state; a request that neither takes gets a 404.
 */
#include "Simulation.h"

#include "ApiV2.h"
#include "ClassicApi.h"

namespace VraxSim {

Simulation::Simulation(const SimulationOptions &options)
    : m_data(options.data)
    , m_accounts(options.data.seed)
    , m_settings(options.settings)
{
    User &admin = m_accounts.addUser(options.user, options.password, Role::Administrator);
    if (!options.token.isEmpty())
        admin.apiTokens.append(options.token);
    m_accounts.addUser(QStringLiteral("operator"), QStringLiteral("operator"), Role::ReadWrite);
    m_accounts.addUser(QStringLiteral("readonly"), QStringLiteral("readonly"), Role::ReadOnly);
    m_accounts.addUser(QStringLiteral("acknowledger"), QStringLiteral("acknowledger"), Role::ReadOnlyAcknowledge);
}

HttpResponse Simulation::handle(const HttpRequest &request)
{
    // Held until the response is built. QMutex is not recursive by default, so a function run by
    // withState must not call handle or tick.
    QMutexLocker locker(&m_mutex);
    if (std::optional<HttpResponse> response = ClassicApi(m_data, m_accounts, m_settings).handle(request))
        return *response;
    if (std::optional<HttpResponse> response = ApiV2(m_data, m_accounts, m_settings).handle(request))
        return *response;
    return HttpResponse::error(404, QStringLiteral("Not found"));
}

void Simulation::tick(int seconds)
{
    QMutexLocker locker(&m_mutex);
    m_data.tick(seconds);
}

QStringList Simulation::endpoints()
{
    return ClassicApi::paths() + ApiV2::paths();
}

} // namespace VraxSim
