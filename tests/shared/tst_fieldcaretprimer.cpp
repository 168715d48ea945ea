#include "support/ApplicationTestMain.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

namespace {

// What a screen reader hears of the fields, in order: the kind of each event and the field it came from.
QList<QPair<QAccessible::Event, QObject *>> heard;

void hear(QAccessibleEvent *event)
{
    heard.append({ event->type(), event->object() });
}

// A window whose button holds the focus, with the field to Tab to after it.
struct FieldWindow
{
    QWidget window;
    QPushButton *button = new QPushButton(QStringLiteral("Before"));
    QWidget *field;
    explicit FieldWindow(QWidget *control)
        : field(control)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(field);
        window.show();
        window.activateWindow();
        button->setFocus(Qt::OtherFocusReason);
    }
};

} // namespace

class tst_FieldCaretPrimer : public QObject
{
    Q_OBJECT

private slots:
    // The bridge turns on once it has found the reader's bus.
    void initTestCase() { QTRY_VERIFY(QAccessible::isActive()); }

    void init()
    {
        heard.clear();
        QAccessible::installUpdateHandler(hear);
    }

    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

    // Tab to an empty field for the first time: the field's focus is the last thing heard of it, with no cursor news
    // between the focus coming in and the reader being told (which would make a reader take the field in silently).
    void theFirstFocusIsTheLastNewsOfAField_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty field") << QStringLiteral("empty");
        QTest::newRow("field with a hint") << QStringLiteral("hint");
        QTest::newRow("field with text") << QStringLiteral("text");
    }

    void theFirstFocusIsTheLastNewsOfAField()
    {
        QFETCH(QString, kind);
        auto *edit = new QLineEdit;
        if (kind == QLatin1String("hint"))
            edit->setPlaceholderText(QStringLiteral("Ctrl+F to search"));
        else if (kind == QLatin1String("text"))
            edit->setText(QStringLiteral("probe"));
        FieldWindow shown(edit);
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        QVERIFY(shown.button->hasFocus());
        heard.clear();

        QTest::keyClick(shown.button, Qt::Key_Tab);
        QVERIFY(edit->hasFocus());
        QList<QAccessible::Event> ofField;
        for (const auto &event : qAsConst(heard)) {
            if (event.second == edit)
                ofField.append(event.first);
        }
        QVERIFY(ofField.contains(QAccessible::Focus));
        const auto beforeFocus = ofField.mid(0, ofField.lastIndexOf(QAccessible::Focus));
        QVERIFY2(!beforeFocus.contains(QAccessible::TextCaretMoved),
            qPrintable(QStringLiteral("%1 events before the focus, the cursor's among them").arg(beforeFocus.size())));
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_FieldCaretPrimer)
#include "tst_fieldcaretprimer.moc"
