/*
 * Lets the user view and change a workstation's print settings for a report. `f7param` opens the
 * option table, finds or adds the row, and runs the form on it. Inside the form, `display` fills
 * the controls, `applyRules` keeps them consistent as the user changes them, and `options` reads
 * them back. `accept` puts the result into use for the session and, for Salvar, also stores it.
 * `fimpressao` hands `f7param` to `openReportOutput` as the way to ask for settings.
 */
#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "fiscal/printing/print_options.h"
#include "fiscal/ui/print_dialogs.h"
#include "framework/framework.h"

#include <QPainter>

namespace korvel {
namespace {

/// The options of the device group.
enum Device { Screen = 1, File, Printer };
enum Orientation { Portrait = 1, Landscape };

/// Only the back office's main program has the graphic report engine: under its own name, or as this system's menu,
/// which stands in for it.
bool drawsReports(const Workstation& ws)
{
    const QString program = ws.program.mainProgram.toUpper();
    return program == "RAVURERA" || program == "KORVEL";
}

// Draws the preview by hand: a sheet of 30 by 40, or 40 by 30 for landscape, centred in a
// transparent square so that the picture keeps its size when the orientation changes.
QPixmap sheetOfPaper(int orientation)
{
    constexpr int side = 44;
    QRect sheet{0, 0, orientation == Landscape ? 40 : 30, orientation == Landscape ? 30 : 40};
    sheet.moveCenter({side / 2, side / 2});

    QPixmap picture{side, side};
    picture.fill(Qt::transparent);
    QPainter painter{&picture};
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setPen(Qt::gray);
    for (int y = sheet.top() + 6; y < sheet.bottom() - 3; y += 4)
        painter.drawLine(sheet.left() + 5, y, sheet.right() - 4, y);
    return picture;
}

class PrintOptionsForm : public tform {
public:
    PrintOptionsForm(Workstation& ws, OptionTable& stored, const PrintOptions& options, bool mayGoToScreen)
        : tform{ws, "Parâmetros de Impressão", "f7param"}, stored_{stored}
    {
        // Reads the length from the stored row, so the table must already stand on the option's
        // row. `optionsToShow`, evaluated as an argument of this constructor, sees to that.
        file_.setLength(stored.row().text("arqsaida").size());
        file_.setColumns(30);
        printer_.setChoices(printerChoices(ws));
        printer_.setColumns(30);
        outputLabel_.setColumns(19);
        // Keeps the row as high as the printer box, since both the file and the printer control
        // are hidden for the screen.
        outputLabel_.setMinimumHeight(printer_.sizeHint().height());
        frame_.setLength(1);
        device_.option(Screen).setEnabled(mayGoToScreen);
        ok_.setDefault(true);
        // Runs before the handlers are attached, so that filling the controls does not apply the
        // rules to a half-filled form. They are applied once at the end instead.
        display(options);

        device_.onChange = Tformulario.onChange = orientation_.onChange = [this] { applyRules(); };
        file_.onValid = [this] { return validateFile(); };
        arrangeControls();
        applyRules();
    }

