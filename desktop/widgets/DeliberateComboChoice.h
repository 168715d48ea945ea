#pragma once

#include <QObject>

class QComboBox;
class QEvent;

// Lets a closed combo box change its choice only when the user picks an entry from its opened list. The keys that
// would step through the entries of the closed box (arrows, page keys, Home, End, a typed letter) open the list
// instead, and the wheel leaves the choice alone. For choices whose change acts at once or asks a question (a
// restart): moving through the entries is not choosing one. The caller listens to QComboBox::activated.
class DeliberateComboChoice : public QObject
{
    Q_OBJECT
public:
    // The filter becomes a child of the combo box.
    static void install(QComboBox *combo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DeliberateComboChoice(QComboBox *combo);

    QComboBox *m_combo;
};
