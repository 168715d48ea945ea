#include "desktop/api/BaseRequest.h"
#include "desktop/pages/TicketHistoryItemWidget.h"
#include "desktop/pages/TicketWidget.h"
#include "desktop/records/Ticket.h"
#include "desktop/records/TicketHistoryItem.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/PriorityWidget.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/ScreenFit.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QToolButton>

namespace {

const QString tablePath = QStringLiteral("/api/table.json");

// A ticket as a row of the tickets table.
Ticket ticketOf(int id, int status, int type, int objId = 12, int priority = 3)
{
    return Ticket(QJsonObject { { "parentid_raw", id }, { "status_raw", status }, { "tickettype_raw", type },
        { "objid", objId }, { "priority", priority }, { "message", "<b>Check</b> <a href=\"http://x.example/\">x</a>" },
        { "name", "Device <i>1</i>" }, { "user", "Operator" } });
}

// The shown action buttons, by object name without "Button".
QString shownButtons(TicketWidget &page)
{
    QStringList shown;
    for (const char *name : { "editButton", "assignButton", "resolveButton", "closeButton", "reopenButton" }) {
        if (page.findChild<QToolButton *>(name)->isVisibleTo(&page))
            shown << QString::fromLatin1(name).remove(QLatin1String("Button"));
    }
    return shown.join(QLatin1Char(','));
}

} // namespace

