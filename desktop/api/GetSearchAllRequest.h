#pragma once

#include "desktop/api/PagedTableRequest.h"
#include "desktop/records/Sensor.h"
#include "desktop/records/Ticket.h"

class QTreeWidgetItem;

// Searches one server for several kinds of objects at once, for the search result list of the status bar:
// sensors and tickets as records, the other kinds as ready rows of the list. It can also look an object up by its
// id instead.
class GetSearchAllRequest : public PagedTableRequest
{
    Q_OBJECT
public:
    GetSearchAllRequest(QNetworkAccessManager *manager, Account *account, const QString &searchText,
        BaseRequest::ObjectTypes kinds = ObjectType::All, QObject *parent = nullptr);

    // The next go looks the search text up as an object id.
    void setSearchById(bool byId);

    using PagedTableRequest::go;
    void go(int start, const QString &count) override;

    // At most n characters kept: the first and last n / 2 around "...".
    static QString elideMiddle(const QString &text, int n);

    // Item data of the rows.
    static constexpr int SectionRole = Qt::UserRole + 2;
    static constexpr int ObjectIdRole = Qt::UserRole + 4;
    enum Section { Other = 0, Probes = 1, Groups = 2, Devices = 3, Reports = 5, Maps = 6, Libraries = 7 };
    // The light theme's icon of the rows of a section of kinds.
    static QString sectionIconPath(int section);

signals:
    void receivedSearchSensors(const QList<Sensor> &sensors, int matchCountInServer);
    // The receiver owns the tickets and the items.
    void receivedSearchTickets(const QList<Ticket *> &tickets, int matchCountInServer);
    void receivedSearchOther(const QList<QTreeWidgetItem *> &items, int section, int matchCountInServer);
    void completedSearch(bool emptyResult);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    void searchById();
    void idFound(const QJsonObject &root);
    void readSection(const QJsonObject &section, ObjectType kind);
    QTreeWidgetItem *rowItem(const QJsonObject &row, int section) const;

    QString m_searchText;
    ObjectTypes m_kinds;
    bool m_byId = false;
    int m_matchCount = 0;
};
