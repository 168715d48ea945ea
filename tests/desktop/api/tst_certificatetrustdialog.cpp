/*
 * Opens trust dialogs on certificates made at run time and checks what their labels say, how the
 * window reacts to its buttons and which result a key press leaves. Each test builds its own
 * dialog and reaches into it by widget object name through child(), so those names are part of
 * what is tested. The certificate made in initTestCase() is shared and only read; tests that need
 * an expired, an earlier or a null one make their own. Most tests show the dialog without
 * blocking, while answers() runs it modally and has to plant its key press beforehand.
 */
#include "desktop/api/CertificateTrustDialog.h"
#include "shared/Translation.h"
#include "support/AccessibleNames.h"
#include "support/ScreenFit.h"
#include "support/TestCertificates.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestCertificateTrustDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheCertificatesFacts();
    void expiredCertificateSaysSo();
    void helpTogglesTheDetails();
    void shownDetailsStayReachableAndNamed();
    void answers_data();
    void answers();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void certificateWithoutTextHidesTheTextBox();
    void changedCertificateShowsBothFingerprints();

private:
    // Finds a widget by type and object name. Renaming a widget in the dialog, or changing its
    // class, ends a debug run at the assert, before the null pointer is used.
    template<typename T> static T *child(QDialog &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return found;
    }

    // Filled once before the first test runs; the tests treat it as constant, so their order does
    // not matter.
    TestCertificate m_current;
};

void TestCertificateTrustDialog::initTestCase()
{
    // Two OU entries are needed to see how several units are joined in one label.
    m_current = createTestCertificate(QStringLiteral("/CN=vrax.example/O=Bremwick Test/OU=Ops/OU=Lab"));
    QVERIFY(m_current.isValid());
}

void TestCertificateTrustDialog::showsTheCertificatesFacts()
{
    CertificateTrustDialog dialog(m_current.certificate);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Untrusted Certificate"));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(child<QLabel>(dialog, "commonNameLabel")->text(), QStringLiteral("vrax.example"));
    QCOMPARE(child<QLabel>(dialog, "organizationLabel")->text(), QStringLiteral("Bremwick Test"));
    // Both units, in the order the certificate parser gives them, joined by a bare comma.
    const QStringList units = child<QLabel>(dialog, "unitLabel")->text().split(QLatin1Char(','));
    // Comparing sets accepts either order, while the separator stays strict: "Ops, Lab" would
    // split into "Ops" and " Lab" and fail.
    QCOMPARE(QSet<QString>(units.cbegin(), units.cend()), (QSet<QString> { "Ops", "Lab" }));
    // Holds because the test certificate names the same units for its issuer as for its subject.
    QCOMPARE(child<QLabel>(dialog, "issuerUnitLabel")->text(), child<QLabel>(dialog, "unitLabel")->text());
    QCOMPARE(child<QLabel>(dialog, "validUntilKeyLabel")->text(), QStringLiteral("Valid Until"));
    QVERIFY(!child<QLabel>(dialog, "errorIconLabel")->pixmap().isNull());

    // The fingerprint as the openssl program writes it, in lower case.
    QProcess openssl;
    // With no input file named, openssl reads the certificate from standard input, so the test
    // needs no temporary file but does need the program on the path.
    openssl.start(QStringLiteral("openssl"), { "x509", "-noout", "-fingerprint", "-sha1" });
    openssl.write(m_current.certificate.toPem());
    // Marks the end of the input; without it openssl could go on waiting for more and the wait
    // below would run out.
    openssl.closeWriteChannel();
    QVERIFY(openssl.waitForFinished(TestWaits::bound));
    // The program prints a label, an equals sign and the digits, so everything after the first "="
    // is the fingerprint.
    const QString expected = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed().section('=', 1).toLower();
    // A SHA-1 digest has 20 bytes: 40 hex digits and 19 colons between them make 59. This also
    // stops an empty or unexpected output from becoming the expected value.
    QCOMPARE(expected.size(), 59);
    QCOMPARE(child<QLabel>(dialog, "fingerprintLabel")->text(), expected);
}

