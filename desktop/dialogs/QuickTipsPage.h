#pragma once

#include <QPixmap>
#include <QUrl>
#include <QWidget>
#include <memory>

class QHBoxLayout;
class QLabel;
class QMovie;
class QTextBrowser;

// One tip of the quick tips: headline, rich-text body and a screenshot that shrinks to fit and opens at full size
// while pointed at. The page owns the tip's seen flag: bit (id mod 64) of "seen<id div 64>" in "quickTips".
class QuickTipsPage : public QWidget
{
    Q_OBJECT
public:
    QuickTipsPage(
        int id, const QString &title, const QString &text, const QString &mediaPath, QWidget *parent = nullptr);
    ~QuickTipsPage() override;

    int id() const { return m_id; }
    QString title() const { return m_title; }
    bool isSeen() const { return m_seen; }
    void setSeen(bool seen);
    void setHeadline(bool numbered, int position, int total);

    static bool storedSeen(int id);

signals:
    void linkClicked(const QUrl &link);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildForm();
    void loadMedia();
    void updateMediaSize();
    QSize availableMediaSize() const;
    QSize displayedMediaSize() const;
    void openZoom();

    float m_mediaAspectRatio = 0;
    int m_id;
    bool m_seen;
    int m_shownParts = 2;
    QString m_title;
    bool m_firstShowPending = true;
    QString m_mediaPath;
    std::unique_ptr<QMovie> m_animation;
    std::unique_ptr<QPixmap> m_image;
    QLabel *m_zoomPopup = nullptr;

    QHBoxLayout *m_layoutPage = nullptr;
    QHBoxLayout *m_layoutContent = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_titleLabel = nullptr;
    QTextBrowser *m_textBrowser = nullptr;
    QLabel *m_media = nullptr;
};
