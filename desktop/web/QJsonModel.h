#pragma once

#include <QJsonValue>
#include <QStringList>

class JsonModelItem;

// The JSON tree model's loader: any JSON value as a tree of key and value nodes.
class QJsonModel
{
public:
    // A new tree for the value, its top node keyed "root" under the given parent (the caller owns it). Members
    // whose name contains one of the exclusions, in any letter case, are left out with everything below them.
    static JsonModelItem *loadJson(
        const QJsonValue &value, const QStringList &exclusions = QStringList(), JsonModelItem *parent = nullptr);
};