void TestCertificateTrustDialog::expiredCertificateSaysSo()
{
    // Both ends of the validity lie in the past, so the outcome does not depend on the day the
    // test runs.
    const QDateTime expiry(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC);
    const TestCertificate expired = createTestCertificate(
        QStringLiteral("/CN=old.example"), QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC), expiry);
    QVERIFY(expired.isValid());
    CertificateTrustDialog dialog(expired.certificate);
    QCOMPARE(child<QLabel>(dialog, "validUntilKeyLabel")->text(), QStringLiteral("Expired On"));
    // Formatted by the same Translation call the program offers, so the check does not depend on
    // the language or region of the machine.
    QCOMPARE(child<QLabel>(dialog, "validUntilLabel")->text(),
        Translation::instance()->formatDateTime(expiry, QLocale::LongFormat));
    // This subject has no O entry, and a missing field has to leave its label empty.
    QCOMPARE(child<QLabel>(dialog, "organizationLabel")->text(), QString());
}

void TestCertificateTrustDialog::helpTogglesTheDetails()
{
    CertificateTrustDialog dialog(m_current.certificate);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *details = child<QWidget>(dialog, "detailsWidget");
    QPushButton *help = child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Help);
    QVERIFY(!details->isVisible());
    QCOMPARE(help->text(), QStringLiteral("Show Details"));
    // Taken before the first click, as the reference for the growth checked below.
    const int closedHeight = dialog.height();

    help->click();
    QVERIFY(details->isVisible());
    QCOMPARE(help->text(), QStringLiteral("Hide Details"));
    // The window gets its new size through the event loop, so the height is polled instead of read
    // once.
    QTRY_VERIFY(dialog.height() > closedHeight);

    help->click();
    QVERIFY(!details->isVisible());
    QCOMPARE(help->text(), QStringLiteral("Show Details"));
    QVERIFY(dialog.isVisible());
    // QDialog::Rejected is 0 too, so this value alone cannot tell an open dialog from a refused
    // one; the visibility check before it does that.
    QCOMPARE(dialog.result(), 0);
}

// The details make the dialog grow downwards from where it opened, in the middle of a laptop's screen: its buttons
// must stay on the screen, and the box of the certificate's text is read by a name like every other control.
void TestCertificateTrustDialog::shownDetailsStayReachableAndNamed()
{
    CertificateTrustDialog dialog(m_current.certificate);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Help)->click();
    QTRY_VERIFY(child<QWidget>(dialog, "detailsWidget")->isVisible());
    const QStringList unreachable = ScreenFit::unreachableControls(&dialog);
    // The list is joined into the failure message, so a failing run names the controls concerned.
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QLatin1Char('\n'))));
    const AccessibleNames::Census census = AccessibleNames::census(&dialog);
    QVERIFY2(census.unnamed.isEmpty(), qPrintable(census.unnamed.join(QLatin1Char('\n'))));
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QPlainTextEdit>(dialog, "fullCertTextEdit"))
                 ->text(QAccessible::Name),
        QStringLiteral("Certificate"));
}

void TestCertificateTrustDialog::answers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // A key pressed by chance never trusts: Return takes the default No, Space presses the focused No.
    QTest::newRow("Return refuses") << int(Qt::Key_Return) << int(QDialog::Rejected);
    QTest::newRow("Space refuses") << int(Qt::Key_Space) << int(QDialog::Rejected);
    QTest::newRow("Escape refuses") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void TestCertificateTrustDialog::answers()
{
    QFETCH(int, key);
    QFETCH(int, result);
    CertificateTrustDialog dialog(m_current.certificate);
    // exec() blocks, so the key press is queued first and runs inside the dialog's own event loop.
    // The key goes to whichever widget has the focus, which puts the dialog's initial focus under
    // test as well.
    QTimer::singleShot(0, &dialog, [&dialog, key] {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    });
    QCOMPARE(dialog.exec(), result);
}

