#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

// One notification trigger of an object as the server describes it, with the choices the server offers for each
// of its settings, turned from the server's form fragments into plain fields; keeps the user's edits until they
// are sent back.
class NotificationsData : public QObject
{
    Q_OBJECT
public:
    // isNew: a trigger the server does not hold yet ("new" sub-id unless the object names one).
    NotificationsData(const QJsonObject &trigger, const QString &type, bool isNew, QObject *parent = nullptr);

    // The plain text a user sees of a server text with markup; consecutive options are joined by ", ".
    static QString cleanTriggerText(const QString &text, const QString &noNotificationText);

    QString type() const { return m_type; }
    QString typeName() const { return m_typeName; }
    QString subid() const { return m_subid; }
    QString nodest() const { return m_nodest; }
    QList<QString> nodestOptions() const { return m_nodestOptions; }
    int nodestIndex() const { return m_nodestIndex; }
    int latency() const { return m_latency; }
    qint64 threshold() const { return m_threshold; }
    int escLatency() const { return m_escLatency; }
    int repeatInterval() const { return m_repeatInterval; }
    int onNotificationId() const { return m_on.id; }
    int offNotificationId() const { return m_off.id; }
    int escNotificationId() const { return m_esc.id; }
    // The no-notification text while the id is -1.
    QString onNotificationName() const { return nameOf(m_on); }
    QString offNotificationName() const { return nameOf(m_off); }
    QString escNotificationName() const { return nameOf(m_esc); }
    QMap<QString, int> onNotificationOptions() const { return m_on.options; }
    QMap<QString, int> offNotificationOptions() const { return m_off.options; }
    QMap<QString, int> escNotificationOptions() const { return m_esc.options; }
    QString channel() const { return m_channel; }
    QList<QString> channelTexts() const { return m_channelTexts; }
    QList<int> channelIds() const { return m_channelIds; }
    int channelIndex() const { return m_channelIndex; }
    QString condition() const { return m_condition; }
    QList<QString> conditionOptions() const { return m_conditionOptions; }
    int conditionIndex() const { return m_conditionIndex; }
    QList<QPair<int, QString>> unitSizeOptions() const { return m_unitSizeOptions; }
    int unitSizeIndex() const { return m_unitSizeIndex; }
    QList<QString> unitTimeOptions() const { return m_unitTimeOptions; }
    int unitTimeIndex() const { return m_unitTimeIndex; }
    QList<QString> periodOptions() const { return m_periodOptions; }
    int periodIndex() const { return m_periodIndex; }
    QString linkedObjectName() const { return m_linkedObjectName; }
    QString linkedObjectId() const { return m_linkedObjectId; }
    QString linkedObjectKind() const { return m_linkedObjectKind; }
    QList<QString> timeUnits() const { return m_timeUnits; }
    QString noNotificationText() const { return m_noNotificationText; }

    // -1 when the unit sizes offer no entry at the index.
    int selectedUnitSizeId() const;
    // 1 second, 2 minute, 3 hour, 4 day, 0 for the empty unit, -1 for any other text.
    int unitTimeCode() const;
    int selectedChannelId() const;

    // Store the name and return the id the options give it (0 for a name they do not hold).
    int setOnNotification(const QString &name);
    int setOffNotification(const QString &name);
    int setEscNotification(const QString &name);
    // The index must lie within its list.
    void setNodestIndex(int index);
    void setChannelIndex(int index);
    void setConditionIndex(int index);
    void setUnitSizeIndex(int index) { m_unitSizeIndex = index; }
    void setUnitTimeIndex(int index) { m_unitTimeIndex = index; }
    void setPeriodIndex(int index) { m_periodIndex = index; }
    void setLatency(int seconds) { m_latency = seconds; }
    void setEscLatency(int seconds) { m_escLatency = seconds; }
    void setRepeatInterval(int minutes) { m_repeatInterval = minutes; }
    void setThreshold(qint64 threshold) { m_threshold = threshold; }
    void setSubid(const QString &subid) { m_subid = subid; }

private:
    struct Notification
    {
        int id = -1;
        QString name = QStringLiteral("None");
        QMap<QString, int> options;
    };

    void readTrigger(const QJsonObject &trigger);
    void readNotification(const QJsonObject &trigger, const QString &key, Notification *notification) const;
    QMap<QString, int> readNotificationOptions(const QString &markup, const QString &elementId) const;
    void readObjectLink(const QString &link);
    void readSelections(const QString &unitSize, const QString &unitTime, const QString &period);
    QString clean(const QString &text) const;
    QList<QString> cleanedList(const QString &text) const;
    QString nameOf(const Notification &notification) const;
    static int setNotification(Notification *notification, const QString &name);

    QString m_type;
    QString m_typeName;
    QString m_subid;
    QString m_nodest;
    QList<QString> m_nodestOptions;
    int m_nodestIndex = 0;
    int m_latency = 0;
    qint64 m_threshold = 0;
    int m_escLatency = 0;
    int m_repeatInterval = 0;
    Notification m_on;
    Notification m_off;
    Notification m_esc;
    QString m_channel;
    QList<QString> m_channelTexts;
    QList<int> m_channelIds;
    int m_channelIndex = -1;
    QString m_condition;
    QList<QString> m_conditionOptions;
    int m_conditionIndex = -1;
    QList<QPair<int, QString>> m_unitSizeOptions;
    int m_unitSizeIndex = 0;
    QList<QString> m_unitTimeOptions;
    int m_unitTimeIndex = 0;
    QList<QString> m_periodOptions;
    int m_periodIndex = 0;
    QString m_linkedObjectName;
    QString m_linkedObjectId;
    QString m_linkedObjectKind;
    QList<QString> m_timeUnits;
    QString m_noNotificationText;
};
