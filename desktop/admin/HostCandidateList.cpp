#include "HostCandidateList.h"

namespace FileTransfer {

void HostCandidateList::build(const QHostAddress &serverAddress)
{
    m_index = 0;
    m_addresses.clear();
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol || entry.ip().isLoopback())
                continue;
            if (serverAddress.isInSubnet(entry.ip(), entry.prefixLength()))
                m_addresses.prepend(entry.ip().toString());
            else
                m_addresses.append(entry.ip().toString());
        }
    }
}

QString HostCandidateList::currentAddress() const
{
    return m_index >= 0 && m_index < m_addresses.size() ? m_addresses.at(m_index) : QString();
}

QString HostCandidateList::nextAddress()
{
    ++m_index;
    return currentAddress();
}

} // namespace FileTransfer
