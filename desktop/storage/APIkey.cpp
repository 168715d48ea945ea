#include "APIkey.h"

#include <QMetaEnum>

QString APIkey::accessLevelToString(int level)
{
    return QString::fromLatin1(QMetaEnum::fromType<AccessLevel>().valueToKey(level));
}

#include "moc_APIkey.cpp"
