/*
 * Binds the held socket to a loopback port the kernel picks.
 */
#include "ReservedPort.h"

#include <QHostAddress>

ReservedPort::ReservedPort()
{
    m_socket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::ReuseAddressHint);
}
