#pragma once

#include <QHash>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// The red banner above the all-servers sensor table: one line per problem, typically per unreachable server, and
// gone with the last line.
class PolyvaneTableErrorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PolyvaneTableErrorWidget(QWidget *parent = nullptr);

    // The first text given for a key stays until the key is removed. Server texts are shown as plain text.
    void addError(int key, const QString &text);
    void removeError(int key);
    QStringList lines() const;

private:
    QVBoxLayout *m_layout;
    QHash<int, QLabel *> m_labels;
};
