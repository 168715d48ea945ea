#pragma once

#include <QList>

namespace Crypto {

// A queue of bits, each byte contributing its most significant bit first. Written with putByte and put7Bits (the
// pending bits are then the stream's last bits) or read with takeByte and take7Bits (the pending bits are then what
// is left of the last byte taken).
class BitBuffer
{
public:
    BitBuffer() = default;
    explicit BitBuffer(const QList<unsigned char> &bytes)
        : m_bytes(bytes)
    { }

    void putByte(unsigned char byte);
    void put7Bits(unsigned char byte);
    unsigned char takeByte();
    unsigned char take7Bits();
    bool isEmpty() const { return m_bytes.isEmpty() && m_pendingCount == 0; }
    QList<unsigned char> bytes() const { return m_bytes; }

private:
    QList<unsigned char> m_bytes;
    unsigned char m_pending = 0; // aligned to the most significant end
    int m_pendingCount = 0;
};

} // namespace Crypto
