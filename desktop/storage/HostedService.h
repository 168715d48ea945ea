#pragma once

#include <QString>

// The maker's hosted Vrax service: its servers log in through Auth0 instead of a user name and password.
namespace HostedService {
// The domain under which every hosted server has a name of its own, and the same for the development service.
inline constexpr char domain[] = "vraxhosted.com";
inline constexpr char devDomain[] = "dev.vraxhosted.com";
} // namespace HostedService

// Whether a host is a server of the hosted service: a name with a label in front of the domain, letter case as
// the service hands it out.
bool isHostedServiceAddress(const QString &host);
// Whether a host belongs to the development service, whose logins go to the development identity tenant.
bool isHostedServiceDevAddress(const QString &host);
