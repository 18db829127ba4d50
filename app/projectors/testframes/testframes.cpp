#include "app/projectors/testframes/testframes.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/projector.h"

#include <memory>
#include <vector>

namespace Settings {

const char* const TestFrames::DefaultTarget = "Test Frames";

TestFrames::TestFrames(KX::ProjectorManager* manager) : m_manager(manager) {}

TestFrames::~TestFrames()
{
    takeOff();
}

void TestFrames::setEnabled(bool on)
{
    m_enabled = on;
    if (!on)
        takeOff();
}

void TestFrames::testFrame(KX::Projector* pro, const KX::Sequence* seq, const std::string& bus,
                           bool disableGeometry)
{
    if (!m_enabled)
        return;
    if (!seq) {
        takeOff();
        return;
    }
    if (!pro)
        return;
    if (!m_player) {
        m_player = std::make_unique<KX::FramePlayer>();
        m_player->setProjectorManager(m_manager);
    }
    std::unique_ptr<KX::Sequence> copy(static_cast<KX::Sequence*>(seq->clone()));
    m_player->setProjector(pro);
    m_player->skipRegionGeometry = disableGeometry;
    m_player->setSequence(copy.get(), std::vector<uint32_t>{0});
    // Routing follows the target name; set on every call, it also moves a running player to
    // its new projector.
    m_player->setTargetName(bus.empty() ? std::string(DefaultTarget) : bus);
    // The player no longer refers to the previous copy.
    m_sequence = std::move(copy);
    m_projector = pro;
    m_player->start();
}

void TestFrames::takeOff()
{
    if (!m_player)
        return;
    // Out of the projector manager before anything it reads goes. Under the tree's write lock
    // (a removal moving the mapping page's current cell) the manager lets the stopped player go
    // only once the lock is released, so the player and its copy live until then.
    m_player->stop();
    std::shared_ptr<KX::FramePlayer> player(std::move(m_player));
    std::shared_ptr<KX::Sequence> sequence(std::move(m_sequence));
    m_projector = nullptr;
    if (m_manager)
        m_manager->runAfterWrite([player, sequence]() mutable {
            player.reset();
            sequence.reset();
        });
}

bool TestFrames::showsWithin(const KX::ShowFileItem* item) const
{
    return m_projector && item && (item == m_projector || item->isAncestorOf(m_projector));
}

TestFrames::State TestFrames::state() const
{
    if (!m_enabled)
        return State::Off;
    return m_player ? State::Showing : State::Armed;
}

KX::Projector* TestFrames::projector() const
{
    return m_projector;
}

std::unique_ptr<KX::Sequence> TestFrames::createProjectorTestSequence()
{
    auto sequence = std::make_unique<KX::Sequence>();
    auto* layer = new KX::Layer(101);
    layer->setName("Testframe");
    sequence->layers()->appendChild(layer);

    KX::ShowFileItem* frame = KX::ShowFileItem::create(KX::TypeId::Frame);
    frame->setName("Color Mapping Test Frame");
    sequence->frames()->appendChild(frame);

    auto* object = new KX::VectorObject;
    object->setLayer(layer);
    const KX::BoundingBox square =
        KX::BoundingBox::fromCorners(KX::Vector{-32768.0, -32768.0, 0.0}, KX::Vector{32767.0, 32767.0, 0.0});
    object->appendChild(KX::Path::ellipseInBox(square, 0xFFFFFFFFu).release());
    frame->appendChild(object);
    return sequence;
}

} // namespace Settings
