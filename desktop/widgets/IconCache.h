#pragma once

#include <QIcon>
#include <QObject>

// Shared, theme-aware icons by symbolic name. The theme of the first request for an icon decides it for the rest
// of the run.
class IconCache : public QObject
{
    Q_OBJECT
public:
    // Fixed to int, so that any number a caller passes is a value of the type and icon() can refuse it.
    enum Icon : int { CommentAvailable = 0 };
    Q_ENUM(Icon)

    explicit IconCache(QObject *parent = nullptr);

    static QIcon icon(Icon icon);
};
