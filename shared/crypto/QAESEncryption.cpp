#include "QAESEncryption.h"

#include <QDebug>
#include <QMessageAuthenticationCode>

namespace QAESEncryptionInternal {

struct KeySizeRow
{
    int words;
    int bytes;
    int rounds;
    int scheduleBytes;
};

constexpr KeySizeRow keySizeRows[] = { { 4, 16, 10, 176 }, { 6, 24, 12, 208 }, { 8, 32, 14, 240 } };

const KeySizeRow &keySizeRow(int keySize)
{
    return keySizeRows[keySize >= 0 && keySize <= 2 ? keySize : 0];
}

constexpr quint8 sbox[256] = { 0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab,
    0x76, 0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0, 0xb7, 0xfd,
    0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15, 0x04, 0xc7, 0x23, 0xc3, 0x18,
    0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75, 0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0,
    0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84, 0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe,
    0x39, 0x4a, 0x4c, 0x58, 0xcf, 0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c,
    0x9f, 0xa8, 0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2, 0xcd,
    0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73, 0x60, 0x81, 0x4f, 0xdc,
    0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb, 0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24,
    0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79, 0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56,
    0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08, 0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b,
    0xbd, 0x8b, 0x8a, 0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf, 0x8c, 0xa1, 0x89,
    0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16 };

constexpr quint8 roundConstants[11] = { 0x8d, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36 };

struct InverseSbox
{
    quint8 values[256] {};
    constexpr InverseSbox()
    {
        for (int i = 0; i < 256; ++i)
            values[sbox[i]] = quint8(i);
    }
};
constexpr InverseSbox inverseSbox;

quint8 xtime(quint8 x)
{
    return quint8((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

quint8 multiply(quint8 x, quint8 y)
{
    quint8 product = 0;
    while (y) {
        if (y & 1)
            product ^= x;
        x = xtime(x);
        y >>= 1;
    }
    return product;
}

using Block = quint8[16];

void addRoundKey(Block state, const quint8 *schedule, int round)
{
    for (int i = 0; i < 16; ++i)
        state[i] ^= schedule[16 * round + i];
}

// Byte i of the state is row i % 4 of column i / 4.
void shiftRows(Block state, bool inverse)
{
    Block copy;
    memcpy(copy, state, 16);
    for (int row = 1; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int from = inverse ? (column - row + 4) % 4 : (column + row) % 4;
            state[4 * column + row] = copy[4 * from + row];
        }
    }
}

void mixColumns(Block state, bool inverse)
{
    const quint8 factors[2][4] = { { 2, 3, 1, 1 }, { 14, 11, 13, 9 } };
    const quint8 *f = factors[inverse ? 1 : 0];
    for (int column = 0; column < 4; ++column) {
        quint8 *c = state + 4 * column;
        const quint8 a[4] = { c[0], c[1], c[2], c[3] };
        for (int row = 0; row < 4; ++row)
            c[row] = multiply(a[0], f[(4 - row) % 4]) ^ multiply(a[1], f[(5 - row) % 4])
                ^ multiply(a[2], f[(6 - row) % 4]) ^ multiply(a[3], f[(7 - row) % 4]);
    }
}

void cipher(Block state, const quint8 *schedule, int rounds)
{
    addRoundKey(state, schedule, 0);
    for (int round = 1; round <= rounds; ++round) {
        for (int i = 0; i < 16; ++i)
            state[i] = sbox[state[i]];
        shiftRows(state, false);
        if (round != rounds)
            mixColumns(state, false);
        addRoundKey(state, schedule, round);
    }
}

void inverseCipher(Block state, const quint8 *schedule, int rounds)
{
    addRoundKey(state, schedule, rounds);
    for (int round = rounds - 1; round >= 0; --round) {
        shiftRows(state, true);
        for (int i = 0; i < 16; ++i)
            state[i] = inverseSbox.values[state[i]];
        addRoundKey(state, schedule, round);
        if (round != 0)
            mixColumns(state, true);
    }
}

QByteArray xored(const QByteArray &a, const QByteArray &b)
{
    QByteArray result(qMin(a.size(), b.size()), Qt::Uninitialized);
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = char(a.at(i) ^ b.at(i));
    return result;
}

void wipe(QByteArray &bytes)
{
    volatile char *data = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        data[i] = 0;
    bytes.clear();
}

// One block through the cipher; a short input is zero-extended (only its keystream use reads a short block).
QByteArray encipher(const QByteArray &block, const QByteArray &schedule, int rounds, bool inverse = false)
{
    Block state {};
    memcpy(state, block.constData(), size_t(qMin<qsizetype>(block.size(), 16)));
    const auto *keys = reinterpret_cast<const quint8 *>(schedule.constData());
    if (inverse)
        inverseCipher(state, keys, rounds);
    else
        cipher(state, keys, rounds);
    const QByteArray result(reinterpret_cast<const char *>(state), 16);
    memset(state, 0, sizeof state);
    return result;
}

void incrementCounter(QByteArray &counter)
{
    for (qsizetype i = counter.size() - 1; i >= 0; --i) {
        counter[i] = char(quint8(counter.at(i)) + 1);
        if (counter.at(i) != 0)
            break;
    }
}

} // namespace QAESEncryptionInternal

QAESEncryption::QAESEncryption(KeySize keySize, BlockMode mode, PaddingScheme padding)
    : m_keySize(keySize)
    , m_mode(mode)
    , m_padding(padding)
{
    const QAESEncryptionInternal::KeySizeRow &row = QAESEncryptionInternal::keySizeRow(keySize);
    m_keyWords = row.words;
    m_keyLength = row.bytes;
    m_rounds = row.rounds;
    m_scheduleLength = row.scheduleBytes;
}

QByteArray QAESEncryption::keySchedule(const QByteArray &key, bool) const
{
    using namespace QAESEncryptionInternal;
    QByteArray schedule(m_scheduleLength, Qt::Uninitialized);
    auto *w = reinterpret_cast<quint8 *>(schedule.data());
    memcpy(w, key.constData(), size_t(qMin<qsizetype>(key.size(), m_keyLength)));
    for (int i = m_keyWords; i < m_scheduleLength / 4; ++i) {
        quint8 word[4] = { w[4 * i - 4], w[4 * i - 3], w[4 * i - 2], w[4 * i - 1] };
        if (i % m_keyWords == 0) {
            const quint8 first = word[0];
            word[0] = quint8(sbox[word[1]] ^ roundConstants[i / m_keyWords]);
            word[1] = sbox[word[2]];
            word[2] = sbox[word[3]];
            word[3] = sbox[first];
        } else if (m_keyWords > 6 && i % m_keyWords == 4) {
            for (quint8 &byte : word)
                byte = sbox[byte];
        }
        for (int j = 0; j < 4; ++j)
            w[4 * i + j] = w[4 * (i - m_keyWords) + j] ^ word[j];
    }
    return schedule;
}

bool QAESEncryption::checkKeyAndIv(const QByteArray &key, const QByteArray &iv) const
{
    if (m_mode != ECB && iv.size() != m_blockLength)
        return false;
    return key.size() == m_keyLength;
}

QByteArray QAESEncryption::padded(const QByteArray &data) const
{
    const int r = int((m_blockLength - data.size() % m_blockLength) % m_blockLength);
    switch (m_padding) {
    case ZeroPadding:
        return data + QByteArray(r, '\0');
    case Pkcs7Padding: {
        const int n = r == 0 ? m_blockLength : r;
        return data + QByteArray(n, char(n));
    }
    case IsoPadding: {
        const int n = r == 0 ? m_blockLength : r;
        return data + char(0x80) + QByteArray(n - 1, '\0');
    }
    case NoPadding:
        break;
    }
    return data;
}

QByteArray QAESEncryption::runMode(
    const QByteArray &data, const QByteArray &schedule, const QByteArray &iv, bool encrypt) const
{
    using namespace QAESEncryptionInternal;
    QByteArray output;
    output.reserve(data.size());
    QByteArray chain = iv; // previous ciphertext block, keystream block or counter
    for (qsizetype offset = 0; offset < data.size(); offset += m_blockLength) {
        const QByteArray block = data.mid(offset, m_blockLength);
        switch (m_mode) {
        case ECB:
            output += encipher(block, schedule, m_rounds, !encrypt);
            break;
        case CBC:
            if (encrypt) {
                chain = encipher(xored(block, chain), schedule, m_rounds);
                output += chain;
            } else {
                output += xored(encipher(block, schedule, m_rounds, true), chain);
                chain = block;
            }
            break;
        case CFB: {
            const QByteArray result = xored(block, encipher(chain, schedule, m_rounds));
            output += result;
            chain = encrypt ? result : block;
            break;
        }
        case OFB:
            chain = encipher(chain, schedule, m_rounds);
            output += xored(block, chain);
            break;
        case CTR:
            output += xored(block, encipher(chain, schedule, m_rounds));
            incrementCounter(chain);
            break;
        }
    }
    wipe(chain);
    return output;
}

QByteArray QAESEncryption::encryptBytes(
    const QByteArray &data, const QByteArray &key, const QByteArray &iv, bool *ok) const
{
    if (ok)
        *ok = false;
    if (!checkKeyAndIv(key, iv))
        return QByteArray();
    if (m_padding == NoPadding && (m_mode == ECB || m_mode == CBC) && data.size() % m_blockLength != 0)
        return QByteArray();
    QByteArray schedule = keySchedule(key, true);
    const QByteArray output = runMode(m_mode == CTR ? data : padded(data), schedule, iv, true);
    QAESEncryptionInternal::wipe(schedule);
    if (ok)
        *ok = true;
    return output;
}

QByteArray QAESEncryption::decryptBytes(
    const QByteArray &data, const QByteArray &key, const QByteArray &iv, bool *ok) const
{
    if (ok)
        *ok = false;
    if (!checkKeyAndIv(key, iv))
        return QByteArray();
    const bool streamLike = m_mode == CTR || ((m_mode == CFB || m_mode == OFB) && m_padding == NoPadding);
    if (!streamLike && data.size() % m_blockLength != 0)
        return QByteArray();
    QByteArray schedule = keySchedule(key, false);
    const QByteArray output = runMode(data, schedule, iv, false);
    QAESEncryptionInternal::wipe(schedule);
    if (ok)
        *ok = true;
    return output;
}

QByteArray QAESEncryption::unpad(const QByteArray &data, bool *ok) const
{
    return RemovePadding(data, m_padding, ok);
}

QByteArray QAESEncryption::EncryptBytes(KeySize keySize, BlockMode mode, const QByteArray &data, const QByteArray &key,
    const QByteArray &iv, PaddingScheme padding, bool *ok)
{
    return QAESEncryption(keySize, mode, padding).encryptBytes(data, key, iv, ok);
}

QByteArray QAESEncryption::DecryptBytes(KeySize keySize, BlockMode mode, const QByteArray &data, const QByteArray &key,
    const QByteArray &iv, PaddingScheme padding, bool *ok)
{
    return QAESEncryption(keySize, mode, padding).decryptBytes(data, key, iv, ok);
}

QByteArray QAESEncryption::KeySchedule(KeySize keySize, BlockMode mode, const QByteArray &key, bool forEncryption)
{
    return QAESEncryption(keySize, mode, IsoPadding).keySchedule(key, forEncryption);
}

QByteArray QAESEncryption::RemovePadding(const QByteArray &data, PaddingScheme padding, bool *ok)
{
    if (ok)
        *ok = true;
    if (data.isEmpty())
        return data;
    switch (padding) {
    case ZeroPadding: {
        qsizetype end = data.size();
        while (end > 0 && data.at(end - 1) == '\0')
            --end;
        return data.left(end);
    }
    case Pkcs7Padding: {
        const int n = quint8(data.back());
        bool valid = n >= 1 && n <= 16 && n <= data.size();
        for (qsizetype i = data.size() - n; valid && i < data.size(); ++i)
            valid = quint8(data.at(i)) == n;
        if (valid)
            return data.left(data.size() - n);
        qWarning("QAESEncryption::RemovePadding: invalid PKCS7 padding — buffer returned unchanged");
        if (ok)
            *ok = false;
        return data;
    }
    case IsoPadding: {
        qsizetype last = data.size() - 1;
        while (last >= 0 && data.at(last) == '\0')
            --last;
        if (last >= 0 && quint8(data.at(last)) == 0x80)
            return data.left(last);
        return data;
    }
    case NoPadding:
        break;
    }
    return data;
}

QByteArray QAESEncryption::DeriveKey(const QByteArray &password, const QByteArray &salt, KeySize keySize,
    QCryptographicHash::Algorithm hash, int iterations)
{
    using QAESEncryptionInternal::wipe;
    if (password.isEmpty() || salt.isEmpty() || iterations < 1 || iterations > 500000 || keySize < Aes128
        || keySize > Aes256)
        return QByteArray();
    const int length = QAESEncryptionInternal::keySizeRow(keySize).bytes;

    QMessageAuthenticationCode mac(hash, password);
    QByteArray derived;
    for (quint32 blockIndex = 1; derived.size() < length; ++blockIndex) {
        QByteArray saltAndIndex = salt;
        for (int shift = 24; shift >= 0; shift -= 8)
            saltAndIndex.append(char((blockIndex >> shift) & 0xff));
        mac.reset();
        mac.addData(saltAndIndex);
        QByteArray u = mac.result();
        QByteArray block = u;
        for (int j = 1; j < iterations; ++j) {
            mac.reset();
            mac.addData(u);
            QByteArray next = mac.result();
            wipe(u);
            u = std::move(next);
            for (qsizetype i = 0; i < block.size(); ++i)
                block[i] = char(block.at(i) ^ u.at(i));
        }
        derived += block;
        wipe(u);
        wipe(block);
        wipe(saltAndIndex);
    }
    QByteArray key = derived.left(length);
    wipe(derived);
    return key;
}

#include "moc_QAESEncryption.cpp"
