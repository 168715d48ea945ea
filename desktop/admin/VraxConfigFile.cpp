#include "VraxConfigFile.h"

namespace VraxConfigDataTransfer {

VraxConfigFile::VraxConfigFile(int sqlId, const QString &remoteFileName, const QString &localFile)
    : FileTransferElement(sqlId, FileTransfer::Config, QStringList { remoteFileName }, localFile)
{ }

QString VraxConfigFile::fileName() const
{
    return fileNames().value(0);
}

} // namespace VraxConfigDataTransfer
