#pragma once

#include "support/TestWaits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>

// Runs a script in the page's main world and waits for its result.
inline QVariant runScript(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, TestWaits::bound))
        qWarning() << "script gave no result:" << script;
    return result;
}

// The computed display of the first element the selector finds, "missing" without one.
inline QString displayOf(QWebEnginePage *page, const QString &selector)
{
    return runScript(page,
        QStringLiteral("(function () { var e = document.querySelectorAll('%1'); if (!e.length) return 'missing';"
                       " return getComputedStyle(e[e.length - 1]).display; })()")
            .arg(selector))
        .toString();
}

// Types the name into the form's name field as a user does, so that the form validates it.
inline void setFormName(QWebEnginePage *page, const QString &name)
{
    runScript(page,
        QStringLiteral("var n = document.getElementById('name_'); n.value = %1;"
                       " n.dispatchEvent(new KeyboardEvent('keyup', { bubbles: true })); true")
            .arg(QStringLiteral("decodeURIComponent('%1')").arg(QString::fromLatin1(QUrl::toPercentEncoding(name)))));
}

// The items of a form body as Python's standard decoder reads it ("+" is a blank there, as browsers send it): a
// decoder independent of both the client and the simulated server.
inline QList<QPair<QString, QString>> formItems(const QByteArray &body)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import sys, json, urllib.parse; "
                           "print(json.dumps(urllib.parse.parse_qsl(sys.stdin.read(), keep_blank_values=True)))") });
    python.write(body);
    python.closeWriteChannel();
    // A busy machine may take seconds to start an interpreter: the decoder gets the suite's bound, and a decoder
    // that did not finish says so instead of passing for an empty form.
    if (!python.waitForFinished(TestWaits::bound) || python.exitCode() != 0)
        qWarning() << "form decoder did not finish:" << python.readAllStandardError();
    QList<QPair<QString, QString>> items;
    const QJsonArray pairs = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    for (const QJsonValue &pair : pairs)
        items.append({ pair.toArray().at(0).toString(), pair.toArray().at(1).toString() });
    return items;
}
