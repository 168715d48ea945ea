#pragma once

#include "desktop/model/StorageId.h"
#include "desktop/viewkit/Navigator.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>

class Account;
class BaseNavigationParameters;
class ChartLegend;
class ClickableLabel;
class DependencyHelper;
class GetGraphRequest;
class QLabel;
class RAMObjectDataStorage;
class SunburstView;

// The Overview of a probe or group page: six facts about the object over a sunburst of its subtree, with the
// object's two-day, thirty-day and one-year graphs and their legend in a column at the right. Ring segments,
// graphs and the dependency lead on to the object they show.
class SunburstAndValuesWidget : public QFrame
{
    Q_OBJECT
public:
    explicit SunburstAndValuesWidget(QWidget *parent = nullptr);
    ~SunburstAndValuesWidget() override;

    // Shows the object as the data storage holds it; approved objects get a new sunburst and graphs.
    void updateHeader(Account *account, const StorageId &storageId, bool automatic);

    SunburstView *sunburstView() const { return m_sunburstView; }
    ClickableLabel *dependencyLabel() const { return m_dependencyLabel; }
    ChartLegend *legend() const;

signals:
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters = nullptr);

private:
    void setupForm();
    void requestGraphs(Account *account, int graphWidth, int graphHeight);
    void dropGraphRequests();
    void showReceivedGraphs();
    void openGraph(int rootId, int graphId);
    void openDependency();

    RAMObjectDataStorage *m_dataStorage;
    DependencyHelper *m_dependencyHelper = nullptr;
    int m_accountSqlId = -1;
    int m_objId = -1;
    QString m_pathText;
    QString m_name;
    bool m_legendCreated = false;
    // Until the legend has been placed in the side column, this widget frees it.
    QPointer<ChartLegend> m_legend;
    bool m_legendPlaced = false;
    QList<QPointer<GetGraphRequest>> m_graphRequests;
    // The account's count of status polls sent when the graphs were asked for, and the images received, by position.
    int m_graphsAskedAtPoll = -1;
    QHash<int, QPixmap> m_receivedGraphs;

    QLabel *m_statusLabel = nullptr;
    QLabel *m_sensorsCountLabel = nullptr;
    QLabel *m_dependencyCaption = nullptr;
    ClickableLabel *m_dependencyLabel = nullptr;
    QLabel *m_intervalLabel = nullptr;
    QLabel *m_autodiscoLabel = nullptr;
    QLabel *m_idLabel = nullptr;
    SunburstView *m_sunburstView = nullptr;
};
