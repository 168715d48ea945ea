// The devices view in a server window driven as a user drives it: the pointer of the X display drags a device
// onto another group, the keyboard copies, cuts and pastes, and the simulated server logs the moves that follow.
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/views/DevicesModel.h"
#include "desktop/views/DevicesView.h"
#include "desktop/views/MainViews.h"
#include "desktop/views/VraxTreeInterface.h"
#include "desktop/windows/SingleServerWindow.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/Xdotool.h"

#include <QAbstractItemView>
#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

constexpr int accountId = 91;

QStringList at(const QPoint &point)
{
    return { QString::number(point.x()), QString::number(point.y()) };
}

QString readSystemClipboard()
{
    QProcess xclip;
    xclip.start(
        QStringLiteral("xclip"), { QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard") });
    if (!QTest::qWaitFor([&xclip] { return xclip.state() == QProcess::NotRunning; }, TestWaits::bound))
        return QString();
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

} // namespace

class tst_DevicesViewLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dragMovesADeviceIntoAGroup();
    void copyAndCutPasteWithTheKeyboard();

private:
    QModelIndex showRow(int objId);
    QPoint centreOf(const QModelIndex &index) const;
    bool clickRow(int objId);
    QStringList loggedMoves() const;

    SimulatedServer m_server;
    MessageBoxAnswerer *m_answerer = nullptr;
    std::unique_ptr<SingleServerWindow> m_window;
    DevicesView *m_view = nullptr;
    QAbstractItemView *m_tree = nullptr;
    int m_sourceGroup = -1;
    int m_targetGroup = -1;
    QList<int> m_devices;
    int m_sensorsOfFirstDevice = 0;
};

void tst_DevicesViewLive::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display for the real pointer and keyboard");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(), "xclip is installed");
    QVERIFY(m_server.start());
    RequestFixture::registeredAccount(m_server, accountId, QString(), QStringLiteral("{devices-live}"));
    registerMainViews();
    m_answerer = new MessageBoxAnswerer(this);
}

void tst_DevicesViewLive::init()
{
    // Two groups of one probe: devices of the first go into the second.
    m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
        m_sourceGroup = m_targetGroup = -1;
        m_devices.clear();
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind != VraxSim::NodeKind::Group || node.id <= 0 || !node.alive)
                continue;
            QList<int> devices;
            for (int child : node.children) {
                if (data.at(child).kind == VraxSim::NodeKind::Device)
                    devices.append(data.at(child).id);
            }
            if (m_sourceGroup < 0 && devices.size() >= 2) {
                m_sourceGroup = node.id;
                m_devices = devices;
                m_sensorsOfFirstDevice = int(data.node(devices.first())->children.size());
            } else if (m_sourceGroup >= 0 && node.parent == data.node(m_sourceGroup)->parent) {
                m_targetGroup = node.id;
                break;
            }
        }
    });
    QVERIFY(m_sourceGroup > 0 && m_targetGroup > 0);
    m_window = std::make_unique<SingleServerWindow>(accountId, Navigator::Devices,
        DevicesNavigationParameters::create()->setObject(accountId, m_devices.first(), m_sourceGroup));
    m_window->setGeometry(60, 60, 1000, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), TestWaits::bound));
    m_window->activateWindow();
    m_view = m_window->findChild<DevicesView *>();
    QVERIFY(m_view);
    // The tree, not a table of the object page beside it.
    m_tree = m_view->findChild<QWidget *>(QStringLiteral("treeViewWrapper"))->findChild<QAbstractItemView *>();
    QTRY_COMPARE_WITH_TIMEOUT(m_view->currentObjId(), m_devices.first(), TestWaits::bound);
    // The pointer goes where the rows were read: until the tree holds every row above the target group (each device
    // of the source group, and the sensors of the device the window opened on, which the tree shows opened), rows
    // still come in there, and on a busy machine one that came meanwhile moved the rows under the pointer (a drag
    // then fell on the device's own group and only ordered it anew there; a click chose the row above).
    auto *model = m_view->findChild<DevicesModel *>();
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(m_devices.cbegin(), m_devices.cend(),
                                 [model](int id) { return model->indexForObject(id, accountId).isValid(); }),
        TestWaits::bound);
    QTRY_COMPARE_WITH_TIMEOUT(
        model->rowCount(model->indexForObject(m_devices.first(), accountId)), m_sensorsOfFirstDevice, TestWaits::bound);
    m_server.clearRequests();
    m_answerer->clear();
}

void tst_DevicesViewLive::cleanup()
{
    m_window.reset();
}

