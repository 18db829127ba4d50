#pragma once

#include <cstdint>
#include <vector>

namespace KX {

class Frame;

// Told of the frames a player shows and its position in a sequence run; called on projector
// threads. The frame may be read during the call only.
class FrameListener
{
public:
    virtual ~FrameListener() = default;
    virtual void frameRendered(const Frame& frame) = 0;
    virtual void positionChanged(const int64_t* time) = 0;
};

// Listeners in order of addition (duplicates allowed), not owned.
class FrameListenerList
{
public:
    void add(FrameListener* listener)
    {
        if (listener)
            m_listeners.push_back(listener);
    }
    void notifyFrame(const Frame& frame) const
    {
        for (FrameListener* l : m_listeners)
            l->frameRendered(frame);
    }
    void notifyPosition(const int64_t* time) const
    {
        for (FrameListener* l : m_listeners)
            l->positionChanged(time);
    }
    void clear() { m_listeners.clear(); }
    bool empty() const { return m_listeners.empty(); }

private:
    std::vector<FrameListener*> m_listeners;
};

}  // namespace KX
