#pragma once

#include <QDateTime>
#include <QWidget>

class CustomLineEdit;
class DateTimePickerWidget;
class QFrame;
class QMenu;

// The input for one point in time: a date field, a divider and a time field that only display the value; a click
// opens the date-time picker in a popup, whose Save takes the choice over.
class CustomDateTimeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CustomDateTimeWidget(QWidget *parent = nullptr);

    void setDateTime(const QDateTime &dateTime);
    QDateTime dateTime() const { return m_dateTime; }
    void setErrorState(bool error);

    CustomLineEdit *dateField() const { return m_dateField; }
    CustomLineEdit *timeField() const { return m_timeField; }
    QFrame *divider() const { return m_divider; }
    QMenu *menu() const { return m_menu; }
    DateTimePickerWidget *picker() const { return m_picker; }

signals:
    void valueChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    CustomLineEdit *createField(const char *sectionProperty, const QString &icon);
    void openPopup();
    void menuClosing();

    CustomLineEdit *m_dateField = nullptr;
    CustomLineEdit *m_timeField = nullptr;
    QFrame *m_divider = nullptr;
    QMenu *m_menu = nullptr;
    DateTimePickerWidget *m_picker = nullptr;
    QDateTime m_dateTime;
    bool m_cancelled = false;
    bool m_saved = false;
};
