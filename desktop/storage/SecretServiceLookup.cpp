#include "SecretServiceLookup.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <utility>

namespace {
const QString secretsService = QStringLiteral("org.freedesktop.secrets");
const QString servicePath = QStringLiteral("/org/freedesktop/secrets");
const QString serviceInterface = QStringLiteral("org.freedesktop.Secret.Service");

// A call of the Secret Service that does not start it: one that is not running is left to the library, which
// starts it, as it always did.
QDBusMessage call(const QString &path, const QString &interface, const QString &method, const QVariantList &arguments,
    QDeadlineTimer deadline)
{
    QDBusMessage message = QDBusMessage::createMethodCall(secretsService, path, interface, method);
    message.setArguments(arguments);
    message.setAutoStartService(false);
    const int timeoutMs = deadline.isForever()
        ? -1
        : int(std::clamp<qint64>(deadline.remainingTime(), 1, std::numeric_limits<int>::max()));
    return QDBusConnection::sessionBus().call(message, QDBus::Block, timeoutMs);
}

bool answered(const QDBusMessage &reply, const char *signature)
{
    return reply.type() == QDBusMessage::ReplyMessage && reply.signature() == QLatin1String(signature);
}

// The attributes the library looks a text entry up by, first of all.
QDBusArgument textEntryAttributes(const QString &service, const QString &key)
{
    QDBusArgument attributes;
    attributes.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    for (const auto &[name, value] :
        { std::pair { QStringLiteral("user"), key }, std::pair { QStringLiteral("server"), service },
            std::pair { QStringLiteral("type"), QStringLiteral("plaintext") } }) {
        attributes.beginMapEntry();
        attributes << name << value;
        attributes.endMapEntry();
    }
    attributes.endMap();
    return attributes;
}

// The first unlocked entry the search finds, as the library takes it; an empty path when there is none.
QDBusObjectPath firstUnlockedEntry(const QString &service, const QString &key, QDeadlineTimer deadline)
{
    const QDBusMessage found = call(servicePath, serviceInterface, QStringLiteral("SearchItems"),
        { QVariant::fromValue(textEntryAttributes(service, key)) }, deadline);
    if (!answered(found, "aoao"))
        return {};
    const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(found.arguments().constFirst());
    return unlocked.isEmpty() ? QDBusObjectPath() : unlocked.constFirst();
}

// The entry's secret as the library hands out a text: text/plain, UTF-8 and without a zero byte, which would end
// the library's text early; nothing for any other.
std::optional<QString> secretText(const QDBusMessage &reply)
{
    if (!answered(reply, "(oayays)"))
        return std::nullopt;
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
    const QDBusArgument secret = reply.arguments().constFirst().value<QDBusArgument>();
    secret.beginStructure();
    secret >> session >> parameters >> value >> contentType;
    secret.endStructure();
    if (contentType != QLatin1String("text/plain") || value.isEmpty() || value.contains('\0'))
        return std::nullopt;
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder(value);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
} // namespace

std::optional<QString> SecretServiceLookup::unlockedText(
    const QString &service, const QString &key, QDeadlineTimer deadline)
{
    if (!QDBusConnection::sessionBus().isConnected())
        return std::nullopt;
    // The plain session: nothing to agree on before the search.
    const QDBusMessage opened = call(servicePath, serviceInterface, QStringLiteral("OpenSession"),
        { QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString())) }, deadline);
    if (!answered(opened, "vo"))
        return std::nullopt;
    const auto session = opened.arguments().at(1).value<QDBusObjectPath>();
    const QDBusObjectPath entry = firstUnlockedEntry(service, key, deadline);
    std::optional<QString> text;
    if (!entry.path().isEmpty())
        text = secretText(call(entry.path(), QStringLiteral("org.freedesktop.Secret.Item"), QStringLiteral("GetSecret"),
            { QVariant::fromValue(session) }, deadline));
    // Closed without waiting for the answer: the session is of no use to anyone else.
    QDBusMessage close = QDBusMessage::createMethodCall(
        secretsService, session.path(), QStringLiteral("org.freedesktop.Secret.Session"), QStringLiteral("Close"));
    QDBusConnection::sessionBus().send(close);
    return text;
}
