#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class ReaderNotice;

// Lets the keyboard reach the links in a label's or a text browser's rich text: Tab steps from link to link and
// Enter opens the one it is on, as a click does. Qt moves to a link there without a change of focus, so a screen
// reader would hear nothing of it: the link's text is told to it as a notification.
class KeyboardLinks : public QObject
{
    Q_OBJECT
public:
    // A QLabel or a QTextEdit; the links live as long as the widget.
    static void enable(QWidget *text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyboardLinks(QWidget *text);
    QString selectedText() const;
    void tellSelectedLink();

    QWidget *m_text;
    QPointer<ReaderNotice> m_notice;
};
