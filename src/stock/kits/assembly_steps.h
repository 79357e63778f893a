#pragma once

// The assembly of an order's kits, one step at a time over the orders chosen on the assembly-lot form:
//
//     in a lot "0"  --ConfirmarMontagen-->  in assembly "1"  --EfetivarMontagen-->  assembled "2"
//                   <--DesfazerMontagen--                   <--DesfazerConfirmacao--
//
// Each step writes the assembly header (CONJCABCAD), the order's SITMON, the branch's assembly quantities, one note
// of the cycle (see assembly_notes.h) and one history row, all of them at the order's own branch, and all of them or
// none: an order whose step could not be written whole is left as it was, and the user is told; so is an order that
// another desk has taken on in the meantime, which the step finds no longer in the situation it takes, or, for an undo,
// with a later note than the one it found. While an order's step runs, the branch list `Filiais`, when it is open,
// stands on the order's branch; it is put back afterwards. No step deletes a note: the undos give the stock back
// themselves, at the branch where their note moved it, and write a reversal note. A note written while the list stood
// on another branch is found there when the order's branch has none of its series.

#include "datalayer/oid.h"
#include "datalayer/workstation.h"

namespace korvel {

// The modes of the assembly-lot form, one for each step, as the quote module opens it.
inline constexpr int NMONTAGEM_ESTOQUE = 1;
// NMONTAGEM_ESTORNAR_MONTAGEM = 2 lives with the notes, which number their lines by it.
inline constexpr int NMONTAGEM_EFETIVAR_APROVAR_TECLAB = 3;
inline constexpr int NMONTAGEM_ESTOONAR_CONFIMACAO = 4;

/// An order chosen for a step, as the form lists it.
struct AssemblyOrder {
    QString filial;
    std::int64_t numPed = 0;
    QString codGer;
    QString codVend;
};

/// One step over the chosen orders, in the order in which they were listed.
struct AssemblyRun {
    std::vector<AssemblyOrder> orders;
    int opcao = 0;                    ///< the form's mode
    Oid employee = oid::none;         ///< who assembled the kits, for a confirmation
    int nReservaAcabado = 0;          ///< 1: the finished kits go into the order's reservation
    bool lReservaParcialConj = false; ///< an undone confirmation leaves the part already reserved in stock
};

enum class StepOutcome {
    Declined, ///< the user said no, and nothing was written
    Done,     ///< every order went through
    Stopped,  ///< some order could not be undone or written, which the user was told
};

StepOutcome ConfirmarMontagen(Workstation& ws, const AssemblyRun& run);
StepOutcome EfetivarMontagen(Workstation& ws, const AssemblyRun& run);
/// Stops at an order whose entry was undone nine times; passes over one whose exit note is missing.
StepOutcome DesfazerMontagen(Workstation& ws, const AssemblyRun& run);
/// The same, for confirmations.
StepOutcome DesfazerConfirmacao(Workstation& ws, const AssemblyRun& run);

/// Adds each sign (-1, 0 or +1) times the quantity of each assembled part of the order's kits to QTDEMONTAG, to the
/// QTDAMONTAR of parts that are no kits themselves, and to the QTDEAFATURAR of products that take part as themselves.
void CalculaQtdeEmMontagem(Workstation& ws, const QString& filial, std::int64_t numPed, int s1, int s2, int s3);

} // namespace korvel
