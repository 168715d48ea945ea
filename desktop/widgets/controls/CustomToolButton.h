#pragma once

#include "desktop/widgets/ToolButton.h"

class QMenu;

// The push button of every widget screen, which Enter and Return press; its type is published to the style sheet as
// "buttonType".
class CustomToolButton : public ToolButton
{
    Q_OBJECT
public:
    enum ButtonType {
        primaryButton = 0,
        secondaryButton = 1,
        ghostButton = 2,
        dangerButton = 3,
        dangerGhostButton = 4,
        controlButton = 5,
        defaultOldStyle = 6
    };

    explicit CustomToolButton(QWidget *parent = nullptr);
    ~CustomToolButton() override;

    void setButtonType(int type);
    // Hides the base operation so that the square sizing follows the text.
    void setText(const QString &text);
    void setMenu(QMenu *menu);
    void updateSquareSize();
};
