#pragma once

#include <QObject>
#include <QUrl>

// One map of a server, as the maps view lists it.
class Map : public QObject
{
    Q_OBJECT
public:
    Map(int objectId, const QString &name, const QUrl &url, const QString &comments, QObject *parent = nullptr);

    int objectId() const { return m_objectId; }
    QString name() const { return m_name; }
    QString comments() const { return m_comments; }
    // The map's page on the server, logged in.
    QUrl url() const { return m_url; }

private:
    int m_objectId;
    QString m_name;
    QString m_comments;
    QUrl m_url;
};
