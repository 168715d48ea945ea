#include "GetAPIv2KeyListRequest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaEnum>

GetAPIv2KeyListRequest::GetAPIv2KeyListRequest(
    QNetworkAccessManager *manager, Account *account, const APIkey::SessionKey &session, QObject *parent)
    : APIv2SessionRequest(manager, account, session, parent)
{ }

void GetAPIv2KeyListRequest::go()
{
    get(userKeysRequest());
}

void GetAPIv2KeyListRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetAPIv2KeyListRequest::successReply");
    if (!document)
        return;
    if (!document->isArray()) {
        emit error(VraxError::InvalidJson, tr("Invalid format!"));
        return;
    }
    const QMetaEnum levels = QMetaEnum::fromType<APIkey::AccessLevel>();
    QList<APIkey::KeyDescription> keys;
    for (const QJsonValue &value : document->array()) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        APIkey::KeyDescription key;
        key.id = object.value(QLatin1String("id")).toString();
        key.ownerId = object.value(QLatin1String("owner_id")).toString();
        key.name = object.value(QLatin1String("name")).toString();
        const QByteArray level
            = object.value(QLatin1String("access_level")).toString(QStringLiteral("NOT_SET")).toUtf8();
        bool known = false;
        const int found = levels.keyToValue(level.constData(), &known);
        key.accessLevel = known ? APIkey::AccessLevel(found) : APIkey::NOT_SET;
        keys.append(key);
    }
    emit keyListReceived(keys);
}

#include "moc_GetAPIv2KeyListRequest.cpp"
