/*
 * Offers the standard busses whose names the target folder does not have yet, plus an entry for a
 * name of the user's own. The constructor fills a private catalogue and lists only names; accept()
 * looks the chosen names up in that catalogue and inserts clones into the folder through the
 * model. When the custom entry is among the chosen, addCustomBus() takes over and repeats question
 * and check until a name is usable or the user gives up.
 */
#include "app/widgets/addbussesdialog.h"

#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/model/projectionbus.h"
#include "engine/model/typeids.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>

namespace {

// Counted from the front of the catalogue, so which busses are offered depends on the order in
// which makeStandardBusses() delivers them.
constexpr unsigned OfferedStandardBusses = 21;

} // namespace

AddBussesDialog::AddBussesDialog(QWidget* parent, KX::ProjectionBusses* busses, ShowFileModel* model)
    : QDialog(parent), m_busses(busses), m_model(model)
{
    setObjectName(QStringLiteral("AddBussesDialog"));
    resize(400, 300);
    setWindowIcon(QIcon(QStringLiteral(":/res/bus.svg")));
    setWindowTitle(tr("Add Busses"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    listWidgetBusses = new QListWidget(this);
    listWidgetBusses->setObjectName(QStringLiteral("listWidgetBusses"));
    listWidgetBusses->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(listWidgetBusses);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &AddBussesDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &AddBussesDialog::reject);
    // The index sent with the signal is not used: accept() works from the selection.
    connect(listWidgetBusses, &QListWidget::doubleClicked, this, &AddBussesDialog::accept);

    std::unique_ptr<KX::ProjectionBusses> standard(KX::ProjectionBusses::makeStandardBusses());
    m_standard.assignAll(*standard);
    // The catalogue repeats the two screens, which appending counts on to 3 and 4; the dialog
    // offers each standard bus once.
    while (m_standard.childCount() > OfferedStandardBusses)
        delete m_standard.takeChildAt(m_standard.childCount() - 1);
    // Busses are compared by name alone. Without a folder the whole catalogue is listed.
    for (const KX::ShowFileItem* bus : m_standard.children()) {
        if (!m_busses || !m_busses->findChild(bus->name()))
            listWidgetBusses->addItem(QString::fromStdString(bus->name()));
    }
    // accept() recognises this entry by its translated text, not by its row, so both places must
    // use the same source text.
    listWidgetBusses->addItem(tr("Custom..."));
}

AddBussesDialog::~AddBussesDialog() = default;

QString AddBussesDialog::refusal(const QString& name) const
{
    // A leading "#" would be read as a child index by every lookup of the name.
    if (name.startsWith(QLatin1Char('#')))
        return tr("A bus name may not begin with \"#\".");
    if (m_busses && m_busses->findChild(name.toStdString()))
        return tr("Bus \"%1\" already exists.\n Please select another name.").arg(name);
    return QString();
}

void AddBussesDialog::showWarning(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, tr("Add Bus"), text, QMessageBox::Ok, this);
    if (UserPrompt* prompt = m_model ? m_model->prompt() : nullptr)
        prompt->runDialog(box);
    else
        box.exec();
}

QString AddBussesDialog::askName(const QString& proposal)
{
    QInputDialog input(this);
    input.setWindowTitle(tr("Add custom bus"));
    input.setLabelText(tr("Please select a bus name:"));
    input.setTextEchoMode(QLineEdit::Normal);
    input.setTextValue(proposal);
    UserPrompt* prompt = m_model ? m_model->prompt() : nullptr;
    const int result = prompt ? prompt->runDialog(input) : input.exec();
    if (result != QDialog::Accepted)
        return QString();
    const QString name = input.textValue().trimmed();
    // Blank input becomes the null text too, so one isNull() test in the caller covers both
    // cancelling and typing nothing.
    return name.isEmpty() ? QString() : name;
}

// Uses the folder and the model unchecked; accept() calls it only after testing both for null.
void AddBussesDialog::addCustomBus()
{
    const std::string base = tr("Custom Bus").toStdString();
    QString proposal = QString::fromStdString(
        m_busses->findChild(base) ? KX::ShowFileItem::uniqueChildName(m_busses, nullptr, base) : base);
    for (;;) {
        const QString name = askName(proposal);
        // Cancelled, or nothing typed: the dialog stays open.
        if (name.isNull())
            return;
        const QString why = refusal(name);
        if (why.isEmpty()) {
            auto* bus = KX::ShowFileItem::create(KX::TypeId::ProjectionBus);
            bus->setName(name.toStdString());
            m_model->insertItem(m_busses, int(m_busses->childCount()), bus, tr("Add custom bus"));
            // The base class is named on purpose: this class's accept() would find the custom
            // entry still selected and ask for a name again.
            QDialog::accept();
            return;
        }
        showWarning(why);
        const std::string typed = name.toStdString();
        // A name refused for its "#" is replaced by the base name, while a duplicate is offered
        // again in a unique form. front() is valid because askName() returns either the null text,
        // handled above, or at least one character.
        proposal = QString::fromStdString(typed.front() == '#' ? base
                                                                : KX::ShowFileItem::uniqueChildName(m_busses, nullptr, typed));
    }
}

void AddBussesDialog::accept()
{
    // With no folder or no model there is nothing to insert into, so OK merely closes the dialog.
    if (!m_busses || !m_model) {
        QDialog::accept();
        return;
    }
    const QList<QListWidgetItem*> selected = listWidgetBusses->selectedItems();
    const QString custom = tr("Custom...");
    // The custom entry wins over the rest of the selection: standard busses chosen along with it
    // are not added.
    for (const QListWidgetItem* item : selected) {
        if (item->text() == custom) {
            addCustomBus();
            return;
        }
    }
    if (!selected.isEmpty()) {
        QUndoStack* stack = m_model->undoStack(ShowFileModel::ShowsStack);
        // Opened only for a non-empty selection, since even an empty macro leaves an entry on the
        // undo stack.
        stack->beginMacro(tr("Add Busses"));
        for (const QListWidgetItem* item : selected) {
            // The clone leaves the catalogue's own bus in place. childCount() is read anew for
            // each insertion, so every bus goes behind the one before it.
            const KX::ShowFileItem* bus = m_standard.findChild(item->text().toStdString());
            if (bus)
                m_model->insertItem(m_busses, int(m_busses->childCount()), bus->clone(), QString());
        }
        stack->endMacro();
    }
    QDialog::accept();
}
