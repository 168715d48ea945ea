#pragma once

#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"

#include <QCoreApplication>
#include <QSignalSpy>

// A check that an action sent the server nothing looks once whatever the action sent would have reached it; a fixed
// pause is too short on a busy machine. The client's network manager sends the requests asked of it in their order:
// a status request asked for after the action and what the action queued (a view's delayed layout that fetches
// rows, say), answered, has left after anything the action asked it to send. It goes out for an account of its own,
// which nobody else listens to, and is one more status request in the log.
inline bool statusAnsweredAfterwards(const SimulatedServer &server)
{
    QCoreApplication::processEvents();
    Account account;
    account.setServer(server.url());
    account.setUsername(server.user());
    account.setPasshash(server.passhash());
    GetStatusRequest request(VraxClient::instance(), &account);
    QSignalSpy answered(&request, &GetStatusRequest::statusReceived);
    request.go();
    return answered.wait(TestWaits::bound);
}
