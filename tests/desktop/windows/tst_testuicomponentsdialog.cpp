/*
 * Checks the control gallery dialog by finding its controls by object name, operating them and
 * reading back their state. Each test builds its own dialog, so no widget state passes from one to
 * the next. What they do share is the account registry, a singleton: the account test fills it
 * before it builds the dialog and empties it again at its end. The multi-select tests work on the
 * model behind the combo box and open the pop-up only where its closing matters.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/AbstractMultiSelectComboBoxModel.h"
#include "desktop/widgets/controls/CustomComboBox.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/MultiSelectComboBox.h"
#include "desktop/widgets/controls/NotificationInlineWidget.h"
#include "desktop/windows/TestUIComponentsDialog.h"
#include "support/ApplicationTestMain.h"
#include "support/ThemedGallery.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QtTest>

// The control gallery: its sections switch their controls, and its few handlers do what the developer tries.
class TestTestUIComponentsDialog : public QObject
{
    Q_OBJECT

    static void addAccount(int sqlId, const QString &name)
    {
        auto *account = new Account;
        account->setSqlId(sqlId);
        account->setName(name);
        account->setServer(QStringLiteral("https://site%1.example").arg(sqlId));
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }

    // The entries ticked in the list, not the reading of an empty choice as all of them.
    static int ticked(const AbstractMultiSelectComboBoxModel *model)
    {
        // Each row's SelectedRole value counts as one or zero, and a row without such a value adds
        // nothing. The result is therefore 0 for an empty choice, even where the control treats
        // that as everything.
        int count = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            count += model->data(model->index(row), AbstractMultiSelectComboBoxModel::SelectedRole).toBool();
        return count;
    }

    // Finds the entry by its exact text in the tool button's menu and gives null if there is none.
    // The callers trigger the result directly, so their texts must match the menu's.
    static QAction *menuEntry(const TestUIComponentsDialog &dialog, const QString &text)
    {
        const QMenu *menu = dialog.findChild<CustomToolButton *>(QStringLiteral("customComboBoxToolButton"))->menu();
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

private slots:
    void addAndRemoveEntries()
    {
        TestUIComponentsDialog dialog;
        auto *combo = dialog.findChild<CustomComboBox *>(QStringLiteral("customComboBox"));
        QCOMPARE(combo->count(), 6);
        menuEntry(dialog, QStringLiteral("Add entry"))->trigger();
        QCOMPARE(combo->count(), 7);
        // The number in the text is the entry count before the addition: with six entries the new
        // one is "Item 6" at row 6. After the list has been emptied the numbering starts at 0
        // again.
        QCOMPARE(
            combo->itemText(6), QStringLiteral("Added Item 6 <b>a</b> <i>b</i> <u>c</u> <b>d</b> <i>e</i> <u>f</u>"));
        QAction *remove = menuEntry(dialog, QStringLiteral("Remove entry"));
        // Nine removals meet seven entries, so the last two run on an empty list and must leave
        // the count at 0.
        for (int i = 0; i < 9; ++i)
            remove->trigger();
        QCOMPARE(combo->count(), 0);
        menuEntry(dialog, QStringLiteral("Add entry"))->trigger();
        // The first 13 characters are "Added Item 0 " with its closing space, which leaves out the
        // markup that follows.
        QCOMPARE(combo->itemText(0).left(13), QStringLiteral("Added Item 0 "));
    }

    void sectionsSwitchEveryControlInside_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("controls");
        QTest::newRow("buttons") << "groupBoxButtons" << 10;
        QTest::newRow("input") << "groupBoxInput" << 2;
        QTest::newRow("combo boxes") << "groupBoxComboBox" << 4;
    }

    void sectionsSwitchEveryControlInside()
    {
        QFETCH(QString, section);
        QFETCH(int, controls);
        TestUIComponentsDialog dialog;
        auto *box = dialog.findChild<QGroupBox *>(section);
        QVERIFY(box->isChecked());
        const QList<QWidget *> inside = box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        // The expected number is a lower bound on the direct children. It keeps the loops below
        // from passing on a section that has lost its controls.
        QVERIFY(inside.size() >= controls);
        box->setChecked(false);
        // This search is recursive, unlike the one above, so the inner parts of compound controls
        // must be switched as well.
        for (const QWidget *widget : box->findChildren<QWidget *>())
            QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
        box->setChecked(true);
        for (const QWidget *widget : box->findChildren<QWidget *>())
            QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
    }

    void errorStateSwitchesNumberAndDateTogether()
    {
        TestUIComponentsDialog dialog;
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_error"))->property("displayState").toString(),
            QStringLiteral("error"));
        auto *spinBox = dialog.findChild<QWidget *>(QStringLiteral("spinBox"));
        auto *dateTime = dialog.findChild<QWidget *>(QStringLiteral("dateTimeWidget"));
        // Counts the inner line edits of the date control whose displayState is "error"; each
        // match adds one. The control is searched as a plain widget, so its number of fields need
        // not be known here.
        const auto dateFieldsInError = [dateTime] {
            int inError = 0;
            for (const QLineEdit *field : dateTime->findChildren<QLineEdit *>())
                inError += field->property("displayState").toString() == QLatin1String("error");
            return inError;
        };
        QCOMPARE(dateFieldsInError(), 0);
        auto *errorState = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_errorstate"));
        errorState->setChecked(true);
        QCOMPARE(spinBox->property("displayState").toString(), QStringLiteral("error"));
        QVERIFY(dateFieldsInError() > 0);
        errorState->setChecked(false);
        // A property that was removed and one set to an empty string both read as empty, so either
        // way of clearing the state passes.
        QVERIFY(spinBox->property("displayState").toString().isEmpty());
        QCOMPARE(dateFieldsInError(), 0);
    }

    void inlineAlertTakesTheChosenType_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown") << 0 << "This is Unknown";
        QTest::newRow("error") << 2 << "This is Error";
        QTest::newRow("primary") << 4 << "This is Primary";
        QTest::newRow("secondary") << 5 << "This is Secondary";
    }

    void inlineAlertTakesTheChosenType()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        TestUIComponentsDialog dialog;
        auto *combo = dialog.findChild<CustomComboBox *>(QStringLiteral("inlineAlertComboBox"));
        auto *alert = dialog.findChild<NotificationInlineWidget *>(QStringLiteral("inlineAlertWidget"));
        combo->setCurrentIndex(index);
        // Qt sends activated() for a choice made by the user, not for setCurrentIndex(), so the
        // test emits it itself to reach the dialog's handler.
        emit combo->activated(index);
        NotificationInlineWidget expected;
        // The row index doubles as the type number: index 4 must give the colours that a new
        // widget shows after setType(4). Comparing with such a widget keeps colour values out of
        // the test.
        expected.setType(index);
        QCOMPARE(alert->barColor(), expected.barColor());
        QCOMPARE(alert->backgroundColor(), expected.backgroundColor());
        QCOMPARE(alert->messageLabel()->text(), text);
    }

    void resetDeselectsEveryStatusAndCloses()
    {
        TestUIComponentsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestWaits::bound));
        auto *box = dialog.findChild<MultiSelectComboBox *>(QStringLiteral("multiSelectComboBoxWithButtons"));
        AbstractMultiSelectComboBoxModel *model = box->multiSelectModel();
        QCOMPARE(box->firstButton()->text(), QStringLiteral("Reset"));
        QCOMPARE(box->secondButton()->text(), QStringLiteral("Apply"));
        const QVariant down = model->dataPoints().first();

        // Closing the pop-up without a footer button gives back the selection it opened with.
        box->showPopup();
        model->setDataPointAsSelected(down, true);
        box->hidePopup();
        QCOMPARE(ticked(model), 0);

        box->showPopup();
        model->setDataPointAsSelected(down, true);
        // The second button keeps the selection while it closes the pop-up, whereas the plain
        // hidePopup() above went back to nothing ticked.
        box->secondButton()->click();
        QCOMPARE(model->selectedDataPoints(), QVariantList { down });

        box->showPopup();
        // The pop-up was opened with one entry ticked, so a mere roll-back would leave a count of
        // 1. A count of 0 shows that the first button really cleared the selection.
        box->firstButton()->click();
        QCOMPARE(ticked(model), 0);
        QVERIFY(!box->view()->isVisible());
    }

    void accountListIsTakenWhenBuilt()
    {
        addAccount(31, QStringLiteral("North"));
        addAccount(32, QStringLiteral("South"));
        TestUIComponentsDialog dialog;
        // This account arrives after the dialog was built, so the expected list below stops at 32.
        // The comparison also needs a registry that held no other accounts when the test began.
        addAccount(33, QStringLiteral("Late"));
        auto *box = dialog.findChild<MultiSelectComboBox *>(QStringLiteral("multiSelectComboBox"));
        AbstractMultiSelectComboBoxModel *model = box->multiSelectModel();
        QCOMPARE(model->dataPoints(), (QVariantList { 31, 32 }));
        QCOMPARE(ticked(model), 0);
        QCOMPARE(model->data(model->index(1), Qt::DisplayRole).toString(), QStringLiteral("South"));
        // With nothing ticked, the display string is the control's prompt and not a list of all
        // account names.
        QCOMPARE(model->getSelectedDisplayString(),
            QStringLiteral("Filter by Server Very long name to test text elision here"));
        for (int id : { 31, 32, 33 })
            CentralInformationManager::instance()->removeAccount(id);
    }

    // Both themes read their style sheet without a fault; the pictures are kept for a look, with the buttons switched
    // off in the second so that the disabled looks show too.
    void galleryInBothThemes_data() { ThemedGallery::addThemeRows(); }

    void galleryInBothThemes()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run theme(dark);
        TestUIComponentsDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestWaits::bound));
        QVERIFY(ThemedGallery::saveBesideBinary(dialog.grab().toImage(), QStringLiteral("control-gallery"), dark));
        dialog.findChild<QGroupBox *>(QStringLiteral("groupBoxButtons"))->setChecked(false);
        QVERIFY(ThemedGallery::saveBesideBinary(
            dialog.grab().toImage(), QStringLiteral("control-gallery-disabled-buttons"), dark));
        ThemedGallery::lingerIfAsked();
        // By now the dialog has been built, drawn twice and partly disabled under the theme, so a
        // warning from any of these steps counts.
        theme.stopCollecting();
        QCOMPARE(theme.parseWarnings(), QStringList());
    }

    void closingOnlyHidesAndDestructionIsTold()
    {
        auto *dialog = new TestUIComponentsDialog;
        QSignalSpy closing(dialog, &TestUIComponentsDialog::windowClosing);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Qt widget component test"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, TestWaits::bound));
        dialog->close();
        // Pending deleteLater() calls run here. A dialog that deleted itself on closing would be
        // gone by now and would already have raised the spy's count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(closing.size(), 0);
        // The spy is a separate object and outlives the dialog, so it can still record the signal
        // sent during destruction.
        delete dialog;
        QCOMPARE(closing.size(), 1);
    }
};

VRAX_APPLICATION_TEST_MAIN(TestTestUIComponentsDialog)

#include "tst_testuicomponentsdialog.moc"
