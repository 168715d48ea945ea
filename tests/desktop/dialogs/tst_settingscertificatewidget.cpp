/*
 * Runs the certificates page against the process-wide TrustManager and compares the rows it lists
 * with the certificates the test has put into that store. Page cases usually fill the store, call
 * makePage() and then read the page back through the roles of its list model and through child
 * widgets found by object name. The row form has cases of its own that build it directly, without
 * page or store. Since the store outlives each case, cleanup() destroys the page and then empties
 * the store, so the next case starts with no trusted host.
 */
#include "desktop/dialogs/SettingsCertificateWidget.h"
#include "desktop/dialogs/SettingsCertificateWidgetItem.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/viewkit/VraxListView.h"
#include "shared/Translation.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TestCertificates.h"
#include "support/ThemedGallery.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

// The certificates page lists the trusted certificates, follows the trust store while it is open and removes one
// on request.
class TestSettingsCertificateWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void issuerText_data();
    void issuerText();
    void rowFormShowsExpiry_data();
    void rowFormShowsExpiry();
    void certificateTextsAreNeverMarkup();
    void emptyStoreGivesAnEmptyList();
    void followsTheTrustStoreWhileOpen();
    void removeAsksAndRemovesTheSelectedHost_data();
    void removeAsksAndRemovesTheSelectedHost();
    void pageInBothThemes_data();
    void pageInBothThemes();
    void removeButtonIsNoCloseCross_data();
    void removeButtonIsNoCloseCross();

private:
    void makePage();
    QStringList listedHosts() const;
    static QSslCertificate certificate(const QString &subject, int daysLeft = 30);
    // Both lookups go by object name and need a page from makePage(); renaming the widget in the
    // page makes them return null.
    QPushButton *removeButton() const { return m_page->findChild<QPushButton *>(QStringLiteral("removeButton")); }
    VraxListView *list() const { return m_page->findChild<VraxListView *>(QStringLiteral("listView")); }

    std::unique_ptr<SettingsCertificateWidget> m_page;
};

void TestSettingsCertificateWidget::init()
{
    // Runs before each data row, so the style is in place before the row builds its first widget.
    ThemedGallery::useDesktopStyle();
}

void TestSettingsCertificateWidget::cleanup()
{
    // The page follows the store while it is open, so it goes first and does not have to react to
    // the removals below.
    m_page.reset();
    TrustManager *trust = TrustManager::instance();
    // The loop walks the list that keys() has already built, so removing hosts meanwhile does not
    // disturb it.
    for (const QString &host : trust->certificates().keys())
        trust->remove(host);
}

// A negative daysLeft gives an expired certificate: -3 makes it run from 400 days ago until 3 days
// ago. The value has to stay above -400, or the end would come before the start.
QSslCertificate TestSettingsCertificateWidget::certificate(const QString &subject, int daysLeft)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return createTestCertificate(subject, now.addDays(-400), now.addDays(daysLeft)).certificate;
}

void TestSettingsCertificateWidget::makePage()
{
    m_page = std::make_unique<SettingsCertificateWidget>();
    m_page->resize(700, 400);
    m_page->show();
    // Selection, row geometry and grabbed pictures are read later, so the window has to be on the
    // screen before a case goes on.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

QStringList TestSettingsCertificateWidget::listedHosts() const
{
    QStringList hosts;
    const QAbstractItemModel *model = list()->model();
    // Hosts come out in row order, so comparing the result with a fixed list checks the order of
    // the rows as well as their content.
    for (int row = 0; row < model->rowCount(); ++row)
        hosts << model->index(row, 0).data(SettingsCertificateWidget::HostRole).toString();
    return hosts;
}

void TestSettingsCertificateWidget::issuerText_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("issuer");
    QTest::newRow("no unit") << "/CN=one.example/O=Vrax Test"
                             << "Vrax Test";
    // A part that occurs more than once is listed last first, joined by a comma without a space.
    QTest::newRow("two organisations") << "/CN=two.example/O=First/O=Second"
                                       << "Second,First";
    // Units stand before the organisation, set off by a comma and a space: OU=Ops, OU=Net and
    // O=Vrax Test become "Net,Ops" and then ", Vrax Test".
    QTest::newRow("two units") << "/CN=three.example/O=Vrax Test/OU=Ops/OU=Net"
                               << "Net,Ops, Vrax Test";
    QTest::newRow("unit only") << "/CN=four.example/OU=Ops"
                               << "Ops";
    // The common name is the last resort: it appears here because the subject has neither
    // organisation nor unit, and in none of the rows above.
    QTest::newRow("common name only") << "/CN=five.example"
                                      << "five.example";
}

