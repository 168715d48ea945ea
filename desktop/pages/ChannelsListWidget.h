#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

class Channel;
class ChannellistSortProxyModel;
class QCheckBox;
class QStandardItemModel;
class VraxTableView;

// The channels of one sensor with their last, minimum and maximum values. Hidden channels are listed, tinted, only
// while the user asks for them; that choice lasts until another sensor is opened.
class ChannelsListWidget : public QWidget
{
    Q_OBJECT
public:
    // A channel and whether this widget deletes it when the list is replaced.
    using OwnedChannel = QPair<bool, Channel *>;

    explicit ChannelsListWidget(QWidget *parent = nullptr);
    ~ChannelsListWidget() override;

    // automatic is true for the lists of the page's automatic refreshes.
    void setChannels(const QList<OwnedChannel> &channels, int objId, bool automatic);

    VraxTableView *tableView() const { return m_table; }
    QCheckBox *showHiddenCheckBox() const { return m_showHidden; }

public slots:
    void sortList(int sortCol, Qt::SortOrder sortOrder);

signals:
    void triggeredEditChannel(int channelId);

private:
    void setupForm();
    void deleteOwnedChannels();
    void refreshList();
    // Gives the shown rows the channels' texts when they list these channels in this order; false, and nothing
    // changed, else.
    bool updateRows(const QList<const Channel *> &shown);
    void fillRow(int row, const Channel &channel);
    void editChannel(const QModelIndex &index);

    QStandardItemModel *m_model = nullptr;
    ChannellistSortProxyModel *m_proxy = nullptr;
    VraxTableView *m_table = nullptr;
    QCheckBox *m_showHidden = nullptr;
    QList<OwnedChannel> m_channels;
    bool m_hiddenShown = false;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_lastObjectId = -1;
    bool m_hasObject = false;
};
