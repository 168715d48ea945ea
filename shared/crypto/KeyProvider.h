#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Crypto {

// Supplies the key text of the configuration transfer. The text is never stored in plain: the provider rebuilds a
// 16-byte key material from an obfuscation table, derives an AES-256 key and IV from it and decrypts a key file
// with them. The table is read from a setting whose default is the table the program was built with.
class KeyProvider
{
public:
    KeyProvider();

    // The decrypted key text of key file `number`; empty on failure.
    QString keyText(int number);
    // The file decrypted with the material that keyText has just built; empty on failure.
    const QString decrypt(const QString &path);
    void rotateBitsLeft(unsigned char &byte, int numOfBits);

    // The setting that holds the obfuscation table (hexadecimal), and its default.
    static QString tableSettingKey();
    static QString defaultTable();

private:
    QString m_materialText;
    QList<unsigned char> m_table;
    QByteArray m_iv;
    QList<unsigned char> m_material;
};

} // namespace Crypto
