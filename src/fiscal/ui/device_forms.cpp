/*
 * Shows two dialogs: one asks where a graphic report goes, the other which installed printer to
 * use. `paramreport` runs the first and returns the device as a letter, while a document's name
 * travels separately through `ws.printing`. `printerDialog` wraps the second in a function that a
 * caller can run later with its own list of printers.
 */
#include "datalayer/messages.h"
#include "fiscal/ui/print_dialogs.h"
#include "framework/framework.h"

#include <QDir>
#include <QFileDialog>

namespace korvel {
namespace {

/// The options of the device group.
enum Device { Screen = 1, Printer, Document };

/// Empty for a name that will do. One without a folder lies in the working folder.
QString faultOfDocumentName(const Workstation& ws, const QString& name)
{
    // Without a separator `lastIndexOf` gives -1, so the name starts at 0 and no folder is
    // checked. For "C:\tmp\a.doc" it starts at 7.
    const qsizetype nameStart = std::max(name.lastIndexOf('\\'), name.lastIndexOf('/')) + 1;
    if (nameStart > 0 && !QDir{ws.path(name.left(nameStart))}.exists())
        return "Caminho não encontrado!";
    if (name.isEmpty())
        return "Informe o nome do arquivo no qual o relatório será gravado";
    // A path that ends in a separator names a folder only.
    return nameStart == name.size() ? "Nome de arquivo inválido!" : "";
}

// Keeps the device and the file name in step: entering a name or choosing a folder selects the
// document, and selecting another device clears the name.
class ReportDeviceForm : public tform {
public:
    ReportDeviceForm(Workstation& ws, ReportDevices devices) : tform{ws, "Parâmetros de Impressão", "paramreport"}
    {
        device_.option(Screen).setEnabled(!devices.noScreen);
        device_.option(Document).setEnabled(devices.saveToFile);
        device_.setValue(int{devices.noScreen ? Printer : Screen});
        file_.setEnabled(devices.saveToFile);
        file_.setColumns(36);
        folder_.setEnabled(devices.saveToFile);
        folder_.setPicture(QStyle::SP_DirOpenIcon);
        folder_.setToolTip("Escolher a pasta");

        device_.onChange = [this] {
            if (device_.chosen() != Document)
                file_.setValue("");
        };
        file_.onLostFocus = [this] {
            if (!file_.isEmpty())
                device_.setValue(int{Document});
        };
        ok_.onClick = [this] { accept(); };
        arrange(*this, vertical({group(" Dispositivo de Impressão ",
                                       vertical({device_, horizontal({growing(file_), folder_})})),
                                 horizontal({stretch(), ok_})}));
    }

    QString device() const { return device_.chosen() == Screen ? "V" : device_.chosen() == Printer ? "P" : "A"; }

private:
    void chooseFolder()
    {
        const QString folder = QFileDialog::getExistingDirectory(this, {}, ws.folder);
        if (folder.isEmpty())
            return;
        // The separator at the end lets the user type the name straight after the folder; until
        // then `accept` refuses the path. The test must come before the conversion, which may turn
        // "/" into "\".
        file_.setValue(QDir::toNativeSeparators(folder.endsWith('/') ? folder : folder + '/'));
        device_.setValue(int{Document});
    }

    void accept()
    {
        // A fault returns before `release`, so the form stays open for a correction.
        if (device_.chosen() == Document)
            if (const QString fault = faultOfDocumentName(ws, file_.trimmed()); !fault.isEmpty())
                return aviso(ws, fault);
        ws.printing.gcNomeArquivoReportFFiltro = file_.trimmed();
        release();
    }

    OptionGroup device_{ws, {"\\<Vídeo", "\\<Impressora", "\\<Arquivo (formato Word)"}};
    Editor file_{ws};
    tbutton folder_{ws, {}, [this] { chooseFolder(); }};
    tbuttonok ok_{ws};
};

std::optional<InstalledPrinter> choosePrinter(Workstation& ws, const std::vector<InstalledPrinter>& printers)
{
    tformmov form{ws, "Impressoras"};
    ListBox list{ws};
    Choices names;
    for (const InstalledPrinter& printer : printers)
        names.push_back({printer.name, names.size()});
    // Each choice carries its index in `printers`, which the final lookup relies on; keep both in
    // the same order.
    list.setChoices(names);
    list.setValue(0);
    list.onDoubleClick = form.Tbuttonok1.onClick = [&form] { form.release(); };
    form.Tbuttonok1.setDefault(true);
    arrange(form, vertical({growing(list), form.buttons()}));
    form.run();

    if (form.wasCancelled() || list.value().isNull())
        return std::nullopt;
    return printers.at(list.value().integer());
}

} // namespace

QString paramreport(Workstation& ws, ReportDevices devices)
{
    ReportDeviceForm form{ws, devices};
    form.run();
    return form.device();
}

PrinterChooser printerDialog(Workstation& ws)
{
    // Holds the workstation by reference, so the chooser must not outlive it.
    return [&ws](const std::vector<InstalledPrinter>& printers) { return choosePrinter(ws, printers); };
}

} // namespace korvel
