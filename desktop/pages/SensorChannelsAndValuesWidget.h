#pragma once

#include "desktop/records/Channel.h"

#include <QPixmap>
#include <QVariantList>
#include <QWidget>

class Account;
class ChannelsListWidget;
class ChartLegend;
class ClickableWidget;
class GaugeWidget;
class QLabel;
class QMenu;
class Sensor;
class ToplistsSensorWidget;

// The Overview tab of the sensor page: the sensor's facts, its toplists, one gauge per visible channel (the primary
// one large), the table of all channels and four graph tiles with the channel legend. The page hands it what its loader
// brought; the tab asks the server only for the legend and for a new primary channel.
class SensorChannelsAndValuesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorChannelsAndValuesWidget(QWidget *parent = nullptr);
    ~SensorChannelsAndValuesWidget() override;

    // Takes over the channel records: each goes to its gauge or is kept here until the next call.
    void setSensor(Account *account, const Sensor &sensor, const ChannelList &channels, bool refresh);
    void setToplists(int accountSqlId, int status, const QVariantList &toplistParams);
    // 0 live, 1 two days, 2 thirty days, 3 one year; other ids are ignored.
    void setGraph(int graphId, const QPixmap &image);
    void hideGraphs();

    QList<GaugeWidget *> gauges() const;
    QMenu *channelMenu() const { return m_channelMenu; }
    ClickableWidget *graphTile(int graphId) const;
    QLabel *graphLabel(int graphId) const;
    ToplistsSensorWidget *toplists() const { return m_toplists; }
    ChannelsListWidget *channelList() const { return m_channelList; }

signals:
    // The server's graph id plus one: 1 live, 2 two days, 3 thirty days, 4 one year.
    void graphClicked(int graphId);
    void changedChannelStatus();

private slots:
    void showChannelSettings(int channelId);

private:
    void setupForm();
    void clearGauges();
    void addGauge(Account *account, Channel *channel);
    void popUpChannelMenu(GaugeWidget *gauge, const QPoint &pos);
    void makePrimaryChannel();

    int m_accountSqlId = -1;
    int m_objId = -1;
    int m_contextChannelId = -1;

    QMenu *m_channelMenu = nullptr;
    QAction *m_makePrimaryAction = nullptr;
    QList<QLabel *> m_factLabels;
    QLabel *m_idLabel = nullptr;
    ToplistsSensorWidget *m_toplists = nullptr;
    QWidget *m_gaugeContainer = nullptr;
    ChannelsListWidget *m_channelList = nullptr;
    QList<ClickableWidget *> m_graphTiles;
    QList<QLabel *> m_graphLabels;
    ChartLegend *m_chartLegend = nullptr;
};
