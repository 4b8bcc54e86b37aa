// Tabs 1 to 3: the memento pages, reloaded at each visit, and "Suivant", which finds the next
// occurrence of the search box's text in the page of tab 2 or 3.
#include "mezzalor/qt/Frm_Convertisseur.h"

#include "mezzalor/PageMemento.h"
#include "mezzalor/TextesOnglets.h"
#include "mezzalor/qt/PageMementoQt.h"
#include "plateforme/CouleursQt.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

QTextEdit* Frm_Convertisseur::CréeVueMémento(QWidget* page)
{
    auto* vue = new QTextEdit(page);
    vue->setGeometry(RectangleDepuisTwips(120, 500, 15840 - 250, 9170 - 630));
    // The pages are only shown: nothing typed there could be kept. The caret and the selection
    // stay, for the search starts from them.
    vue->setReadOnly(true);
    vue->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    vue->setUndoRedoEnabled(false);
    QPalette palette = vue->palette();
    palette.setColor(QPalette::Base, CouleurQt(CouleurSystèmeInfoFond));
    // The hit found stays marked when the focus is elsewhere.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    vue->setPalette(palette);
    return vue;
}

void Frm_Convertisseur::ChargePage(int onglet)
{
    QTextEdit* vue = onglet == 1 ? Text4 : onglet == 2 ? RichTextBox2 : RichTextBox1;
    const std::string_view nom = onglet == 1 ? PageSystèmeInternational : onglet == 2 ? PageSigles : PageVocabulaire;
    const DocumentMémento page = ChargePageMémento(m_état.Conversion.dossierDonnées, nom);
    m_textesPages[static_cast<std::size_t>(onglet)] = page.TextePlat();
    // The page shown before, when this window made it (the view deletes its own first document).
    QTextDocument* ancien = vue->document()->parent() == vue ? vue->document() : nullptr;
    vue->setDocument(DocumentQt(page, SurfaceQt::FamilleInstallée("Arial"), vue));
    delete ancien;
    vue->moveCursor(QTextCursor::Start);
    vue->ensureCursorVisible();
}

void Frm_Convertisseur::Command1_Click()
{
    QTextEdit* vue = m_état.SSTab1 == 2 ? RichTextBox2 : m_état.SSTab1 == 3 ? RichTextBox1 : nullptr;
    if (vue == nullptr) return;
    vue->setFocus(Qt::OtherFocusReason);
    const std::string& textePlat = m_textesPages[static_cast<std::size_t>(m_état.SSTab1)];
    const QString texte = QString::fromStdString(textePlat);
    QTextCursor curseur = vue->textCursor();
    const std::size_t début = PositionPage(texte, curseur.selectionStart());
    const std::size_t fin = PositionPage(texte, curseur.selectionEnd());
    const std::size_t position = PositionPage(texte, curseur.position());
    const std::optional<std::size_t> trouvé = m_état.Command1_Click(textePlat, début, fin - début, position);
    if (!trouvé) return;
    curseur.setPosition(PositionVue(texte, *trouvé));
    curseur.setPosition(PositionVue(texte, *trouvé + LongueurCaractères(m_état.Text3)), QTextCursor::KeepAnchor);
    vue->setTextCursor(curseur);
}
