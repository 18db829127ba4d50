#pragma once

#include "app/shell/windowfactories.h"

#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSettings;
class UserPrompt;

namespace KX {
class AudioBackend;
class BlockFile;
class MidiBackend;
} // namespace KX

// What the controller takes from its surroundings. The program passes the defaults; tests pass
// a settings store and data folder of their own, a scripted prompt and a recorder of the
// controller's construction and destruction steps.
struct ShellEnvironment
{
    // Null: the application's per-user store, opened and owned by the controller.
    QSettings* settings = nullptr;
    // Null: the toolkit's boxes and dialogs.
    UserPrompt* prompt = nullptr;
    // Empty: the first application-local data location of the platform.
    QString dataFolder;
    // Empty: <program folder>/../Resources/manual, where the build and the package put the manual.
    QString manualFolder;
    WindowFactories windows;
    // Told each engine singleton as it is made ("+name") and deleted ("-name").
    std::function<void(const char* step)> lifecycle;
    // Makes the audio back end when the controller makes the audio device list (null: the
    // build's default back end).
    std::function<std::unique_ptr<KX::AudioBackend>()> audioBackend;
    // The same for the MIDI port list (null: the build's default back end).
    std::function<std::unique_ptr<KX::MidiBackend>()> midiBackend;
    // Null: the real check of the system's OpenGL version.
    std::function<bool()> openGlAvailable;
    // The bus of the login manager (idle-sleep lock, sleep and wake): "system" the system's bus,
    // empty none, else the address of a bus of the test's own.
    QString systemBus = QStringLiteral("system");
    // Trusted beside the system's certificates by the update check (tests: a throw-away one).
    QList<QSslCertificate> updateCheckCertificates;
    // Where the Art-Net node broadcasts (null: every interface's broadcast address); tests keep
    // it on the loopback network.
    std::function<std::vector<QHostAddress>()> artNetBroadcastTargets;
    // Called on every document and setup writer after it is created and before anything is
    // written; tests inject a write failure through it.
    std::function<void(KX::BlockFile&)> prepareWriter;
};
