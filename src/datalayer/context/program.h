#pragma once

#include "datalayer/oid.h"
#include "platform/value/date.h"

#include <QStringList>

#include <optional>

namespace korvel {

/// Which program runs, and on which day.
struct ProgramContext {
    QString sistema;       ///< code of the running module: "uti", "kor", "ven"...
    QString cNomeSistema;  ///< title of the message boxes
    QString mVersaoW;      ///< version text
    QString vt_executavel; ///< the executable as the session of use records it
    QString mainProgram;   ///< set by the entry program, never taken from a file name or the command line
    QString usertype;
    Date mDataProc;          ///< processing date: the server's date at login
    int mAnoTol = 50;        ///< the stored tolerance of two-digit years
    int yearWindow = 50;     ///< the one in force: two-digit years below it lie in the 2000s
    QChar decimalMark = ','; ///< the one in force
    bool lgem_contingencia = false;
    bool mcaixaalta = false; ///< the stock system shows its alternate stock
    bool mgerencial = false; ///< reports run in management mode
    bool mimpgere = false;   ///< a report is to print the global data
};

/// The server, and how its tables are reached.
struct ServerContext {
    QString sServidor = "SQLSERVER";
    QString sBancoUnico = "N";

    // Put before a table name to reach it from a connection to another database.
    QString rorozurirovu; ///< the object model
    QString ckvsqldbo;    ///< the general database
    QString ckvsql01dbo;  ///< the company's database

    QStringList aTabelasSPT; ///< legacy tables that open as a blank template, in lower case
    QStringList aTabComuns;  ///< legacy tables of the general database, in lower case

    // The reserved block of object identifiers; it starts used up.
    Oid m_nOidAtual = 1;
    Oid m_nUltimoOid = 0;

    /// The last statement or commit met a duplicate key.
    bool violouchave = false;

    // What the start-up found in the schema.
    bool lgsementeatofinan = false;
    bool gltemdocumentoaux = false;
    bool gltemnfsaitraco = false;
    bool gltemitnfsaitraco = false;
    bool gltemcomplnfsaida = false;

    bool isOracle() const { return sServidor.startsWith("ORACLE"); }
    bool isSingleDatabase() const { return sBancoUnico.startsWith('S'); }
};

/// The session of use that this run belongs to.
struct SessionContext {
    Oid m_rAplicativo = 0;
    Oid m_rSessaoDeUso = 0;
    Oid m_rSessaoAplicativo = 0; ///< this run
    QString sEstacao;
    int nMinCheckSessao = 5;
};

/// The installed modules of the suite.
struct ModuleFlags {
    bool tematf = false; ///< fixed assets
    bool temctb = false; ///< accounting
    bool temest = false; ///< stock
    bool temfat = false; ///< invoicing
    bool temrec = false; ///< receivables
    bool tempag = false; ///< payables
    bool temlif = false; ///< fiscal books
    bool temflu = false; ///< cash flow
    bool temcxa = false; ///< cash and banks
    bool temfpg = false;
    bool temcrd = false;
    bool temgco = false;
    bool temgve = false;
    bool temint = false;
    bool temvenorc = false;
    bool temvencre = false;
    bool temvenche = false;
    bool temvenesp = false;
    bool temvenrel = false;
    std::optional<bool> temvenexp;
};

/// The menu or toolbar option in hand.
struct MenuContext {
    int op = 1;                ///< menu group, 1 to 6; 0 for none
    int ops = 1;               ///< item of that group
    QString opcao = " ";       ///< register operation: "C" find, "I" add, "A" edit, "E" delete
    bool lCadastroSPT = false; ///< the register form in hand writes by statements, not through a view
    QString currentobj;        ///< source of the control being validated
};

/// The fiscal printer of a checkout that has one.
struct FiscalPrinterContext {
    bool glECF = false; ///< the sale in hand is a fiscal coupon
    QString cNumCupom;
    QString cNumImp;
    QString cCodImp;
    QString gcNumSerieECF;
    /// The sale that trace rows of errors are filed under.
    std::optional<std::int64_t> nNordVen;
};

} // namespace korvel
