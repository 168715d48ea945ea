#include "desktop/core/EventBus.h"
#include "desktop/views/BaseView.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int ownAccount = 31;

class RefreshRecordingView : public BaseView
{
    Q_OBJECT
public:
    explicit RefreshRecordingView(EventBus *bus)
        : BaseView(ownAccount, bus, nullptr)
    { }
    void saveSettings() override { }
    QString title(bool) const override { return QString(); }
    void refresh(bool automatic) override { refreshes.append(automatic); }

    QList<bool> refreshes;
};

} // namespace

class tst_BaseView : public QObject
{
    Q_OBJECT

private slots:
    void refreshFollowsOnlyTheOwnAccount()
    {
        EventBus *bus = EventBus::instance();
        RefreshRecordingView view(bus);
        emit bus->refresh(ownAccount + 1, true);
        emit bus->refresh(ownAccount, true);
        // Queued: nothing runs inside the emitting code.
        QVERIFY(view.refreshes.isEmpty());
        emit bus->refresh(ownAccount, false);
        QTRY_COMPARE(view.refreshes, (QList<bool> { true, false }));
    }

    void toastWithoutButtonsSendsEmptyTextsAndNoObject()
    {
        EventBus *bus = EventBus::instance();
        RefreshRecordingView view(bus);
        QSignalSpy toasts(bus, &EventBus::showToast);
        view.showToast(Vrax::Information, QStringLiteral("Title"), QStringLiteral("Message"));
        QCOMPARE(toasts.count(), 1);
        const QList<QVariant> toast = toasts.takeFirst();
        QCOMPARE(toast.at(0).toString(), QStringLiteral("Title"));
        QCOMPARE(toast.at(1).toString(), QStringLiteral("Message"));
        QVERIFY(toast.at(2).toString().isEmpty());
        QVERIFY(toast.at(3).toString().isEmpty());
        QVERIFY(toast.at(4).toString().isEmpty());
        QCOMPARE(toast.at(5).toInt(), -1);
        QCOMPARE(toast.at(6).value<Vrax::AppMessageType>(), Vrax::Information);
    }
};

VRAX_TEST_MAIN(tst_BaseView)
#include "tst_baseview.moc"
