#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asks for a new name and reports it; the caller sends its own rename.
class GenericRenameDialog : public QDialog
{
    Q_OBJECT
public:
    GenericRenameDialog(const QString &name, QWidget *parent = nullptr);

    QLineEdit *renameLineEdit() const { return m_renameLineEdit; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

signals:
    void stringForRename(const QString &name);

private:
    QLabel *m_renameLabel = nullptr;
    QLineEdit *m_renameLineEdit = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
