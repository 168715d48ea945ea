/*
 * Checks three static helpers of WebWindow without opening a window. One turns the status code in
 * a link's query into a selection number, one decides whether a link leads to a given server, and
 * one builds the system status address with the login in its query. Each test slot takes its rows
 * from the matching _data slot, so a new case is one more row. The last test also passes the
 * finished address through maskCredentials.
 */
#include "desktop/api/BaseRequest.h"
#include "desktop/storage/Account.h"
#include "desktop/web/WebWindow.h"
#include "shared/CredentialMask.h"
#include "support/TestEnvironment.h"

#include <QUrlQuery>
#include <QtTest>

class tst_WebWindow : public QObject
{
    Q_OBJECT

private slots:
    void breadcrumbSelectsTheSensorState_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("selection");

        QTest::newRow("down acknowledged") << "filter_status=13" << 4;
        // Codes 7, 9 and 12 share selection 7, just as 0 and 1 below share 8, so a selection can't
        // be turned back into one code.
        QTest::newRow("paused by user") << "filter_status=7" << 7;
        QTest::newRow("paused by schedule") << "filter_status=9" << 7;
        QTest::newRow("paused") << "filter_status=12" << 7;
        QTest::newRow("unknown") << "filter_status=1" << 8;
        QTest::newRow("none") << "filter_status=0" << 8;
        QTest::newRow("up") << "filter_status=3" << 1;
        QTest::newRow("warning") << "filter_status=4" << 2;
        QTest::newRow("down") << "filter_status=5" << 3;
        QTest::newRow("unusual") << "filter_status=10" << 6;
        QTest::newRow("down partial") << "filter_status=14" << 5;
        QTest::newRow("with other items") << "id=0&filter_status=5&sortby=name" << 3;
        // The sign counts: read as 3 this would select 1, the row for "up". The result -1 means
        // that nothing is selected.
        QTest::newRow("no listed code") << "filter_status=-3" << -1;
        QTest::newRow("no status at all") << "id=2054" << -1;
    }

    void breadcrumbSelectsTheSensorState()
    {
        QFETCH(QString, query);
        QFETCH(int, selection);
        QCOMPARE(WebWindow::sensorsSelectionForBreadcrumb(query), selection);
    }

    void breadcrumbStaysOnItsServer_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("onServer");

        QTest::newRow("same host") << "https://example.com/sensors.htm"
                                   << "https://example.com" << true;
        // Neither letter case nor port matters: the link names no port and the server uses 8443,
        // yet they match.
        QTest::newRow("host case differs") << "https://EXAMPLE.com/sensors.htm"
                                           << "https://example.COM:8443" << true;
        QTest::newRow("host ends with the server's") << "https://notexample.com/sensors.htm"
                                                     << "https://example.com" << false;
        QTest::newRow("server's host is a prefix") << "https://example.com.evil.net/x"
                                                   << "https://example.com" << false;
        QTest::newRow("sub-domain") << "https://a.example.com/x"
                                    << "https://example.com" << false;
        // A relative link has no host to compare, so it must be resolved against the server's
        // address before it can match.
        QTest::newRow("relative link") << "/sensors.htm?filter_status=5"
                                       << "https://example.com" << false;
        // The colons inside the brackets belong to the host, so cutting the address at its first
        // colon would break this row.
        QTest::newRow("IPv6 address") << "http://[::1]:8080/x"
                                      << "http://[::1]:8080" << true;
    }

    void breadcrumbStaysOnItsServer()
    {
        QFETCH(QString, link);
        QFETCH(QString, server);
        QFETCH(bool, onServer);
        QCOMPARE(WebWindow::isOnServer(QUrl(link), server), onServer);
    }

    void systemStatusUrlCarriesTheCredentialsEncoded_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("passhash");

        QTest::newRow("plain") << "vraxadmin"
                               << "1234567890";
        // Left unencoded, the & would end the username at "o'brien", and the # would begin the
        // fragment and cut off the passhash.
        QTest::newRow("query characters") << "o'brien&co#1=2"
                                          << "12+34 56";
        QTest::newRow("non-ASCII") << QStringLiteral("m\u00fcller") << "42";
    }

    void systemStatusUrlCarriesTheCredentialsEncoded()
    {
        QFETCH(QString, username);
        QFETCH(QString, passhash);

        const QUrl url = WebWindow::systemStatusUrl(QStringLiteral("https://vrax.example:8443"), username, passhash);
        QVERIFY(url.isValid());
        QCOMPARE(url.path(), QStringLiteral("/wingui.htm"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("android")), QStringLiteral("true"));
        // Other decoding modes may leave some percent sequences in place, and the comparison with
        // the raw input would then fail.
        QCOMPARE(query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded), username);
        QCOMPARE(query.queryItemValue(QStringLiteral("passhash"), QUrl::FullyDecoded), passhash);
        // The equals sign is encoded as well, so this last item is a single key without a value.
        QVERIFY(url.toString(QUrl::FullyEncoded).endsWith(QLatin1String("&action%3D%2Fcontrols%2Fsystemstatus.htm")));
        // What reaches the log holds no password hash.
        QVERIFY(!maskCredentials(url.toString(QUrl::FullyEncoded)).contains(QUrl::toPercentEncoding(passhash)));
    }
};

VRAX_TEST_MAIN(tst_WebWindow)
#include "tst_webwindow.moc"
