// No text of Scaldorn's windows is cut: the capture window with the shipped papers, the options.
#include "BancScaldorn.h"
#include "ControleTextes.h"

using TextesScaldorn = BancScaldorn;

TEST_F(TextesScaldorn, AucuneFenêtreNeCoupeSesTextes)
{
    PapiersLivrés();
    Frm_Imprimante_0& f = Démarre();
    EXPECT_EQ(TextesCoupés(f).join('\n').toStdString(), "");
    f.Command3_Click();
    Frm_Imprimante_2& o = Frm_Imprimante_2::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
    EXPECT_EQ(TextesCoupés(o).join('\n').toStdString(), "");
}
