#pragma once

#include <QDialog>
#include <QList>
#include <QProgressBar>

class CustomToolButton;
class SpinnerWidget;
class QVBoxLayout;

// A small frameless, window-modal dialog with the busy spinner above one progress bar per running job. Jobs are
// registered, started, advanced and finished by id; the dialog shows itself at the first start and hides itself,
// emptied, when every registered bar has finished.
class ProgressDialog : public QDialog
{
    Q_OBJECT
public:
    class ProgressBar : public QProgressBar
    {
    public:
        ProgressBar(int id, bool autoFinish, QWidget *parent = nullptr);
        ~ProgressBar() override;

        int id() const { return m_id; }
        bool isFinished() const { return m_finished; }
        void updateValue(int value);
        void markFinished();

    private:
        int m_id;
        bool m_autoFinish;
        bool m_finished = false;
    };

    explicit ProgressDialog(QWidget *parent = nullptr);

    int addProgressBar(bool autoFinish);
    void setAbortVisible(bool visible);

    const QList<ProgressBar *> &progressBars() const { return m_bars; }
    CustomToolButton *abortButton() const { return m_abortButton; }

public slots:
    void start(uint pId, int pMin = 0, int pMax = 0);
    void finish(uint pId);
    void setValue(uint pId, int pVal);
    void valuePlusPlus(uint pId);

signals:
    void abortButtonClicked();

private:
    void setupUi();
    void checkAllFinished();
    ProgressBar *barOf(uint id) const;
    void changeValues(uint id, int delta, bool relative);

    QVBoxLayout *m_layout = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    CustomToolButton *m_abortButton = nullptr;
    QList<ProgressBar *> m_bars;
    int m_lastId = 0;
};
