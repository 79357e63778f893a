#pragma once

// The note in hand, as the validators of a note screen's fields read and write it. A screen owns one for as long as
// it shows a note, binds its fields to the members, and calls the validators from the fields they validate.

#include "datalayer/workstation.h"

#include <array>
#include <optional>

namespace korvel {

/// The program names of the note screens, as the validators tell them apart.
namespace screen {
inline constexpr auto exitNote = "KorwSaid";
inline constexpr auto entryNote = "KorwEntr";
inline constexpr auto exitItem = "korwinfs";
inline constexpr auto exitItemAlike = "korwinf3"; ///< counts as `exitItem`, but for the unit
inline constexpr auto exitItemByRate = "korwinsd";
inline constexpr auto entryItem = "KORWINFE";
inline constexpr auto entryItemAlike = "KORWINF2";
inline constexpr auto billingNote = "korwnfsd";
inline constexpr auto messageNote = "korwmoco";
} // namespace screen

/// What the count of a note's printed lines needs of its items. It is read once for the note, and then only for the
/// products that join it; the description lines' dialog keeps the counts in step as it stores them.
struct NoteItemFacts {
    std::int64_t numOrd = -1;              ///< the note they were read for
    QHash<QString, QString> textOnInvoice; ///< TEXTONF of each product
    QHash<QString, Decimal> issRate;       ///< TAXISS of each standard text
    QHash<QString, int> descriptionLines;  ///< FORAESTFAT rows of each item number
    QHash<QString, QString> classMessage;  ///< the message code of each fiscal class met
    QHash<QString, int> messageLines;      ///< the lines of each message code met, at `messageWidth` a line
    int messageWidth = -1;
};

/// An item of the note's customer order that is still to be delivered.
struct ItemToDeliver {
    int row = 0;      ///< its row in `ItensPed`
    Decimal quantity; ///< the quantity ordered (approved, under sales management) less what was delivered
    Decimal value;    ///< that quantity at the order's price, less its discount per unit
};

/// What the customer's identity dialog keeps of a note's customer beside the other party's fields of the note.
struct TypedCustomer {
    QString mcgccpf;       ///< the CPF or CNPJ as typed, masked
    QString mpessoa = "F"; ///< "F" an individual, "J" a company
    QString xpessoa;       ///< the kind that the dialog opened with last
    QString pcNome;        ///< the person's name
    QString pcNumero;
    QString pcComplemento;
    QString pcTelefone;
    Date pdNascimento;
    QString mcontrib = "N"; ///< "S": an ICMS contributor
    Oid OIDCidade = oid::none;
    QString cNomeclie; ///< the name typed last
};

/// What the header and the item in hand hold, whichever kind of note it is. The header's columns that the validators
/// name with a qualifier (`m.filial`, `m.numped`...) are the members of the same names.
struct NoteScreen {
    /// The calling screen's program name; the validators compare it without regard to case.
    QString screen;
    /// "korwnfsd" when the billing note is the caller.
    QString mauxchama;

    // The note
    std::int64_t mnumord = 0;
    QString mfilial;
    QString mtpo;
    QString tiposaida;
    QString msubgrupo;
    QString opcao = "I";  ///< the screen's operation on the note
    QString funcao = "I"; ///< "I" while the item in hand is new
    QString mfat;         ///< "S": the operation type invoices
    QString mest;         ///< "S": it moves stock
    std::int64_t mnumped = 7;
    QString mcondpag;
    Oid mcodclie = oid::none;
    /// A retail consumer note made from the fiscal coupon of that number, whose complement may name the customer.
    bool NFConsum = false;
    std::int64_t gcNumordCupom = 0;
    Oid mcodfor = oid::none;
    Date mdtemis;
    Date mdtcheg;
    QString mestadofil;
    QString mufdestino; ///< state of a transfer's destination
    QString muf_veic;   ///< state of the carrying vehicle
    QString mplaca;
    QString mcodvend; ///< the salesperson
    Decimal mpercomven;
    Decimal mcomissao;
    QString mtipocomi;
    bool mimpnfent = false; ///< the company prints the entry notes that it receives
    Decimal mTxFinan;       ///< financing rate of the payment condition, in percent
    QString xcodvend;       ///< the salesperson whose commission was worked out last
    QString massoc;         ///< the legacy customer's sales association, when it was read for a code

    // The order of the note
    QString mfilialcli;   ///< the branch that asked for the goods
    bool mgesven = false; ///< orders under sales management
    bool mgescom = false; ///< and under purchasing management
    QString mnumnota;     ///< the note's number: six digits, or six, a slash and six
    Cursor Pedidos;       ///< the header of the order in hand
    Cursor ItensPed;      ///< and its items

