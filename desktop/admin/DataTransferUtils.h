#pragma once

#include <QObject>

namespace VraxConfigDataTransfer {

// The state of a transfer to one server, as the server lists of both transfer wizards show it.
class DataTransferUtils : public QObject
{
    Q_OBJECT
public:
    enum TransferStatus {
        Pending = 0,
        InProgress = 1,
        Success = 2,
        Fail = 3,
    };
    Q_ENUM(TransferStatus)

    using QObject::QObject;
};

} // namespace VraxConfigDataTransfer
