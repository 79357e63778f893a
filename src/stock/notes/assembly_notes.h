#pragma once

// The notes on which the components of an order's kits leave stock and the finished kits come in. They bear the order
// number, and their series tells what they are:
//
//     exits    OM1, OM2...  components go into assembly     entries  OC1, OC2...  finished kits
//              OS2          loose components, at invoicing           OE           kits, outside an assembly
//              Y01, Y02...  a confirmation is reversed               X01, X02...  an assembly is reversed
//
// A reversal note is only paper: whoever asks for it has given the stock back already.

#include "datalayer/workstation.h"

namespace korvel {

/// The mode of the assembly form in which an order's entry into assembly is undone.
inline constexpr int NMONTAGEM_ESTORNAR_MONTAGEM = 2;

/// `{.filial = branch, .numPed = order}` asks for the loose components of an order that is being invoiced.
struct AssemblyRequest {
    QString filial;
    std::int64_t numPed = 0;
    bool produtosDaMontagem = false; ///< the assembled part of the kits, not the loose one
    bool naoAtualizaEstoque = false; ///< write the note but move nothing
    bool estorno = false;            ///< a reversal
    /// Above 0: take the kits of this sale note, in place of the order's reserved ones, and link the note to it.
    std::int64_t numOrdNFVenda = 0;

    bool glOrcamentoInterno = false; ///< an internal quote: products that take part as themselves go out too
    bool glOrcamentoDeVenda = false; ///< a sale quote: kits that are kept ready assembled stay off the notes
    int opcao = 0;                   ///< the mode of the assembly form
};

// Each gives the NUMORD of its note, or 0 when there was nothing to write.

/// An order without kits costs one statement. No second OS2 note is written while the first is not cancelled.
std::int64_t GeraNFOutrasSaidasMontagem(Workstation& ws, const AssemblyRequest& request);
std::int64_t GeraNFOutrasEntradasMontagem(Workstation& ws, const AssemblyRequest& request);

} // namespace korvel