    // What a customer order brought into the note
    QString mfildoped;         ///< its branch
    bool mtemitem = false;     ///< it has items still to deliver
    Decimal mntotipi;          ///< the IPI of those items
    Oid mclientea = oid::none; ///< its customer
    QString condant;           ///< its payment condition
    Oid mcodendent = 0;        ///< its delivery address
    Oid mcodendcob = 0;        ///< and billing address
    QString mobsped;           ///< its observation
    /// The items of the order typed that are still to be delivered, as the order lists them.
    std::vector<ItemToDeliver> toDeliver;

    // A sales return: the exit note of the sale that the item in hand returns goods of
    std::int64_t mnumorddev = 0;

    // The other party: the customer, or the supplier that the operation type names
    bool consclie = false; ///< the customer's dialog has just given the identity: take it once unread
    int mregcli = 0;       ///< its row in `Cliente` or `Fornece`
    QString mrazsoc;
    QString mrazsoccli;
    QString mnomeclie;
    QString mrazsocfor;
    QString mnomeforn;
    QString mcgc;
    QString mendereco;
    QString mbairro;
    QString mcidade;
    QString mcep;
    QString mestado;   ///< its state
    QString minscrest; ///< its state registration
    QString mpessoa;   ///< "F" a person, "J" a company
    QString xpessoa;   ///< the kind of person as last taken
    Cursor Cliente;
    Cursor Fornece;
    TypedCustomer typed; ///< what the customer's identity dialog was given

    // A transfer's destination: a branch, or a closed deposit with its kind's tax defaults
    QString mfildest;
    QString mnomfildest;
    QString micms;
    QString mipi;
    QString misenout;
    QString matualres;
    QString mcodicms; ///< the freight column's group, such as "3Fte"
    Decimal maliqfte; ///< freight ICMS rate, in percent

    // Transport
    QString mcodtrans;
    QString mcodtrans2; ///< the second carrier
    QString xcodtrans;  ///< the carrier checked last
    bool constransp = false;
    QString mnome; ///< the carrier's name, or the other party's
    QString mcodmetra;
    QString xcodmetra;
    bool consmeitra = false;
    QString mdescricao;    ///< the means of transport
    bool flagpula = false; ///< the customer's dialog has run: the carrier needs no check

    // Payment
    QString mconprapgto = "N";      ///< "S": the managerial cost follows the payment terms
    QString mpessoafo;              ///< "F": the supplier is a person
    Decimal mtotirrf;               ///< income tax withheld
    Decimal mtaxdef;                ///< monthly rate of the terms, in percent
    Decimal mcusparger;             ///< managerial cost
    Decimal mvalentrad;             ///< the down payment
    Oid OIDDocdeOrigem = oid::none; ///< the financial document of a note that is being altered
    QString mserie;                 ///< the note's series
    QString gchistoriconf;          ///< the history text of its financial entries

    // The bills of the instalments: value, number, and the number each last accepted
    std::vector<Decimal> mvalordup;
    QStringList mnumdup;
    QStringList xdupdesd;
    Decimal mtotdup;

    // Totals, kept by difference as lines change
    Decimal mvalcontab;
    Decimal mvalfrete;
    Decimal mvalnfche; ///< the items at their full unit price
    Decimal mtotmerc;
    Decimal mtotipi;
    Decimal mtotpeso;
    Decimal mdesconto;
    Decimal mpercdesc;
    Decimal mpercsegur;
    Decimal mvalseguro;
    Decimal lineWeight; ///< what the item in hand adds to `mtotpeso` now

    // ICMS rates of the note; 0 is a free slot
    Decimal malqicm;
    Decimal malqicm2;
    Decimal malqicm3;
    Decimal malqicm4;
    Decimal malqicm5;
    std::array<Decimal, 5> mbaseicm{}; ///< the bases of the five slots
    std::array<Decimal, 5> mvalicm{};  ///< and their ICMS
    std::array<Decimal, 3> mbicmint{}; ///< three further slots: base, rate and ICMS
    std::array<Decimal, 3> maicmint{};
    std::array<Decimal, 3> mvicmint{};
    std::array<Decimal, 3> mxbicmint{}; ///< copies of the bases, and of the first two rates
    std::array<Decimal, 2> mxaicmint{};

