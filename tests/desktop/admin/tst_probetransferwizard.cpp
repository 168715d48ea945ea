#include "desktop/admin/DataTransferModel.h"
#include "desktop/admin/ProbeListModel.h"
#include "desktop/app/TypeRegistration.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/ConfigFileFixture.h"
#include "support/ConfigFileGenerator.h"
#include "support/FocusMarks.h"
#include "support/KeptPicture.h"
#include "support/QuickWizard.h"
#include "support/ScreenFit.h"
#include "support/TestWaits.h"
#include "support/ThemedGallery.h"

#include <QAccessible>
#include <QTemporaryDir>

using VraxConfigDataTransfer::DataTransferModel;

namespace {

// What a screen reader names the item.
QString accessibleName(QObject *item)
{
    QAccessible::setActive(true);
    QAccessibleInterface *shown = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return shown ? shown->text(QAccessible::Name) : QString();
}

} // namespace

// The probe-transfer wizard's pages under both themes, walked with two local configuration files: a check that
// fails, a check that passes, the choice of probes and the transfer.
class TestProbeTransferWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void walkThroughThePages_data();
    void walkThroughThePages();
    void keyboardBringsAControlIntoSight();
    void opensOnTheFirstField();

private:
    void keep(const QString &page, bool dark);

    QTemporaryDir m_dir;
    QuickWizard m_wizard;
};

void TestProbeTransferWizard::initTestCase()
{
    registerApplicationTypes();
    DataTransferModel::initWizardResources();
    AppSettings().setValue(QStringLiteral("ProbeTransferDebug"), true);
}

