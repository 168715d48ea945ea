#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/pages/ObjectPage.h"
#include "desktop/records/PGDObject.h"

#include <QModelIndexList>
#include <QPointer>
#include <functional>

class AbstractObjectDataStorage;
class Account;
class ClickableLabel;
class GetCommentHelper;
class GetObjectStatusRequest;
class QAction;
class QMenu;
class SunburstAndValuesWidget;

// The page of a probe, a group or the root of a server: breadcrumb, kind and name, priority, Pause/Resume/Scan Now,
// the setup button of the root, an overflow menu (add, share, restart) and tabs whose widgets are made when shown.
// The embedding view calls setInit for every object it shows and on its automatic refreshes.
class ProbeGroupWidget : public ObjectPage
{
    Q_OBJECT

public:
    // How long a restarted probe is followed before the page gives up.
    static constexpr int restartPollIntervalMs = 3000;
    static constexpr int restartPollSteps = 100;

    explicit ProbeGroupWidget(QWidget *parent = nullptr);
    ~ProbeGroupWidget() override;

    void setInit(Account *account, const StorageId &id, bool automatic);

    SunburstAndValuesWidget *overviewWidget() const { return m_overviewWidget; }
    QMenu *overflowMenu() const { return m_overflowMenu; }
    QAction *restartAction() const { return m_restartAction; }

    // For tests: shortens the wait between the steps of the restart poll.
    void setRestartPollInterval(int ms) { m_restartPollMs = ms; }

public slots:
    void breadcrumbInternallyClicked();

signals:
    void itemClicked(int objId, int accountSqlId, bool automatic);
    void breadcrumbClicked(int objId, int accountSqlId);
    void triggeredModalWebDialog(int modalWebView, int objId, int accountSqlId);
    void triggeredSensorMenu(
        const QPoint &pos, const QModelIndex &indexAtPos, const QModelIndexList &selectedIndexList);

protected:
    const VraxObject &pageObject() const override { return m_objectRecord; }
    void switchView(int index) override;
    void refreshShown(bool automatic) override;

private slots:
    void triggeredCoreSetup();
    void triggerModalWebDialog(QAction *action);
    void itemsUpdated(const StorageIdList &ids);

private:
    void setupForm();
    void setupOverflowMenu();
    void setPGDDetails(bool automatic);
    // A newer status request stands for the object shown now; the older one's reply would be stale.
    void dropStatusRequest();
    void applyRights();
    void updateHeader();
    void setPauseButtonVisible(bool pauseVisible);
    void triggeredRestart();
    void triggeredProbeRestart();
    void stopRestartPoll();
    void commentReceived(const QString &comment);
    bool writeBack(const std::function<void(PGDObject &)> &change, const char *failure);

    AbstractObjectDataStorage *m_dataStorage = nullptr;
    QPointer<GetObjectStatusRequest> m_statusRequest;
    QPointer<GetCommentHelper> m_commentReader;
    SunburstAndValuesWidget *m_overviewWidget = nullptr;
    QAction *m_addGroupAction = nullptr;
    QAction *m_addAutoDiscoveryGroupAction = nullptr;
    QAction *m_addDeviceAction = nullptr;
    QAction *m_restartSeparator = nullptr;
    QAction *m_restartAction = nullptr;
    QAction *m_addTicketAction = nullptr;
    QString m_objectComment;
    PGDObject m_objectRecord;
    StorageId m_storageId;
    int m_restartPollMs = restartPollIntervalMs;
    // The probe a restart poll follows and the steps it has left; the poll ends when the page shows another object.
    StorageId m_restartTarget;
    int m_restartStepsLeft = 0;

    QWidget *m_scrollAreaWidgetContents = nullptr;
    ClickableLabel *m_probeLabel = nullptr;
    QToolButton *m_setupCoreButton = nullptr;
    QMenu *m_overflowMenu = nullptr;
};
