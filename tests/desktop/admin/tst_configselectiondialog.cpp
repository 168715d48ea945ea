/*
 * Drives the dialog's own widgets, found by object name, and checks when a choice may be submitted
 * and what the dialog then reports. A fixed set of accounts is registered once with the shared
 * CentralInformationManager, and a fresh dialog is built for each test and data row. A subclass
 * replaces the file dialog, so browsing runs without a user. Tests choose a mode, a row or a path,
 * click the submit button, and read the result from the two submit signals and the selected
 * values.
 */
#include "desktop/admin/ConfigSelectionDialog.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/controls/CustomComboBox.h"
#include "desktop/widgets/controls/CustomLabel.h"
#include "desktop/widgets/controls/CustomRadioButton.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace VraxConfigViewer;

namespace {

// Picks the planned path where the user would pick a file; an empty path cancels the file dialog.
class PickingDialog : public ConfigSelectionDialog
{
public:
    using ConfigSelectionDialog::ConfigSelectionDialog;
    // Read whenever the dialog asks for a file, so it must be set before the browse button is
    // clicked.
    QString picked;

protected:
    QString askForFile() override { return picked; }
};

} // namespace

// The choice of the next file: a server by its account, or a local file whose name ends in ".dat".
class TestConfigSelectionDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void localFileNeedsTheDatSuffix_data();
    void localFileNeedsTheDatSuffix();
    void cancelledBrowsingKeepsTheChoice();
    void switchingModes();
    void accountsAreChosenById();
    void disabledAccountsCannotBeSubmitted_data();
    void disabledAccountsCannotBeSubmitted();
    void withoutServerChoiceOnlyLocalFiles();
    // Has to stay the last slot: it registers an eighth account that is not removed, while
    // accountsAreChosenById() counts seven. Qt Test runs the slots in the order of their
    // declaration.
    void namesShowAsTyped();

private:
    // Picks the path in the file dialog that browsing opens; an empty path cancels it.
    void browse(const QString &path);
    // Gives null unless both the object name and the type match a widget in the dialog. The
    // callers use the result unchecked, so names here must follow those in the dialog.
    template<typename T> T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QString::fromLatin1(name));
    }
    CustomToolButton *submitButton() const { return child<CustomToolButton>("btnSubmit"); }
    void chooseServerRow(int row);

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
    // Owned by m_parent and deleted with it; valid only between init() and cleanup().
    PickingDialog *m_dialog = nullptr;
};

void TestConfigSelectionDialog::initTestCase()
{
    struct Entry
    {
        int id;
        const char *name;
        bool valid;
        bool admin;
    };
    // The order fixes the rows of the combo box: row 0 has id 1, row 4 has id 5. Id 2 has no name,
    // 3 and 4 share one, 5 is not valid, 6 is no administrator and 7 is neither valid nor an
    // administrator.
    const QList<Entry> entries { { 1, "Alpha", true, true }, { 2, "", true, true }, { 3, "Twin", true, true },
        { 4, "Twin", true, true }, { 5, "Down", false, true }, { 6, "User", true, false },
        { 7, "Both", false, false } };
    for (const Entry &entry : entries) {
        auto *account = new Account;
        account->setSqlId(entry.id);
        account->setName(QString::fromLatin1(entry.name));
        account->setServer(QStringLiteral("https://site%1.example").arg(entry.id));
        account->setIsAdmin(entry.admin);
        account->setValidity(entry.valid, VraxError::None);
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }
}

// Runs before each data row too, so a row starts in server mode with no file picked, whatever the
// previous one did.
void TestConfigSelectionDialog::init()
{
    m_parent = std::make_unique<QWidget>();
    m_parent->setGeometry(100, 100, 800, 700);
    m_dialog = new PickingDialog(m_parent.get());
    m_dialog->show();
}

void TestConfigSelectionDialog::cleanup()
{
    // Deletes the dialog as well, being a child of this widget.
    m_parent.reset();
}

void TestConfigSelectionDialog::browse(const QString &path)
{
    m_dialog->picked = path;
    // A disabled button ignores click(), so the local file mode must have been chosen before.
    child<CustomToolButton>("btnBrowse")->click();
}

