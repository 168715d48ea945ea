#pragma once

#include <QHostAddress>
#include <QNetworkInterface>
#include <QStringList>

namespace FileTransfer {

// The local IPv4 addresses offered to one server as the host to call back, those in the server's own network first.
// Loopback is never offered: the server runs on another machine.
class HostCandidateList
{
public:
    void build(const QHostAddress &serverAddress);
    QString currentAddress() const;
    QString nextAddress();
    int count() const { return int(m_addresses.size()); }
    int index() const { return m_index; }

private:
    int m_index = -1;
    QStringList m_addresses;
};

} // namespace FileTransfer