void TestCertificateTrustDialog::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("detailsShown");
    // -1 stands for a dialog that stays open. It cannot clash with a real answer, as Rejected is 0
    // and Accepted is 1.
    QTest::addColumn<int>("result");
    // A button the user moved the focus to is the one Return presses, as a screen reader has just named it.
    QTest::newRow("Show Details") << int(QDialogButtonBox::Help) << true << -1;
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << false << int(QDialog::Accepted);
    QTest::newRow("No") << int(QDialogButtonBox::No) << false << int(QDialog::Rejected);
}

void TestCertificateTrustDialog::returnPressesTheFocusedButton()
{
    QFETCH(int, button);
    QFETCH(bool, detailsShown);
    QFETCH(int, result);
    CertificateTrustDialog dialog(m_current.certificate);
    // Attached before the key press, since finished is emitted while the press is handled and a
    // later spy would miss it.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QPushButton *focused
        = child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::StandardButton(button));
    // Moves the focus away from where the dialog put it, which is the difference from answers().
    // The key may only be sent once the focus has arrived, hence the polling that follows.
    focused->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    QTest::keyClick(focused, Qt::Key_Return);
    QCOMPARE(child<QWidget>(dialog, "detailsWidget")->isVisible(), detailsShown);
    if (result < 0) {
        QVERIFY(dialog.isVisible());
        QCOMPARE(finished.count(), 0);
    } else {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), result);
    }
}

void TestCertificateTrustDialog::certificateWithoutTextHidesTheTextBox()
{
    CertificateTrustDialog dialog { QSslCertificate() };
    dialog.toggleDetails();
    // The dialog is never shown here, so isVisible() would be false for every widget in it;
    // isHidden() tells that this one was hidden on purpose.
    QVERIFY(child<QPlainTextEdit>(dialog, "fullCertTextEdit")->isHidden());
    QCOMPARE(child<QLabel>(dialog, "commonNameLabel")->text(), QString());
}

void TestCertificateTrustDialog::changedCertificateShowsBothFingerprints()
{
    const TestCertificate before = createTestCertificate(QStringLiteral("/CN=vrax.example/O=Earlier"));
    QVERIFY(before.isValid());
    // Uses the program's own formatter, so this test is about which certificate lands in which
    // label. The notation itself is compared with openssl in showsTheCertificatesFacts().
    const auto fingerprint
        = [](const TestCertificate &c) { return formatFingerprint(c.certificate.digest(QCryptographicHash::Sha1)); };
    CertificateTrustDialog dialog(m_current.certificate);
    dialog.show();
    QWidget *changed = child<QWidget>(dialog, "changedWidget");
    QVERIFY(!changed->isVisible());

    // Called on a dialog already on screen: the warning has to appear in place, without reopening
    // the window.
    dialog.setTrustedBefore(before.certificate);
    // Both fingerprints are in sight without the details, the new one beside the one trusted before.
    QVERIFY(changed->isVisible());
    QVERIFY(!child<QWidget>(dialog, "detailsWidget")->isVisible());
    QCOMPARE(child<QLabel>(dialog, "changedLabel")->text(),
        QStringLiteral("Its certificate differs from the one you trusted before for this server."));
    QCOMPARE(child<QLabel>(dialog, "trustedFingerprintLabel")->text(), fingerprint(before));
    QCOMPARE(child<QLabel>(dialog, "presentedFingerprintLabel")->text(), fingerprint(m_current));
    // If both certificates had one fingerprint, swapped labels would pass the two comparisons
    // above.
    QVERIFY(fingerprint(before) != fingerprint(m_current));
    QCOMPARE(child<QLabel>(dialog, "titleLabel")->text(),
        QStringLiteral("This server has a certificate that is not verifiable."));
}

VRAX_TEST_MAIN(TestCertificateTrustDialog)
#include "tst_certificatetrustdialog.moc"