void TestConfigSelectionDialog::chooseServerRow(int row)
{
    child<CustomComboBox>("comboBoxServerSelection")->setCurrentIndex(row);
}

void TestConfigSelectionDialog::localFileNeedsTheDatSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("dat") << "config.dat" << true;
    // The suffix is compared with case, so the capital form is refused.
    QTest::newRow("capital DAT") << "config.DAT" << false;
    QTest::newRow("no suffix") << "config" << false;
    QTest::newRow("dat inside") << "config.dat.xml" << false;
}

void TestConfigSelectionDialog::localFileNeedsTheDatSuffix()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    // Only carries the path; no file is created. Acceptance therefore depends on the name alone.
    const QFile file(m_dir.filePath(name));
    auto *label = child<CustomLabel>("labelFileSelection");
    // A refused file must leave the label as it was, so its text is kept for the comparison.
    const QString before = label->text();

    child<CustomRadioButton>("btnFileSelection")->click();
    QVERIFY(!submitButton()->isEnabled());
    browse(file.fileName());
    QCOMPARE(submitButton()->isEnabled(), valid);
    QCOMPARE(label->text(), valid ? file.fileName() : before);

    QSignalSpy local(m_dialog, &ConfigSelectionDialog::triggeredSubmitWithFileButton);
    QSignalSpy server(m_dialog, &ConfigSelectionDialog::triggeredSubmitWithFileFromServerButton);
    // Clicked for refused names as well: the disabled button has to swallow the click, and neither
    // signal may come.
    QMetaObject::invokeMethod(submitButton(), "click");
    QCOMPARE(local.size(), valid ? 1 : 0);
    QCOMPARE(server.size(), 0);
    QCOMPARE(m_dialog->selectedFile(), valid ? file.fileName() : QString());
}

void TestConfigSelectionDialog::cancelledBrowsingKeepsTheChoice()
{
    const QString path = m_dir.filePath(QStringLiteral("kept.dat"));
    child<CustomRadioButton>("btnFileSelection")->click();
    browse(path);
    // The empty path stands for a cancelled file dialog. It must neither clear the label nor
    // disable the button set up by the first call.
    browse(QString());
    QCOMPARE(child<CustomLabel>("labelFileSelection")->text(), path);
    QVERIFY(submitButton()->isEnabled());
    QSignalSpy local(m_dialog, &ConfigSelectionDialog::triggeredSubmitWithFileButton);
    submitButton()->click();
    QCOMPARE(local.size(), 1);
    QCOMPARE(m_dialog->selectedFile(), path);
}

void TestConfigSelectionDialog::switchingModes()
{
    auto *combo = child<CustomComboBox>("comboBoxServerSelection");
    QVERIFY(child<CustomRadioButton>("btnServerSelection")->isChecked());
    QVERIFY(!child<CustomToolButton>("btnBrowse")->isEnabled());
    QVERIFY(combo->isEnabled());
    // Row 0, an account that is valid and an administrator, is preselected, so submission is
    // possible at once.
    QVERIFY(submitButton()->isEnabled());
    child<CustomRadioButton>("btnFileSelection")->click();
    QVERIFY(!submitButton()->isEnabled());
    QVERIFY(!combo->isEnabled());
    QVERIFY(child<CustomToolButton>("btnBrowse")->isEnabled());
    child<CustomRadioButton>("btnServerSelection")->click();
    // The server choice survives the detour through the file mode; it need not be made again.
    QVERIFY(submitButton()->isEnabled());
}

void TestConfigSelectionDialog::accountsAreChosenById()
{
    auto *combo = child<CustomComboBox>("comboBoxServerSelection");
    QCOMPARE(combo->count(), 7);
    QCOMPARE(combo->currentIndex(), 0);
    // An account without a name is shown by its server address.
    QCOMPARE(combo->itemText(1), QStringLiteral("https://site2.example"));
    QSignalSpy server(m_dialog, &ConfigSelectionDialog::triggeredSubmitWithFileFromServerButton);
    // Rows 2 and 3 show the same text but must give ids 3 and 4, so the id cannot come from the
    // name. Row 0 comes last because it is current at the start, and choosing it first would
    // change nothing.
    const QList<std::pair<int, int>> rowsAndIds { { 1, 2 }, { 2, 3 }, { 3, 4 }, { 0, 1 } };
    for (const auto &[row, id] : rowsAndIds) {
        chooseServerRow(row);
        submitButton()->click();
        QCOMPARE(m_dialog->selectedServerId(), id);
        QCOMPARE(m_dialog->selectedServerName(), combo->itemText(row));
    }
    // One signal per click: the dialog can be submitted again after each submission.
    QCOMPARE(server.size(), rowsAndIds.size());
}

