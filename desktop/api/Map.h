#pragma once

#include <QObject>
#include <QUrl>

// One map of a server, as the maps view lists it.
class Map : public QObject
{
    Q_OBJECT
public:
    Map(int objectId, const QString &name, const QUrl &url, const QString &comments, QObject *parent = nullptr);
    // A value type as well, so that a map travels in a QVariant: a copy has the fields and no parent.
    Map();
    Map(const Map &other);
    Map &operator=(const Map &) = delete;

    int objectId() const { return m_objectId; }
    QString name() const { return m_name; }
    QString comments() const { return m_comments; }
    // The map's page on the server, logged in.
    QUrl url() const { return m_url; }

private:
    int m_objectId = 0;
    QString m_name;
    QString m_comments;
    QUrl m_url;
};
