#pragma once

#include <QString>
#include <functional>

class Account;
class QObject;

namespace PropertyReading {

// Sends one property request with the reader as its parent and hands the value to the receiver when it arrives;
// a failed request hands over nothing, so the caller keeps what it showed.
void read(QObject *reader, Account *account, int objId, const QString &property,
    const std::function<void(const QString &)> &receiver);

} // namespace PropertyReading
