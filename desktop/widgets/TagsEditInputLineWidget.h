#pragma once

#include <QLineEdit>

// The borderless input line of the tags editor: Return and Enter confirm a tag and nothing else, so that the line's
// own editingFinished, which drops the typed text, does not run for them.
class TagsEditInputLineWidget : public QLineEdit
{
public:
    explicit TagsEditInputLineWidget(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