    // The totals part
    Decimal mpercfrete;
    QString mccusto; ///< cost centre, five digits; "00000" is none
    QString mnomccusto;
    QString mtipocc;          ///< the operation type's cost centres: "1" obligatory, "2" none
    QString mctb = "S";       ///< the note makes accounting entries
    QString mcxa = "S";       ///< cash entries
    QString mcrec = "S";      ///< receivables
    QString memitdupli = "S"; ///< printed bills
    Decimal mpercsubst;       ///< the note's ICMS substitution rate, the last totals field of such a note
    QString mportador1;       ///< bearer and collection account of the first instalment
    QString mctcobr1;
    bool mcarteira = false; ///< the company collects the instalments itself

    // The item in hand
    int nitem = 1;
    QString mcodpro;
    QString mcodinterno;
    QString mdv;
    QString mcodref;
    QString pdig;
    int ptam = 0;
    QString mtextonf;
    bool mtextiss = false;
    int mquantext = 0;
    int mqtlserv = 0;
    int mqt = 0;
    int mlin = 0;
    int mlincmcf = 0;
    bool voltaant = false; ///< the item's description lines are to be offered

    // Its taxes
    QString mcm;
    QString mcf;
    QString mct;
    Decimal mpercicms;
    Decimal mbaseicms; ///< exit item
    Decimal mbasicms;  ///< entry item
    Decimal mreducipi;
    QString mcodmenstr;
    bool msuframa = false;
    bool substtrib = false;  ///< exit note under substitution
    bool msubsttrib = false; ///< entry note under substitution
    bool msubstri = false;   ///< the item is subject to it
    bool mcontrib = false;   ///< the other party is an ICMS contributor
    Decimal MSubsTrSai;
    QString TipoEntra;
    Decimal mvalsubst;
    Decimal mpercsubs;

    // The printed form's lines already used, and its message codes
    int mqtdeitem = 0;
    int mqtdeserv = 0;
    int mqtdemens = 0;

    // Stock of the item, and how a shortage is treated
    QString mestfiscal;  ///< "S": the fiscal stock is checked
    QString mestreal;    ///< "S": the real stock is checked
    QString mtrabaiest;  ///< balance shortage: "B" blocks, "A" warns
    QString mtraitemres; ///< shortage against reservations: "B" blocks, "A" warns
    bool mgeranfout = false;
    QString mdeporigem;
    std::optional<bool> glOutrasSaidasRMA;

    // A supervisor's release
    bool mautoriz = false;
    QString MNomeAut;
    bool mlimpedud = false; ///< a price below the lowest needs a release

    // What the screen keeps open
    Cursor produto; ///< the product or standard text of the item in hand
    Cursor itnfsai; ///< the exit note's items: NUMORD, ITEM, CODPRO, QUANT, UNIDADE, CM, CF
    Cursor itemfil; ///< the product's stock at the note's branch
    Cursor itemdep; ///< or at its deposit
    Cursor foraest; ///< the description lines of the item in hand
    Cursor ItNfEnt; ///< the entry note's recorded items of the product in hand
    NoteItemFacts itemFacts;

    /// Whether the caller is that screen. The alike screen, if given, counts as it.
    bool isScreen(const QString& name, const QString& alike = {}) const;
    bool isBillingNote() const;
    /// Whether the code in hand begins with "T".
    bool isTextCode() const { return mcodpro.startsWith('T'); }
    bool isGenericCode() const;
};

/// Whether a branch or destination code names a closed deposit: it does not begin with a number, as "DA".
bool isDepositCode(const QString& code);

/// An item amount brought to d decimals as the stored notes have it: to d + 1 decimals, then to d, each half away
/// from zero. 1.2345 gives 1.24.
Decimal roundedThrough(Decimal value, int decimals);

/// Decimals of the active currency's amounts, of the first currency's, and of exit and entry unit prices.
int amountDecimals(const Workstation& ws);
int firstCurrencyDecimals(const Workstation& ws);
int unitPriceDecimals(const Workstation& ws);
int entryUnitPriceDecimals(const Workstation& ws);

/// First units in one second unit; a factor of 0 counts as 1.
Decimal secondUnitFactor(const Record& product);
/// A quantity of the unit in first units.
Decimal inFirstUnits(const Record& product, const QString& unit, Decimal quantity);

/// Puts the weight of that many first units of the item in hand into the note's weight, in place of what the line
/// counted before. Texts and the generic codes weigh nothing.
void weighLine(NoteScreen& note, Decimal firstUnits);

/// The message codes that the exit note in hand prints, and those of the entry note: a place for each item line of
/// the form, and a spare one.
QStringList& mitemmens(Workstation& ws);
QStringList& mitemmene(Workstation& ws);

} // namespace korvel
