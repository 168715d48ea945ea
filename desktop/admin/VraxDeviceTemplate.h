#pragma once

#include "desktop/admin/FileTransferElement.h"

namespace FileTransfer {

// The transfer element of an archive of device templates.
class VraxDeviceTemplate : public FileTransferElement
{
public:
    VraxDeviceTemplate(int sqlId, const QStringList &fileNames, const QString &localFile = QString());

    QString fileName() const override;
};

} // namespace FileTransfer
