#pragma once

#include "desktop/admin/FileTransferElement.h"

namespace VraxConfigDataTransfer {

// The transfer element of one server's configuration file: it travels under its remote file name.
class VraxConfigFile : public FileTransfer::FileTransferElement
{
public:
    VraxConfigFile(int sqlId, const QString &remoteFileName, const QString &localFile = QString());

    QString fileName() const override;
};

} // namespace VraxConfigDataTransfer
