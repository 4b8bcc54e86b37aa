#include "radiators/qt/Frm_Pagination.h"

#include "plateforme/IconeAide.h"
#include "plateforme/SurfaceQt.h"
#include "plateforme/Twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

}  // namespace

Frm_Pagination::Frm_Pagination(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_Pagination"));
    setWindowTitle(QString::fromUtf8(Titre));
    setWindowIcon(IcôneAide());
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setFixedSize(TailleDepuisTwips(3990, 1920));
    // The design's "MS Sans Serif" 8 points, drawn with the face the suite installs for it.
    QFont police(SurfaceQt::FamilleInstallée("MS Sans Serif"));
    police.setPointSizeF(8.25);
    setFont(police);

    Frame1 = new QGroupBox(QStringLiteral("Numérotation des pages :"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(RectangleDepuisTwips(120, 120, 3735, 1215));
    Option1[0] = new QRadioButton(QStringLiteral("Oui, numéro de la premère page :"), Frame1);
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    // The installed face is wider than the design's: the first option (2655 twips at design) runs
    // up to the number's box, which stands 120 twips further right than designed.
    Option1[0]->setGeometry(RectangleDepuisTwips(240, 360, 2865, 255));
    Option1[0]->setChecked(true);
    Option1[1] = new QRadioButton(QStringLiteral("Non"), Frame1);
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    Option1[1]->setGeometry(RectangleDepuisTwips(240, 720, 855, 255));
    Text1 = new QLineEdit(QStringLiteral("1"), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(RectangleDepuisTwips(3120, 360, 495, 285));
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Command1 = new QPushButton(QStringLiteral("Validation"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(RectangleDepuisTwips(120, 1440, 3735, 375));
    Command1->setCursor(Qt::PointingHandCursor);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    setTabOrder(Option1[0], Option1[1]);
    setTabOrder(Option1[1], Text1);
    setTabOrder(Text1, Command1);
}

void Frm_Pagination::Command1_Click() { accept(); }

ChoixPagination Frm_Pagination::Valeurs() const
{
    if (m_fermé) return m_montrées;
    return {Option1[0]->isChecked(), Text1->text().toStdString()};
}

void Frm_Pagination::showEvent(QShowEvent* événement)
{
    m_fermé = false;
    m_montrées = {Option1[0]->isChecked(), Text1->text().toStdString()};
    // Centred on the screen, as the dialog always opens.
    const QScreen* écran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (écran) move(écran->availableGeometry().center() - rect().center());
    QDialog::showEvent(événement);
}

// The close box (and Escape) leave the dialog as "Validation" would have left it unchanged.
void Frm_Pagination::closeEvent(QCloseEvent* événement)
{
    m_fermé = true;
    QDialog::closeEvent(événement);
}

void Frm_Pagination::reject()
{
    m_fermé = true;
    QDialog::reject();
}

ChoixPagination DialoguePaginationQt::Demande(const std::string& proposition)
{
    // A new dialog for each print: every print starts from the design values.
    Frm_Pagination dialogue(m_parent);
    dialogue.Text1->setText(Q(proposition));
    dialogue.exec();
    return dialogue.Valeurs();
}

ChoixPagination DialoguePaginationQt::ValeursInitiales()
{
    const Frm_Pagination dialogue(m_parent);
    return dialogue.Valeurs();
}
