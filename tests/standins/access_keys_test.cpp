/*
 * Checks that forms can be worked from the keyboard: Alt+F closes the report viewer as cancelled,
 * and on eight look-up pages no access key clashes and no caption is repeated. The keys and checks
 * are queued in user before the form opens, and run while it is open.
 */
#include "search/ui/report_viewer.h"
#include "standins/lookups/lookup_host.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

#include <QLabel>

namespace korvel::test {
namespace {

using testing::IsEmpty;

class AccessKeysTest : public StoreTest {
protected:
    FormDriver user;
};

TEST_F(AccessKeysTest, TheReportViewerClosesByAltF)
{
    FRMEDITREL viewer{ws, "Vendas de março"};
    user.expectForm("Relatório em Vídeo").press(Qt::ALT | Qt::Key_F);
    viewer.run();
    EXPECT_TRUE(viewer.wasCancelled());
}

/// The captions of the labels in sight that stand more than once.
QStringList repeatedCaptions(const QWidget& form)
{
    QStringList shown;
    QStringList repeated;
    // The ampersand is dropped so that "&Nome" and "Nome" count as one caption, and labels on
    // pages out of sight are passed over.
    for (const QLabel* label : form.findChildren<QLabel*>())
        if (const QString caption = label->text().remove('&').trimmed();
            !caption.isEmpty() && label->isVisibleTo(&form)) {
            // A caption seen three times is still reported once.
            if (shown.contains(caption) && !repeated.contains(caption))
                repeated << caption;
            shown << caption;
        }
    return repeated;
}

TEST_F(AccessKeysTest, EachPageOfTheRegisterLookupsShowsACaptionOnceAndGivesEachControlAKeyOfItsOwn)
{
    user.expectForm("Buscas de Cadastro");
    for (int page = 1; page <= 8; ++page)
        user.check([this, page] {
                EXPECT_THAT(accessKeyClashes(user.form()), IsEmpty()) << "page " << page;
                EXPECT_THAT(repeatedCaptions(user.form()), IsEmpty()) << "page " << page;
            })
            .press(Qt::CTRL | Qt::Key_Tab);
    user.press(Qt::ALT | Qt::Key_R);
    lookupHost(ws, {});
}

} // namespace
} // namespace korvel::test