// The ticket page against the simulated server: buttons and texts by status and type, the history of the current
// ticket only, shown as text, the priority change and the related object.
class tst_TicketWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 197, QString(), "{ticket-page}");
        m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
            m_closedTicket = data.tickets().at(0);
            m_notedTicket = data.tickets().at(1);
        });
        QCOMPARE(m_closedTicket.history.size(), 3);
        QCOMPARE(m_notedTicket.history.size(), 2);
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
        m_answerer.clear();
    }

    void byStatusAndType_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("stateIcon");
        QTest::addColumn<QString>("typeText");
        QTest::newRow("open ToDo") << 1 << 1 << "edit,assign,resolve,close"
                                   << "Open" << true << "ToDo Ticket";
        QTest::newRow("resolved notification") << 2 << 2 << "reopen"
                                               << "Resolved" << true << "Notification Ticket";
        QTest::newRow("closed user ticket") << 3 << 3 << "reopen"
                                            << "Closed" << true << "User Ticket";
        // After an open ticket: an unknown status keeps its buttons and text, but drops the icon.
        QTest::newRow("unknown status and type") << 9 << 7 << "edit,assign,resolve,close"
                                                 << "Open" << false << "";
    }

    // The buttons and texts follow status and type; the message and names are shown as text.
    void byStatusAndType()
    {
        QFETCH(int, status);
        QFETCH(int, type);
        QFETCH(QString, buttons);
        QFETCH(QString, state);
        QFETCH(bool, stateIcon);
        QFETCH(QString, typeText);
        TicketWidget page;
        QCOMPARE(shownButtons(page), QString());
        const Ticket open = ticketOf(m_notedTicket.id, 1, 1);
        page.setTicket(m_account->sqlId(), &open);
        const Ticket ticket = ticketOf(m_notedTicket.id, status, type);
        page.setTicket(m_account->sqlId(), &ticket);
        QCOMPARE(shownButtons(page), buttons);
        QCOMPARE(page.findChild<QLabel *>("stateLabel")->text(), state);
        QCOMPARE(page.findChild<QSvgWidget *>("stateSvgWidget")->renderer()->isValid(), stateIcon);
        QCOMPARE(page.findChild<QLabel *>("ticketTypeLabel")->text(), typeText);
        QCOMPARE(page.findChild<QSvgWidget *>("ticketTypeIconWidget")->renderer()->isValid(), !typeText.isEmpty());
        auto *message = page.findChild<QLabel *>("messageLabel");
        QCOMPARE(message->text(), ticket.message());
        QCOMPARE(message->textFormat(), Qt::PlainText);
        QCOMPARE(page.objectLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(page.findChild<QLabel *>("idLabel")->text(), QString::number(m_notedTicket.id));
        QCOMPARE(page.priorityWidget()->priority(), 3);
    }

    // The history lists the entries newest first; a message the server sent with encoded markup is shown as text
    // and never becomes a link; the action line keeps its bold name.
    void historyIsShownAsText()
    {
        TicketWidget page;
        const Ticket ticket = ticketOf(m_notedTicket.id, 1, 1);
        page.setTicket(m_account->sqlId(), &ticket);
        QTRY_COMPARE(page.historyWidgets().size(), 2);
        const VraxSim::HttpRequest sent = m_server.requests(tablePath).constLast();
        QCOMPARE(sent.item("content"), QStringLiteral("ticketdata"));
        QCOMPARE(sent.item("id"), QString::number(m_notedTicket.id));
        QStringList messages;
        for (TicketHistoryItemWidget *entry : page.historyWidgets()) {
            QCOMPARE(entry->messageLabel()->textFormat(), Qt::PlainText);
            QVERIFY(entry->actionLabel()->text().contains(QLatin1String("<b>")));
            messages << entry->messageLabel()->text();
        }
        QCOMPARE(messages.first(), QStringLiteral("See <a href=\"http://runbook.example/\">the runbook</a> & call"));
        QCOMPARE(messages.last(), m_notedTicket.subject);
    }

    // Of two tickets set one after the other, the earlier one's late history never replaces the newer one's; a
    // null ticket leaves the page as it was; the records of a shown history are freed.
    void historyOfTheCurrentTicketOnly()
    {
        TicketWidget page;
        VraxSim::Fault slow = VraxSim::Fault::delay(600);
        slow.times = 1;
        m_server.setFault(tablePath, slow);
        const Ticket first = ticketOf(m_closedTicket.id, 3, 1);
        page.setTicket(m_account->sqlId(), &first);
        QTRY_COMPARE(m_server.requests(tablePath).size(), 1);
        const Ticket second = ticketOf(m_notedTicket.id, 1, 1);
        page.setTicket(m_account->sqlId(), &second);
        QTRY_COMPARE(page.historyWidgets().size(), 2);
        QTest::qWait(900);
        QCOMPARE(page.historyWidgets().size(), 2);
        page.setTicket(m_account->sqlId(), nullptr);
        QTest::qWait(200);
        QCOMPARE(page.historyWidgets().size(), 2);
        QCOMPARE(m_server.requests(tablePath).size(), 2);
        QCOMPARE(page.findChild<QLabel *>("idLabel")->text(), QString::number(m_notedTicket.id));
        QTRY_VERIFY(page.findChildren<BaseRequest *>().isEmpty());
        QVERIFY(page.findChildren<TicketHistoryItem *>().isEmpty());
    }

    // The page keeps its own copy: the action reports the ticket as it was set, also after the caller's record is
    // gone; the related object leads on only when there is one.
    void actionsAndRelatedObject()
    {
        TicketWidget page;
        auto ticket = std::make_unique<Ticket>(ticketOf(m_notedTicket.id, 1, 1, 42));
        page.setTicket(m_account->sqlId(), ticket.get());
        ticket.reset();
        QSignalSpy actions(&page, &TicketWidget::triggeredAction);
        page.button(TicketActionDialog::Resolve)->click();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first().at(0).value<Ticket *>()->parentId(), m_notedTicket.id);
        QCOMPARE(actions.first().at(1).value<TicketActionDialog::ActionType>(), TicketActionDialog::Resolve);
        QSignalSpy related(&page, &TicketWidget::clickedRelated);
        emit page.objectLabel()->clicked();
        QCOMPARE(related.size(), 1);
        QCOMPARE(related.first().at(0).toInt(), 42);
        QCOMPARE(related.first().at(1).toInt(), m_notedTicket.id);
        const Ticket unrelated = ticketOf(m_notedTicket.id, 1, 1, -1);
        page.setTicket(m_account->sqlId(), &unrelated);
        QVERIFY(!page.objectLabel()->isClickable());
    }

    void priority_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused") << true;
    }

    // A star click sends the priority; success asks the owner to reload silently, a refusal is reported and the
    // stars show the ticket's priority again.
    void priority()
    {
        QFETCH(bool, refused);
        TicketWidget page;
        const Ticket ticket = ticketOf(m_notedTicket.id, 1, 1, 12, 2);
        page.setTicket(m_account->sqlId(), &ticket);
        QTRY_COMPARE(page.historyWidgets().size(), 2);
        m_server.clearRequests();
        if (refused)
            m_server.setFault(QStringLiteral("*"), VraxSim::Fault::httpStatus(500));
        QSignalSpy changed(&page, &TicketWidget::changedPriority);
        page.priorityWidget()->setPriority(5);
        emit page.priorityWidget()->priorityChanged(5);
        QTRY_COMPARE(m_server.requests().size(), 1);
        const VraxSim::HttpRequest sent = m_server.requests().first();
        QCOMPARE(sent.item("id"), QString::number(m_notedTicket.id));
        QCOMPARE(sent.item("priority"), QStringLiteral("5"));
        if (refused) {
            QTRY_COMPARE(m_answerer.shown().size(), 1);
            QCOMPARE(page.priorityWidget()->priority(), 2);
            QCOMPARE(changed.size(), 0);
        } else {
            QTRY_COMPARE(changed.size(), 1);
            QCOMPARE(changed.first().at(0).toBool(), true);
        }
        QTRY_VERIFY(page.findChildren<BaseRequest *>().isEmpty());
    }

    void actionButtonsFitThePane_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("ownLine");
        QTest::newRow("narrow pane") << 300 << true;
        QTest::newRow("wide pane") << 700 << false;
    }

    // In a pane too narrow for the title and the actions together, the actions go onto a line of their own below
    // the title, and every control stays in view without scrolling sideways; a wide pane keeps them on one line.
    void actionButtonsFitThePane()
    {
        QFETCH(int, width);
        QFETCH(bool, ownLine);
        TicketWidget page;
        page.resize(width, 500);
        const Ticket ticket = ticketOf(m_notedTicket.id, 1, 1);
        page.setTicket(m_account->sqlId(), &ticket);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const auto *id = page.findChild<QLabel *>("idLabel");
        const QToolButton *edit = page.button(TicketActionDialog::Edit);
        const int idBottom = id->mapTo(&page, QPoint(0, id->height())).y();
        QTRY_COMPARE(edit->mapTo(&page, QPoint()).y() >= idBottom, ownLine);
        QCOMPARE(ScreenFit::unreachableControls(&page).join(QLatin1Char('\n')), QString());
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    // The page of a ticket with its history in both themes, saved beside the test program for a look.
    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        TicketWidget page;
        page.resize(1000, 600);
        const Ticket ticket = ticketOf(m_notedTicket.id, 1, 1);
        page.setTicket(m_account->sqlId(), &ticket);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_COMPARE(page.historyWidgets().size(), 2);
        QTest::qWait(300);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(page.grab().toImage(), QStringLiteral("ticket"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    VraxSim::Ticket m_closedTicket;
    VraxSim::Ticket m_notedTicket;
    MessageBoxAnswerer m_answerer;
};

VRAX_APPLICATION_TEST_MAIN(tst_TicketWidget)
#include "tst_ticketwidget.moc"
