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
    if (!VraxClientInternal::sharedClient) {
        VraxClientInternal::sharedClient = new VraxClient(QCoreApplication::instance());
        // Left to the application object's children, the manager would stop its network thread only after the
        // application's own state had gone, which now and then crashed at exit: it goes with the application's
        // clean-up routines instead, unless released before.
        qAddPostRoutine(&VraxClient::release);
    }
    return VraxClientInternal::sharedClient;
}

void VraxClient::release()
{
    qRemovePostRoutine(&VraxClient::release);
    delete VraxClientInternal::sharedClient;
    VraxClientInternal::sharedClient = nullptr;
}

#include "moc_VraxClient.cpp"