// Every button and field of the page lies inside the window, whatever its size, and nothing covers another. A page's
// lists place their rows over several frames after a change (rows can stand on one another meanwhile), so the check
// waits, within its bound, for a layout that has none of those faults.
void TestProbeTransferWizard::keep(const QString &page, bool dark)
{
    const QString name = QStringLiteral("probetransfer-%1-%2-%3x%4")
                             .arg(page, QLatin1String(ThemedGallery::themeName(dark)))
                             .arg(m_wizard.view()->width())
                             .arg(m_wizard.view()->height());
    QStringList faults;
    const bool settled = QTest::qWaitFor(
        [&] {
            faults = ScreenFit::unreachableControls(m_wizard.view()) + ScreenFit::overlappingItems(m_wizard.view());
            return faults.isEmpty();
        },
        TestWaits::bound);
    keepPicture(m_wizard.view()->grabWindow(), name);
    QVERIFY2(settled, qPrintable(name + QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
}

void TestProbeTransferWizard::walkThroughThePages_data()
{
    ThemedGallery::addThemeColumn();
    QTest::addColumn<QSize>("size");
    // Its own size, the smallest that a window of it takes on a large screen, and what the window is left with on
    // the small screens (1024x768 and 1280x720 at 120 dpi).
    for (const QSize &size : { QSize(1200, 815), QSize(1024, 768), QSize(819, 614), QSize(1024, 576) }) {
        for (const bool dark : { false, true })
            ThemedGallery::themedRow(dark, "%s, %dx%d", size.width(), size.height()) << size;
    }
}

void TestProbeTransferWizard::walkThroughThePages()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    ThemedGallery::Run theme(dark);
    ConfigFileGenerator::Options sourceOptions;
    sourceOptions.probes = 14;
    ConfigFileGenerator::Options target;
    target.guid = QStringLiteral("{5A1C0D3E-0000-4000-8000-00000000B002}");
    target.firstId = 9000;
    target.probes = 1;
    const QString source = ConfigFileFixture::write(
        m_dir.path(), QStringLiteral("source.dat"), ConfigFileGenerator::generate(sourceOptions).xml);
    const QString good = ConfigFileFixture::write(
        m_dir.path(), QStringLiteral("Vrax Configuration.dat"), ConfigFileGenerator::generate(target).xml);
    target.treeVersion = 8;
    const QString other = ConfigFileFixture::write(
        m_dir.path(), QStringLiteral("other.dat"), ConfigFileGenerator::generate(target).xml);

    QVERIFY(m_wizard.load(QUrl(QStringLiteral("qrc:/probetransfer/probetransfer.qml")), dark, size));
    DataTransferModel *model = nullptr;
    QTRY_VERIFY((model = m_wizard.find<DataTransferModel>()));
    QTRY_COMPARE(m_wizard.depth(), 1);
    QCOMPARE(m_wizard.text("backButton"), QStringLiteral("Cancel"));
    // The tab row's arrow, a glyph of the icon font, reads as the step back it takes.
    QCOMPARE(accessibleName(m_wizard.item("tabBack")), QStringLiteral("Cancel"));
    QVERIFY(!m_wizard.item("nextButton")->isEnabled());
    const int localRow = model->sourceServerList()->rowCount() - 1;
    model->setFileChooser([source] { return source; });
    model->setSource(localRow);
    model->setFileChooser([other] { return other; });
    model->setTarget(localRow);
    QTRY_VERIFY(m_wizard.item("nextButton")->isEnabled());
    keep(QStringLiteral("1-systems"), dark);

    // A check that fails lists its finding and keeps the wizard on its page.
    QVERIFY(m_wizard.click("nextButton"));
    QTRY_COMPARE(m_wizard.depth(), 2);
    QTRY_VERIFY(model->getServerComparisonDone());
    QCOMPARE(accessibleName(m_wizard.item("tabBack")), QStringLiteral("Back"));
    QTRY_COMPARE(m_wizard.text("compatibility"),
        QStringLiteral("The source system and target system are not compatible for the probe transfer."));
    QVERIFY(!m_wizard.item("nextButton")->isEnabled());
    QVERIFY(m_wizard.item("showConfiguration")->isVisible());
    keep(QStringLiteral("2-check-failed"), dark);

    QVERIFY(m_wizard.click("backButton"));
    QTRY_COMPARE(m_wizard.depth(), 1);
    model->setFileChooser([good] { return good; });
    model->setTarget(localRow);
    QVERIFY(m_wizard.click("nextButton"));
    QTRY_COMPARE(m_wizard.depth(), 2);
    QTRY_COMPARE(m_wizard.text("compatibility"),
        QStringLiteral("The source system and target system are compatible for the probe transfer."));
    keep(QStringLiteral("2-check-passed"), dark);

    QVERIFY(m_wizard.click("nextButton"));
    QTRY_COMPARE(m_wizard.depth(), 3);
    QCOMPARE(model->probeList()->rowCount(), 14);
    QVERIFY(!m_wizard.item("nextButton")->isEnabled());
    for (const int row : { 2, 3, 5 })
        model->probeList()->setData(model->probeList()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    QTRY_COMPARE(m_wizard.item("selectAll")->property("checkState").toInt(), int(Qt::PartiallyChecked));
    keep(QStringLiteral("3-probes"), dark);

    QVERIFY(m_wizard.click("nextButton"));
    QTRY_COMPARE(m_wizard.depth(), 4);
    QCOMPARE(m_wizard.text("nextButton"), QStringLiteral("Start transfer"));
    QVERIFY(!m_wizard.item("openAccessAddresses")->property("checked").toBool());
    keep(QStringLiteral("4-summary"), dark);

    QVERIFY(m_wizard.click("nextButton"));
    QTRY_COMPARE(model->transferStatus(), DataTransferModel::TransferStatus::Successful);
    QTRY_COMPARE(m_wizard.text("nextButton"), QStringLiteral("Close"));
    QVERIFY(!m_wizard.item("backButton")->isVisible());
    QVERIFY(!m_wizard.item("tabSystems")->isEnabled());
    QVERIFY(m_wizard.item("tabSummary")->isEnabled());
    keep(QStringLiteral("4-transferred"), dark);
    const QStringList warnings = ThemedGallery::warnings().filter(QStringLiteral("qml"), Qt::CaseInsensitive);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    m_wizard.close();
}

// A page that scrolls above the buttons of a short window: the control that Tab reaches comes into sight. The window is
// shorter than the page by more than the height of its fields.
void TestProbeTransferWizard::keyboardBringsAControlIntoSight()
{
    QVERIFY(m_wizard.load(QUrl(QStringLiteral("qrc:/probetransfer/probetransfer.qml")), false, QSize(819, 420)));
    QTRY_COMPARE(m_wizard.depth(), 1);
    QQuickItem *pageArea = m_wizard.item("pageArea");
    QVERIFY(pageArea);
    // Laid out once the window draws the page.
    QTRY_VERIFY(pageArea->height() > 0 && pageArea->property("contentHeight").toReal() > pageArea->height());
    // Scrolled down to the end of the information, the systems' fields are out of sight.
    pageArea->setProperty("contentY", pageArea->property("contentHeight").toReal() - pageArea->height());
    QQuickItem *source = m_wizard.item("Source system");
    QVERIFY(source);
    const auto seen = [&] {
        const QRectF area = pageArea->mapRectToScene(QRectF(0, 0, pageArea->width(), pageArea->height()));
        return area.contains(source->mapRectToScene(QRectF(0, 0, source->width(), source->height())));
    };
    QVERIFY(!seen());
    m_wizard.view()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_wizard.view()));
    // Tab goes on from the buttons at the bottom, below the page.
    m_wizard.item("backButton")->forceActiveFocus();
    for (int press = 0; press < 12 && m_wizard.view()->activeFocusItem() != source; ++press)
        QTest::keyClick(m_wizard.view(), Qt::Key_Tab);
    QCOMPARE(m_wizard.view()->activeFocusItem(), source);
    QTRY_VERIFY(seen());
    m_wizard.close();
}

// The window opens with the focus on the source system's field, which a reader then reads; Tab goes on to the target.
void TestProbeTransferWizard::opensOnTheFirstField()
{
    QVERIFY(m_wizard.load(QUrl(QStringLiteral("qrc:/probetransfer/probetransfer.qml")), false, QSize(1000, 700)));
    QTRY_COMPARE(m_wizard.depth(), 1);
    m_wizard.view()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_wizard.view()));
    QQuickItem *source = m_wizard.item("Source system");
    QVERIFY(source);
    QTRY_COMPARE(m_wizard.view()->activeFocusItem(), source);
    QTest::keyClick(m_wizard.view(), Qt::Key_Tab);
    QCOMPARE(m_wizard.view()->activeFocusItem(), m_wizard.item("Target system"));
    // Every stop of the page shows that the keyboard is on it.
    const QStringList unmarked = stopsShowingNoFocus(m_wizard.view());
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char(' '))));
    m_wizard.close();
}

VRAX_APPLICATION_TEST_MAIN(TestProbeTransferWizard)
#include "tst_probetransferwizard.moc"
