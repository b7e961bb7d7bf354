// The pupils' results on items and sub-items: the validation lock as a
// table of cases, then through the services under a clock of the tests
// (a frozen result left as it is without failure, unless told to unlock),
// the item's pillar checked by Creer but not by CreerListe, and the author a
// teacher's connection writes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveSousItem.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/relations/VerrouResultatsCompetences.h"
#include "school/relations/tests/SocleEssai.h"

namespace tessaron {
namespace resultats_competences_test {
namespace {

using essai::Refus;

// The lock rule is called here as a plain function: the dates, the switches and today's date are
// arguments, so no base, service or clock takes part. The fixture tests further down check that
// the services apply the rule to stored results.
TEST(VerrouResultats, RegleSelonLesParametres) {
  // D lies 50 days after P, so a lock date of D falls inside the year, while P - 30 and P - 0.5
  // fall before it.
  constexpr double P = 45900;  // first day of the year
  constexpr double D = 45950;  // lock date of the result
  struct TCas {
    const char* Nom;
    TypeOrigineCreationNiveauDAcquisition Origine;
    double DateVerrou;
    bool Precedentes, EnCours;
    int NbJours;
    double Aujourdhui;
    bool Verrouille;
  };
  // In the current-year rows the result locks once more whole days than NbJours have passed. With
  // NbJours 1, D + 1.99 counts one day and stays open, while D + 2 counts two and locks. Both
  // dates are cut to their day before the subtraction: from D + 0.9 to D + 2.1 just 1.2 days pass,
  // yet the days are two apart and the result locks.
  const TCas LCas[] = {
      {"niveau non validant", OCNDA_PresqueAcquis, D, true, true, 0, D + 30, false},
      {"niveau de l'utilisateur", OCNDA_Utilisateur, P - 30, true, false, 1, D, false},
      {"sans date de verrou", OCNDA_Acquis, 0, true, true, 1, D + 30, false},
      {"aucun parametre", OCNDA_Acquis, P - 30, false, false, 1, D + 30, false},
      {"annee en cours : le jour meme", OCNDA_Acquis, D, false, true, 1, D, false},
      {"annee en cours : le lendemain", OCNDA_Acquis, D, false, true, 1, D + 1.99, false},
      {"annee en cours : le surlendemain", OCNDA_Expert, D, false, true, 1, D + 2, true},
      {"jours entiers : verrou le soir", OCNDA_Acquis, D + 0.9, false, true, 1, D + 2.1, true},
      {"annee en cours : 0 jour", OCNDA_Acquis, D, false, true, 0, D + 1, true},
      {"annees precedentes : dans l'annee", OCNDA_Acquis, P, true, false, 1, D + 300, false},
      {"annees precedentes : avant l'annee", OCNDA_Acquis, P - 0.5, true, false, 1, P, true},
      // The current-year lock decides alone when set.
      {"les deux : avant l'annee, delai non ecoule", OCNDA_Acquis, D, true, true, 5, D + 3, false},
  };
  for (const TCas& c : LCas) {
    // The row's name goes into the failure message, and EXPECT lets the loop go on, so one run
    // reports each failing row.
    SCOPED_TRACE(c.Nom);
    const TypeContexteVerrou x{.VerrouValidationsAnneesPrecedentes = c.Precedentes,
                               .VerrouValidationsAnneesEnCours = c.EnCours,
                               .VerrouApresNbJours = c.NbJours,
                               .Aujourdhui = c.Aujourdhui,
                               .PremiereDateAnnee = P};
    // The second argument says that the result has a level. It is true for the whole table, so the
    // rows differ by origin, dates and switches alone.
    EXPECT_EQ(EstResultatVerrouille(c.Origine, true, c.DateVerrou, x), c.Verrouille);
  }
  // A result without level is never locked.
  const TypeContexteVerrou x{.VerrouValidationsAnneesEnCours = true,
                             .VerrouApresNbJours = 0,
                             .Aujourdhui = D + 10,
                             .PremiereDateAnnee = P};
  // Ten days have passed with a delay of 0, which would lock an acquired result. The false in
  // second place is what keeps this one open.
  EXPECT_FALSE(EstResultatVerrouille(OCNDA_Acquis, false, D, x));
}

// A framework, a pupil's record, an acquired and a partly acquired level,
// the current-year lock after one day, and a clock of the test.
class ResultatsCompetences : public ::testing::Test {
 protected:
  // The clock's lambda reads Aujourdhui when it is called, not when it is built, so a test moves
  // time forward by assigning the field.
  ResultatsCompetences()
      : Horloge([this] { return TDateTime(Aujourdhui); }),
        Premiere(Base->ParametresAnnee()->GetPremiereDate()) {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    // The .25 puts the start inside a day. The tests expect lock dates of Premiere + 10 exactly,
    // which shows that the services store the day without its hour.
    Aujourdhui = static_cast<double>(Premiere) + 10.25;
    S = essai_socle::Socle(&*Base, Refs);
    Acquis = Niveau(OCNDA_Acquis, u"Acquis");
    Partiel = Niveau(OCNDA_PresqueAcquis, u"Presque");
    // With this switch and a delay of 1, a validated result stays open on its lock day and the
    // next, and is frozen from the second day after.
    Base->ParametresNotation()->SetVerrouValidationsAnneesEnCours(true);
    Base->ParametresNotation()->SetVerrouApresNbJours(1);
    // The services can be fetched because CreerServicesDeclares has filled the list above. The
    // tests go through these two interfaces and read the tables directly to check.
    C = Proxies.GetService<IServiceRelationEleveCompetence>();
    I = Proxies.GetService<IServiceRelationEleveSousItem>();
  }
  ~ResultatsCompetences() override {
    // The interface pointers are released and the base is detached from the list before the list
    // is emptied. In another order, a pointer or the base could still refer to services already
    // gone.
    C = nullptr;
    I = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  uint32_t Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, const UString& ANom) {
    // ChercherParOrigine gives 0 when the base has no level of that origin. A level already there
    // is reused, so the test does not add a second one of the same origin.
    if (const uint32_t n = Base->XiNiveauDAcquisition()->ChercherParOrigine(AOrigine)) return n;
    TypeNiveauDAcquisition v;
    Base->XiNiveauDAcquisition()->ValeursParDefaut(v);
    v.OrigineCreation = AOrigine;
    v.Libelle = v.Abreviation = ANom;
    v.Ordre = 50 + static_cast<int32_t>(AOrigine);
    return Refs.Creer(Base->XiNiveauDAcquisition(), v);
  }
  uint32_t Professeur(const UString& ANom) {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    return Refs.Creer(Base->XiProfesseur(), p);
  }
  // The record comes back by value, so a copy taken before a change can be compared with a fresh
  // read after it.
  TypeRelationEleveCompetence Item(uint32_t n) {
    return Base->XiRelationEleveCompetence()->Article(n);
  }
  TypeRelationEleveSousItem SousItem(uint32_t n) {
    return Base->XiRelationEleveSousItem()->Article(n);
  }

  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  double Aujourdhui = 0;
  // Declared after Aujourdhui, which its lambda reads, so it is destroyed before that field.
  TSourceAujourdhuiModele Horloge;
  TDateTime Premiere;
  essai_socle::TSocle S;
  uint32_t Acquis = 0, Partiel = 0;
  IPtr<IServiceRelationEleveCompetence> C;
  IPtr<IServiceRelationEleveSousItem> I;
};

TEST_F(ResultatsCompetences, UnResultatValideGeleDepuisLeSurlendemain) {
  const double LJour = static_cast<double>(Premiere) + 10;
  uint32_t n = 0, m = 0;
  C->Creer(S.Eleve, S.Competence, S.RelationPilier, 45000.0, Acquis, false, GIA_Administratif, 0,
           n);
  I->Creer(S.Eleve, S.SousItem, S.RelationPilier, Acquis, 45000.0, GIA_Administratif, 0, m);
  EXPECT_EQ(static_cast<double>(Item(n).DateVerrou), LJour);
  EXPECT_EQ(static_cast<double>(SousItem(m).DateVerrou), LJour);

  // Tomorrow: still changeable, the new level takes tomorrow's lock date.
  Aujourdhui = LJour + 1.5;
  // The level is the one the item already has, yet the call still renews the lock date. Today is
  // LJour + 1.5, so the new date is LJour + 1.
  C->ModifierNiveauDAcquisition(n, Acquis);
  I->ModifierNiveauDAcquisition(m, Acquis);
  EXPECT_EQ(static_cast<double>(Item(n).DateVerrou), LJour + 1);
  EXPECT_EQ(static_cast<double>(SousItem(m).DateVerrou), LJour + 1);

  // Two days after that lock date: every change and a plain deletion leave
  // both results as they are, and report success.
  Aujourdhui = LJour + 3;
  // Today is LJour + 3 and the lock date LJour + 1: two whole days against a delay of 1, so both
  // results are now frozen.
  const TypeRelationEleveCompetence LAvant = Item(n);
  const TypeRelationEleveSousItem LAvantSousItem = SousItem(m);
  // The calls share one lambda, so a failure in an early one would skip the rest and change the
  // text. "(rien)" therefore shows that the whole sequence ran without a refusal.
  EXPECT_EQ(Refus([&] {
              C->ModifierNiveauDAcquisition(n, Partiel);
              C->ModifierNiveauDAcquisitionTableau(std::vector<uint32_t>{n}, Partiel,
                                                   OOT_AnnulerSiErreur);
              C->ModifierDateEvaluation(n, 45100.0);
              C->ModifierDonneeImportee(n, true);
              C->ModifierIndividu(n, GIA_Professeur, Professeur(u"Auteur"));
              // A second framework is built to have a pupil-pillar record other than
              // S.RelationPilier. Without a different number, the check below could not tell a
              // refused change from an accepted one.
              C->ModifierNumeroRelElevePilier(n, essai_socle::Socle(&*Base, Refs).RelationPilier);
              C->Supprimer(n, false);
              C->SupprimerTableau(std::vector<uint32_t>{n}, false, OOT_AnnulerSiErreur);
              I->ModifierNiveauDAcquisition(m, Partiel);
              I->ModifierDate(m, 45100.0);
              I->Supprimer(m, false);
            }),
            "(rien)");
  const TypeRelationEleveCompetence LApres = Item(n);
  EXPECT_EQ(LApres.NumeroNiveauDAcquisition, LAvant.NumeroNiveauDAcquisition);
  EXPECT_EQ(static_cast<double>(LApres.DateVerrou), static_cast<double>(LAvant.DateVerrou));
  EXPECT_EQ(static_cast<double>(LApres.DateEvaluation), 45000.0);
  EXPECT_FALSE(LApres.Importee);
  EXPECT_EQ(LApres.GenreIndividu, GIA_Administratif);
  EXPECT_EQ(LApres.NumeroRelationElevePilier, S.RelationPilier);
  EXPECT_EQ(SousItem(m).NumeroNiveauDAcquisition, LAvantSousItem.NumeroNiveauDAcquisition);
  EXPECT_EQ(static_cast<double>(SousItem(m).Date), 45000.0);

  // Told to unlock, the deletions go.
  C->Supprimer(n, true);
  // The item goes by the single deletion and the sub-item by the deletion of a list, so the
  // unlocking flag is tried on both routes.
  I->SupprimerTableau(std::vector<uint32_t>{m}, true, OOT_AnnulerSiErreur);
  EXPECT_EQ(Base->XiRelationEleveCompetence()->NbArticles(), 0);
  EXPECT_EQ(Base->XiRelationEleveSousItem()->NbArticles(), 0);
}

TEST_F(ResultatsCompetences, UnNiveauNonValidantResteModifiable) {
  uint32_t n = 0;
  C->Creer(S.Eleve, S.Competence, S.RelationPilier, 45000.0, Partiel, false, GIA_Administratif, 0,
           n);
  // A hundred days is far beyond the delay of 1. The change passes because the stored level is
  // partly acquired, and the new level then takes the new day as its lock date.
  Aujourdhui += 100;
  C->ModifierNiveauDAcquisition(n, Acquis);
  EXPECT_EQ(Item(n).NumeroNiveauDAcquisition, Acquis);
  EXPECT_EQ(static_cast<double>(Item(n).DateVerrou), std::floor(Aujourdhui));
}

TEST_F(ResultatsCompetences, LePilierDeLItemControleParCreerSeulement) {
  // An item of another pillar than the record's.
  const essai_socle::TSocle LAutre = essai_socle::Socle(&*Base, Refs);
  uint32_t n = 7;
  EXPECT_EQ(Refus([&] {
              C->Creer(S.Eleve, LAutre.Competence, S.RelationPilier, 45000.0, 0, false,
                       GIA_Administratif, 0, n);
            }),
            "Erreur logique metier");
  TypeRelationEleveCompetence r;
  r.NumeroEleve = S.Eleve;
  r.NumeroCompetence = LAutre.Competence;
  r.NumeroRelationElevePilier = S.RelationPilier;
  // CreerSurModele makes the same pillar check as Creer, although it takes a filled record. The
  // count of 0 below shows that neither refusal left a row behind.
  EXPECT_EQ(Refus([&] { C->CreerSurModele(r, n); }), "Erreur logique metier");
  EXPECT_EQ(Base->XiRelationEleveCompetence()->NbArticles(), 0);
  // This is the very record refused just above. The list route accepts it, so whoever calls
  // CreerListe must see to the pillar beforehand.
  C->CreerListe(std::vector<TypeRelationEleveCompetence>{r});
  // ASSERT stops the test here if no row was made, since front() on an empty list would be
  // undefined.
  ASSERT_EQ(Base->XiRelationEleveCompetence()->NbArticles(), 1);
  // The list's records take today's lock date too.
  const uint32_t LCree =
      Base->XiRelationEleveCompetence()->ListerRelationsDeLaCompetence(LAutre.Competence).front();
  EXPECT_EQ(static_cast<double>(Item(LCree).DateVerrou), std::floor(Aujourdhui));
  // Unknown rows: the pupil-pillar record must exist, for the list too.
  r.NumeroRelationElevePilier = 999;
  EXPECT_EQ(Refus([&] { C->CreerListe(std::vector<TypeRelationEleveCompetence>{r}); }),
            "Article inexistant");
  EXPECT_EQ(Base->XiRelationEleveCompetence()->NbArticles(), 1);
}

TEST_F(ResultatsCompetences, LAuteurDUneConnexionDeProfesseur) {
  const uint32_t LProf = Professeur(u"Connecté"), LAutre = Professeur(u"Autre");
  // Both rows ask for LAutre as author. The teacher's connection replaces it by the connected
  // teacher, while the administrator's user connection keeps the author asked for.
  struct TCas {
    essai_connexion::TGenreConnexion Genre;
    bool Administrateur;
    uint32_t Attendu;
  };
  for (const TCas& c : {TCas{essai_connexion::TGenreConnexion::Professeur, false, LProf},
                        TCas{essai_connexion::TGenreConnexion::Utilisateur, true, LAutre}}) {
    SCOPED_TRACE(c.Administrateur);
    // Both tables are emptied because the two rounds create results for the same pupil, item and
    // sub-item.
    Base->XiRelationEleveCompetence()->Vider();
    Base->XiRelationEleveSousItem()->Vider();
    // The connection lasts for one round of the loop and ends with its scope, so the second round
    // opens its own without the first still in force.
    essai_connexion::TSousConnexion LConnexion(c.Genre, Base->XiProfesseur()->GetIdent(LProf),
                                               c.Administrateur);
    uint32_t n = 0, m = 0;
    C->Creer(S.Eleve, S.Competence, S.RelationPilier, 45000.0, 0, false, GIA_Professeur, LAutre, n);
    I->Creer(S.Eleve, S.SousItem, S.RelationPilier, 0, 45000.0, GIA_Professeur, LAutre, m);
    EXPECT_EQ(Item(n).GenreIndividu, GIA_Professeur);
    EXPECT_EQ(Item(n).NumeroIndividu, c.Attendu);
    EXPECT_EQ(SousItem(m).NumeroIndividu, c.Attendu);
    // A later change of author follows the same rule as the creation: for the teacher's
    // connection, asking for LAutre leaves the connected teacher in place.
    C->ModifierIndividu(n, GIA_Professeur, LAutre);
    EXPECT_EQ(Item(n).NumeroIndividu, c.Attendu);
  }
}

}  // namespace
}  // namespace resultats_competences_test
}  // namespace tessaron
