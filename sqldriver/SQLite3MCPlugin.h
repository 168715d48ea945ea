#pragma once

#include <QSqlDriverPlugin>

// The entry point Qt's plug-in loader instantiates for the driver name "SQLITE3MULTIPLECIPHERS".
class SQLite3MCPlugin : public QSqlDriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QSqlDriverFactoryInterface" FILE "SQLite3MCPlugin.json")

public:
    QSqlDriver *create(const QString &key) override;
};
