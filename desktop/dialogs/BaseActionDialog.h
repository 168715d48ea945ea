#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/records/VraxObject.h"

#include <QDialog>
#include <functional>

class BaseRequest;
class QBoxLayout;
class QDialogButtonBox;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class RAMObjectDataStorage;
class SpinnerWidget;

// One unit of work of an action dialog. Exactly one form is filled: a valid storageId, a non-empty storageIds
// (one delete of several objects), or accountId with objId (an object known only by its server number).
struct ActionTarget
{
    QString name;
    int value = 0;
    StorageId storageId;
    StorageIdList storageIds;
    int optionalValue = 0;
    int accountId = -1;
    int objId = -1;
};

// The small modal dialog through which the user acts on one or several monitored objects: it names the action and
// the object, takes the subclass's input, and after OK works through its targets one at a time behind a spinner,
// then closes (and deletes) itself.
class BaseActionDialog : public QDialog
{
    Q_OBJECT
public:
    enum ActionType {
        Invalid = 0,
        Pause = 1,
        Acknowledge = 2,
        Resume = 3,
        SimulateError = 4,
        Clone = 5,
        Delete = 6,
        NewTicket = 7,
        Rename = 8,
        Maintain = 9,
        InstallRemoteProbe = 10,
        CheckNow = 11,
        Priority = 12,
        Favorite = 13
    };
    Q_ENUM(ActionType)

    // value: 0 indefinitely, minutes, untilChosenTime, or maintenanceWindow (pause only).
    static constexpr int untilChosenTime = 2147483647;
    static constexpr int maintenanceWindow = -2;

    BaseActionDialog(
        ActionType type, const QString &name, const QString &iconPath, int optionalValue, QWidget *parent = nullptr);
    ~BaseActionDialog() override;

    ActionType type() const { return m_type; }
    int value() const { return m_value; }
    int optionalValue() const { return m_optionalValue; }

    void addTarget(const ActionTarget &target);
    void addTarget(int accountId, const VraxObject &object);
    void addTargets(const StorageIdList &ids);
    void addTargets(int accountId, const VraxObjectList &objects);
    void setValue(int value);

    QDialogButtonBox *buttonBox() const { return m_buttonBox; }
    QVBoxLayout *actionLayout() const { return m_actionLayout; }
    QVBoxLayout *tableLayout() const { return m_tableLayout; }
    void setMaximizable(bool maximizable);

    QString titleText(bool bold) const;
    QString runningText() const;

    // The names of the targets the server refused (or that could not be sent) during this run.
    QStringList failedNames() const { return m_failedNames; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // Emitted once, right before the dialog closes after its last target.
    void actionFinished();
    // Emitted once before actionFinished when some targets failed, so that the caller can report them together.
    void actionFailed(const QStringList &names);

public slots:
    void okClicked();

protected:
    // Performs one target and calls processNextTarget exactly once when it is done, successfully or not.
    virtual void doAction(const ActionTarget &target) = 0;
    void processNextTarget();
    // Sends the current target's request (a child of the dialog, so that a late reply dies with a closed dialog);
    // on either outcome it is released, a failure recorded, done told, and the next target started.
    void runTargetRequest(BaseRequest *request, const std::function<void(bool ok)> &done = {});
    // Records the current target as failed; processNextTarget is still to be called.
    void currentTargetFailed();
    void targetsFailed(const QStringList &names) { m_failedNames += names; }
    const ActionTarget &currentTarget() const { return m_current; }
    // Immediate actions start on the next event-loop turn, once the caller has connected and shown the dialog.
    void startSoon();

    RAMObjectDataStorage *storage() const { return m_storage; }
    QLabel *nameLabel() const { return m_nameLabel; }

private:
    void buildForm();
    void buildHeader(const QString &name, const QString &iconPath);
    void setCountLabel(int count);
    ActionTarget newTarget(const QString &name) const;
    void addRecordTarget(int accountId, const VraxObject &object);
    static QString verb(ActionType type, int value);

    RAMObjectDataStorage *m_storage;
    const ActionType m_type;
    QStackedWidget *m_stackedWidget = nullptr;
    QVBoxLayout *m_actionLayout = nullptr;
    QVBoxLayout *m_tableLayout = nullptr;
    QLabel *m_actionRunningLabel = nullptr;
    SpinnerWidget *m_spinnerWidget = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QLabel *m_nameLabel = nullptr;
    int m_value;
    const int m_optionalValue;
    QList<ActionTarget> m_targets;
    ActionTarget m_current;
    QStringList m_failedNames;
    bool m_started = false;
};

Q_DECLARE_METATYPE(ActionTarget)
