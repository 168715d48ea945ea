#pragma once

#include <QKeySequenceEdit>
#include <QStringList>

// The shortcut field of a device tool: exactly one plain function key from F6 to F12, or nothing.
class CustomKeySequenceEdit : public QKeySequenceEdit
{
    Q_OBJECT
public:
    explicit CustomKeySequenceEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QStringList m_acceptedKeys;
};
