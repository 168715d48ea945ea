#pragma once

#include "desktop/records/Sensor.h"
#include "desktop/storage/VraxError.h"
#include "desktop/viewkit/Navigator.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QTreeWidget>
#include <memory>
#include <vector>

class Account;
class GetSearchAllRequest;
class Ticket;

// The popup list beneath a server window's search field: the objects of the window's server that match a term, in
// sections by kind, each titled with how many the server found. Choosing a row moves the window's view to it.
class SearchResultWidget : public QTreeWidget
{
    Q_OBJECT
public:
    // Kinds of result rows; a section reports its kind, and the kind decides titles and navigation.
    enum SearchResultKind {
        ObjectById = 0,
        Probes = 1,
        Groups = 2,
        Devices = 3,
        Sensors = 4,
        Reports = 5,
        Maps = 6,
        Libraries = 7,
        Tickets = 12,
    };
    static constexpr int KindRole = Qt::UserRole + 2;
    static constexpr int TicketRole = Qt::UserRole + 3;
    static constexpr int ObjectIdRole = Qt::UserRole + 4;

    explicit SearchResultWidget(QWidget *parent = nullptr);
    ~SearchResultWidget() override;

    void setNavigator(Navigator *navigator);
    // Opens the popup at globalPos, at most maxWidth wide, and searches the account's server for text.
    void search(Account *account, const QString &text, const QPoint &globalPos, int maxWidth);

    int popupHeight() const { return m_popupHeight; }
    static QString sectionTitle(int kind, int rowsShown, int matchCountInServer);
    static QString sensorToolTip(const Sensor &sensor);

signals:
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void itemSelected(QTreeWidgetItem *item, int column);
    void sensorsReceived(const QList<Sensor> &sensors, int matchCountInServer);
    void otherReceived(const QList<QTreeWidgetItem *> &widgetItems, int section, int matchCountInServer);

private:
    void ticketsReceived(const QList<Ticket *> &tickets, int matchCountInServer);
    void searchCompleted(bool emptyResult);
    void searchFailed(VraxError::ErrorCode code, const QString &message);
    // The request is done with: the loading row goes and the popup takes its height.
    void endSearch();
    void growHeight(int rows);
    void setLoading(bool on);
    // The title row of a new section, under which its result rows go.
    QTreeWidgetItem *addSection(int kind, int rows, int matchCountInServer, const QStringList &columnTitles);
    static QStringList columnTitles(int kind);

    const int m_resultPageSize = 50;
    QTreeWidgetItem *m_currentSectionItem = nullptr;
    QHash<int, QTreeWidgetItem *> m_sectionTitleRows;
    int m_popupHeight = 200;
    bool m_searchById = false;
    QFont m_sectionFont;
    int m_searchAccountSqlId = -1;
    QTreeWidgetItem *m_loadingItem = nullptr;
    // A new search drops the request of the previous one, whose late replies would land in the new list.
    QPointer<GetSearchAllRequest> m_request;
    // The rows hold the found tickets; they live until the next search.
    std::vector<std::unique_ptr<Ticket>> m_tickets;
};
