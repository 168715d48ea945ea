#pragma once

#include "desktop/dialogs/BaseActionDialog.h"

#include <QWidget>

class CustomToolButton;
class QLabel;
class QMenu;

// The bar that pauses, resumes or scans all selected objects at once and counts them; it only announces the action.
class BulkActionsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BulkActionsWidget(QWidget *parent = nullptr);
    using QWidget::update;

    CustomToolButton *pauseButton() const { return m_pauseButton; }
    CustomToolButton *resumeButton() const { return m_resumeButton; }
    CustomToolButton *checkNowButton() const { return m_checkNowButton; }
    QLabel *selectionLabel() const { return m_lblSelection; }
    QMenu *pauseMenu() const { return m_pauseMenu; }

signals:
    void statusActionTriggered(BaseActionDialog::ActionType type, int optionalValue);

public slots:
    // The selection pane calls it with the new selection; QWidget's own update stays reachable.
    void update(int numberOfObjects, bool readOnlyAccounts);

private:
    void setupUi();
    void retranslateUi();

    CustomToolButton *m_pauseButton = nullptr;
    CustomToolButton *m_resumeButton = nullptr;
    CustomToolButton *m_checkNowButton = nullptr;
    QLabel *m_lblSelection = nullptr;
    QMenu *m_pauseMenu = nullptr;
};
