#pragma once

#include <QIcon>
#include <QLineEdit>

// A password field with an eye at its trailing edge that shows or hides the typed text.
class PasswordLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit PasswordLineEdit(QWidget *parent = nullptr);

    void setEyeVisible(bool visible);
    bool isEyeVisible() const { return m_eyeVisible; }
    QAction *eyeAction() const { return m_eyeAction; }

private slots:
    void clickedIcon();

private:
    QAction *m_eyeAction = nullptr;
    QIcon m_eyeIcon;
    bool m_eyeVisible = false;
};
