#pragma once

// The situation columns of a budget (PEDICLICAD). `Descricao_Situacao_Ven_Manut_Conf` gives their texts.

#include <array>

namespace korvel {

// SITVEN: how far the sale has come.
inline constexpr auto SOORCANDO = "A"; ///< not yet passed by the supervisor
inline constexpr auto SOAGUARDALIB = "0";
inline constexpr auto SOAGUARDAFAT = "1"; ///< released, and waiting to be invoiced
inline constexpr auto SOFATURADO = "2";
inline constexpr auto SOCANCELADO = "3";
inline constexpr auto SONAOAPROV = "4";
inline constexpr auto SOPENDENTE = "5";
inline constexpr auto SOAGUARDATRANSF = "E"; ///< waiting to be moved to the receiving branch

// SITMANUT: the program that holds the budget; blank for none.
inline constexpr auto SOEMUSOORC = "6";
inline constexpr auto SOEMUSOCRED = "7";
inline constexpr auto SOEMUSOCXA = "8";
inline constexpr auto SOEMUSOHEXA = "9";
inline constexpr auto SOEMUSOCOLETORDADOS = "H";

// SITCONF: the checking of the goods.
inline constexpr int STCSEMCONF = 0;
inline constexpr int STCAGUARDANDO = 1;
inline constexpr int STCPARCIAL = 2;
inline constexpr int STCCONFERIDO = 3;
inline constexpr int STCDISPENSADO = 4;
/// Checked, or exempt from it.
inline constexpr std::array checkedSituations{STCSEMCONF, STCCONFERIDO, STCDISPENSADO};

// SITMON: the assembly, when the budget holds a kit (TEMCONJUNTO 1).
inline constexpr auto SITAGUARDMON = " ";
inline constexpr auto SITEMLOTE = "0";
inline constexpr auto SITEMMONTAG = "1";
inline constexpr auto SITMONENCER = "2";

} // namespace korvel
