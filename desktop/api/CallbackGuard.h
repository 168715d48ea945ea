#pragma once

#include <memory>
#include <utility>

// A web page answers every script still pending from its own destructor, which runs after the destructor of a
// subclass of the page and, for a page that a widget owns, after the widget's. A QPointer to the object that asked
// is cleared only in ~QObject, too late: the answer would reach an object that is half gone. The object that asks
// keeps a guard as a member instead; the guard expires with the object's own members, and a callback it wrapped
// does nothing after that.
class CallbackGuard
{
public:
    CallbackGuard() = default;
    CallbackGuard(const CallbackGuard &) = delete;
    CallbackGuard &operator=(const CallbackGuard &) = delete;

    template<typename Callback> auto wrap(Callback callback) const
    {
        return [alive = std::weak_ptr<const bool>(m_alive), callback = std::move(callback)](const auto &...args) {
            if (!alive.expired())
                callback(args...);
        };
    }

private:
    const std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};
