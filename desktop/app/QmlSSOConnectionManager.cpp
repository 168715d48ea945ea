#include "QmlSSOConnectionManager.h"

#include "desktop/api/SSOConnectionManager.h"

QmlSSOConnectionManager::QmlSSOConnectionManager(QObject *parent)
    : QObject(parent)
{ }

SSOConnectionManager *QmlSSOConnectionManager::get() const
{
    return SSOConnectionManager::instance();
}

#include "moc_QmlSSOConnectionManager.cpp"
