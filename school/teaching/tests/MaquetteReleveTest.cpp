// The grade-sheet layouts' service over the structure services' test kit.
#include <gtest/gtest.h>

#include "school/interfaces/structure/ServiceSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_maquettes_releve {

using namespace essai_structure;

// Looks a declaration up by its exact name among the declared services. An unknown name throws, so
// a misspelt one fails the test at once and the returned reference always designates a listed
// declaration.
const TDeclarationService& Declaration(const char16_t* ANom) {
  for (const TDeclarationService* d : ServicesDeclares())
    if (d->Nom == ANom) return *d;
  throw Exception(u"service non déclaré");
}

class MaquettesReleve : public ::testing::Test {
 protected:
  // S is fetched from E in the initialiser list, so E has to stay declared before S: members are
  // initialised in declaration order, whatever the list says.
  MaquettesReleve() : S(E.Service<IServiceMaquetteReleve>()) {
    // The kit's standard layout made predefined, as the base's maker does.
    Standard = E.Base->XiMaquetteReleve()->NumeroReleveStandard();
    // The row is read whole, marked and written back whole, so its other fields stay as the kit
    // made them.
    TypeMaquetteReleve m = Lire(Standard);
    m.OrigineCreation = OCMR_Pre_Standard;
    E.Base->XiMaquetteReleve()->Modifier(Standard, m);
  }
  // Drops the service while the school it came from still exists.
  ~MaquettesReleve() override { S = nullptr; }
  uint32_t Creer(const UString& ALibelle) {
    uint32_t n = 0;
    S->Creer(ALibelle, n);
    return n;
  }
  TypeMaquetteReleve Lire(uint32_t n) { return E.Base->XiMaquetteReleve()->Article(n); }
  // Starts from the table's defaults, so two classes made here differ only by their name and the
  // layout they point to.
  uint32_t Classe(const UString& ANom, uint32_t AMaquette) {
    TypeClasse c;
    E.Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    c.NumeroMaquetteReleve = AMaquette;
    return E.Refs.Creer(E.Base->XiClasse(), c);
  }

  TEcoleEssai E;
  IPtr<IServiceMaquetteReleve> S;
  uint32_t Standard = 0;
};

TEST_F(MaquettesReleve, UneNouvelleMaquetteEstCelleDeLaTable) {
  const TypeMaquetteReleve m = Lire(Creer(u"Trimestre"));
  EXPECT_EQ(m.Libelle, u"Trimestre");
  EXPECT_EQ(m.OrigineCreation, OCMR_Utilisateur);
  EXPECT_EQ(m.TitreReleve, u"Relevé du <<Période>>");
  EXPECT_EQ(m.TitreDevoirBareme, u"/<<Barème>>");
  EXPECT_EQ(m.Entete.NomEntete, u"Corvalis");
  EXPECT_EQ(m.Complements.NomCoSignataire, u"Le chef d'établissement-adjoint");
  // The expected letterhead is asked of its table rather than written as a number, so the test
  // does not depend on the kit's numbering.
  EXPECT_EQ(m.NumeroEntete, E.Base->XiEntete()->NumeroEnteteParDefaut());
  for (const TypeEsthetiqueReleve& e : m.EsthetiqueReleve) {
    EXPECT_FALSE(e.AvecCadre);
    EXPECT_EQ(e.CouleurFond, 0x00FFFFFFu);
  }
  // Blanks around the name do not prevent the match, but further text after it does: "Standard 2"
  // is an ordinary name.
  EXPECT_TRUE(TXiMaquetteReleve::EstNomStandard(u" standard "));
  EXPECT_FALSE(TXiMaquetteReleve::EstNomStandard(u"Standard 2"));
}