void TestSettingsCertificateWidget::issuerText()
{
    QFETCH(QString, subject);
    QFETCH(QString, issuer);
    const QSslCertificate trusted = certificate(subject);
    QVERIFY(!trusted.isNull());
    // The host name differs from the common names in the data, so a page that mixed up the two
    // would show in the "common name only" row. With one host stored, row 0 is its row.
    TrustManager::instance()->add(QStringLiteral("host.example"), trusted);
    makePage();
    const QModelIndex row = list()->model()->index(0, 0);
    // The fingerprint is expected as the SHA-1 digest in hex with a colon between the bytes, in
    // the form "ab:cd:...".
    QCOMPARE(row.data(SettingsCertificateWidget::IssuerRole).toString(), issuer);
    QCOMPARE(row.data(SettingsCertificateWidget::FingerprintRole).toString(),
        QString::fromLatin1(trusted.digest(QCryptographicHash::Sha1).toHex(':')));
    QCOMPARE(row.data(SettingsCertificateWidget::ExpiryRole).toDateTime(), trusted.expiryDate());
}

void TestSettingsCertificateWidget::rowFormShowsExpiry_data()
{
    QTest::addColumn<int>("secondsLeft");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("red");
    // An hour is long enough for the certificate to stay valid while the row runs; the other row
    // lies one second past the limit, close to where the wording and the colour switch.
    QTest::newRow("valid") << 3600 << "Expires on " << false;
    QTest::newRow("expired a second ago") << -1 << "Expired on " << true;
}

void TestSettingsCertificateWidget::rowFormShowsExpiry()
{
    QFETCH(int, secondsLeft);
    QFETCH(QString, prefix);
    QFETCH(bool, red);
    // The time is taken here and not in the data function, so the distance to the expiry does not
    // shrink while earlier rows run.
    const QDateTime expiry = QDateTime::currentDateTimeUtc().addSecs(secondsLeft);
    SettingsCertificateWidgetItem item;
    item.setCertificateData(QStringLiteral("host.example"), QStringLiteral("ab:cd"), QStringLiteral("Org"), expiry);
    QCOMPARE(item.findChild<QLabel *>("titleLabel")->text(), QStringLiteral("host.example (ab:cd)"));
    QCOMPARE(item.findChild<QLabel *>("issuedByLabel")->text(), QStringLiteral("Issued by Org"));
    auto *endDate = item.findChild<QLabel *>("endDateLabel");
    // The date goes through the same formatter as the page's, so the check holds for whatever
    // language and date format is set; just the prefix is fixed text.
    QCOMPARE(endDate->text(), prefix + Translation::instance()->formatDateTime(expiry, QLocale::LongFormat));
    QCOMPARE(endDate->styleSheet().contains(QLatin1String("red")), red);
}

void TestSettingsCertificateWidget::certificateTextsAreNeverMarkup()
{
    SettingsCertificateWidgetItem item;
    // Tags in the host and in the issuer, an empty fingerprint and an invalid date: the form has
    // to cope with each. The format is checked rather than the text, because a QLabel left on
    // automatic detection would render such strings as rich text.
    item.setCertificateData(QStringLiteral("<b>host</b>"), QString(), QStringLiteral("<img src=x>, Org"), QDateTime());
    for (const char *name : { "titleLabel", "issuedByLabel", "endDateLabel" })
        QCOMPARE(item.findChild<QLabel *>(name)->textFormat(), Qt::PlainText);
}

void TestSettingsCertificateWidget::emptyStoreGivesAnEmptyList()
{
    makePage();
    QCOMPARE(list()->model()->rowCount(), 0);
    // Without a row there is nothing selected to remove, so the button has to be off.
    QVERIFY(!removeButton()->isEnabled());
}

void TestSettingsCertificateWidget::followsTheTrustStoreWhileOpen()
{
    TrustManager *trust = TrustManager::instance();
    const QSslCertificate first = certificate(QStringLiteral("/CN=a.example/O=First"));
    const QSslCertificate second = certificate(QStringLiteral("/CN=b.example/O=Second"));
    trust->add(QStringLiteral("a.example"), first);
    makePage();
    QCOMPARE(listedHosts(), QStringList { "a.example" });

    // The list is compared right after each change with no event loop in between, so the page has
    // to update during add() and remove() themselves. A delayed refresh would fail here.
    trust->add(QStringLiteral("b.example"), second);
    QCOMPARE(listedHosts(), (QStringList { "a.example", "b.example" }));

    // Trusting anew for a listed host replaces its row: no second row that could not be removed.
    trust->add(QStringLiteral("a.example"), second);
    QCOMPARE(listedHosts(), (QStringList { "a.example", "b.example" }));
    // An unchanged host list alone would not show that the row was updated; the new issuer does.
    QCOMPARE(
        list()->model()->index(0, 0).data(SettingsCertificateWidget::IssuerRole).toString(), QStringLiteral("Second"));

    trust->remove(QStringLiteral("a.example"));
    QCOMPARE(listedHosts(), QStringList { "b.example" });
    trust->remove(QStringLiteral("b.example"));
    QVERIFY(listedHosts().isEmpty());
}

void TestSettingsCertificateWidget::removeAsksAndRemovesTheSelectedHost_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("yes") << QMessageBox::Yes << QStringList { "b.example" };
    QTest::newRow("no") << QMessageBox::No << QStringList { "a.example", "b.example" };
    // NoButton is a marker for the test body: the answerer gets no answer, and the host has to
    // stay as it does after "No".
    QTest::newRow("closed") << QMessageBox::NoButton << QStringList { "a.example", "b.example" };
}

