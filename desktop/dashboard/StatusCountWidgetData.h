#pragma once

#include "desktop/dashboard/BaseWidgetData.h"

#include <QStringList>
#include <QVariant>

// The tiles that count sensor states over a choice of Polyvane sets and server accounts (donut and list). The
// sources' names and states, in source order, are what QML shows beside the counts.
class StatusCountWidgetData : public BaseWidgetData
{
    Q_OBJECT
    Q_PROPERTY(QVariant idsForAccounts READ idsForAccounts NOTIFY sqlIdsForAccountsChanged)
    Q_PROPERTY(QVariant idsForSets READ idsForSets NOTIFY sqlIdsForSetsChanged)
    Q_PROPERTY(QStringList sourceNames READ sourceNames NOTIFY sourceNamesChanged)
    Q_PROPERTY(QVariant sourceStates READ sourceStates NOTIFY sourceStatesChanged)

public:
    using BaseWidgetData::BaseWidgetData;

    virtual QVariant idsForAccounts() const = 0;
    virtual QVariant idsForSets() const = 0;
    virtual QStringList sourceNames() const = 0;
    virtual QVariant sourceStates() const = 0;
    virtual QList<int> setSqlIds() const = 0;
    virtual QList<int> accountSqlIds() const = 0;

    // The ids the add-widget dialog passes: every element that is a number, in order, repeats kept.
    static QList<int> sqlIdsFromVariant(const QVariant &value);
    // Saved ids: repeats dropped, ascending.
    static QList<int> sortedIdsFromMap(const QVariant &map);
    static QVariantList toVariantList(const QList<int> &ids);

signals:
    void sqlIdsForAccountsChanged(const QVariant &ids);
    void sqlIdsForSetsChanged(const QVariant &ids);
    void sourceNamesChanged(const QStringList &names);
    void sourceStatesChanged(const QVariant &states);

protected:
    // The selection's entries of the settings map.
    QVariantMap statusCountSettingsMap() const;
};
