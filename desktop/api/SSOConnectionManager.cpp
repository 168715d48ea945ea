#include "SSOConnectionManager.h"

SSOConnectionManager *SSOConnectionManager::instance()
{
    static SSOConnectionManager manager;
    return &manager;
}

bool SSOConnectionManager::authorizationEnforced() const
{
    return m_authorizationEnforced;
}

QString SSOConnectionManager::sub() const
{
    return m_sub;
}

void SSOConnectionManager::setAuthorizationEnforced(bool enforced)
{
    m_authorizationEnforced = enforced;
}

void SSOConnectionManager::setSub(const QString &sub)
{
    m_sub = sub;
}
