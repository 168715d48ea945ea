#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

namespace FileTransfer {

// One asset a server holds, as its asset list describes it.
struct AssetElement
{
    int type = 0;
    QString name;
    int size = 0;
    bool isDefault = false;
    QDateTime lastModified;
    QString hash;
};

} // namespace FileTransfer

Q_DECLARE_METATYPE(FileTransfer::AssetElement)
