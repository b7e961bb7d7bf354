// The report-card and grade-sheet layout tables on their own (no header
// table): one predefined layout per origin beside any number of user
// layouts, unique names, the predefined name, the ECTS question and a new
// report card's defaults.
#include <gtest/gtest.h>

#include <string>

#include "database/BaseXi.h"
#include "essais/RefusEssai.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"

namespace tessaron {
namespace tables_maquettes_test {
namespace {

using essai::Refus;

class TBaseMaquettesEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseMaquettesEssai, TBaseXi)
  TBaseMaquettesEssai() : TBaseXi(0) {}

  // Neither table is given another one when created, so the order is free here. With no header
  // table in the base, a new layout's header number is expected to be 0.
  void CreerTables() override {
    Bulletins = CreerNonCompte<TXiBulletin>();
    Releves = CreerNonCompte<TXiMaquetteReleve>();
    AjouterTable(Bulletins);
    AjouterTable(Releves);
  }

  TXiBulletin* Bulletins = nullptr;
  TXiMaquetteReleve* Releves = nullptr;

 protected:
  ~TBaseMaquettesEssai() override = default;
};

// Each test gets its own base through the initialiser of B, so names and counts never carry over
// from one test to the next; Detruire ends it.
class Maquettes : public ::testing::Test {
 protected:
  ~Maquettes() override { B->Detruire(); }

  // Starts from the table's defaults and then sets name and origin; the other way round the
  // defaults could overwrite both. Returns the new article's number.
  uint32_t Bulletin(const char16_t* ANom, TypeOrigineCreationBulletin AOrigine = OCB_Utilisateur) {
    TypeBulletin r;
    B->Bulletins->ValeursParDefaut(r);
    r.Nom = ANom;
    r.OrigineCreation = AOrigine;
    return B->Bulletins->CreerArticle(r);
  }
  // The same sequence for grade sheets, whose name field is Libelle.
  uint32_t Releve(const char16_t* ANom,
                  TypeOrigineCreationMaquetteReleve AOrigine = OCMR_Utilisateur) {
    TypeMaquetteReleve r;
    B->Releves->ValeursParDefaut(r);
    r.Libelle = ANom;
    r.OrigineCreation = AOrigine;
    return B->Releves->CreerArticle(r);
  }

