#pragma once

#include <QHash>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <optional>

class Account;
class FlowLayout;
class GetChartLegendRequest;

// The channels of one object's graph as a strip of checkable entries, loaded from the server. An unchecked entry
// is a hidden channel; the owner fetches its graph again without the hidden ones.
class ChartLegend : public QWidget
{
    Q_OBJECT
public:
    explicit ChartLegend(QWidget *parent = nullptr);
    ~ChartLegend() override;

    // Loads the legend of the object. keepIfUnchanged leaves an identical legend (and the user's choices) alone;
    // only the reply of the latest call is built.
    void requestLegend(
        Account *account, int objId, bool disabled, bool keepIfUnchanged, bool negativeChannelsToggleable);
    // The same for a legend that may be out of sight (a page's overview behind another tab): it is asked for when it
    // is next shown, the latest call's object and choices winning, so that a hidden legend sends nothing.
    void requestLegendWhenShown(
        Account *account, int objId, bool disabled, bool keepIfUnchanged, bool negativeChannelsToggleable);
    // The legend counts as shown while that widget is, where its own visibility tells nothing (a graphics scene
    // shows it whether or not a view of the scene is shown).
    void setShownWith(QWidget *widget);
    // Removes every entry and forgets a reply still on its way.
    void clear();
    // Mode 0 hides all switchable channels, 1 shows them all, 2 only reads; returns the hidden ids, comma-joined.
    QString updateHiddenChannels(int mode);
    bool allChannelsHidden() const;

signals:
    void createdLegends();
    // The legend could not be loaded; the entries shown stay.
    void legendFailed();
    void clickedLegend(const QString &hiddenchannels, bool checked, int channelId);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct DeferredRequest
    {
        QPointer<Account> account;
        int objId = 0;
        bool disabled = false;
        bool keepIfUnchanged = false;
        bool negativeChannelsToggleable = false;
    };

    void buildItems(const QHash<int, QVariantMap> &legendValues, bool disabled, bool keepIfUnchanged);
    void removeItems();
    void dropPendingRequest();
    bool isShown() const;
    void requestDeferred();

    QHash<int, QVariantMap> m_lastLegend;
    int m_objId = 0;
    bool m_negativeChannelsToggleable = false;
    FlowLayout *m_flowLayout;
    QPointer<GetChartLegendRequest> m_pending;
    std::optional<DeferredRequest> m_deferred;
    QPointer<QWidget> m_shownWith;
};
