/*
 * Compares the end of a host name with the service's domains; a development server passes both
 * checks.
 */
#include "HostedService.h"

namespace HostedServiceInternal {
bool endsWithSubdomainOf(const QString &host, const char *domain)
{
    // The dot keeps out the bare domain and longer names that merely end alike.
    return host.endsWith(QLatin1Char('.') + QLatin1String(domain), Qt::CaseSensitive);
}
} // namespace HostedServiceInternal

bool isHostedServiceAddress(const QString &host)
{
    return HostedServiceInternal::endsWithSubdomainOf(host, HostedService::domain);
}

bool isHostedServiceDevAddress(const QString &host)
{
    return HostedServiceInternal::endsWithSubdomainOf(host, HostedService::devDomain);
}
