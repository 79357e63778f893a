/*
 * Lets the user type a note's customer and reopens the dialog until it is left with a company
 * name. The text boxes are bound to variables of the note, so typing, a customer found by document
 * and a coupon's complement all write the same state, which refresh() then shows. A document check
 * runs first and, on a match, fills those variables and sets the place container. OK passes the
 * container's state and city to confirmIdentity, which decides whether the dialog closes. The way
 * out travels through a variable of clinota that outlives the dialog, and clinota then copies name
 * and document to the note's header.
 */
#include "datalayer/context/masks.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "framework/framework.h"
#include "lookups/places/place_lookups.h"
#include "noteentry/header/customer_identity.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// How the dialog was left.
enum class DialogExit { Unknown, Ok, Cancel };

// A new object is built for every pass of clinota's loop. The checked document and the other
// dialog state therefore start afresh, while what was typed lives in the note and survives unless
// init clears it.
class clinotaDialog : public tformmov {
public:
    clinotaDialog(Workstation& ws, NoteScreen& note, Oid toid_filial, const QString& tcrazsoc, DialogExit& esco)
        : tformmov{ws, "Endereço de Cliente", "clinota"}, note_{note}, esco_{esco}
    {
        TypedCustomer& typed = note.typed;
        txtRazSoc.bind(note.mrazsoc);
        txtRazSoc.setColumns(40);
        // Only "F" closes the company name, since an individual has none; a kind not yet chosen
        // leaves it open.
        txtRazSoc.onWhen = [this] { return note_.typed.mpessoa != "F"; };
        cmbPessoa.setChoices({{"F", "F", "Física"}, {"J", "J", "Jurídica"}});
        cmbPessoa.bind(typed.mpessoa);
        // The kind normally follows from the document's length, so the box stays closed until
        // checkDocument finds the document empty.
        cmbPessoa.setEnabled(false);
        cmbPessoa.onChange = [this] { refresh(); };
        txtNome.bind(typed.pcNome);
        txtNome.setColumns(40);
        txtNome.onValid = [this] {
            // The check may copy the name into the company name, so the refresh comes between the
            // check and its verdict.
            const bool named = checkIdentityName(note_);
            refresh();
            return acceptIf(named);
        };
        txtCgcCpf.bind(typed.mcgccpf);
        txtCgcCpf.setColumns(18);
        txtCgcCpf.onValid = [this] { return checkDocument(); };
        txtInscrEst.bind(note.minscrest);
        txtEndereco.bind(note.mendereco);
        txtEndereco.setColumns(30);
        txtNumero.bind(typed.pcNumero);
        txtNumero.setColumns(6);
        txtComplemento.bind(typed.pcComplemento);
        txtBairro.bind(note.mbairro);
        txtCEP.bind(note.mcep);
        txtTelefone.bind(typed.pcTelefone);
        txtNascimento.bind(typed.pdNascimento);
        txtNascimento.setLength(20);
        Tlocalidade1.cboEstado.bind(note.mestado);
        Tlocalidade1.cboCidade.bind(note.mcidade);

        // The base dialog's Cancel is not offered; OK is the way out.
        Tbuttoncancel1.setVisible(false);
        Tbuttoncancel1.setEnabled(false);
        // Leaving this way does not end clinota: its loop answers Cancel by opening the dialog
        // again.
        Tbuttoncancel1.onClick = [this] {
            esco_ = DialogExit::Cancel;
            release();
        };
        Tbuttonok1.onClick = [this] { ok(); };

        arrange(*this, vertical({table({{"Razão Social:", txtRazSoc},
                                        {"Pessoa:", cmbPessoa},
                                        {"Nome:", txtNome},
                                        {"CNPJ/CPF:", txtCgcCpf},
                                        {"Inscrição:", txtInscrEst},
                                        {"Rua / N°:", horizontal({txtEndereco, txtNumero})},
                                        {"Complemento:", txtComplemento},
                                        {"Bairro:", txtBairro},
                                        {"CEP:", txtCEP},
                                        {"Telefone:", txtTelefone},
                                        {"Nascim.:", txtNascimento}}),
                                 Tlocalidade1, ChkContribuinte, buttons()}));
        // Comes last because it refreshes and sets controls that must already be bound.
        init(toid_filial, tcrazsoc);
    }

private:
    // A blank company name starts with an empty document and address; any other keeps what the
    // note holds. This happens on every pass, so a retry after a blank name begins again from
    // tcrazsoc.
    void init(Oid toid_filial, const QString& tcrazsoc)
    {
        dialog_.oid_filial = toid_filial;
        note_.mrazsoc = tcrazsoc;
        TypedCustomer& typed = note_.typed;
        // Cleared in both cases, unlike the document and address.
        typed.pdNascimento = {};
        if (note_.mrazsoc.trimmed().isEmpty()) {
            for (QString* emptied :
                 {&typed.mcgccpf, &note_.minscrest, &note_.mendereco, &note_.mbairro, &note_.mcidade, &note_.mestado,
                  &note_.mcep, &typed.pcComplemento, &typed.pcNumero, &typed.pcTelefone})
                emptied->clear();
        }
        // Offered after the clearing, which would otherwise wipe the accepted values, and before
        // the refresh and showPlace that display them.
        offerCouponComplement(ws, note_);
        refresh();
        showPlace();
    }

