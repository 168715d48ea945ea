/*
 * Runs maskCredentials over a table of texts and compares the whole result, so a secret left in
 * and a neighbouring character changed both fail. QtTest calls credentialsAreMasked once for each
 * row of its _data function. Rows without a secret expect their text back unaltered.
 */
#include "shared/CredentialMask.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// Whatever a text holds around them, the credentials of URLs, forms, headers and error texts are hidden and the rest
// reads as before.
class TestCredentialMask : public QObject
{
    Q_OBJECT

private slots:
    void credentialsAreMasked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("hash and token") << "http://h/api/x?id=1&username=jo&passhash=4711&apitoken=a%2Fb"
                                        << "http://h/api/x?id=1&username=jo&passhash=***&apitoken=***";
        // The value runs to the next ampersand, whatever punctuation it holds: ending it at the
        // "!" would give "***!&next=1".
        QTest::newRow("token of any characters") << "apitoken=ab-c_d.e~f!&next=1"
                                                 << "apitoken=***&next=1";
        QTest::newRow("form body") << "username=jo&password=s3cr%26t&bearer=xyz"
                                   << "username=jo&password=***&bearer=***";
        QTest::newRow("transfer token") << "/api/retrieveasset.htm?status=1&token=a.b-c&username=x"
                                        << "/api/retrieveasset.htm?status=1&token=***&username=x";
        // No ampersand ends a header's value. The space does, and the word Bearer stays.
        QTest::newRow("bearer header") << "Authorization: Bearer eyJ.abc-def next"
                                       << "Authorization: Bearer *** next";
        // An item's name has to match as a whole: "mytoken" ends in "token" and "passhashes"
        // starts with "passhash", yet both keep their values.
        QTest::newRow("names that only end alike") << "mytoken=1&passhashes=2"
                                                   << "mytoken=1&passhashes=2";
        QTest::newRow("reply error text")
            << "Error transferring https://h:8443/api/historicdata.csv?id=7&username=jo&passhash=1234 - server "
               "replied: Internal Server Error"
            << "Error transferring https://h:8443/api/historicdata.csv?id=7&username=jo&passhash=*** - server "
               "replied: Internal Server Error";
        QTest::newRow("upper-case item") << "x?PASSHASH=99&Password=p"
                                         << "x?PASSHASH=***&Password=***";
        QTest::newRow("sign-in tokens") << "#access_token=a.b&refresh_token=r&id_token=i&client_secret=s&state=1"
                                        << "#access_token=***&refresh_token=***&id_token=***&client_secret=***&state=1";
        // The encoded "%40" belongs to the password, which ends at the literal "@". The user name
        // before the colon stays.
        QTest::newRow("password in the user info") << "Error transferring https://jo:s3cr%40t@h/x - refused"
                                                   << "Error transferring https://jo:***@h/x - refused";
        QTest::newRow("password alone in the user info") << "ftp://:pw@h/f"
                                                         << "ftp://:***@h/f";
        QTest::newRow("user name alone stays") << "https://jo@h/x and h:8080/y"
                                               << "https://jo@h/x and h:8080/y";
        // A colon and a later "@" are not enough: the slash after 8443 ends the host part, so
        // "8443/x?a=b" must not pass for a password.
        QTest::newRow("port is no password") << "https://h:8443/x?a=b@c"
                                             << "https://h:8443/x?a=b@c";
        QTest::newRow("nothing to hide") << "The file could not be saved."
                                         << "The file could not be saved.";
    }

    void credentialsAreMasked()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        QCOMPARE(maskCredentials(text), masked);
    }
};

VRAX_TEST_MAIN(TestCredentialMask)
#include "tst_credentialmask.moc"
