#pragma once

#include "desktop/viewkit/Navigator.h"

#include <QFrame>

class QButtonGroup;
class QMenu;
class QToolButton;
class QVBoxLayout;

// The narrow pane at the left edge of the all-servers window: one button per view and a more button. It announces
// the view the user chose; the window switches views and tells the pane which button to show as checked.
class NavigationMulticoreWidget : public QFrame
{
    Q_OBJECT
public:
    explicit NavigationMulticoreWidget(QWidget *parent = nullptr);
    ~NavigationMulticoreWidget() override;

    // Checks the button of the destination without announcing it; Dashboard for anything but 13 to 16.
    void setCurrentDestination(Navigator::Destination destination);
    // Unchecks every destination button without announcing it (while search results are shown).
    void clearSelection();
    // A view the window cannot show is not offered.
    void setDestinationEnabled(Navigator::Destination destination, bool enabled);

    QToolButton *button(Navigator::Destination destination) const;
    QMenu *moreMenu() const { return m_moreMenu; }

signals:
    void navigationChanged(Navigator::Destination button);
    // The More menu's "Configuration Import & Export": the window opens the share dialog.
    void configShareRequested();

public slots:
    void navigationClicked(bool checked);

private:
    void setupForm();
    QToolButton *addButton(QToolButton *button, const QString &name, const QString &text, const QString &icon);
    void createMoreMenu();
    void showMoreMenu();

    QVBoxLayout *m_verticalLayout = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    // In the order of the destinations 12 to 16.
    QList<QToolButton *> m_destinationButtons;
    QToolButton *m_moreButton = nullptr;
    QMenu *m_moreMenu = nullptr;
};