    /// The state and the city as the note has them, each checked as if typed.
    void showPlace()
    {
        // Copied first because the city box is bound to mcidade: nothing that the state's check
        // does to that variable can then change the city to be shown.
        const QString city = note_.mcidade;
        if (note_.mestado.trimmed().isEmpty()) {
            Tlocalidade1.validState(false);
            return;
        }
        dialog_.oid_filial = oid::none;
        // The state goes before the city, so that the city is checked with its state already in
        // place.
        Tlocalidade1.cboEstado.setValue(note_.mestado.trimmed());
        Tlocalidade1.validState(true, true);
        Tlocalidade1.cboCidade.setValue(city.trimmed());
        Tlocalidade1.validCity();
        refresh();
    }

    // Escape and F3 leave the field without a check, so the document stays unchecked until OK
    // deals with it.
    Verdict checkDocument()
    {
        if (keyboard.lastKeyWas(Qt::Key_Escape) || keyboard.lastKeyWas(Qt::Key_F3))
            return Verdict::Accept;
        const DocumentCheck check = checkIdentityDocument(ws, note_, dialog_);
        cmbPessoa.setEnabled(check == DocumentCheck::Empty);
        // `Cliente` is read only after Found, when it stands on a matching row. A customer that
        // cannot be filled in is still accepted, with the variables as they are.
        if (check == DocumentCheck::Found && fillIdentityFrom(ws, note_, dialog_, note_.Cliente.integer("OID"))) {
            refresh();
            showPlace();
            // The check box is not bound to a variable: it is set by hand here and read back in
            // ok().
            ChkContribuinte.setChecked(note_.typed.mcontrib == "S");
        }
        refresh();
        return acceptIf(check != DocumentCheck::Refused);
    }

    void ok()
    {
        esco_ = DialogExit::Ok;
        // The city's OID comes from its box, as the note's variables hold only the names.
        const ChosenPlace place{Tlocalidade1.cboEstado.trimmed(), Tlocalidade1.cboCidade.trimmed(),
                                Tlocalidade1.cboCidade.oid};
        // A refusal keeps the dialog open, and the refresh shows whatever the confirmation changed
        // in the variables.
        if (confirmIdentity(ws, note_, dialog_, place, ChkContribuinte.isChecked()))
            release();
        else
            refresh();
    }

    NoteScreen& note_;
    // Belongs to clinota, which reads it after run() has returned and the dialog is gone.
    DialogExit& esco_;
    IdentityDialogState dialog_;

    Editor txtRazSoc{ws};
    tcombobox cmbPessoa{ws, tcombobox::Style::List};
    Editor txtNome{ws};
    Editor txtCgcCpf{ws};
    Editor txtInscrEst{ws};
    Editor txtEndereco{ws};
    Editor txtNumero{ws};
    Editor txtComplemento{ws};
    Editor txtBairro{ws};
    Editor txtCEP{ws, "", QString{mmasccep}.mid(3)};
    Editor txtTelefone{ws};
    Editor txtNascimento{ws, Date{}};
    tlocalidade Tlocalidade1{ws};
    tcheckbox ChkContribuinte{ws, "Contribuinte"};
};

} // namespace

void clinota(Workstation& ws, NoteScreen& note, Oid toid_filial, const QString& tcrazsoc)
{
    note.flagpula = true;
    const KeepSelection keep{ws.areas};
    if (!abrearq(ws, "Estados.cad")) {
        aviso(ws, "Arquivo de Estados nao esta disponivel");
        return;
    }
    TypedCustomer& typed = note.typed;
    typed.mcgccpf = note.mcgc;
    Keyboard& keys = ws.component<Keyboard>();
    keys.clear();

    // Set once: after an OK without a company name, the next pass still reads as an OK.
    DialogExit esco = DialogExit::Unknown;
    while (true) {
        // A changed kind discards the document, including the one just taken from the note, and
        // leaves blanks of the new masked width: 14 places for a CPF such as 000.000.000-00, 18
        // for a CNPJ such as 00.000.000/0000-00.
        if (typed.mpessoa != typed.xpessoa) {
            typed.xpessoa = typed.mpessoa;
            typed.mcgccpf = blanks(typed.mpessoa == "F" ? 14 : 18);
        }
        clinotaDialog{ws, note, toid_filial, tcrazsoc, esco}.run();
        if (esco == DialogExit::Cancel)
            continue;
        // An exit that set nothing ends the loop without setting consclie, yet the name and
        // document below are still handed over.
        if (esco != DialogExit::Ok)
            break;
        if (!note.mrazsoc.trimmed().isEmpty()) {
            note.consclie = true;
            break;
        }
        aviso(ws, "Razão Social não pode ficar em branco.");
    }

    // The short name keeps 30 characters, so a company name of 40 loses its last 10. Subgroup "6"
    // receives it as the supplier's name, any other as the customer's.
    note.mnome = note.mrazsoc.left(30);
    note.mcgc = typed.mcgccpf;
    (note.msubgrupo.trimmed() == "6" ? note.mnomeforn : note.mnomeclie) = note.mnome;
}

} // namespace korvel
