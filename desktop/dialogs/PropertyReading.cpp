#include "desktop/dialogs/PropertyReading.h"

#include "desktop/api/GetPropertyRequest.h"
#include "desktop/api/VraxClient.h"

namespace PropertyReading {

void read(QObject *reader, Account *account, int objId, const QString &property,
    const std::function<void(const QString &)> &receiver)
{
    auto *request = new GetPropertyRequest(VraxClient::instance(), account, objId, property, reader);
    QObject::connect(request, &GetPropertyRequest::propertyReceived, reader, [request, receiver](const QString &value) {
        request->deleteLater();
        receiver(value);
    });
    // The reader lives as long as its parent; a failed request is freed now rather than kept with it.
    QObject::connect(request, &BaseRequest::error, request, &QObject::deleteLater);
    request->go();
}

} // namespace PropertyReading
