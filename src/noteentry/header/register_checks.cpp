/*
 * Decides whether a code typed on a register or order screen may stand, and fills the field
 * structure passed in from the row it finds. That structure also carries state between calls, such
 * as the route checked last, so a screen must pass the same one each time. `vclasses`, `vRote` and
 * `VProPedPC` hold a `KeepSelection` while they open or search tables, and tell the user of a
 * refusal before they return false. `vRelDescEsp` stands apart: it asks a question and leaves the
 * answer in `ws.program`.
 */
#include "noteentry/header/register_checks.h"

#include "datalayer/format/check_digits.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "framework/procura/procura.h"
#include "framework/protocol/keyboard.h"
#include "platform/value/text.h"

#include <QRegularExpression>

namespace korvel {
namespace {

constexpr auto openClasses = "CLASSIF";

/// The server table that a class cursor is named after, with the handle of its database; none for a name that is
/// no plain table name.
std::optional<std::pair<Handle, QString>> classTable(Workstation& ws, const QString& name)
{
    // The name becomes part of the SQL text, where a `?` cannot stand for a table, so it has to
    // look like a plain identifier first.
    static const QRegularExpression plain{"^[A-Za-z][A-Za-z0-9_]*$"};
    if (!plain.match(name).hasMatch())
        return std::nullopt;
    // Names are looked up in `aTabComuns` in small letters; a table listed there is read through
    // `ws.nh`, any other through the company's own handle.
    const bool isCommon = ws.server.aTabComuns.contains(name.toLower());
    return std::pair{isCommon ? ws.nh : ws.nhEmpresa, name.toUpper()};
}

/// Finds the classes that the condition picks: in the open table, or fetched from the server into the cursor.
bool hasClass(Workstation& ws, const QString& parquivo, const QString& code, bool exact)
{
    if (parquivo.toUpper() == openClasses) {
        Cursor& classes = legacyTable(ws, "classif.cad");
        return classes.locate([&](const Record& row) {
            return exact ? row.trimmed("ClasProd") == code : row.trimmed("ClasProd").startsWith(code);
        });
    }
    const auto table = classTable(ws, parquivo);
    if (!table) {
        programmerBox(ws, "Tabela de classes inválida: " + parquivo);
        return false;
    }
    // The classes that a code begins are sought in capitals on Oracle, whose LIKE tells the letters apart.
    const bool inCapitals = ws.server.isOracle();
    const QString column = inCapitals ? "upper(CLASPROD)" : "CLASPROD";
    // The code itself is bound as a parameter. `escapeLike` marks the wildcards typed in it, so
    // that only the "%" added here matches freely.
    const Statement found =
        exact ? Statement{"select * from " + table->second + " where CLASPROD = ?", code}
              : Statement{"select * from " + table->second + " where " + column + " like ? escape '\\'",
                          escapeLike(inCapitals ? code.toUpper() : code) + "%"};
    // The cursor is opened under the name `parquivo` because `vclasses` finds it again by that
    // name to read `anal`.
    Cursor& classes = ws.areas.open(parquivo, query(ws, table->first, found));
    return !classes.isEmpty();
}

} // namespace

bool vclasses(Workstation& ws, ClassField& field, const QString& pvalcampo)
{
    const KeepSelection keep{ws.areas};
    if (field.parquivo.toUpper() == openClasses && ws.component<Keyboard>().lastKeyWas(Qt::Key_F3)) {
        Cursor& classes = legacyTable(ws, "classif.cad");
        Procura(ws, classes, "Procura Classe", {{"ClasProd", "Classe"}, {"Descr", "Descrição"}});
        field.mclas_prod = classes.trimmed("ClasProd");
    }

    // The value is read only after the search window has closed, so a caller that passes
    // `mclas_prod` itself has the class just chosen checked.
    const QString code = pvalcampo.trimmed();
    if (code.isEmpty()) {
        if (field.pobrig)
            aviso(ws, "Classe Inválida!");
        return !field.pobrig;
    }
    // A class that need not be analytic is checked by its beginning. If `Grau` gives level 2 and
    // `comgra[1]` is 3, "01023" is cut to "010", and one class beginning with "010" is enough. The
    // level is tested before it serves as an index, since level 0 would read `comgra[-1]`.
    if (!field.panal) {
        const CodeStructure& levels = structureOf(ws, field.ptipoclas);
        const int level = Grau(ws, code, field.ptipoclas);
        if (level > levels.numgra || level < 1 ||
            !hasClass(ws, field.parquivo, code.left(levels.comgra[level - 1]), false)) {
            aviso(ws, "Classe não cadastrada !");
            return false;
        }
        return true;
    }
    if (!hasClass(ws, field.parquivo, code, true)) {
        aviso(ws, "Classe não cadastrada !");
        return false;
    }
    // The exact search above has put the class into this cursor, either the open `classif` or the
    // one fetched under the field's table name, so its flag can be read without another query.
    const Cursor* classes = ws.areas.find(field.parquivo.toUpper() == openClasses ? "classif" : field.parquivo);
    if (!classes || !classes->flag("anal")) {
        aviso(ws, "Classe deve ser analítica!");
        return false;
    }
    return true;
}

bool vRote(Workstation& ws, RouteField& field, const QString& proteiro)
{
    // `consrote` lets one repeat through. "05" is looked up and kept in `xroteiro`; the next "05"
    // returns here and sets the flag; a third is looked up again, which clears it. The comparison
    // uses the text as typed, so "5" does not count as a repeat of "05".
    if (!field.consrote && proteiro == field.xroteiro) {
        field.consrote = true;
        return true;
    }
    field.consrote = false;
    if (proteiro.trimmed().isEmpty())
        return true;

    const KeepSelection keep{ws.areas};
    Cursor& routes = legacyTable(ws, "tabrote.cad");
    field.mroteiro = StrZero(proteiro.trimmed(), 2);
    // Set before the lookup, so the refusal below has to blank it: otherwise the same unknown code
    // would pass as a repeat on the next call.
    field.xroteiro = field.mroteiro;
    if (field.mroteiro != "99") {
        if (!routes.locate([&](const Record& row) { return row.trimmed("CodRote") == field.mroteiro; })) {
            aviso(ws, "Roteiro nao Cadastrado");
            field.xroteiro = blanks(2);
            field.mdescrot = blanks(40);
            return false;
        }
        field.mdescrot = routes.text("DescRot");
        return true;
    }
    // The entries are emptied one by one and the lists keep their length, so columns beyond the
    // two set below stay in place but blank.
    for (QStringList* columns : {&field.vcampos, &field.vpictur, &field.vcabeca})
        for (QString& column : *columns)
            column.clear();
    // Places count from 1. A list that is too short is first filled up with empty strings, so the
    // index exists.
    const auto set = [](QStringList& columns, int place, const QString& text) {
        while (columns.size() < place)
            columns.append(QString{});
        columns[place - 1] = text;
    };
    set(field.vcampos, 1, "CodRote");
    set(field.vcampos, 2, "Descrot");
    set(field.vcabeca, 1, "Cod. ");
    set(field.vcabeca, 2, blanks(13) + "Roteiro" + blanks(20));
    // `xroteiro` still holds "99" here, while `mroteiro` takes the first route's own code.
    routes.goTop();
    field.mroteiro = routes.text("CodRote");
    field.mdescrot = routes.text("DescRot");
    return true;
}

bool VProPedPC(Workstation& ws, OrderItemField& field, const QString& pcodpro)
{
    QString code = pcodpro.trimmed();
    if (code.isEmpty())
        return true;
    const KeepSelection keep{ws.areas};
    // Every refusal goes through here, so that a refused product leaves no code or description on
    // the field. `code` is a copy, and is not affected if the caller passed one of the fields
    // cleared.
    const auto refuse = [&](const QString& warning) {
        aviso(ws, warning);
        field.mcodinterno.clear();
        field.mcodpro.clear();
        field.mdescr.clear();
        return false;
    };

    const bool byProductCode = ws.company.mChaveMovim.trimmed() == "C";
    if (byProductCode && ws.company.mDvProduto.trimmed() == "S") {
        // Longer than a code and its digit, it would lose a character here.
        const QString padded = StrZero(code, 6);
        // "1234" is padded to "001234": the code is "00123" and "4" must be its check digit.
        code = padded.left(5);
        if (padded.size() > 6 || code == "00000" || Dig(code) != padded.right(1))
            return refuse("Dígito Inválido!");
    } else if (byProductCode) {
        code = StrZero(code, 5);
    }
    // Only the column name is put into the text, and it is one of two constants. An internal code
    // is sought as typed, without padding.
    field.produto =
        query(ws, ws.nhEmpresa,
              {QString{"select * from PRODUTOCAD where %1 = ?"}.arg(byProductCode ? "CODPRO" : "CODINTERNO"), code});
    if (field.produto.isEmpty())
        return refuse("Produto não cadastrado!");

    field.mcodpro = field.produto.text("CODPRO");
    field.mdv = field.produto.text("DV");
    field.mcodinterno = field.produto.text("CODINTERNO");
    field.mdescr = field.produto.text("DESCR");
    // The comparison uses the code from the product's row, so a repeat is also noticed when the
    // product was found by its internal code.
    const bool isThere = field.itensped.locate([&](const Record& item) {
        return item.trimmed("filial") == field.mfilial.trimmed() && item.integer("numped") == field.mnumped &&
               item.trimmed("codpro") == field.mcodpro.trimmed();
    });
    if (isThere)
        return refuse("Item já cadastrado!");
    return true;
}

bool vRelDescEsp(Workstation& ws)
{
    // Outside management mode the question is not asked and `mimpgere` becomes false, so an
    // earlier yes does not linger.
    ws.program.mimpgere = ws.program.mgerencial && SimNao(ws, "Emite dados globais?", Answer::Yes);
    return ws.program.mimpgere;
}

} // namespace korvel
