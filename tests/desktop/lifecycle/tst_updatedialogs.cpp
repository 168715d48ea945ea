/*
 * Runs the two update dialogs against a local service whose routes each test fills with a
 * manifest, then compares the texts the dialogs show. A dialog starts out with a waiting text and
 * gets its answer while the event loop runs, so results are awaited with the QTRY macros. The
 * service and the notes text are shared by all tests, and each test sets the manifest it needs
 * before it creates a dialog.
 */
#include "desktop/lifecycle/CheckForUpdatesDialog.h"
#include "desktop/lifecycle/ReleaseNotesDialog.h"
#include "desktop/lifecycle/UpdateManager.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/ThemedGallery.h"
#include "support/UpdateService.h"

#include <QtTest>

// The update dialogs against an update service on loopback: what the user reads, and release notes shown as the
// text they are, never as markup.
class TestUpdateDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test calls this once before the first test, so the manager asks the loopback service
        // before any dialog exists.
        UpdateManager::setManifestUrl(m_service.url("/manifest.json"));
        m_service.routes.insert("/notes.txt", { 200, notes });
    }

    void checkForUpdateTellsTheDecision_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("shownNotes");
        QTest::newRow("newer") << 200 << QByteArray(R"({"version":"26.4.0","releaseNotes":"notes.txt"})")
                               << "Vrax Desktop 26.4.0 is available. You are using version 26.3.0."
                               << QString::fromUtf8(notes);
        // For an equal version the notes stay empty, although the manifest names some.
        QTest::newRow("same") << 200 << QByteArray(R"({"version":"26.3.0","releaseNotes":"notes.txt"})")
                              << "Vrax Desktop 26.3.0 is up to date." << QString();
        // A fourth segment counts as well.
        QTest::newRow("newer by a later segment")
            << 200 << QByteArray(R"({"version":"26.3.0.1","releaseNotes":"notes.txt"})")
            << "Vrax Desktop 26.3.0.1 is available. You are using version 26.3.0." << QString::fromUtf8(notes);
        // Only the start of the message is given here, because the rest tells the cause and is not
        // fixed.
        QTest::newRow("service down") << 500 << QByteArray("down")
                                      << "The update service could not be reached: " << QString();
    }

    void checkForUpdateTellsTheDecision()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, manifest);
        QFETCH(QString, statusText);
        QFETCH(QString, shownNotes);
        m_service.routes.insert("/manifest.json", { status, manifest });
        CheckForUpdatesDialog dialog;
        // No event loop has run since the dialog was created, so the waiting text must still be
        // there.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Checking for updates..."));
        QCOMPARE(dialog.statusText(), QStringLiteral("Checking for updates..."));
        QTRY_VERIFY(dialog.statusText() != QStringLiteral("Checking for updates..."));
        QVERIFY2(dialog.statusText().startsWith(statusText), qPrintable(dialog.statusText()));
        // Compared without waiting: the notes must already be in place when the status text
        // changes.
        QCOMPARE(dialog.notesText(), shownNotes);
    }

    void releaseNotesOfTheOfferedVersion()
    {
        // This offers the version in use, for which the other dialog shows no notes; this one must
        // show them all the same.
        m_service.routes.insert("/manifest.json", { 200, R"({"version":"26.3.0","releaseNotes":"notes.txt"})" });
        ReleaseNotesDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vrax Desktop Release Notes"));
        QTRY_COMPARE(dialog.notesText(), QString::fromUtf8(notes));
        QCOMPARE(dialog.statusText(), QStringLiteral("Release notes of Vrax Desktop 26.3.0"));
    }

    void dialogsInBothThemes_data() { ThemedGallery::addThemeRows(); }

    void dialogsInBothThemes()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        m_service.routes.insert("/manifest.json", { 200, R"({"version":"26.4.0","releaseNotes":"notes.txt"})" });
        CheckForUpdatesDialog check;
        check.show();
        // The picture is taken only once the notes have arrived and the window is exposed,
        // otherwise it could show the waiting state.
        QTRY_VERIFY(!check.notesText().isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(&check));
        keepThemedPicture(check.grab().toImage(), QStringLiteral("check-for-update"), dark);
        ReleaseNotesDialog release;
        release.show();
        QTRY_VERIFY(!release.notesText().isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(&release));
        keepThemedPicture(release.grab().toImage(), QStringLiteral("release-notes"), dark);
    }

private:
    // Holds a line break, tags, an ampersand and a link, so notes read as markup would not come
    // back from notesText() unchanged.
    static constexpr const char notes[] = "Faster trees.\n<b>Not bold</b> & <a href=\"file:///etc\">no link</a>";
    UpdateService m_service;
};

VRAX_APPLICATION_TEST_MAIN(TestUpdateDialogs)
#include "tst_updatedialogs.moc"
