#pragma once

#include "desktop/widgets/BaseDelegate.h"

#include <QByteArray>

// Paints an account row of the accounts page: name and user above the server address, and whether the account
// has its APIv2 key and session, read from the live account at every paint.
class SettingsAccountDelegate : public BaseDelegate
{
    Q_OBJECT
public:
    explicit SettingsAccountDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QByteArray m_checkIcon;
    QByteArray m_crossIcon;
};
