#pragma once

#include "desktop/viewkit/Navigator.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPair>
#include <QVariant>

class BaseNavigationParameters;
class ClickableLabel;
class FlowLayout;
class NotificationsData;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The kind of a placeholder in a trigger sentence: which setting of the trigger fills it.
enum TriggerPartKind {
    StateTextPart = 0,
    StatePart = 1,
    LatencyPart = 2,
    OnNotificationPart = 3,
    ThresholdPart = 4,
    EscalationLatencyPart = 5,
    EscalationNotificationPart = 6,
    RepeatIntervalPart = 7,
    OffNotificationPart = 8,
    ChannelPart = 9,
    ConditionPart = 10,
    UnitSizePart = 11,
    UnitTimePart = 12,
    PeriodPart = 13,
};

// One sentence of a trigger: its text with the placeholders "%1" to "%7" and the kinds that fill them.
struct TriggerSentence
{
    QString text;
    QList<TriggerPartKind> parts;
};

// One notification trigger of an object, shown as sentences and edited in place: the inputs write straight into
// the trigger record and keep the values from before the edit until the server has taken the save, so that
// Cancel can bring them back. The editor sends the save and delete itself.
class ObjectTriggerWidget : public QFrame
{
    Q_OBJECT
public:
    enum Mode { Editable = 0, ReadOnly = 1, ByAccount = 2 };

    explicit ObjectTriggerWidget(QWidget *parent = nullptr);

    void setTrigger(int accountSqlId, NotificationsData *trigger, int objId, int mode);

    // The sentences of a trigger class, in display order: numbers into sentences().
    static QList<int> sentenceNumbers(const QString &triggerClass);
    const QList<TriggerSentence> &sentences() const { return m_sentences; }

    QString sentenceText(const TriggerSentence &sentence, bool readOnly) const;
    static QPair<QString, int> templatePiece(const QString &text, int n);
    FlowLayout *createSentenceLayout(const TriggerSentence &sentence);
    QWidget *createPartInput(TriggerPartKind kind);
    void linkStateInputs(const QList<FlowLayout *> &layouts);
    void restoreValuesBeforeEdit();
    void discardValuesBeforeEdit();
    const QMap<int, QVariant> &valuesBeforeEdit() const { return m_valuesBeforeEdit; }

    void setEditButtons(bool editing);
    void buildEditSentences();
    void clearEditPage();
    void setOtherTriggersDisabled(bool disabled);

    bool isReadOnly() const { return m_readOnly; }

signals:
    void createdNewTrigger();
    void savedNewTrigger();
    void deletedTrigger();
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters);

public slots:
    void clickedLink(const QString &link);

private:
    void setupForm();
    QString partText(TriggerPartKind kind, bool readOnly) const;
    QVariant keptValue(TriggerPartKind kind) const;
    void writeValue(TriggerPartKind kind, const QVariant &value);
    void writeBack(TriggerPartKind kind, const QVariant &value);
    void updateSaveEnabled();
    void edit();
    void save();
    void cancel();
    void deleteTrigger();
    void showTriggerAgain();
    void clickedInheritedFrom();
    bool isNew() const;

    int m_accountSqlId = -1;
    NotificationsData *m_trigger = nullptr;
    int m_objId = -1;
    bool m_readOnly = false;
    QList<TriggerSentence> m_sentences;
    QMap<int, QVariant> m_valuesBeforeEdit;
    QVBoxLayout *m_editLayout = nullptr;
    bool m_saving = false;

    QLabel *m_typeLabel = nullptr;
    QWidget *m_titleWidget = nullptr;
    ClickableLabel *m_inheritedFrom = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_showTriggerPage = nullptr;
    QWidget *m_editTriggerPage = nullptr;
    QList<QLabel *> m_sentenceLabels;
    QPushButton *m_saveTrigger = nullptr;
    QPushButton *m_editTrigger = nullptr;
    QPushButton *m_deleteTrigger = nullptr;
    QPushButton *m_cancelTrigger = nullptr;
};
