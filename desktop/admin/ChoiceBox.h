#pragma once

#include <QJsonValue>
#include <QVariant>

class QComboBox;

namespace MultiServerSettings {

// Makes the item whose data is the given one current; no item is current when none holds it.
void selectItemByData(QComboBox *box, const QVariant &data);
// The current item's data as text, or the loaded value while no item is current: a box that shows no choice
// leaves every object's value alone.
QJsonValue currentItemValue(const QComboBox *box, const QJsonValue &loaded);

} // namespace MultiServerSettings