    // The counterpart of `display`: a field added to one needs its line in the other, or saving
    // would lose it.
    PrintOptions options() const
    {
        const auto flag = [](const tcheckbox& box) { return box.isChecked() ? "S" : "N"; };
        const auto number = [](const tspinner& spinner) { return spinner.value().number().toInt(); };
        const int device = device_.chosen();
        // For a device other than the file, `arqsaida` gives back the hidden value kept in
        // `otherOutput_`, not the editor's text.
        return {
            .disp = device == Screen ? "V"
                    : device == File ? "A"
                                     : "P",
            .arqsaida = device == File ? file_.trimmed() : otherOutput_,
            .impsaida = printer_.value().text(),
            .nlinform = number(formLines_),
            .nlivcab = number(headLines_),
            .nlivrod = number(footLines_),
            .repespec = flag(repeats_),
            .tiphoriz = QString::number(number(pitch_)),
            .tipvert = QString::number(number(spacing_)),
            .tipletra = QString::number(number(font_)),
            .carver = frame_.value().text(),
            .impcent = flag(cents_),
            .impmasc = flag(marks_),
            .lTemReport = Tformulario.isChecked(),
            .orientacao = orientation_.chosen(),
        };
    }

private:
    void arrangeControls()
    {
        const Layout device =
            group(" Dispositivo ", vertical({device_, horizontal({outputLabel_, file_, printer_, stretch()})}));
        const Layout form = group("Parâmetros", table({{"Número de linhas do formulário:", formLines_},
                                                       {"Número de linhas livres no cabeçalho:", headLines_},
                                                       {"Número de linhas livres no rodapé:", footLines_},
                                                       {"Caracter vertical de Impressão:", frame_},
                                                       {repeats_}}));
        const Layout amounts = group(" Valores ", vertical({cents_, marks_, stretch()}));
        const Layout controls =
            group(" Programação da Impressora ",
                  table({{"Horizontal:", pitch_}, {"Vertical:", spacing_}, {"Tipo da letra:", font_}}));
        const Layout report =
            group("Report", vertical({Tformulario, group("Orientação", horizontal({orientation_, sheet_}))}));
        arrange(*this, vertical({device, horizontal({growing(form), amounts}),
                                 horizontal({growing(controls), growing(report)}),
                                 horizontal({stretch(), ok_, save_, cancel_})}));
    }

    void display(const PrintOptions& options)
    {
        // These spinners start at 1, so an empty or unreadable digit, which converts to 0, becomes
        // 1.
        const auto choice = [](const QString& digit) { return std::max(digit.toInt(), 1); };
        // A `disp` other than "V" or "A" is shown as the printer.
        device_.setValue(int{options.disp == "V" ? Screen : options.disp == "A" ? File : Printer});
        file_.setValue(options.disp == "A" ? options.arqsaida : QString{});
        otherOutput_ = options.disp == "A" ? QString{} : options.arqsaida;
        printer_.setValue(options.impsaida);
        formLines_.setValue(options.nlinform);
        headLines_.setValue(options.nlivcab);
        footLines_.setValue(options.nlivrod);
        repeats_.setValue(options.repespec == "S");
        pitch_.setValue(choice(options.tiphoriz));
        spacing_.setValue(choice(options.tipvert));
        font_.setValue(choice(options.tipletra));
        frame_.setValue(options.carver);
        cents_.setValue(options.impcent == "S");
        marks_.setValue(options.impmasc == "S");
        Tformulario.setValue(options.lTemReport);
        orientation_.setValue(int{options.orientacao == Landscape ? Landscape : Portrait});
    }

    // Derives what is shown and enabled from the device, the graphic box and the orientation. A
    // report to a file is never graphic, and neither is one in a program without the engine.
    void applyRules()
    {
        const int device = device_.chosen();
        outputLabel_.setText(device == File ? "Nome do arquivo:" : device == Printer ? "Nome da Impressora:" : "");
        file_.setShown(device == File);
        printer_.setShown(device == Printer);

        const bool mayBeGraphic = device != File && drawsReports(ws);
        Tformulario.setEnabled(mayBeGraphic);
        // Must come before the lines below, which read the box: pitch, spacing and font apply to
        // text reports only, the orientation to graphic ones only.
        if (!mayBeGraphic)
            Tformulario.setValue(false);
        for (tspinner* control : {&pitch_, &spacing_, &font_})
            control->setEnabled(!Tformulario.isChecked());
        orientation_.setEnabled(Tformulario.isChecked());
        sheet_.setPixmap(sheetOfPaper(orientation_.chosen()));
    }

    Verdict validateFile()
    {
        if (file_.isEmpty())
            errorBox(ws, "Nome do arquivo deve ser especificado quando dispositivo for Arquivo!");
        return acceptIf(!file_.isEmpty());
    }

