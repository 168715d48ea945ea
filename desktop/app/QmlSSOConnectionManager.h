#pragma once

#include "desktop/api/SSOConnectionManager.h"

#include <QObject>

// What QML sees of the single-sign-on connection manager: each engine gets its own wrapper, while `get` always
// hands out the one process-wide manager.
class QmlSSOConnectionManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SSOConnectionManager *get READ get CONSTANT)
public:
    explicit QmlSSOConnectionManager(QObject *parent = nullptr);

    SSOConnectionManager *get() const;
};
