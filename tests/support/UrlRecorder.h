#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's browser: the pages the client opens with QDesktopServices are recorded instead.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    void handle(const QString &scheme) { QDesktopServices::setUrlHandler(scheme, this, "openUrl"); }

    QList<QUrl> urls;

public slots:
    void openUrl(const QUrl &url) { urls.append(url); }
};
