/*
 * Checks which saved search terms a suggestion popup offers for a line edit, in which order, and
 * how keys sent to the popup act on that edit. A fixed history is written to the database once
 * before the tests, and they only read it. Each test function and data row then gets a fresh
 * window, edit and popup. A test sets the edit's text, calls updateSuggestions() with a mode, and
 * compares the popup's rows or the edit's text afterwards.
 */
#include "desktop/dialogs/SuggestionWidget.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

#include <QLineEdit>
#include <QThread>
#include <QtTest>

using namespace LocalDatabaseFixture;

namespace {

QStringList shown(const SuggestionWidget &popup)
{
    QStringList terms;
    for (int i = 0; i < popup.topLevelItemCount(); ++i)
        terms << popup.topLevelItem(i)->text(0);
    return terms;
}

} // namespace

class TestSuggestionWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useTestKey();
        // The history has to start empty: uses left from an earlier run would change the counts
        // that "most used first" relies on.
        removeDatabaseFile();
        QVERIFY(VraxDesktopDatabase().open());
        // Used once each, oldest first; "Device" is used three times, "devops" twice.
        for (const QString &term : { "Device", "devops", "cpu", "ann@example.com", "dev_x", "bob@host", "memory",
                 "devops", "Device", "Device" }) {
            VraxDesktopDatabase().saveSearchTerm(term);
            // The pause keeps successive saves apart in time, since the "last five" row expects
            // the terms by their latest use.
            QThread::msleep(2);
        }
    }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_edit = new QLineEdit(m_window.get());
        m_popup = new SuggestionWidget(m_edit, m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void suggestionsByMode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("terms, most used first") << "dev" << 0 << QStringList { "Device", "devops", "dev_x" };
        QTest::newRow("case of ASCII letters ignored") << "DEVO" << 0 << QStringList { "devops" };
        QTest::newRow("e-mail addresses only") << "a" << 1 << QStringList { "ann@example.com" };
        QTest::newRow("address without full stop") << "bob" << 1 << QStringList {};
        // By latest use the order is Device, devops, memory, bob@host, dev_x, cpu: cpu is the
        // sixth and drops out, while bob@host stays because without a full stop it does not count
        // as an address.
        QTest::newRow("last five, no addresses")
            << "" << 2 << QStringList { "Device", "devops", "memory", "bob@host", "dev_x" };
        QTest::newRow("blank text shows nothing") << "  " << 0 << QStringList {};
        QTest::newRow("unknown mode") << "dev" << 7 << QStringList {};
    }
    void suggestionsByMode()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        m_edit->setText(text);
        m_popup->updateSuggestions(mode);
        QCOMPARE(shown(*m_popup), expected);
        QCOMPARE(m_popup->isVisible(), !expected.isEmpty());
    }

    void returnTakesTheHighlightedEntry()
    {
        m_edit->setText(QStringLiteral("dev"));
        m_popup->updateSuggestions(SuggestionWidget::MatchingTerms);
        QVERIFY(m_popup->isVisible());
        // "Device" is listed first and already highlighted, so one Down reaches "devops".
        QTest::keyClick(m_popup, Qt::Key_Down);
        QTest::keyClick(m_popup, Qt::Key_Return);
        QVERIFY(!m_popup->isVisible());
        QCOMPARE(m_edit->text(), QStringLiteral("devops"));
    }

    void escapeKeepsTheText()
    {
        m_edit->setText(QStringLiteral("dev"));
        m_popup->updateSuggestions(SuggestionWidget::MatchingTerms);
        QTest::keyClick(m_popup, Qt::Key_Escape);
        QVERIFY(!m_popup->isVisible());
        QCOMPARE(m_edit->text(), QStringLiteral("dev"));
    }

    void typingGoesToTheLineEdit()
    {
        m_edit->setText(QStringLiteral("dev"));
        m_edit->setCursorPosition(3);
        m_popup->updateSuggestions(SuggestionWidget::MatchingTerms);
        // The key goes to the popup, not to the edit, and must still land at the edit's cursor.
        QTest::keyClick(m_popup, 'o');
        QCOMPARE(m_edit->text(), QStringLiteral("devo"));
    }

private:
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_edit = nullptr;
    SuggestionWidget *m_popup = nullptr;
};

VRAX_TEST_MAIN(TestSuggestionWidget)
#include "tst_suggestionwidget.moc"