TEST_F(MaquettesReleve, LeDestinataireMasqueEteintCeQuIlCache) {
  const struct {
    TypeAffichageDestinataire Affichage;
    bool Enveloppe, NomPlusPrenom;
  } KCas[] = {{AD_NePasAfficher, false, false},
              {AD_AfficherNom, false, true},
              {AD_AfficherAdresse, true, true}};
  for (const auto& c : KCas) {
    const uint32_t n = Creer(u"Destinataire " + U(std::to_string(int(c.Affichage))));
    // Both options are switched on before the display mode changes, so a false read afterwards can
    // only come from ModifierAfficherDestinataire. Hiding the addressee clears both, showing the
    // name clears the envelope format alone, and showing the address clears neither.
    S->ModifierDestinataireFormatEnveloppe(n, true);
    S->ModifierDestinataireNomPlusPrenom(n, true);
    S->ModifierAfficherDestinataire(n, c.Affichage);
    const TypeMaquetteReleve m = Lire(n);
    EXPECT_EQ(m.AfficherDestinataire, c.Affichage);
    EXPECT_EQ(m.Destinataire.DestinataireFormatEnveloppe, c.Enveloppe) << int(c.Affichage);
    EXPECT_EQ(m.Destinataire.DestinataireNomPlusPrenom, c.NomPlusPrenom) << int(c.Affichage);
  }
}

TEST_F(MaquettesReleve, LesReglagesDuStandardSaufLeNomLeRangEtLesCompetences) {
  S->ModifierTitreReleve(Standard, u"Relevé");
  S->ModifierAfficherNaissance(Standard, false);
  S->ModifierAfficherDateDevoir(Standard, false);
  // Read after the three accepted changes and before the refused ones, so that its label can serve
  // as the reference once ModifierLibelle has thrown.
  const TypeMaquetteReleve m = Lire(Standard);
  EXPECT_EQ(m.TitreReleve, u"Relevé");
  EXPECT_FALSE(m.Entete.AfficherNaissance);
  EXPECT_FALSE(m.Destinataire.AfficherDateDevoir);
  EXPECT_ANY_THROW(S->ModifierLibelle(Standard, u"Mien"));
  EXPECT_ANY_THROW(S->ModifierAfficherClassement(Standard, true));
  EXPECT_ANY_THROW(S->ModifierAfficherCompetences(Standard, true));
  EXPECT_ANY_THROW(S->Supprimer(Standard));
  EXPECT_EQ(Lire(Standard).Libelle, m.Libelle);
  // The ranking setter refused above is accepted on a user's layout: the refusal depends on the
  // layout, not on the setting.
  const uint32_t n = Creer(u"Mienne");
  S->ModifierAfficherClassement(n, true);
  EXPECT_TRUE(Lire(n).AfficherClassement);
}

TEST_F(MaquettesReleve, EnteteEtBlocsDuPied) {
  const uint32_t n = Creer(u"Lettre");
  // Switched off first, so that the check further down shows that choosing a letterhead switches
  // its display back on.
  S->ModifierAfficherEnteteEtablissement(n, false);
  TypeEntete e;
  E.Base->XiEntete()->ValeursParDefaut(e);
  e.Libelle = u"Autre";
  const uint32_t LEntete = E.Base->XiEntete()->CreerArticle(e);
  S->ModifierNumeroEntete(n, LEntete);
  EXPECT_EQ(Lire(n).NumeroEntete, LEntete);
  EXPECT_TRUE(Lire(n).Entete.AfficherEnteteEtablissement);
  // Neither an unknown letterhead nor 0 is accepted, and after both refusals the layout still
  // holds the previous one.
  EXPECT_ANY_THROW(S->ModifierNumeroEntete(n, LEntete + 50));
  EXPECT_ANY_THROW(S->ModifierNumeroEntete(n, 0));
  EXPECT_EQ(Lire(n).NumeroEntete, LEntete);
  // Two blocks receive one setting each. Reading both settings of both blocks then shows that a
  // colour does not touch the frame, a frame does not touch the colour, and neither spills over to
  // the other block.
  S->ModifierCouleurFondEsthetiqueReleve(n, BPR_Appreciation, 0x00123456);
  S->ModifierAvecCadreEsthetiqueReleve(n, BPR_VieScolaire, true);
  const TypeMaquetteReleve m = Lire(n);
  EXPECT_EQ(m.EsthetiqueReleve[BPR_Appreciation].CouleurFond, 0x00123456u);
  EXPECT_FALSE(m.EsthetiqueReleve[BPR_Appreciation].AvecCadre);
  EXPECT_EQ(m.EsthetiqueReleve[BPR_VieScolaire].CouleurFond, 0x00FFFFFFu);
  EXPECT_TRUE(m.EsthetiqueReleve[BPR_VieScolaire].AvecCadre);
  EXPECT_ANY_THROW(S->ModifierAvecCadreEsthetiqueReleve(n + 50, BPR_VieScolaire, true));
}

