#pragma once

#include <QWidget>

// News for a screen reader of something that does not take the focus, spoken as it comes: offered to readers as a
// notification, which they speak as it shows. It draws nothing and takes no input.
class ReaderNotice : public QWidget
{
    Q_OBJECT
public:
    explicit ReaderNotice(QWidget *parent);

    // Shows the text to readers again, also when it is the same as before.
    void tell(const QString &text);
};
