#pragma once

#include <QLineEdit>

// A line edit that shows an error mark while the user's input is not acceptable (by its validator and input mask)
// and a success mark once it is, and reports changes of validity.
class ValidatedLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ValidatedLineEdit(QWidget *parent = nullptr);

    void setValidationMask(const QString &mask);
    void setErrorText(const QString &text);
    void setSuccessText(const QString &text);
    void reset();
    void hideValidationIcons();

    QAction *errorAction() const { return m_errorAction; }
    QAction *successAction() const { return m_successAction; }

signals:
    void validityChanged(bool isValid);

private slots:
    void textEditedSlot();

private:
    QAction *m_errorAction;
    QAction *m_successAction;
    bool m_valid = false;
};
