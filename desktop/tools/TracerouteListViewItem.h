#pragma once

#include <QFrame>

class QLabel;

// One hop of a trace as the list draws it: the hop number on a green badge (red for a silent hop), the host name
// and below it the address.
class TracerouteListViewItem : public QFrame
{
    Q_OBJECT

public:
    explicit TracerouteListViewItem(QWidget *parent = nullptr);

    // All texts are shown as plain text: a reverse-lookup name comes from the network.
    void setData(const QString &host, const QString &address, const QString &hop);

private:
    QWidget *m_badge;
    QLabel *m_itemIdLabel;
    QLabel *m_hostLabel;
    QLabel *m_ipLabel;
};
