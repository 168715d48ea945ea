#include "VraxDeviceTemplate.h"

namespace FileTransfer {

VraxDeviceTemplate::VraxDeviceTemplate(int sqlId, const QStringList &fileNames, const QString &localFile)
    : FileTransferElement(sqlId, DeviceTemplates, fileNames, localFile)
{
    if (localFile.isEmpty())
        setLocalFile(generatedPath(QStringLiteral("VraxDeviceTemplates"), sqlId, QStringLiteral("zip")));
}

QString VraxDeviceTemplate::fileName() const
{
    return QStringLiteral("devicetemplates.zip");
}

} // namespace FileTransfer
