#include "desktop/admin/DataTransferModel.h"
#include "desktop/admin/ProbeListModel.h"
#include "desktop/core/TypeRegistration.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/ConfigFileFixture.h"
#include "support/ConfigFileGenerator.h"
#include "support/KeptPicture.h"
#include "support/ThemedGallery.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

using VraxConfigDataTransfer::DataTransferModel;

// The probe-transfer wizard's pages under both themes, walked with two local configuration files: a check that
// fails, a check that passes, the choice of probes and the transfer.
class TestProbeTransferWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void walkThroughThePages_data();
    void walkThroughThePages();

private:
    QQuickItem *item(const char *name) const;
    void click(const char *name);
    QString text(const char *name) const { return item(name) ? item(name)->property("text").toString() : QString(); }
    int depth() const;
    void keep(const QString &page, bool dark);

    QTemporaryDir m_dir;
    std::unique_ptr<QQuickView> m_view;
};

void TestProbeTransferWizard::initTestCase()
{
    registerApplicationTypes();
    DataTransferModel::initWizardResources();
    AppSettings().setValue(QStringLiteral("ProbeTransferDebug"), true);
}

QQuickItem *TestProbeTransferWizard::item(const char *name) const
{
    return m_view->rootObject()->findChild<QQuickItem *>(QLatin1String(name));
}

void TestProbeTransferWizard::click(const char *name)
{
    QQuickItem *button = item(name);
    QVERIFY2(button, name);
    QVERIFY2(button->isEnabled(), name);
    QMetaObject::invokeMethod(button, "clicked");
}

int TestProbeTransferWizard::depth() const
{
    auto *stack = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("stackView"));
    return stack ? stack->property("depth").toInt() : -1;
}

void TestProbeTransferWizard::keep(const QString &page, bool dark)
{
    QTest::qWait(150);
    keepPicture(m_view->grabWindow(), QStringLiteral("probetransfer-%1-%2").arg(page, dark ? "dark" : "light"));
}

void TestProbeTransferWizard::walkThroughThePages_data()
{
    ThemedGallery::addThemeRows();
}

void TestProbeTransferWizard::walkThroughThePages()
{
    QFETCH(bool, dark);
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

    m_view = std::make_unique<QQuickView>();
    m_view->engine()->addImportPath(QStringLiteral("qrc:/imports"));
    m_view->rootContext()->setContextProperty(QStringLiteral("vraxDarkTheme"), dark);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(1200, 815);
    m_view->setSource(QUrl(QStringLiteral("qrc:/probetransfer/probetransfer.qml")));
    QVERIFY2(m_view->errors().isEmpty(), qPrintable(m_view->errors().value(0).toString()));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    DataTransferModel *model = nullptr;
    QTRY_VERIFY((model = m_view->rootObject()->findChild<DataTransferModel *>()));
    QTRY_COMPARE(depth(), 1);
    QCOMPARE(text("backButton"), QStringLiteral("Cancel"));
    QVERIFY(!item("nextButton")->isEnabled());
    const int localRow = model->sourceServerList()->rowCount() - 1;
    model->setFileChooser([source] { return source; });
    model->setSource(localRow);
    model->setFileChooser([other] { return other; });
    model->setTarget(localRow);
    QTRY_VERIFY(item("nextButton")->isEnabled());
    keep(QStringLiteral("1-systems"), dark);

    // A check that fails lists its finding and keeps the wizard on its page.
    click("nextButton");
    QTRY_COMPARE(depth(), 2);
    QTRY_VERIFY(model->getServerComparisonDone());
    QTRY_COMPARE(text("compatibility"),
        QStringLiteral("The source system and target system are not compatible for the probe transfer."));
    QVERIFY(!item("nextButton")->isEnabled());
    QVERIFY(item("showConfiguration")->isVisible());
    keep(QStringLiteral("2-check-failed"), dark);

    click("backButton");
    QTRY_COMPARE(depth(), 1);
    model->setFileChooser([good] { return good; });
    model->setTarget(localRow);
    click("nextButton");
    QTRY_COMPARE(depth(), 2);
    QTRY_COMPARE(text("compatibility"),
        QStringLiteral("The source system and target system are compatible for the probe transfer."));
    keep(QStringLiteral("2-check-passed"), dark);

    click("nextButton");
    QTRY_COMPARE(depth(), 3);
    QCOMPARE(model->probeList()->rowCount(), 14);
    QVERIFY(!item("nextButton")->isEnabled());
    for (const int row : { 2, 3, 5 })
        model->probeList()->setData(model->probeList()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    QTRY_COMPARE(item("selectAll")->property("checkState").toInt(), int(Qt::PartiallyChecked));
    keep(QStringLiteral("3-probes"), dark);

    click("nextButton");
    QTRY_COMPARE(depth(), 4);
    QCOMPARE(text("nextButton"), QStringLiteral("Start transfer"));
    QVERIFY(!item("openAccessAddresses")->property("checked").toBool());
    keep(QStringLiteral("4-summary"), dark);

    click("nextButton");
    QTRY_COMPARE(model->transferStatus(), DataTransferModel::TransferStatus::Successful);
    QTRY_COMPARE(text("nextButton"), QStringLiteral("Close"));
    QVERIFY(!item("backButton")->isVisible());
    QVERIFY(!item("tabSystems")->isEnabled());
    QVERIFY(item("tabSummary")->isEnabled());
    keep(QStringLiteral("4-transferred"), dark);
    const QStringList warnings = ThemedGallery::warnings().filter(QStringLiteral("qml"), Qt::CaseInsensitive);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    m_view.reset();
}

VRAX_APPLICATION_TEST_MAIN(TestProbeTransferWizard)
#include "tst_probetransferwizard.moc"
