#include "VraxClient.h"

#include <QCoreApplication>

namespace VraxClientInternal {
VraxClient *sharedClient = nullptr;
} // namespace VraxClientInternal

VraxClient::VraxClient(QObject *parent)
    : QNetworkAccessManager(parent)
{ }

VraxClient *VraxClient::instance()
{
    if (!VraxClientInternal::sharedClient)
        VraxClientInternal::sharedClient = new VraxClient(QCoreApplication::instance());
    return VraxClientInternal::sharedClient;
}

void VraxClient::release()
{
    delete VraxClientInternal::sharedClient;
    VraxClientInternal::sharedClient = nullptr;
}

#include "moc_VraxClient.cpp"
