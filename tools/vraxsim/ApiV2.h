#pragma once

#include "Accounts.h"
#include "DataSet.h"
#include "HttpMessage.h"
#include "ServerSettings.h"

#include <optional>

namespace VraxSim {

// The servers' second API under "/api/v2": session login, users' API keys, devices and health, authorised with a
// bearer token. The caller holds the lock of the state it passes.
class ApiV2
{
public:
    ApiV2(DataSet &data, Accounts &accounts, const ServerSettings &settings);

    std::optional<HttpResponse> handle(const HttpRequest &request);
    static QStringList paths();

private:
    const User *bearer(const HttpRequest &request) const;
    HttpResponse session(const HttpRequest &request);
    HttpResponse keys(const HttpRequest &request, const QString &userId);
    HttpResponse deleteKey(const HttpRequest &request, const QString &keyId);
    HttpResponse devices(const HttpRequest &request);
    HttpResponse device(const HttpRequest &request, int id);
    HttpResponse patchDevice(const HttpRequest &request, int id);
    HttpResponse schema(const HttpRequest &request);
    HttpResponse lookup(const HttpRequest &request);

    DataSet &m_data;
    Accounts &m_accounts;
    const ServerSettings &m_settings;
};

} // namespace VraxSim
