#pragma once

#include "desktop/viewkit/Navigator.h"

#include <QFrame>

class BadgedToolButton;
class QAbstractButton;
class QButtonGroup;
class QToolButton;
class QVBoxLayout;

// The column of destination buttons at the left edge of a server window. It marks the view the window shows and
// announces the user's choice; accounts, servers and views are the window's business. Devices opens a small filter
// box with All Objects and Favorites; Tickets carries the count of the user's open tickets.
class NavigationWidget : public QFrame
{
    Q_OBJECT
public:
    explicit NavigationWidget(QWidget *parent = nullptr);
    ~NavigationWidget() override;

    // Marks the button of the destination the window opened, without announcing it.
    void setDestination(Navigator::Destination destination);
    // Only Tickets can be hidden: the account's rights decide whether its user has tickets.
    void hideDestination(Navigator::Destination destination);
    void showDestination(Navigator::Destination destination);
    void setTicketCount(int count);

    QToolButton *button(Navigator::Destination destination) const;
    QWidget *filterBox() const { return m_devicesFilterWidget; }
    BadgedToolButton *ticketsButton() const { return m_ticketsButton; }
    bool isCompact() const { return m_compactLayout; }

signals:
    void navigationChanged(Navigator::Destination destination);

public slots:
    void navigationClicked(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupForm();
    QToolButton *addButton(
        QToolButton *button, const QString &name, const QString &text, const QString &icon, QVBoxLayout *layout);
    void clearSelection();
    Navigator::Destination destinationOf(const QObject *button) const;
    void openFilterBox();
    bool stepToEntry(QAbstractButton *from, bool down);
    // The entries below the box stay where the user saw them while the pointer that chose an entry is over the
    // column: a click on the next entry must not land on the one that moved up into its place.
    void foldFilterBox(bool chosenByPointer);
    void setCompactLayout(bool compact);
    // A destination whose view is not built cannot be chosen.
    void enableBuiltDestinations();

    QVBoxLayout *m_verticalLayout = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    QToolButton *m_devicesButton = nullptr;
    QWidget *m_devicesFilterWidget = nullptr;
    QToolButton *m_allDevicesButton = nullptr;
    QToolButton *m_favDevicesButton = nullptr;
    QToolButton *m_librariesButton = nullptr;
    QToolButton *m_sensorsButton = nullptr;
    QToolButton *m_alarmsButton = nullptr;
    QToolButton *m_mapsButton = nullptr;
    QToolButton *m_reportsButton = nullptr;
    QToolButton *m_logsButton = nullptr;
    BadgedToolButton *m_ticketsButton = nullptr;
    QToolButton *m_toolsButton = nullptr;
    QList<QToolButton *> m_mainButtons;
    bool m_filterOpenPending = false;
    bool m_foldPending = false;
    // The button the pointer last released its click on: a choice made with the pointer, which stays over it.
    const QObject *m_releasedOn = nullptr;
    bool m_compactLayout = false;
};
