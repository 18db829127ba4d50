/*
 * Builds a two-tab dialog from the stored settings and writes them back on OK. The constructor
 * fills the language box from availableLanguages, with languageLabel giving the visible text, and
 * then selects what QSettings holds. accept reads the widgets and stores their values, while
 * Cancel goes to reject and writes nothing. Loading and storing share the two keys below, so they
 * must stay the same for both.
 */
#include "app/timeline/stage/applicationsettingsdialog.h"

#include "app/showtree/userprompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLocale>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kTimelineRemoteKey = QStringLiteral("osc/tlRemote");

// Gives the native name with the code, such as "Deutsch (de)" for de, or the bare code when the
// locale has no native name.
QString languageLabel(const QString& code)
{
    if (code.isEmpty())
        return ApplicationSettingsDialog::tr("System language");
    const QLocale locale(code);
    const QString native = locale.nativeLanguageName();
    return native.isEmpty() ? code : native + QStringLiteral(" (") + code + QLatin1Char(')');
}

} // namespace

QStringList ApplicationSettingsDialog::availableLanguages()
{
    // KX_TRANSLATION_LANGUAGES: the codes of resources/translations, joined by commas at build time.
    QStringList codes{QString(), QStringLiteral("en")};
    // Codes already listed are skipped: "de,en,fr" yields the system entry, en, de and fr, with en
    // only once.
    for (const QString& code : QStringLiteral(KX_TRANSLATION_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!codes.contains(code))
            codes << code;
    return codes;
}

ApplicationSettingsDialog::ApplicationSettingsDialog(UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_prompt(prompt)
{
    setObjectName(QStringLiteral("ApplicationSettingsDialog"));
    setWindowTitle(tr("Application Settings"));
    setWindowIcon(QIcon(QStringLiteral(":/res/settings.svg")));
    setModal(true);
    resize(470, 303);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabWidgetInOut"));
    // Made without a parent: addTab hands the page to the tab widget, which then owns it.
    auto* general = new QWidget;
    general->setObjectName(QStringLiteral("tabGeneral"));
    auto* generalForm = new QFormLayout(general);
    m_language = new QComboBox(general);
    m_language->setObjectName(QStringLiteral("comboBoxLanguage"));
    // The code travels as item data, so the translated label is never what gets stored or searched
    // for.
    for (const QString& code : availableLanguages())
        m_language->addItem(languageLabel(code), code);
    generalForm->addRow(tr("Language"), m_language);
    tabs->addTab(general, tr("&General"));

    auto* osc = new QWidget;
    osc->setObjectName(QStringLiteral("tabOsc"));
    auto* oscForm = new QFormLayout(osc);
    m_timelineRemote = new QCheckBox(osc);
    m_timelineRemote->setObjectName(QStringLiteral("checkBoxOscTimelineRemote"));
    oscForm->addRow(tr("Enable Timeline Remote Control"), m_timelineRemote);
    tabs->addTab(osc, tr("OSC"));
    tabs->setCurrentIndex(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ApplicationSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ApplicationSettingsDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);

    const QSettings settings;
    // findData returns -1 for a stored code that is not offered, which leaves the box without a
    // selection.
    m_language->setCurrentIndex(m_language->findData(settings.value(kLanguageKey, QString()).toString()));
    m_timelineRemote->setChecked(settings.value(kTimelineRemoteKey, false).toBool());
}

void ApplicationSettingsDialog::accept()
{
    QSettings settings;
    const QString stored = settings.value(kLanguageKey, QString()).toString();
    // No selection counts as the system's language, so OK then replaces a stored code that is not
    // in the list.
    const QString chosen = m_language->currentIndex() >= 0 ? m_language->currentData().toString() : QString();
    // The note appears only when the language differs from the stored one, and it is shown before
    // the new code is written.
    if (chosen != stored) {
        m_prompt.information(this, tr("Restart required"), tr("Please restart Vantorel for the settings to take effect."));
        settings.setValue(kLanguageKey, chosen);
    }
    // Written on each OK, changed or not, and without a restart note.
    settings.setValue(kTimelineRemoteKey, m_timelineRemote->isChecked());
    QDialog::accept();
}

} // namespace TimeLine
