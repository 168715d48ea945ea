#pragma once

#include "desktop/admin/MultiServerSettingsBaseObject.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

class CustomToolButton;
class MultiServerSettingsSession;
class QFrame;
class QJsonObject;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class SpinnerWidget;

namespace MultiServerSettings {
class SectionWidget;
}

// The page on which the settings of one or several objects, on any servers, are edited together: it asks the
// session manager for a session, shows a card per section once the session has loaded, counts the changes and
// hands them to the session on Save.
class MultiServerSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MultiServerSettingsWidget(QWidget *parent = nullptr);

    void createSettingsPage(MultiServerSettingsObjectList objects);

    QUuid sessionId() const { return m_sessionId; }
    QList<MultiServerSettings::SectionWidget *> sectionWidgets() const;

signals:
    void sessionFinished(const QUuid &id);

public slots:
    void createSettingWidgets();
    void onSave();
    void onDiscard();
    void onSettingChanged();
    void onSessionFinished(const QUuid &id);
    void onSessionClosed(const QUuid &id);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupForm();
    void resetPage();
    void clearPage();
    void setLoading(bool loading);
    void updateChangesState(int count, bool valid);
    void showError(const QString &text);
    void hideError();
    bool collectChanges(QJsonObject &changes) const;

    QUuid m_sessionId;
    // The page's session, to tell the close that ends it after its results were shown from a take-over.
    QPointer<MultiServerSettingsSession> m_session;
    // Set while a save of this page runs: the close of its own session that follows is no take-over.
    bool m_saving = false;
    QLabel *m_errorLabel = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_renderWidget = nullptr;
    QVBoxLayout *m_renderLayout = nullptr;
    QFrame *m_shadowFrame = nullptr;
    QFrame *m_bottomFrame = nullptr;
    QLabel *m_changesCount = nullptr;
    CustomToolButton *m_discardButton = nullptr;
    CustomToolButton *m_saveButton = nullptr;
};
