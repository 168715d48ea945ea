#pragma once

#include "desktop/widgets/AbstractMultiSelectComboBoxModel.h"

#include <QMap>
#include <functional>

// Every server account, for narrowing a full search to some of them; none ticked means all. The list is taken
// anew only by refreshServers, keeping the ticks of the servers that stay.
class SearchServersModel : public AbstractMultiSelectComboBoxModel
{
    Q_OBJECT
public:
    enum { StatusRole = 259 };

    explicit SearchServersModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void refreshServers();
    QList<int> selectedServerIds() const;

    // The names of the ticked entries in row order, joined by ", "; the placeholder when none is ticked.
    static QString joinSelected(
        const Entries &entries, const std::function<QString(const QVariant &)> &nameOf, const QString &placeholder);

protected:
    QString dataName(const QVariant &dataPoint) const override;
    QString buildSelectedDisplayString(const Entries &entries) const override;

private:
    QMap<int, QString> m_serverNames;
};