TEST_F(MaquettesReleve, LesClassesDUneMaquetteSupprimeePrennentLeStandard) {
  const uint32_t n = Creer(u"Ancienne"), LAutre = Creer(u"Autre");
  // The third class uses another layout and acts as the control: only the classes of the deleted
  // layout may move.
  const uint32_t a = Classe(u"3A", n), b = Classe(u"3B", n), c = Classe(u"3C", LAutre);
  S->Supprimer(n);
  EXPECT_FALSE(E.Base->XiMaquetteReleve()->ArticleExiste(n));
  EXPECT_EQ(E.Base->XiClasse()->Article(a).NumeroMaquetteReleve, Standard);
  EXPECT_EQ(E.Base->XiClasse()->Article(b).NumeroMaquetteReleve, Standard);
  EXPECT_EQ(E.Base->XiClasse()->Article(c).NumeroMaquetteReleve, LAutre);
}

// The standard layout in an array undoes, under OOT_AnnulerSiErreur, the
// deletion before it and its classes' moves, in process as remotely.
TEST_F(MaquettesReleve, UnTableauRefuseSousAnnulerSiErreurNeLaissePasDeTrace) {
  const uint32_t n = Creer(u"Ancienne"), a = Classe(u"4A", n);
  // The order matters: n comes first, so its deletion is already under way when the standard
  // layout is refused. With Standard first there would be nothing to undo.
  const uint32_t v[] = {n, Standard};
  // Checks both effects of a deletion, the missing row and the class moved to another layout,
  // since undoing one without the other would leave the base inconsistent.
  const auto RienNaChange = [&] {
    EXPECT_TRUE(E.Base->XiMaquetteReleve()->ArticleExiste(n));
    EXPECT_EQ(E.Base->XiClasse()->Article(a).NumeroMaquetteReleve, n);
  };
  EXPECT_THROW(S->SupprimerTableau(v, OOT_AnnulerSiErreur), Exception);
  RienNaChange();
  {
    TAppelantDistant<IServiceMaquetteReleve> LDistant(E, Declaration(u"TServiceMaquetteReleve"),
                                                      TConnexion::Modification);
    // The remote calls take the rows' Idents, where the in-process calls take row numbers.
    const uint32_t LIdents[] = {E.Base->XiMaquetteReleve()->GetIdent(n),
                                E.Base->XiMaquetteReleve()->GetIdent(Standard)};
    EXPECT_ANY_THROW(LDistant->SupprimerTableau(LIdents, OOT_AnnulerSiErreur));
    RienNaChange();
    // A consulting connection changes nothing.
    TAppelantDistant<IServiceMaquetteReleve> LConsultation(
        E, Declaration(u"TServiceMaquetteReleve"), TConnexion::Consultation);
    EXPECT_ANY_THROW(LConsultation->ModifierTitreReleve(LIdents[0], u"Lu seulement"));
    EXPECT_EQ(E.Base->XiMaquetteReleve()->Article(n).TitreReleve, u"Relevé du <<Période>>");
  }
  // The same array under the continuing option: the refusal of Standard no longer undoes the
  // deletion of n, whose class moves to the standard layout, and a result is handed back.
  EXPECT_TRUE(S->SupprimerTableau(v, OOT_ContinuerSiErreur));
  EXPECT_FALSE(E.Base->XiMaquetteReleve()->ArticleExiste(n));
  EXPECT_EQ(E.Base->XiClasse()->Article(a).NumeroMaquetteReleve, Standard);
}

// The foot blocks' settings are no name: the standard layout takes them.
TEST_F(MaquettesReleve, LesBlocsDuPiedDuStandard) {
  S->ModifierAvecCadreEsthetiqueReleve(Standard, BPR_Appreciation, true);
  S->ModifierCouleurFondEsthetiqueReleve(Standard, BPR_VieScolaire, 0x00E0E0E0);
  EXPECT_TRUE(Lire(Standard).EsthetiqueReleve[BPR_Appreciation].AvecCadre);
  EXPECT_EQ(Lire(Standard).EsthetiqueReleve[BPR_VieScolaire].CouleurFond, 0x00E0E0E0u);
}

}  // namespace essai_maquettes_releve
}  // namespace tessaron
