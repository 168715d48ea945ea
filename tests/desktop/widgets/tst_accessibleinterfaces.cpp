#include "desktop/views/NavigationWidget.h"
#include "desktop/widgets/ComboBoxAccessible.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CustomComboBox.h"
#include "support/ApplicationTestMain.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

// What a screen reader reads of the controls whose accessible interfaces the client provides itself.
class tst_AccessibleInterfaces : public QObject
{
    Q_OBJECT

private slots:
    // A screen reader that counted a list's rows may ask for one after the list was emptied: the list's model keeps
    // its column, and the list answers with no row. Emptied by QStandardItemModel::clear(), Qt divided by the model's
    // columns (none) and the client died of a floating point exception.
    void anEmptiedListAnswersAReaderThatCountedItsRows()
    {
        QStandardItemModel model;
        for (const char *name : { "Branch Offices", "Data Centre", "Network Overview" })
            model.appendRow(new QStandardItem(QString::fromLatin1(name)));
        QListView list;
        list.setModel(&model);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(&list);
        QVERIFY(reader);
        QCOMPARE(reader->childCount(), 3);
        removeAllRows(&model);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(reader->childCount(), 0);
        QTest::ignoreMessage(QtWarningMsg, "QAccessibleTable::child: Invalid index at: 2 0");
        QCOMPARE(reader->child(2), nullptr);
    }

    void initTestCase() { ComboBoxAccessible::install(); }

    // Orca reads a combo box's name (or its label) and then its text: the text is the current value, in words.
    void labelledComboBoxReadsItsLabelAndValue_data()
    {
        QTest::addColumn<bool>("custom");
        QTest::newRow("combo box") << false;
        QTest::newRow("custom combo box") << true;
    }
    void labelledComboBoxReadsItsLabelAndValue()
    {
        QFETCH(bool, custom);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *label = new QLabel(QStringLiteral("Which UI theme would you like to use?"), &window);
        QComboBox *box = custom ? new CustomComboBox(&window) : new QComboBox(&window);
        box->addItems({ QStringLiteral("Dark"), QStringLiteral("<b>Light</b>") });
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(read->text(QAccessible::Name), label->text());
        QAccessibleTextInterface *text = read->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Dark"));
        box->setCurrentIndex(1);
        QCOMPARE(read->text(QAccessible::Value), QStringLiteral("Light"));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Light"));
    }

    // Orca announces a new value of a focused combo box by the selected row of its list, which follows the value.
    void comboBoxListSelectsTheNewValue()
    {
        QComboBox box;
        box.addItems({ QStringLiteral("HTTPS"), QStringLiteral("HTTP") });
        setComboBoxName(&box, QStringLiteral("Protocol"));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&box);
        box.setCurrentIndex(1);
        QTRY_COMPARE(box.view()->selectionModel()->selectedIndexes(), QModelIndexList { box.model()->index(1, 0) });
        QCOMPARE(read->textInterface()->text(0, 4), QStringLiteral("HTTP"));
    }

    // On Linux Qt's own interface reads a combo box's value as its name: the client's reads the name it was given.
    void comboBoxReadsItsNameAndValue()
    {
        QComboBox box;
        box.addItems({ QStringLiteral("All"), QStringLiteral("Open") });
        setComboBoxName(&box, QStringLiteral("Status"));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::ComboBox);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Status"));
        QCOMPARE(read->text(QAccessible::Value), QStringLiteral("All"));
        box.setCurrentIndex(1);
        QCOMPARE(read->text(QAccessible::Value), QStringLiteral("Open"));
        // A new language names it again; the interface stays the one given.
        setComboBoxName(&box, QStringLiteral("Zustand"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&box), read);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Zustand"));
    }

    // Orca reads a combo box's value and then its description: a tool tip that shows the value is no description.
    void comboBoxReadsItsValueOnce_data()
    {
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("description");
        QTest::newRow("the value") << QStringLiteral("Down (117)") << QString();
        QTest::newRow("the value as markup") << QStringLiteral("<b>Down</b> (117)") << QString();
        QTest::newRow("words of its own")
            << QStringLiteral("Sensors shown by status") << QStringLiteral("Sensors shown by status");
    }
    void comboBoxReadsItsValueOnce()
    {
        QFETCH(QString, toolTip);
        QFETCH(QString, description);
        QComboBox box;
        box.addItems({ QStringLiteral("<b>Down</b> (117)"), QStringLiteral("Up (1941)") });
        setComboBoxName(&box, QStringLiteral("Status filter"));
        box.setToolTip(toolTip);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(read->text(QAccessible::Value), QStringLiteral("Down (117)"));
        QCOMPARE(read->text(QAccessible::Description), description);
    }

    // The client's own combo box shows its value whole in its tool tip.
    void customComboBoxReadsItsValueOnce()
    {
        CustomComboBox box;
        box.addItems({ QStringLiteral("Dark"), QStringLiteral("Light") });
        box.setCurrentIndex(1);
        QCOMPARE(box.toolTip(), QStringLiteral("Light"));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(read->text(QAccessible::Value), QStringLiteral("Light"));
        QCOMPARE(read->text(QAccessible::Description), QString());
    }

    void comboBoxOpensItsListForAScreenReader()
    {
        QWidget window;
        auto *box = new QComboBox(&window);
        box->addItems({ QStringLiteral("All"), QStringLiteral("Open") });
        setComboBoxName(box, QStringLiteral("Status"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(read->childCount(), 1);
        QCOMPARE(read->child(0)->object(), box->view());
        QCOMPARE(read->indexOfChild(read->child(0)), 0);
        read->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(box->view()->isVisible());
        box->hidePopup();
    }

    void navigationEntryIsATabSelectedWithItsDestination()
    {
        QWidget column;
        auto *layout = new QVBoxLayout(&column);
        QButtonGroup group;
        QList<QToolButton *> entries;
        for (const QString &text : { QStringLiteral("&Devices"), QStringLiteral("Alarms") }) {
            auto *entry = new QToolButton(&column);
            entry->setText(text);
            entry->setCheckable(true);
            group.addButton(entry);
            layout->addWidget(entry);
            setNavigationEntry(entry);
            entries << entry;
        }
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        QAccessibleInterface *devices = QAccessible::queryAccessibleInterface(entries.at(0));
        QAccessibleInterface *alarms = QAccessible::queryAccessibleInterface(entries.at(1));
        QCOMPARE(devices->role(), QAccessible::PageTab);
        QCOMPARE(devices->text(QAccessible::Name), QStringLiteral("Devices"));
        QVERIFY(!alarms->state().selected);
        alarms->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(entries.at(1)->isChecked());
        QVERIFY(alarms->state().selected);
        QVERIFY(!devices->state().selected);
    }

    void serverWindowNavigationIsReadAsTabs()
    {
        NavigationWidget navigation;
        const QList<QToolButton *> entries = navigation.findChildren<QToolButton *>();
        QVERIFY(!entries.isEmpty());
        for (QToolButton *entry : entries) {
            if (entry->isCheckable())
                QCOMPARE(QAccessible::queryAccessibleInterface(entry)->role(), QAccessible::PageTab);
        }
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_AccessibleInterfaces)
#include "tst_accessibleinterfaces.moc"
