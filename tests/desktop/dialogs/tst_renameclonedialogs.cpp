// The two small input dialogs: the rename question and the clone confirmation.
#include "desktop/dialogs/CloneConfirmationDialog.h"
#include "desktop/dialogs/GenericRenameDialog.h"
#include "support/ApplicationTestMain.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

// The rename dialogs are created on the heap and watched through a QPointer, because the tests
// expect them to delete themselves once closed. The clone dialogs live on the stack and are never
// shown, so their checks must not depend on real visibility.
class tst_RenameCloneDialogs : public QObject
{
    Q_OBJECT

private slots:
    void renameEmitsTheTextAsTyped_data();
    void renameEmitsTheTextAsTyped();
    void cancelledRenameEmitsNothing();
    void cloneButtonFollowsTheRequiredFields_data();
    void cloneButtonFollowsTheRequiredFields();
    void emptyProposedNameLeavesCloneDisabled();
    void targetNamesAreCutAfter72Characters_data();
    void targetNamesAreCutAfter72Characters();
    void lateServiceUrlKeepsWhatTheUserTyped();
};

void tst_RenameCloneDialogs::renameEmitsTheTextAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("edit");
    // With edit false the typed column is ignored, and the signal has to carry the name the dialog
    // was opened with.
    QTest::newRow("unchanged") << QString() << false;
    // A cleared field still emits once, with an empty text, so the receiver has to cope with an
    // empty name.
    QTest::newRow("cleared") << QString() << true;
    QTest::newRow("blanks kept") << QStringLiteral("  new name ") << true;
}

void tst_RenameCloneDialogs::renameEmitsTheTextAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, edit);
    // The name looks like markup on purpose: a label that guesses its format would show it bold
    // and drop the tags.
    const QString current = QStringLiteral("<b>Library</b>");
    QPointer<GenericRenameDialog> dialog = new GenericRenameDialog(current, nullptr);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("renameLabel"))->textFormat(), Qt::PlainText);
    QSignalSpy spy(dialog.data(), &GenericRenameDialog::stringForRename);
    if (edit)
        dialog->renameLineEdit()->setText(typed);
    dialog->show();
    dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toString(), edit ? typed : current);
    // Deletion may wait for the event loop, so this polls. The spy was read first, which shows
    // that the signal comes during the click itself.
    QTRY_VERIFY(dialog.isNull());
}

void tst_RenameCloneDialogs::cancelledRenameEmitsNothing()
{
    QPointer<GenericRenameDialog> dialog = new GenericRenameDialog(QStringLiteral("Name"), nullptr);
    QSignalSpy spy(dialog.data(), &GenericRenameDialog::stringForRename);
    dialog->show();
    dialog->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    QTRY_VERIFY(dialog.isNull());
    // Counted after the dialog has gone, so a signal sent while closing would show up too. The spy
    // keeps its own list and outlives the sender.
    QCOMPARE(spy.size(), 0);
}

void tst_RenameCloneDialogs::cloneButtonFollowsTheRequiredFields_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("group with a name") << false << "Clone"
                                       << "" << true;
    QTest::newRow("group without a name") << false << ""
                                          << "" << false;
    QTest::newRow("group, one character") << false << "x"
                                          << "" << true;
    QTest::newRow("device without host") << true << "Clone"
                                         << "" << false;
    QTest::newRow("device with host") << true << "Clone"
                                      << "10.0.0.1" << true;
    QTest::newRow("device, host only") << true << ""
                                       << "10.0.0.1" << false;
}

void tst_RenameCloneDialogs::cloneButtonFollowsTheRequiredFields()
{
    QFETCH(bool, device);
    QFETCH(QString, name);
    QFETCH(QString, host);
    QFETCH(bool, enabled);
    CloneConfirmationDialog dialog(nullptr, 40, device, nullptr);
    // A filled name comes first so that the row's name has to change the button back: in "group
    // without a name" it goes from enabled to disabled.
    dialog.setName(QStringLiteral("Clone of A"));
    dialog.setName(name);
    dialog.findChild<QLineEdit *>(QStringLiteral("hostLineEdit"))->setText(host);
    // The dialog is not shown, so isVisible() would be false in every row; isVisibleTo() tells
    // whether the field would appear with the dialog.
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("hostLineEdit"))->isVisibleTo(&dialog), device);
    QCOMPARE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Clone"));
    QCOMPARE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled(), enabled);
    QCOMPARE(dialog.name(), name);
    QCOMPARE(dialog.host(), host);
}

void tst_RenameCloneDialogs::emptyProposedNameLeavesCloneDisabled()
{
    CloneConfirmationDialog dialog(nullptr, 40, false, nullptr);
    // A line edit that is already empty sends no textChanged for another empty text, so the button
    // has to start out disabled instead of waiting for a change.
    dialog.setName(QString());
    QVERIFY(!dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
}

void tst_RenameCloneDialogs::targetNamesAreCutAfter72Characters_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shown");
    const QString name72(72, QLatin1Char('a'));
    QTest::newRow("72 characters") << 72 << QStringLiteral("Cloning into ") + name72;
    // The limit counts the name alone, without the prefix or the dots: 73 letters become 72
    // letters plus three dots.
    QTest::newRow("73 characters") << 73 << QStringLiteral("Cloning into ") + name72 + QStringLiteral("...");
    // A length of -1 selects the fixed markup name in the test body instead of a run of letters.
    QTest::newRow("markup stays text") << -1 << QStringLiteral("Cloning into <i>Group</i>");
}

void tst_RenameCloneDialogs::targetNamesAreCutAfter72Characters()
{
    QFETCH(int, length);
    QFETCH(QString, shown);
    CloneConfirmationDialog dialog(nullptr, 40, false, nullptr);
    dialog.setTargetName(length < 0 ? QStringLiteral("<i>Group</i>") : QString(length, QLatin1Char('a')));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("cloningIntoLabel"));
    QCOMPARE(label->text(), shown);
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void tst_RenameCloneDialogs::lateServiceUrlKeepsWhatTheUserTyped()
{
    CloneConfirmationDialog untouched(nullptr, 40, true, nullptr);
    untouched.serviceUrlArrived(QUrl(QStringLiteral("https://device.example/")));
    QCOMPARE(untouched.serviceUrl(), QStringLiteral("https://device.example/"));

    CloneConfirmationDialog typed(nullptr, 40, true, nullptr);
    auto *field = typed.findChild<QLineEdit *>(QStringLiteral("serviceUrlLineEdit"));
    field->setFocus();
    // Real key events matter here: setText() neither emits textEdited nor marks the field as
    // modified, so it would not count as typing.
    QTest::keyClicks(field, QStringLiteral("http://mine"));
    typed.serviceUrlArrived(QUrl(QStringLiteral("https://device.example/")));
    QCOMPARE(typed.serviceUrl(), QStringLiteral("http://mine"));
}

// The class is declared in a .cpp file, so its moc output has to be included after it for the
// Q_OBJECT parts to link.
VRAX_APPLICATION_TEST_MAIN(tst_RenameCloneDialogs)
#include "tst_renameclonedialogs.moc"