// Expands the row's parents, scrolls it into view and lets the tree lay it out.
QModelIndex tst_DevicesViewLive::showRow(int objId)
{
    auto *model = m_view->findChild<DevicesModel *>();
    QModelIndex row;
    const bool found = QTest::qWaitFor(
        [&] {
            row = model->indexForObject(objId, accountId);
            return row.isValid();
        },
        TestWaits::bound);
    if (!found)
        return QModelIndex();
    auto *tree = dynamic_cast<VraxTreeInterface *>(m_tree);
    QList<QModelIndex> parents;
    for (QModelIndex parent = row.parent(); parent.isValid(); parent = parent.parent())
        parents.prepend(parent);
    for (const QModelIndex &parent : parents)
        tree->expand(parent, parent.row());
    QTest::qWait(100);
    tree->scrollTo(row, QAbstractItemView::EnsureVisible);
    QTest::qWait(100);
    return row;
}

QPoint tst_DevicesViewLive::centreOf(const QModelIndex &index) const
{
    return m_tree->viewport()->mapToGlobal(m_tree->visualRect(index).center());
}

bool tst_DevicesViewLive::clickRow(int objId)
{
    const QModelIndex row = showRow(objId);
    return row.isValid()
        && runXdotool(QStringList { "mousemove" } + at(centreOf(row)) + QStringList { "sleep", "0.1", "click", "1" });
}

QStringList tst_DevicesViewLive::loggedMoves() const
{
    QStringList moves;
    for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/moveobject.htm")))
        moves.append(request.item(QStringLiteral("id")) + QLatin1Char('>') + request.item(QStringLiteral("targetid")));
    return moves;
}

void tst_DevicesViewLive::dragMovesADeviceIntoAGroup()
{
    const int device = m_devices.first();
    m_answerer->answerNext(QMessageBox::Yes);
    // A busy machine can lay the rows out anew between reading their places and the gesture: a drag that found no
    // row brings no question, and is made again from the rows' new places.
    const auto dragged = [this, device] {
        const QModelIndex target = showRow(m_targetGroup);
        const QModelIndex source = showRow(device);
        if (!source.isValid() || !target.isValid())
            return false;
        const QPoint start = centreOf(source);
        const QPoint drop = centreOf(showRow(m_targetGroup));
        // One script for the whole gesture: once the drag starts, its own event loop runs until the button is up.
        return runXdotool(QStringList { "mousemove" } + at(start)
                   + QStringList { "sleep", "0.2", "mousedown", "1", "sleep", "0.1", "mousemove" }
                   + at(start + QPoint(0, 14)) + QStringList { "sleep", "0.2", "mousemove" } + at(drop - QPoint(0, 2))
                   + QStringList { "sleep", "0.3", "mousemove" } + at(drop)
                   + QStringList { "sleep", "0.5", "mouseup", "1" })
            && QTest::qWaitFor([this] { return !m_answerer->shown().isEmpty(); }, 5000);
    };
    QVERIFY(dragged() || dragged() || dragged());
    QCOMPARE(m_answerer->shown().size(), 1);
    QCOMPARE(m_answerer->shown().first().text, QStringLiteral("Are you sure you want to move 1 object(s)?"));
    QTRY_COMPARE_WITH_TIMEOUT(
        loggedMoves(), QStringList { QStringLiteral("%1>%2").arg(device).arg(m_targetGroup) }, TestWaits::bound);
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->isBusy(), TestWaits::bound);
}

void tst_DevicesViewLive::copyAndCutPasteWithTheKeyboard()
{
    const int device = m_devices.at(1);
    QVERIFY(clickRow(device));
    QTRY_COMPARE(m_view->currentObjId(), device);

    // Copy puts the object's web page address on the system clipboard, for other programs.
    QVERIFY(runXdotool({ "key", "--clearmodifiers", "ctrl+c" }));
    QTRY_VERIFY_WITH_TIMEOUT(readSystemClipboard().contains(QStringLiteral("id=%1").arg(device)), TestWaits::bound);

    QVERIFY(runXdotool({ "key", "--clearmodifiers", "ctrl+x" }));
    QVERIFY(clickRow(m_targetGroup));
    QTRY_COMPARE(m_view->currentObjId(), m_targetGroup);
    m_answerer->answerNext(QMessageBox::Yes);
    QVERIFY(runXdotool({ "key", "--clearmodifiers", "ctrl+v" }));
    QTRY_COMPARE_WITH_TIMEOUT(m_answerer->shown().size(), 1, TestWaits::bound);
    QTRY_COMPARE_WITH_TIMEOUT(
        loggedMoves(), QStringList { QStringLiteral("%1>%2").arg(device).arg(m_targetGroup) }, TestWaits::bound);
    QTRY_VERIFY_WITH_TIMEOUT(!m_view->isBusy(), TestWaits::bound);
}

VRAX_APPLICATION_TEST_MAIN(tst_DevicesViewLive)
#include "tst_devicesviewlive.moc"
