#include "desktop/admin/ChoiceBox.h"

#include <QComboBox>

namespace MultiServerSettings {

void selectItemByData(QComboBox *box, const QVariant &data)
{
    box->setCurrentIndex(
        data.isValid() ? box->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1);
}

QJsonValue currentItemValue(const QComboBox *box, const QJsonValue &loaded)
{
    if (box->currentIndex() < 0)
        return loaded;
    return box->currentData().toString();
}

} // namespace MultiServerSettings
