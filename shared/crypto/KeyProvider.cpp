#include "KeyProvider.h"

#include "BitBuffer.h"
#include "QAESEncryption.h"
#include "shared/AppSettings.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

namespace KeyProviderInternal {

const char *const keyFiles[] = { ":/key.raw" };
constexpr int materialBytes = 16;

// The table as stored in the setting; the one read point of the key material.
QString storedTable()
{
    return AppSettings().value(Crypto::KeyProvider::tableSettingKey(), Crypto::KeyProvider::defaultTable()).toString();
}

QString materialText(const QList<unsigned char> &material)
{
    QString text = QStringLiteral("{");
    for (int i = 0; i < material.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += QLatin1Char('-');
        text += QStringLiteral("%1").arg(material.at(i), 2, 16, QLatin1Char('0')).toUpper();
    }
    return text + QLatin1Char('}');
}

} // namespace KeyProviderInternal

// The key file lives in the base library's resources; a static library has to register them itself.
static void initKeyProviderResources()
{
    Q_INIT_RESOURCE(keyprovider);
}

namespace Crypto {

KeyProvider::KeyProvider()
{
    initKeyProviderResources();
}

QString KeyProvider::tableSettingKey()
{
    return QStringLiteral("transferKeyMaterial");
}

QString KeyProvider::defaultTable()
{
    return QStringLiteral("819DD46AA4FD56BCD175E9ABC6D591303044B0EE89CC454C5EE5D1B0F22F");
}

void KeyProvider::rotateBitsLeft(unsigned char &byte, int numOfBits)
{
    if (numOfBits < 0 || numOfBits > 8) {
        qWarning() << Q_FUNC_INFO << "Invalid numOfBits" << numOfBits;
        return;
    }
    if (numOfBits == 0 || numOfBits == 8)
        return;
    byte = static_cast<unsigned char>((byte << numOfBits) | (byte >> (8 - numOfBits)));
}

QString KeyProvider::keyText(int number)
{
    using namespace KeyProviderInternal;
    m_table.clear();
    const QByteArray table = QByteArray::fromHex(storedTable().toLatin1());
    for (char byte : table)
        m_table.append(static_cast<unsigned char>(byte));

    // Each material byte hides behind seven bits of noise and is stored rotated by a position-dependent count.
    m_material.clear();
    BitBuffer buffer(m_table);
    while (!buffer.isEmpty() && m_material.size() < materialBytes) {
        buffer.take7Bits();
        if (buffer.isEmpty())
            break;
        m_material.append(buffer.takeByte());
    }
    for (int i = 0; i < m_material.size(); ++i)
        rotateBitsLeft(m_material[i], i % 7 + 1);

    m_materialText = materialText(m_material);
    m_iv.clear();
    for (int i = 0; i < 16 && 1 + 2 * i < m_materialText.size(); ++i)
        m_iv.append(char(m_materialText.at(1 + 2 * i).toLatin1()));

    if (number < 0 || number >= int(std::size(keyFiles)) || m_material.size() != materialBytes)
        return QString();
    return decrypt(QString::fromLatin1(keyFiles[number]));
}

const QString KeyProvider::decrypt(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << Q_FUNC_INFO << "could not open source file" << path;
        return QString();
    }
    const QByteArray data = file.readAll();
    file.close();
    if (data.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "source file was empty!";
        return QString();
    }
    const QByteArray key = QCryptographicHash::hash(m_materialText.toLocal8Bit(), QCryptographicHash::Sha256);
    QAESEncryption aes(QAESEncryption::Aes256, QAESEncryption::OFB, QAESEncryption::ZeroPadding);
    const QByteArray plain = aes.unpad(aes.decryptBytes(data, key, m_iv));
    if (plain.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "could not aes-decode data!";
        return QString();
    }
    return QString::fromLocal8Bit(plain);
}

} // namespace Crypto