void TestConfigSelectionDialog::disabledAccountsCannotBeSubmitted_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("not reachable") << 4 << "The Vrax server is not accessible.";
    QTest::newRow("no administrator") << 5 << "You have no administrator access rights to this Vrax server.";
    // When both reasons apply, the missing administrator rights are the one shown.
    QTest::newRow("both") << 6 << "You have no administrator access rights to this Vrax server.";
}

void TestConfigSelectionDialog::disabledAccountsCannotBeSubmitted()
{
    QFETCH(int, row);
    QFETCH(QString, toolTip);
    // The enabled state of a single row is kept by the items of a QStandardItemModel, hence the
    // cast.
    auto *model = qobject_cast<QStandardItemModel *>(child<CustomComboBox>("comboBoxServerSelection")->model());
    QVERIFY(!model->item(row)->isEnabled());
    QCOMPARE(model->item(row)->toolTip(), toolTip);
    QVERIFY(model->item(0)->toolTip().isEmpty());
    // Setting the index in code reaches a disabled row, which a user could not pick, so the submit
    // button has to refuse it by itself.
    chooseServerRow(row);
    QVERIFY(!submitButton()->isEnabled());
    QSignalSpy server(m_dialog, &ConfigSelectionDialog::triggeredSubmitWithFileFromServerButton);
    QMetaObject::invokeMethod(submitButton(), "click");
    QCOMPARE(server.size(), 0);
    QVERIFY(m_dialog->selectedServerName().isEmpty());
}

void TestConfigSelectionDialog::withoutServerChoiceOnlyLocalFiles()
{
    m_dialog->setServerSelectionAvailable(false);
    QVERIFY(!child<CustomRadioButton>("btnServerSelection")->isEnabled());
    QVERIFY(child<CustomRadioButton>("btnFileSelection")->isChecked());
    QVERIFY(!child<CustomComboBox>("comboBoxServerSelection")->isEnabled());
    QVERIFY(child<CustomToolButton>("btnBrowse")->isEnabled());
    // Taking the server choice away moves the dialog to the file mode, where nothing has been
    // picked yet.
    QVERIFY(!submitButton()->isEnabled());
}

// The box paints rich text: a name with markup shows as typed and is handed on unchanged.
void TestConfigSelectionDialog::namesShowAsTyped()
{
    const QString name = QStringLiteral("<b>Tom</b> & Jerry <img src=\"/etc/x.png\">");
    auto *account = new Account;
    account->setSqlId(8);
    account->setName(name);
    account->setServer(QStringLiteral("https://site8.example"));
    account->setIsAdmin(true);
    account->setValidity(true, VraxError::None);
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    // The dialog is built anew so that its combo box includes the account just added; it comes
    // last in the list.
    cleanup();
    init();
    auto *combo = child<CustomComboBox>("comboBoxServerSelection");
    const int row = combo->count() - 1;
    QTextDocument shown;
    // Rendering the item's text as HTML and taking it back as plain text gives the name only if
    // its markup was escaped. Unescaped, the tags would vanish from the result.
    shown.setHtml(combo->itemText(row));
    QCOMPARE(shown.toPlainText(), name);
    chooseServerRow(row);
    submitButton()->click();
    QCOMPARE(m_dialog->selectedServerId(), 8);
    // The dialog hands on the raw name, not the escaped text of the item. For the names in
    // accountsAreChosenById() the two are the same.
    QCOMPARE(m_dialog->selectedServerName(), name);
}

VRAX_TEST_MAIN(TestConfigSelectionDialog)
#include "tst_configselectiondialog.moc"