  TBaseMaquettesEssai* B = CreerNonCompte<TBaseMaquettesEssai>();
};

// A second predefined layout of the same origin is refused; user layouts
// stand outside the index of origins, as many as wanted, each name once.
TEST_F(Maquettes, UnSeulPredefiniParOrigineLesLayoutsUtilisateurSansLimite) {
  const uint32_t b = Bulletin(u"Standard", OCB_Pre_Standard);
  // The name is new, so only the repeated origin can cause the refusal. Refus answers "(rien)"
  // when nothing was refused.
  EXPECT_NE(Refus([&] { Bulletin(u"Autre standard", OCB_Pre_Standard); }), "(rien)");
  for (const char16_t* n : {u"Trimestre", u"Semestre", u"Brevet blanc", u"Stage"})
    EXPECT_EQ(Refus([&] { Bulletin(n); }), "(rien)");
  // Refused for its name alone: the user origin has just been accepted four times.
  EXPECT_NE(Refus([&] { Bulletin(u"Semestre"); }), "(rien)");
  // One predefined and four user layouts; the two refused attempts have added nothing.
  EXPECT_EQ(B->Bulletins->NbArticles(), 5);
  EXPECT_EQ(B->Bulletins->ChercherParNom(u"Standard"), b);

  const uint32_t r = Releve(u"Standard", OCMR_Pre_Standard);
  EXPECT_NE(Refus([&] { Releve(u"Autre standard", OCMR_Pre_Standard); }), "(rien)");
  for (const char16_t* n : {u"Trimestre", u"Semestre", u"Examens"})
    EXPECT_EQ(Refus([&] { Releve(n); }), "(rien)");
  EXPECT_NE(Refus([&] { Releve(u"Examens"); }), "(rien)");
  // One predefined and three user sheets, again without the two refused.
  EXPECT_EQ(B->Releves->NbArticles(), 4);
  EXPECT_EQ(B->Releves->GetNumeroStd(OCMR_Pre_Standard), r);
  // 0 although three user sheets exist: the look-up by origin only knows the predefined one.
  EXPECT_EQ(B->Releves->GetNumeroStd(OCMR_Utilisateur), 0u);
}

// The report card's name is compared as it stands, the grade sheet's
// without the blanks and control characters at its ends.
TEST_F(Maquettes, LeNomStandard) {
  // The two flags are the expected answers for the report card and the grade sheet. Case is
  // ignored by both. " standard " is refused by the first and accepted by the second, which
  // compares "standard" after trimming. "Standard 2" fails for both, as do a plural and an empty
  // name: nothing but the whole word counts.
  const struct {
    const char16_t* Nom;
    bool Bulletin, Releve;
  } KCas[] = {{u"Standard", true, true},        {u"standard", true, true},
              {u"STANDARD", true, true},        {u" standard ", false, true},
              {u"\tStandard\r\n", false, true}, {u"Standard 2", false, false},
              {u"Standards", false, false},     {u"", false, false}};
  for (const auto& c : KCas) {
    // Both functions are static and need no table; the name is printed on failure because the loop
    // hides which case ran.
    EXPECT_EQ(TXiBulletin::EstNomStandard(c.Nom), c.Bulletin) << VersUtf8(c.Nom);
    EXPECT_EQ(TXiMaquetteReleve::EstNomStandard(c.Nom), c.Releve) << VersUtf8(c.Nom);
  }
}

// Protected layouts are neither renamed nor deleted; for the grade sheets
// the predefined origin alone decides.
TEST_F(Maquettes, ProtectionDesLayouts) {
  const uint32_t s = Bulletin(u"Standard", OCB_Pre_Standard), u = Bulletin(u"Mien");
  // A predefined report card can still be deleted until it is protected: its origin alone does not
  // guard it.
  EXPECT_TRUE(B->Bulletins->PeutSupprimer(s));
  B->Bulletins->ProtegerBulletin(s);
  // Keeps the number of the standard card, read back below by NumeroBulletinStandard.
  B->Bulletins->SetNumeroBulletinStandard(s);
  EXPECT_FALSE(B->Bulletins->PeutSupprimer(s));
  EXPECT_FALSE(B->Bulletins->PeutModifier(s));
  // Protection belongs to one number: the user card beside it stays free.
  EXPECT_TRUE(B->Bulletins->PeutSupprimer(u));
  EXPECT_EQ(B->Bulletins->NumeroBulletinStandard(), s);

  const uint32_t rs = Releve(u"Standard", OCMR_Pre_Standard), ru = Releve(u"Mienne");
  EXPECT_FALSE(B->Releves->PeutSupprimer(rs));
  EXPECT_FALSE(B->Releves->PeutModifier(rs));
  EXPECT_TRUE(B->Releves->PeutSupprimer(ru));
  // No sheet has this number, and the answer is no rather than a failure: a yes here would invite
  // deleting something that is not there.
  EXPECT_FALSE(B->Releves->PeutSupprimer(ru + 40));
}

TEST_F(Maquettes, AucunBulletinAvecECTS) {
  // An empty table has no card with ECTS, so the answer is yes.
  EXPECT_TRUE(B->Bulletins->AucunBulletinAvecECTS());
  Bulletin(u"Sans");
  const uint32_t a = Bulletin(u"Avec");
  // Cards made from the defaults have the ECTS switched off, whatever their names say.
  EXPECT_TRUE(B->Bulletins->AucunBulletinAvecECTS());
  // A copy: the change to r reaches the table only through Modifier.
  TypeBulletin r = B->Bulletins->Article(a);
  r.AfficherECTS = true;
  B->Bulletins->Modifier(a, r);
  EXPECT_FALSE(B->Bulletins->AucunBulletinAvecECTS());
  B->Bulletins->Supprimer(a);
  // The answer follows the present content: once the only card with ECTS is gone, "Sans" remains
  // and it is yes again.
  EXPECT_TRUE(B->Bulletins->AucunBulletinAvecECTS());
}

// The defaults the service-level test does not read: the general
// appraisals entry by entry, the certificates, the columns and the foot.
TEST_F(Maquettes, LesValeursParDefautDUnBulletin) {
  TypeBulletin b;
  b.AfficherECTS = true;  // a field the defaults do not name is cleared
  B->Bulletins->ValeursParDefaut(b);
  // Each line gives the index into AppreciationsGenerales, the title and whether it is shown. Only
  // the overall appraisal and the CPE one are on.
  const struct {
    TypeAppreciationGenerale Genre;
    const char16_t* Texte;
    bool Affiche;
  } KGenerales[] = {{AG_Assiduite, u"Assiduité", false},
                    {AG_Autonomie, u"Autonomie", false},
                    {AG_Globale, u"Appréciation globale", true},
                    {AG_Commentaire1, u"Compliments - Encouragements - Félicitations", false},
                    {AG_Commentaire2, u"Avertissement - Blâme", false},
                    {AG_Commentaire3, u"Commentaire", false},
                    {AG_CPE, u"Appréciation CPE", true},
                    {AG_Mention, u"Mentions", false}};
  for (const auto& g : KGenerales) {
    EXPECT_EQ(b.AppreciationsGenerales[g.Genre].IntituleBulletin, g.Texte) << int(g.Genre);
    EXPECT_EQ(b.AppreciationsGenerales[g.Genre].Affiche, g.Affiche) << int(g.Genre);
  }
  // Not the number of entries shown, which is two in the list above, so it must not be derived
  // from the Affiche flags.
  EXPECT_EQ(b.NombreAppreciationsGenerales, 3u);
  // The constants are one higher than the index they stand for, hence the subtraction; the plain 1
  // further down is already an index.
  EXPECT_EQ(b.Appreciations[KPremiereAppreciation - 1].IntituleBulletin, u"Appréciations");
  EXPECT_EQ(b.Appreciations[KDerniereAppreciation - 1].IntituleBulletin, u"Conseil");
  EXPECT_EQ(b.Appreciations[1].IntituleBulletin, u"Progression");
  EXPECT_FALSE(b.Appreciations[1].Affiche);
  EXPECT_EQ(b.B2I.IntituleBulletin, u"Brevet Informatique et Internet");
  // Joined by or, so one of the three being shown is enough to fail; the message does not say
  // which.
  EXPECT_FALSE(b.B2I.Affiche || b.ASSR.Affiche || b.AFPS.Affiche);
  EXPECT_EQ(b.NomSignataire, u"Le chef d'établissement");
  for (bool p : b.AffichageCompetence.AfficherPilier) EXPECT_FALSE(p);
  EXPECT_FALSE(b.EvolutionEleve.Affiche);
  EXPECT_EQ(b.EvolutionEleve.GenreEvolution, TypeModeCalculEvolution::ASaisir);
  EXPECT_EQ(b.EvolutionEleve.Tolerance, 0u);
  EXPECT_TRUE(b.AfficherEnTete && b.AfficherNaissance && b.AfficherEffectif &&
              b.AfficherProfPrincipal && b.DestinataireFormatEnveloppe);
  EXPECT_TRUE(b.AfficherMoyenneEleve && b.AfficherMoyenneEleveEnGras && b.AfficherMoyenneClasse &&
              b.AfficherMoyenneGenerale);
  EXPECT_TRUE(b.AfficherAbsences_Pied && b.AfficherRetards_Pied);
  // Includes AfficherECTS, set to true before the call, which shows that the defaults reset the
  // record instead of only adding to it.
  EXPECT_FALSE(b.AfficherECTS || b.AfficherSignature || b.AfficherCoSignature ||
               b.AfficherNomCoSignataire || b.AfficherAbsencesInjustifiees_Pied ||
               b.AfficherClassementEleve || b.DestinataireNomPlusPrenom);
  EXPECT_EQ(b.NumeroEntete, 0u);  // no header table
}

// A new grade sheet shows exactly the settings its defaults list, every
// other setting off, whatever the record's own initial values.
TEST_F(Maquettes, LesValeursParDefautDUnReleve) {
  TypeMaquetteReleve m;
  B->Releves->ValeursParDefaut(m);
  EXPECT_EQ(m.OrigineCreation, OCMR_Utilisateur);
  // The markers between double angle brackets belong to the stored text; the defaults do not
  // replace them.
  EXPECT_EQ(m.TitreReleve, u"Relevé du <<Période>>");
  EXPECT_EQ(m.TitreDevoirBareme, u"/<<Barème>>");
  EXPECT_EQ(m.Entete.NomEntete, u"Corvalis");
  EXPECT_EQ(m.NomSignataire, u"Le chef d'établissement");
  EXPECT_EQ(m.Complements.NomCoSignataire, u"Le chef d'établissement-adjoint");
  EXPECT_EQ(m.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_TRUE(m.Destinataire.TexteMention.empty());
  // Valeur is copied from m when the array is built, so the array has to come after
  // ValeursParDefaut. Eight of the flags are expected on, among them OrientationPortrait, which
  // chooses the page's direction instead of showing something. A new flag needs a line here to be
  // checked.
  const struct {
    const char* Champ;
    bool Valeur, Attendu;
  } KDrapeaux[] = {
      {"AfficherEnteteEtablissement", m.Entete.AfficherEnteteEtablissement, true},
      {"AfficherNaissance", m.Entete.AfficherNaissance, true},
      {"AfficherRegime", m.Entete.AfficherRegime, false},
      {"AfficherEtabPrecedent", m.Entete.AfficherEtabPrecedent, false},
      {"AfficherVilleEtabPrecedent", m.AfficherVilleEtabPrecedent, false},
      {"AfficherPhotoEleve", m.Eleve.AfficherPhotoEleve, false},
      {"AfficherNoNational", m.Eleve.AfficherNoNational, false},
      {"AfficherRedoublant", m.Eleve.AfficherRedoublant, false},
      {"AfficherEffectif", m.Eleve.AfficherEffectif, true},
      {"AfficherMEF", m.Eleve.AfficherMEF, false},
      {"AfficherDate", m.Eleve.AfficherDate, false},
      {"AfficherProfPrincipal", m.Eleve.AfficherProfPrincipal, false},
      {"AfficherConseilDeClasse", m.Eleve.AfficherConseilDeClasse, false},
      {"AfficherCadreAdresse", m.AfficherCadreAdresse, false},
      {"DestinataireFormatEnveloppe", m.Destinataire.DestinataireFormatEnveloppe, false},
      {"DestinataireNomPlusPrenom", m.Destinataire.DestinataireNomPlusPrenom, false},
      {"Afficher2ndPrenom", m.Destinataire.Afficher2ndPrenom, false},
      {"AfficherMention", m.Destinataire.AfficherMention, false},
      {"AjoutMentionNoDePage", m.Destinataire.AjoutMentionNoDePage, false},
      {"AfficherCommentaire", m.Destinataire.AfficherCommentaire, true},
      {"AfficherCoefficients", m.Destinataire.AfficherCoefficients, true},
      {"AfficherDateDevoir", m.Destinataire.AfficherDateDevoir, false},
      {"AfficherMoyenneGenerale", m.AfficherMoyenneGenerale, false},
      {"AfficherMoyenneClasse", m.AfficherMoyenneClasse, false},
      {"AfficherClassement", m.AfficherClassement, false},
      {"AfficherMoyenneDevoirs", m.Moyennes.AfficherMoyenneDevoirs, false},
      {"AfficheMoyennesInfEtSup", m.Moyennes.AfficheMoyennesInfEtSup, false},
      {"AfficheMoyennesAnneeEtPeriode", m.Moyennes.AfficheMoyennesAnneeEtPeriode, false},
      {"AfficherAppreciations", m.Moyennes.AfficherAppreciations, false},
      {"AfficherAppreciationParSousService", m.Moyennes.AfficherAppreciationParSousService, false},
      {"AfficherAbsence", m.Moyennes.AfficherAbsence, true},
      {"AfficherHCoursManquees", m.Moyennes.AfficherHCoursManquees, false},
      {"AfficherAbsenceInjustifiees", m.Moyennes.AfficherAbsenceInjustifiees, false},
      {"AfficherRetard", m.Moyennes.AfficherRetard, true},
      {"AfficherPunition", m.Moyennes.AfficherPunition, false},
      {"AfficherSanction", m.Moyennes.AfficherSanction, false},
      {"AfficherAppreciationPiedDeReleve", m.Moyennes.AfficherAppreciationPiedDeReleve, false},
      {"AppliquerOrdreMatiereBulletin", m.Moyennes.AppliquerOrdreMatiereBulletin, false},
      {"AfficherSignature", m.Moyennes.AfficherSignature, false},
      {"AfficherNomSignataire", m.AfficherNomSignataire, false},
      {"OrientationPortrait", m.OrientationPortrait, true},
      {"AfficherNombreAbsence", m.Complements.AfficherNombreAbsence, false},
      {"AfficherNombreAbsenceInternat", m.Complements.AfficherNombreAbsenceInternat, false},
      {"AfficherNombreAbsenceDemiPension", m.Complements.AfficherNombreAbsenceDemiPension, false},
      {"AfficherCachetEtablissement", m.Complements.AfficherCachetEtablissement, false},
      {"AfficherNomCoSignataire", m.Complements.AfficherNomCoSignataire, false},
      {"AfficherCoSignature", m.Complements.AfficherCoSignature, false},
      {"AfficherCompetences", m.Complements.AfficherCompetences, false},
      {"AfficherItemsValides", m.Complements.AfficherItemsValides, false},
      {"AfficherEvaluations", m.Complements.AfficherEvaluations, false}};
  // Champ is printed because the source line of a failure would be the same for each flag.
  for (const auto& d : KDrapeaux) EXPECT_EQ(d.Valeur, d.Attendu) << d.Champ;
  // The same look is expected for every entry, so the loop needs no list and still holds if
  // entries are added.
  for (const TypeEsthetiqueReleve& e : m.EsthetiqueReleve) {
    EXPECT_FALSE(e.AvecCadre);
    EXPECT_EQ(e.CouleurFond, 0x00FFFFFFu);
  }
  EXPECT_EQ(m.NumeroEntete, 0u);  // no header table
}

}  // namespace
}  // namespace tables_maquettes_test
}  // namespace tessaron