    void accept(bool alsoStore)
    {
        PrintOptions chosen = options();
        // Repeats the test of `validateFile`, so the form cannot be accepted for a file without a
        // name, however the user left the editor.
        if (chosen.disp == "A" && chosen.arqsaida.isEmpty())
            return errorBox(ws, "Relatorio em arquivo texto, este tem que ser especificado!");
        // Stores before `arqsaida` is cleared below. The other way round, saving would wipe the
        // port that `otherOutput_` preserves.
        if (alsoStore)
            stored_.store(chosen);

        if (chosen.disp != "A")
            chosen.arqsaida.clear();
        useTextOptions(ws, chosen);
        // Skipped when no printer is selected in the list, so the current printer stays.
        if (printer_.chosen() >= 0)
            usePrinter(ws, chosen.impsaida);
        // Tells `optionsToShow` that settings are in use, so the next opening starts from them
        // rather than from the stored row alone.
        ws.printing.maxbtnimp = true;
        release();
    }

    // Refers to the table in `f7param`, which is declared before the form and so outlives it.
    OptionTable& stored_;
    /// The port of an option that prints forms. It is not shown here, and saving must not lose it.
    QString otherOutput_;

    OptionGroup device_{ws, {"\\<Vídeo", "\\<Arquivo", "\\<Impressora"}, Qt::Horizontal};
    tlabel outputLabel_;
    Editor file_{ws};
    tcombobox printer_{ws, tcombobox::Style::List};
    tspinner formLines_{ws, 0, 99, "99"};
    tspinner headLines_{ws, 0, 99, "99"};
    tspinner footLines_{ws, 0, 99, "99"};
    Editor frame_{ws};
    tcheckbox repeats_{ws, "Repete \\<especificações"};
    tcheckbox cents_{ws, "Com \\<decimais"};
    tcheckbox marks_{ws, "Com \\<máscara"};
    tspinner pitch_{ws, 1, 6, "9"};
    tspinner spacing_{ws, 1, 3, "9"};
    tspinner font_{ws, 1, 4, "9"};
    tcheckbox Tformulario{ws, "Relatório \\<gráfico"};
    OptionGroup orientation_{ws, {"\\<Retrato", "\\<Paisagem"}};
    Image sheet_;
    tbutton ok_{ws, "\\<Ok", [this] { accept(false); }};
    tbutton save_{ws, "\\<Salvar", [this] { accept(true); }};
    tbuttoncancel cancel_{ws, "\\<Cancelar"};
};

/// Adds the workstation's row when it has none.
PrintOptions optionsToShow(Workstation& ws, OptionTable& table, const QString& option)
{
    if (table.find(option)) {
        const PrintOptions stored = printOptionsOf(table.row());
        return ws.printing.maxbtnimp ? textOptionsInUse(ws, stored) : stored;
    }
    PrintOptions fresh{.carver = "|"};
    table.add(option, fresh);
    // Set after the row is added, so it reaches the form but not the table. Where the program
    // draws no reports, `applyRules` clears it again.
    fresh.lTemReport = true;
    return fresh;
}

} // namespace

void f7param(Workstation& ws, const ReportOption& report)
{
    OptionTable table{ws, report.module};
    // The upgrade comes before the check and before the first search of the table.
    table.upgrade();
    if (!table.checkAvailable())
        return;
    // Takes the graphic settings and empties them in one step, handing their device back to
    // `mdisp`. This has to happen before `optionsToShow`, which may consult the options in use.
    if (const auto graphic = std::exchange(ws.printing.glFormulario_Report, std::nullopt))
        ws.printing.mdisp = graphic->device;

    PrintOptionsForm form{ws, table, optionsToShow(ws, table, report.option), report.mayGoToScreen};
    form.run();
    useGraphicOptions(ws, form.options());
}

bool fimpressao(Workstation& ws, const ReportOption& report)
{
    // The sign turns round here: `openReportOutput` reports success, while callers of this
    // function take true as failure.
    return !openReportOutput(ws, report, [&] { f7param(ws, report); });
}

} // namespace korvel
