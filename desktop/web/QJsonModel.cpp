/*
 * Builds the tree depth first by recursion: each call makes one node, and the loop that made the
 * call then corrects its key and type before appending it. For {"a": [5]} the result is "root",
 * below it "a", below that "0" with the value 5.
 */
#include "QJsonModel.h"

#include "JsonModelItem.h"

#include <QJsonArray>
#include <QJsonObject>

namespace QJsonModelInternal {
// An empty fragment is contained in every name and would exclude all members.
bool isExcluded(const QString &name, const QStringList &exclusions)
{
    for (const QString &fragment : exclusions) {
        if (name.contains(fragment, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
} // namespace QJsonModelInternal

JsonModelItem *QJsonModel::loadJson(const QJsonValue &value, const QStringList &exclusions, JsonModelItem *parent)
{
    auto *item = new JsonModelItem(parent);
    // A provisional key that stays only on the top node; for nested nodes the caller overwrites
    // it.
    item->setKey(QStringLiteral("root"));
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (const QString &name : object.keys()) {
            if (QJsonModelInternal::isExcluded(name, exclusions))
                continue;
            const QJsonValue member = object.value(name);
            JsonModelItem *child = loadJson(member, exclusions, item);
            child->setKey(name);
            child->setType(member.type());
            item->appendChild(child);
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) {
            const QJsonValue element = array.at(i);
            JsonModelItem *child = loadJson(element, exclusions, item);
            // Array elements have no name, so their index serves as key.
            child->setKey(QString::number(i));
            child->setType(element.type());
            item->appendChild(child);
        }
    } else {
        item->setValue(value.toVariant());
        item->setType(value.type());
    }
    return item;
}
