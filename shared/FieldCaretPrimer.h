#pragma once

#include <QObject>

class QEvent;

// A screen reader names a line edit that the focus comes to, unless it hears of the field's text cursor first: a
// cursor moving in a field that holds the focus makes the field its current object without a word, and the focus that
// follows is then no news to it. A line edit tells of its cursor the first time the cursor is placed, which for an
// empty field is as the focus arrives (Tab selects all of nothing). This filter of the application places each line
// edit's cursor where it is as the edit is polished, long before it can hold the focus, so that the focus comes to a
// field whose cursor has nothing new to tell.
class FieldCaretPrimer : public QObject
{
    Q_OBJECT
public:
    explicit FieldCaretPrimer(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
