/*
 * Gives the owner of a notice setters for its content, signals for its three buttons and direct
 * access to its inner widgets. The id is fixed at construction and comes back with each signal, so
 * the owner can find the notice again.
 */
#pragma once

#include <QFrame>

class CustomToolButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// One notice of the in-window message stack: title, message, optional icon, up to two text buttons and a close
// button.
class AppMessageWidget : public QFrame
{
    Q_OBJECT
public:
    AppMessageWidget(const QString &id, QWidget *parent = nullptr);

    QString id() const { return m_id; }
    int type() const { return m_type; }
    void setTitle(const QString &title);
    void setMessage(const QString &message, Qt::TextFormat format = Qt::PlainText);
    void setConfirmationText(const QString &text);
    void setDismissText(const QString &text);
    void setCloseButtonVisible(bool visible);
    void setType(int type);
    // Replaces the current icon; an empty path removes it.
    void setIcon(const QString &path);

    QSize minimumSizeHint() const override;

    // The widgets returned from here on belong to the notice and must not be deleted or kept
    // beyond its life.
    QLabel *titleLabel() const { return m_toastTitle; }
    QLabel *messageLabel() const { return m_toastMessage; }
    QWidget *statusStripe() const { return m_statusWidget; }
    QVBoxLayout *contentVerticalLayout() const { return m_contentVerticalLayout; }
    CustomToolButton *closeButton() const { return m_closeToastButton; }
    CustomToolButton *confirmationButton() const { return m_confirmationButton; }
    CustomToolButton *dismissButton() const { return m_dismissButton; }

signals:
    void dismissClicked(const QString &id);
    void confirmationClicked(const QString &id);
    // Only a request: the notice stays in place until its owner removes it.
    void closeRequested(const QString &id);

private:
    void setupUi();

    QString m_id;
    // Kept for the owner's use; the notice does not act on it.
    int m_type = 0;
    QWidget *m_statusWidget = nullptr;
    QHBoxLayout *m_contentLayout = nullptr;
    QVBoxLayout *m_contentVerticalLayout = nullptr;
    QLabel *m_toastTitle = nullptr;
    QLabel *m_toastMessage = nullptr;
    CustomToolButton *m_closeToastButton = nullptr;
    CustomToolButton *m_dismissButton = nullptr;
    CustomToolButton *m_confirmationButton = nullptr;
};
