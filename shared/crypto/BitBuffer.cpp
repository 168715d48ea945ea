#include "BitBuffer.h"

#include <QDebug>

namespace Crypto {

namespace BitBufferInternal {
// The top `count` bits of `byte`, as the low bits of the result.
unsigned char topBits(unsigned char byte, int count)
{
    return count == 0 ? 0 : static_cast<unsigned char>(byte >> (8 - count));
}
} // namespace BitBufferInternal

void BitBuffer::putByte(unsigned char byte)
{
    const int k = m_pendingCount;
    m_bytes.append(static_cast<unsigned char>(m_pending | BitBufferInternal::topBits(byte, 8 - k)));
    m_pending = static_cast<unsigned char>(k == 0 ? 0 : byte << (8 - k));
}

void BitBuffer::put7Bits(unsigned char byte)
{
    const unsigned char c = byte & 0x7f;
    const int k = m_pendingCount;
    if (k == 0) {
        m_pending = static_cast<unsigned char>(c << 1);
        m_pendingCount = 7;
    } else if (k == 1) {
        m_bytes.append(static_cast<unsigned char>(m_pending | c));
        m_pending = 0;
        m_pendingCount = 0;
    } else {
        // c as the top of a byte: its 7 bits followed by a zero bit.
        const unsigned char aligned = static_cast<unsigned char>(c << 1);
        m_bytes.append(static_cast<unsigned char>(m_pending | (aligned >> k)));
        m_pending = static_cast<unsigned char>(aligned << (8 - k));
        m_pendingCount = k - 1;
    }
}

unsigned char BitBuffer::takeByte()
{
    if (isEmpty()) {
        qWarning() << Q_FUNC_INFO << "read from empty buffer!";
        return 0;
    }
    const int k = m_pendingCount;
    if (k == 0)
        return m_bytes.takeFirst();
    if (m_bytes.isEmpty()) {
        const unsigned char rest = m_pending;
        m_pending = 0;
        m_pendingCount = 0;
        return rest;
    }
    const unsigned char x = m_bytes.takeFirst();
    const unsigned char result = static_cast<unsigned char>(m_pending | (x >> k));
    m_pending = static_cast<unsigned char>(x << (8 - k));
    return result;
}

unsigned char BitBuffer::take7Bits()
{
    if (isEmpty()) {
        qWarning() << Q_FUNC_INFO << "read from empty buffer!";
        return 0;
    }
    const int k = m_pendingCount;
    if (k >= 7) {
        const unsigned char result = BitBufferInternal::topBits(m_pending, 7);
        m_pending = static_cast<unsigned char>(m_pending << 7);
        m_pendingCount = k - 7;
        return result;
    }
    if (m_bytes.isEmpty()) {
        const unsigned char result = BitBufferInternal::topBits(m_pending, 7);
        m_pending = 0;
        m_pendingCount = 0;
        return result;
    }
    // The k pending bits followed by the top 7 - k bits of the next byte; its other k + 1 bits stay pending.
    const unsigned char x = m_bytes.takeFirst();
    const unsigned int stream = (unsigned(BitBufferInternal::topBits(m_pending, k)) << 8) | x; // 8 + k bits
    const auto result = static_cast<unsigned char>((stream >> (k + 1)) & 0x7f);
    m_pending = static_cast<unsigned char>(x << (7 - k));
    m_pendingCount = k + 1;
    return result;
}

} // namespace Crypto
