#pragma once

#include <memory>
#include <string>

namespace KX {
class FramePlayer;
class ProjectorManager;
class Projector;
class Sequence;
class ShowFileItem;
} // namespace KX

namespace Settings {

// The test patterns of the projector setup window: one pattern at a time, played from a copy
// on a player of its own bound to one projector. Off: the feature is switched off; Armed: on,
// nothing shown; Showing: the player runs with its copy.
//
// Main thread. Projector threads read the player; every change goes through its setters, and
// a copy is deleted only after the player was given the next one or stopped.
class TestFrames
{
  public:
    enum class State { Off, Armed, Showing };

    // The target a pattern is played under when the caller names none; every projector the
    // window makes carries a mapping of this name.
    static const char* const DefaultTarget;

    // The manager must outlive the test frames; null shows nothing anywhere.
    explicit TestFrames(KX::ProjectorManager* manager);
    ~TestFrames();
    TestFrames(const TestFrames&) = delete;
    TestFrames& operator=(const TestFrames&) = delete;

    // Switching off takes the pattern off; switching on shows nothing until the next pattern.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // Plays a copy of frame 0 of the sequence on the projector under the bus's name (the
    // default target when empty), without the mapping's geometry when asked. A null sequence
    // takes the pattern off, whichever projector shows it. Nothing while switched off.
    void testFrame(KX::Projector* pro, const KX::Sequence* seq, const std::string& bus, bool disableGeometry);
    void takeOff();
    // Whether the pattern shows on this projector or on one below this item. Before such an
    // item leaves the tree the pattern must go: the player must not keep a pointer to it.
    bool showsWithin(const KX::ShowFileItem* item) const;

    State state() const;
    KX::FramePlayer* player() const { return m_player.get(); }
    KX::Sequence* sequence() const { return m_sequence.get(); }
    // The projector the pattern is shown on; null unless showing.
    KX::Projector* projector() const;

    // The identification pattern: a white circle over the whole output square on the layer
    // "Testframe" (id 101), in a frame named "Color Mapping Test Frame".
    static std::unique_ptr<KX::Sequence> createProjectorTestSequence();

  private:
    KX::ProjectorManager* m_manager;
    bool m_enabled = false;
    KX::Projector* m_projector = nullptr;
    std::unique_ptr<KX::FramePlayer> m_player;
    std::unique_ptr<KX::Sequence> m_sequence;
};

} // namespace Settings
