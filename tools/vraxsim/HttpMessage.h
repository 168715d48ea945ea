#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

namespace VraxSim {

using QueryItems = QList<QPair<QString, QString>>;

// A time as the forms and filters write it ("yyyy-MM-dd-hh-mm-ss"), taken as UTC; invalid for any other text.
QDateTime parseFormTime(const QString &text);

// One request as the server received it, with its query and form items decoded once.
struct HttpRequest
{
    QByteArray method;
    QString path;
    QByteArray rawQuery;
    QueryItems query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QueryItems form; // the body's items when it is a form post
    // When the request log took it, and when the server had written its whole answer (0 before that, or when it
    // never answered), in milliseconds of a steady clock: only differences have a meaning.
    qint64 receivedMs = 0;
    qint64 answeredMs = 0;
    // Its place in the request log, by which the log notes its answer.
    quint64 logSequence = 0;

    QByteArray header(const QByteArray &name) const;
    // The first value of an item of the query or else of the form.
    QString item(const QString &name) const;
    bool hasItem(const QString &name) const;
    QStringList allItems(const QString &name) const;

    static QueryItems decodeItems(const QByteArray &encoded);
};

struct HttpResponse
{
    int status = 200;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    static HttpResponse json(const QByteArray &body, int status = 200);
    static HttpResponse text(const QByteArray &body, int status = 200, const QByteArray &type = "text/plain");
    static HttpResponse error(int status, const QString &message);
    static QByteArray reason(int status);
};

// Reads HTTP/1.1 requests from the bytes of one connection, one after the other.
class HttpRequestParser
{
public:
    enum class State { Incomplete, Complete, Invalid };

    State feed(const QByteArray &bytes);
    // The next complete request; call after feed() said Complete, and again while hasRequest() is true.
    HttpRequest take();
    bool hasRequest();

private:
    State parse();

    QByteArray m_buffer;
    QList<HttpRequest> m_ready;
};

} // namespace VraxSim
