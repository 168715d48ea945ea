#pragma once

#include <QCoreApplication>
#include <QWidget>

class QHBoxLayout;
class QItemSelection;
class QLabel;
class QPushButton;
class QSslCertificate;
class QStandardItem;
class QStandardItemModel;
class QVBoxLayout;
class VraxListView;

// The widget tree of the certificates page: the explanation and the remove button above the list.
class SettingsCertificateWidgetForm
{
    Q_DECLARE_TR_FUNCTIONS(SettingsCertificateWidget)
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label_2;
    QPushButton *removeButton;
    VraxListView *listView;
};

// The certificates page of the settings dialog: the server certificates the user chose to trust, following the
// trust store live, and the removal of one of them.
class SettingsCertificateWidget : public QWidget
{
    Q_OBJECT
public:
    enum Role { HostRole = Qt::UserRole + 1, FingerprintRole, IssuerRole, ExpiryRole };

    explicit SettingsCertificateWidget(QWidget *parent = nullptr);
    ~SettingsCertificateWidget() override;

    // "OU values, O values", each list joined by "," as the row shows it.
    static QString issuerText(const QSslCertificate &certificate);

private:
    void updateRemoveButton(const QItemSelection &selected);
    void removeSelectedCertificate();
    // A host already listed gets its row replaced: a certificate trusted anew for the same host replaces the old.
    void certificateAdded(const QString &host);
    void certificateRemoved(const QString &host);
    int rowOfHost(const QString &host) const;
    static QStandardItem *itemForHost(const QString &host);

    SettingsCertificateWidgetForm *ui;
    QStandardItemModel *m_model = nullptr;
};
