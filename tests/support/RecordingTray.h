/*
 * Stands in for the tray icon and its sounds by noting calls instead of showing or playing
 * anything. Many icon calls become lines of text in one list, in call order. Balloons, status
 * counts and account items go to fields of their own, so their order relative to that list is not
 * kept.
 */
#pragma once

#include "desktop/dialogs/TrayIconManagerBase.h"
#include "desktop/dialogs/TraySounds.h"

#include <QList>
#include <QPair>
#include <QStringList>

// Records every call of the tray manager on its icon, in order.
class RecordingIconManager : public TrayIconManagerBase
{
public:
    QStringList calls;
    QList<QPair<int, QString>> balloons;
    QString lastCounts;
    int evaluations = 0;

    void createTrayIcon() override { calls << QStringLiteral("createTrayIcon"); }
    void showMessage(int type, const QString &text) override { balloons.append({ type, text }); }
    void setStatusCounts(int down, int newDown, int warning, int newWarning, bool connectionError) override
    {
        // Each call overwrites the last, and the flag is written as 0 or 1: 3, 1, 2, 0 and true
        // give "3 1 2 0 1".
        lastCounts
            = QStringLiteral("%1 %2 %3 %4 %5").arg(down).arg(newDown).arg(warning).arg(newWarning).arg(connectionError);
        // Grows even when the counts are unchanged, which the text alone would not show.
        ++evaluations;
    }
    void updateBlinking() override { calls << QStringLiteral("updateBlinking"); }
    void setBlinkSettings(bool onDown, bool onWarning) override
    {
        calls << QStringLiteral("setBlinkSettings %1 %2").arg(onDown).arg(onWarning);
    }
    void setCheckNowEnabled(bool enabled) override { calls << QStringLiteral("setCheckNowEnabled %1").arg(enabled); }
    void setAccountItems(const TrayAccountItems &items) override { this->items = items; }
    void removeAccountItem(int sqlId) override { calls << QStringLiteral("removeAccountItem %1").arg(sqlId); }
    void rebuildMenu() override { calls << QStringLiteral("rebuildMenu"); }
    void showNewVersionMessage(const QString &version) override { calls << QStringLiteral("newVersion ") + version; }
    void refreshUpdatedAgo() override { calls << QStringLiteral("refreshUpdatedAgo"); }

    TrayAccountItems items;
};

// Plays nothing; records what would play. Every sound with a source is loaded and idle.
class RecordingSounds : public TraySounds
{
public:
    QStringList played;
    bool output = true;

    bool hasOutput() const override { return output; }
    bool canPlay(Kind kind) const override { return !source(kind).isEmpty(); }
    // The kind is the index into this list, so its values must run from 0 to 2 in this order.
    void play(Kind kind) override { played << QStringList { "down", "warning", "allok" }.at(kind); }
};