void TestSettingsCertificateWidget::removeAsksAndRemovesTheSelectedHost()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, left);
    TrustManager *trust = TrustManager::instance();
    trust->add(QStringLiteral("a.example"), certificate(QStringLiteral("/CN=a.example/O=First")));
    trust->add(QStringLiteral("b.example"), certificate(QStringLiteral("/CN=b.example/O=Second")));
    makePage();
    const QStringList listed = listedHosts();
    // The row is looked up by host, so the case does not depend on how the page sorts.
    list()->setCurrentIndex(list()->model()->index(int(listed.indexOf(QStringLiteral("a.example"))), 0));
    QVERIFY(removeButton()->isEnabled());

    // The answerer and its answer have to be ready before the click, because the checks after
    // click() expect the question to be over when it returns.
    MessageBoxAnswerer answerer;
    if (answer != QMessageBox::NoButton)
        answerer.answerNext(answer);
    removeButton()->click();
    QCOMPARE(answerer.shown().size(), 1);
    QCOMPARE(answerer.shown().first().icon, QMessageBox::Question);
    QCOMPARE(answerer.shown().first().title, QStringLiteral("Delete Certificate"));
    QCOMPARE(answerer.shown().first().text, QStringLiteral("Are you sure you want to delete this certificate?"));
    // Enter must not delete: the question opens on "No".
    QCOMPARE(answerer.shown().first().defaultButton, QMessageBox::No);
    QCOMPARE(answerer.shown().first().focusedButton, QMessageBox::No);
    QStringList hosts = listedHosts();
    // Page and store are each compared with the same sorted list, so a host that vanished from one
    // of them alone would be noticed.
    hosts.sort();
    QCOMPARE(hosts, left);
    QStringList stored = trust->certificates().keys();
    stored.sort();
    QCOMPARE(stored, left);
}

void TestSettingsCertificateWidget::pageInBothThemes_data()
{
    ThemedGallery::addThemeRows();
}

void TestSettingsCertificateWidget::pageInBothThemes()
{
    QFETCH(bool, dark);
    // Made before the page, so that the page is built under the theme of this row; its collected
    // warnings are read at the end.
    ThemedGallery::Run run(dark);
    TrustManager *trust = TrustManager::instance();
    // One certificate that ended three days ago and one still valid, so both forms of the date are
    // in the picture.
    trust->add(QStringLiteral("expired.example"), certificate(QStringLiteral("/CN=expired.example/O=Vrax Test"), -3));
    trust->add(QStringLiteral("valid.example"), certificate(QStringLiteral("/CN=valid.example/O=One/O=Two/OU=Ops")));
    makePage();
    list()->setCurrentIndex(list()->model()->index(0, 0));
    QTest::qWait(50);
    const QImage picture = m_page->grab().toImage();
    keepThemedPicture(picture, QStringLiteral("settings-certificates-rows"), dark);
    // The expired row's date is red.
    const QRect expiredRow
        = list()->visualRect(list()->model()->index(int(listedHosts().indexOf(QStringLiteral("expired.example"))), 0));
    // visualRect() answers in viewport coordinates, so the viewport is grabbed and not the list,
    // whose frame would shift the area.
    const QImage rowPicture = list()->viewport()->grab(expiredRow).toImage();
    bool red = false;
    for (int y = 0; y < rowPicture.height() && !red; ++y) {
        for (int x = 0; x < rowPicture.width() && !red; ++x) {
            const QColor pixel = rowPicture.pixelColor(x, y);
            // One strong red pixel is enough and ends both loops. Pure red (255, 0, 0) passes,
            // while a pale edge pixel such as (255, 128, 128) does not, because its green and blue
            // are not below 60.
            red = pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
        }
    }
    QVERIFY(red);
    QCOMPARE(run.parseWarnings(), QStringList());
}

void TestSettingsCertificateWidget::removeButtonIsNoCloseCross_data()
{
    ThemedGallery::addThemeRows();
}

// The button that removes a trusted certificate must not look like the cross that closes, and says what it does.
void TestSettingsCertificateWidget::removeButtonIsNoCloseCross()
{
    QFETCH(bool, dark);
    ThemedGallery::Run run(dark);
    makePage();
    const QImage shown = removeButton()->icon().pixmap(24).toImage();
    const QString cross = dark ? QStringLiteral(":/common/remove_icon_dark") : QStringLiteral(":/common/remove_icon");
    // Checked before the comparison, since an empty image would differ from the cross too and let
    // the next check pass.
    QVERIFY(!shown.isNull());
    QVERIFY(shown != QIcon(cross).pixmap(24).toImage());
    // With no text on the button, the accessible name and the tooltip are what tells its purpose.
    QVERIFY(removeButton()->text().isEmpty());
    QCOMPARE(removeButton()->accessibleName(), QStringLiteral("Remove a certificate"));
    QCOMPARE(removeButton()->toolTip(), QStringLiteral("Remove a certificate"));
}

// The Q_OBJECT class is declared in a .cpp, so its generated moc code has to be included after it.
VRAX_APPLICATION_TEST_MAIN(TestSettingsCertificateWidget)
#include "tst_settingscertificatewidget.moc"
