#pragma once

#include <QDialog>

class Account;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Collects the name of a clone and, for a device, its host and service URL; the caller sends the clone after
// acceptance.
class CloneConfirmationDialog : public QDialog
{
    Q_OBJECT
public:
    CloneConfirmationDialog(Account *account, int objId, bool isDevice, QWidget *parent = nullptr);

    void setName(const QString &name);
    void setTargetName(const QString &name);
    QString name() const;
    QString host() const;
    QString serviceUrl() const;

    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

public slots:
    void verify(const QString &lineEditText = QString());
    // The source device's service URL as the server reported it. It fills the field only while the user has not
    // typed there: a late reply must not overwrite what was entered.
    void serviceUrlArrived(const QUrl &url);

private:
    bool m_isDevice;
    bool m_serviceUrlEdited = false;
    QLabel *m_cloningIntoLabel = nullptr;
    QLineEdit *m_nameLineEdit = nullptr;
    QLineEdit *m_hostLineEdit = nullptr;
    QLineEdit *m_serviceUrlLineEdit = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
