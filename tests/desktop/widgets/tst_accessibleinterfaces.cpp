#include "desktop/views/NavigationWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "support/ApplicationTestMain.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QToolButton>
#include <QVBoxLayout>

// What a screen reader reads of the controls whose accessible interfaces the client provides itself.
class tst_AccessibleInterfaces : public QObject
{
    Q_OBJECT

private slots:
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
