#pragma once

#include "engine/model/projectionbusses.h"

#include <QDialog>

#include <string>

class QDialogButtonBox;
class QListWidget;
class ShowFileModel;

// Adds standard busses the show lacks, or one custom bus, to a show's "Projection Busses"
// folder. Each addition goes through the show model, so the standard busses chosen at once are
// one undo step and a custom bus another. Boxes and the name input go through the model's prompt.
class AddBussesDialog : public QDialog
{
    Q_OBJECT

  public:
    // The folder lies in the model's tree; both outlive the dialog.
    AddBussesDialog(QWidget* parent, KX::ProjectionBusses* busses, ShowFileModel* model);
    ~AddBussesDialog() override;

    QListWidget* list() const { return listWidgetBusses; }

    // A custom bus name as typed, trimmed; why it cannot be used, or empty when it can.
    QString refusal(const QString& name) const;

  public slots:
    void accept() override;

  private:
    // The name the user confirms, trimmed, or the null text when cancelled.
    QString askName(const QString& proposal);
    void addCustomBus();
    void showWarning(const QString& text);

    KX::ProjectionBusses* m_busses;
    ShowFileModel* m_model;
    KX::ProjectionBusses m_standard;
    QListWidget* listWidgetBusses = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};
