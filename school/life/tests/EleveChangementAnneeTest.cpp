// The pupil at the change of school year, the year's dates moved from
// 2025-2026 to 2026-2027 first: deleted when not kept or gone before its
// schooling ended; its schooling moved on (the previous one filled from the
// active one and the old year's last class, no class, no delegate status;
// subject choices, whose service is not served yet, refuse it); or its memberships
// carried over to the new year, every GAEV part of the base emptied. A
// modifying client may not run it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/life/tests/EleveAppartenancesEssai.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {
namespace test_eleve_changement_annee {

using essai_ressources_eleve::K10Mars;
using essai_ressources_eleve::K1erMars;
using essai_ressources_eleve::K28Fevrier;
using essai_ressources_eleve::KDernier;
using essai_ressources_eleve::KFin;
using essai_ressources_eleve::KPremier;
using essai_ressources_eleve::TAnneeEssai;
using essai_ressources_eleve::TLigne;

constexpr double KPremierNouvelle = 46266;  // 1 September 2026
constexpr double KDernierNouvelle = 46571;  // 3 July 2027

struct TOptions {
  bool Conserver = true;
  bool Transferer = true;
  bool Reinitialiser = false;
  bool IgnorerSortis = false;
};

class EleveChangementAnnee : public ::testing::Test {
 protected:
  IPtr<IServiceEleve> S() { return A.E.Service<IServiceEleve>(); }
  const TypeEleve& Lu(uint32_t n) { return A.B->XiEleve()->Article(n); }
  void NouvelleAnnee() {
    A.B->ParametresAnnee()->SetPremiereDate(KPremierNouvelle);
    A.B->ParametresAnnee()->SetDerniereDate(KDernierNouvelle);
  }
  // A pupil made by the service (its logins real), entered on the year's
  // first day.
  uint32_t Eleve(double ASortie = 0) {
    uint32_t n = 0;
    S()->Creer(u"Élève " + U(std::to_string(++FRang)), u"Prénom", 40000, n);
    TypeEleve e = Lu(n);
    e.DateEntreeEtablissement = KPremier;
    e.DateSortieEtablissement = ASortie;
    A.B->XiEleve()->Modifier(n, e);
    return n;
  }
  std::vector<TypePartieAvecDates> Changer(uint32_t n, const TOptions& o) {
    std::vector<TypePartieAvecDates> r;
    S()->TtSurChangementAnneeScolaire(n, o.Conserver, o.Transferer, o.Reinitialiser,
                                      o.IgnorerSortis, false, KPremier, KDernier, r);
    return r;
  }

  TAnneeEssai A;

 private:
  int FRang = 0;
};

// Not kept, or gone before the end of its schooling (its own end, else the
// old year's last date): deleted. Otherwise kept.
TEST_F(EleveChangementAnnee, SuppressionDesElevesNonConserves) {
  const struct {
    const char* Cas;
    TOptions Options;
    double Sortie, FinScolarite;
    bool Garde;
  } KCas[] = {
      {"non conservés", {.Conserver = false}, 0, 0, false},
      {"sorti avant la fin de l'année", {.IgnorerSortis = true}, K10Mars, 0, false},
      {"sorti le dernier jour", {.IgnorerSortis = true}, KDernier, 0, true},
      {"sorti avant la fin de sa scolarité",
       {.IgnorerSortis = true},
       K10Mars,
       K28Fevrier + 30,
       false},
      {"sorti après la fin de sa scolarité", {.IgnorerSortis = true}, K10Mars, K1erMars, true},
      {"sortis gardés", {}, K10Mars, 0, true},
  };
  NouvelleAnnee();
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t n = Eleve(c.Sortie);
    TypeEleve e = Lu(n);
    e.ScolariteActive.DateFinScolarite = c.FinScolarite;
    A.B->XiEleve()->Modifier(n, e);
    Changer(n, c.Options);
    EXPECT_EQ(A.B->XiEleve()->ArticleExiste(n), c.Garde);
  }
}

// The schooling moves on: the previous one from the active one and the
// class the old year ended in (3B after 3A), the active one empty on the
// new dates; no class is left, nor the delegate status. Subject choices
// have no service to turn them into previous ones yet: a pupil who has
// some refuses the change, unchanged.
TEST_F(EleveChangementAnnee, LaScolaritePasseALAnneeSuivante) {
  TypeMEF m;
  A.B->XiMEF()->ValeursParDefaut(m);
  m.Code = m.Libelle = u"3EME";
  const uint32_t LMEF = A.E.Refs.Creer(A.B->XiMEF(), m);
  TypeEtablissement t;
  A.B->XiEtablissement()->ValeursParDefaut(t);
  t.Nom = u"Collège";
  const uint32_t LEtablissement = A.E.Refs.Creer(A.B->XiEtablissement(), t);
  TypeEtablissementBase b;
  A.B->XiEtablissementBase()->ValeursParDefaut(b);
  b.Rang = Et_Secondaire;
  b.NumeroEtablissement = LEtablissement;
  const uint32_t LBase = A.E.Refs.Creer(A.B->XiEtablissementBase(), b);
  TypeClasse k = A.B->XiClasse()->Article(A.C3B);
  k.NumeroEtablissementBase = LBase;
  A.B->XiClasse()->Modifier(A.C3B, k);
  auto EleveDeLAnnee = [&] {
    const uint32_t n = Eleve();
    A.Ligne(n, TypeGenreRessource::Classe, A.C3A, KPremier, K28Fevrier);
    A.Ligne(n, TypeGenreRessource::Classe, A.C3B, K1erMars, KDernier);
    A.Ligne(n, TypeGenreRessource::PartieDivision, A.Latin, KPremier, K28Fevrier);
    TypeEleve e = Lu(n);
    e.ScolariteActive = {.NumeroMEF = LMEF,
                         .Redoublant = true,
                         .DateDebutScolarite = KPremier,
                         .DateFinScolarite = KDernier};
    e.EstDelegue = true;
    A.B->XiEleve()->Modifier(n, e);
    return n;
  };
  const uint32_t n = EleveDeLAnnee();
  const uint32_t LAvecChoix = EleveDeLAnnee();
  TypeMatiere x;
  A.B->XiMatiere()->ValeursParDefaut(x);
  x.Code = x.Libelle = u"MATHS";
  TypeRelationMatiereEleve c;
  A.B->XiRelationMatiereEleve()->ValeursParDefaut(c);
  c.NumeroEleve = LAvecChoix;
  c.NumeroMatiere = A.E.Refs.Creer(A.B->XiMatiere(), x);
  c.Ordre = 1;
  A.E.Refs.Creer(A.B->XiRelationMatiereEleve(), c);
  // His own coefficient set for a period of the year.
  TypeRelationEleveJeuCoefficient j;
  A.B->XiRelationEleveJeuCoefficient()->ValeursParDefaut(j);
  j.NumeroEleve = LAvecChoix;
  const uint32_t LJeu = A.E.Refs.Creer(A.B->XiRelationEleveJeuCoefficient(), j);
  NouvelleAnnee();

  EXPECT_TRUE(Changer(n, {}).empty());
  const TypeEleve& r = Lu(n);
  EXPECT_EQ(r.ScolaritePrecedente.NumeroMEF, LMEF);
  EXPECT_EQ(r.ScolaritePrecedente.DateDebutScolarite, KPremier);
  EXPECT_EQ(r.ScolaritePrecedente.DateFinScolarite, KDernier);
  EXPECT_EQ(r.ScolaritePrecedente.NomClasse, u"3B");
  EXPECT_EQ(r.ScolaritePrecedente.NumeroEtablissement, LEtablissement);
  EXPECT_EQ(r.ScolariteActive.NumeroMEF, 0u);
  EXPECT_FALSE(r.ScolariteActive.Redoublant);
  EXPECT_EQ(r.ScolariteActive.DateDebutScolarite, KPremierNouvelle);
  EXPECT_EQ(r.ScolariteActive.DateFinScolarite, KDernierNouvelle);
  EXPECT_FALSE(r.EstDelegue);
  EXPECT_TRUE(A.Lignes(n).empty());
  EXPECT_TRUE(A.Lignes(n, TypeGenreRessource::PartieDivision).empty());

  // A pupil with subject choices and a coefficient set moves on too, his
  // choice now the previous year's, his set gone.
  EXPECT_TRUE(Changer(LAvecChoix, {}).empty());
  EXPECT_EQ(Lu(LAvecChoix).ScolariteActive.NumeroMEF, 0u);
  EXPECT_TRUE(A.Lignes(LAvecChoix).empty());
  TXiRelationMatiereEleve* LChoix = A.B->XiRelationMatiereEleve();
  EXPECT_NE(LChoix->ChercherRelation(IA_Precedente, LAvecChoix, c.NumeroMatiere), 0u);
  EXPECT_FALSE(A.B->XiRelationEleveJeuCoefficient()->ArticleExiste(LJeu));
}

// Kept without moving its schooling on: its class and parts of the old
// year's end carried to the new year (to the open end, the year's last
// day being the end of none), the old year's days left; every GAEV
// part of the base loses its pupils, this pupil's or not.
TEST_F(EleveChangementAnnee, LesAppartenancesSontReconduites) {
  const uint32_t n = Eleve();
  A.Ligne(n, TypeGenreRessource::Classe, A.C3A, KPremier, KDernier);
  A.Ligne(n, TypeGenreRessource::PartieDivision, A.Latin, KPremier, KDernier);
  const uint32_t LAutre = Eleve();
  A.Ligne(LAutre, TypeGenreRessource::Classe, A.C3A, KPremier, KDernier);
  A.Ligne(LAutre, TypeGenreRessource::PartieDivision, A.Espagnol, KPremier, KDernier);
  NouvelleAnnee();
  EXPECT_TRUE(Changer(n, {.Transferer = false}).empty());
  EXPECT_EQ(A.Lignes(n), (std::vector<TLigne>{{A.C3A, KPremierNouvelle, KFin}}));
  EXPECT_EQ(A.Lignes(n, TypeGenreRessource::PartieDivision),
            (std::vector<TLigne>{{A.Latin, KPremierNouvelle, KFin}}));
  EXPECT_TRUE(A.Lignes(LAutre, TypeGenreRessource::PartieDivision).empty());
}

// The carrying over as the memberships' service receives it, for a year
// after, a year moved earlier and one moved later: the class and each part
// of the edge of the old year go on over the new days, the days out of the
// new year are left (grades forced out only when the years share no day).
// A part refused is answered with its dates, the next one still tried; a
// pupil gone before the new days is not carried on.
TEST(EleveChangementAnneePlan, AppelsDesAppartenances) {
  TAnneeEssai A;
  std::vector<std::string> LAppels;
  bool LEchouer = false;
  const std::set<uint32_t> LRefusees = {A.Latin};
  essai_appartenances_eleve::RemplacerAppartenances(A.E, &LAppels, &LEchouer, &LRefusees);
  using essai_appartenances_eleve::D;
  const std::string C = "Classe " + std::to_string(A.C3A) + " ",
                    L = "Partie " + std::to_string(A.Latin) + " ",
                    G = "Partie " + std::to_string(A.Grec) + " ";
  const struct {
    const char* Cas;
    double Premiere, Derniere, Entree, Sortie;
    std::vector<std::string> Appels;
    TypeIntervalDateTime LatinRefuse;
  } KCas[] = {
      {"l'année suivante",
       KPremierNouvelle,
       KDernierNouvelle,
       KPremier,
       0,
       {C + D(KPremierNouvelle) + " " + D(KDernierNouvelle),
        L + D(KPremierNouvelle) + " " + D(KDernierNouvelle),
        G + D(KPremierNouvelle) + " " + D(KDernierNouvelle),
        "Sans classe " + D(KPremier) + " " + D(KPremierNouvelle - 1) + " forcé"},
       {KPremierNouvelle, KDernierNouvelle}},
      {"avancée d'une semaine, entrée avant",
       KPremier - 7,
       KDernier - 7,
       KPremier - 3,
       0,
       {C + D(KPremier - 3) + " " + D(KPremier - 1), L + D(KPremier - 3) + " " + D(KPremier - 1),
        G + D(KPremier - 3) + " " + D(KPremier - 1),
        "Sans classe " + D(KDernier - 6) + " " + D(KDernier)},
       {KPremier - 3, KPremier - 1}},
      {"retardée d'une semaine",
       KPremier + 7,
       KDernier + 7,
       KPremier,
       0,
       {C + D(KDernier + 1) + " " + D(KDernier + 7), L + D(KDernier + 1) + " " + D(KDernier + 7),
        G + D(KDernier + 1) + " " + D(KDernier + 7),
        "Sans classe " + D(KPremier) + " " + D(KPremier + 6)},
       {KDernier + 1, KDernier + 7}},
      {"retardée, élève parti",
       KPremier + 7,
       KDernier + 7,
       KPremier,
       KDernier,
       {"Sans classe " + D(KPremier) + " " + D(KPremier + 6)},
       {}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    A.B->ParametresAnnee()->SetPremiereDate(KPremier);
    A.B->ParametresAnnee()->SetDerniereDate(KDernier);
    const uint32_t n = A.Eleve(c.Entree, c.Sortie);
    A.Ligne(n, TypeGenreRessource::Classe, A.C3A, KPremier, KDernier);
    for (uint32_t p : {A.Latin, A.Grec})
      A.Ligne(n, TypeGenreRessource::PartieDivision, p, KPremier, KDernier);
    A.B->ParametresAnnee()->SetPremiereDate(c.Premiere);
    A.B->ParametresAnnee()->SetDerniereDate(c.Derniere);
    LAppels.clear();
    std::vector<TypePartieAvecDates> LEnErreur;
    A.E.Service<IServiceEleve>()->TtSurChangementAnneeScolaire(n, true, false, false, false, false,
                                                               KPremier, KDernier, LEnErreur);
    EXPECT_EQ(LAppels, c.Appels);
    if (c.LatinRefuse.DateFin == 0) {
      EXPECT_TRUE(LEnErreur.empty());
      continue;
    }
    ASSERT_EQ(LEnErreur.size(), 1u);
    EXPECT_EQ(LEnErreur[0].NumeroPartie, A.Latin);
    EXPECT_EQ(LEnErreur[0].Interval, c.LatinRefuse);
  }
}

// The array form: no success counted, no pupil in error. Over the real
// dispatch a modifying client is refused and nothing is deleted; an
// administrator's call runs.
TEST_F(EleveChangementAnnee, TableauEtDroits) {
  const std::vector<uint32_t> LEleves = {Eleve(), Eleve()};
  NouvelleAnnee();
  std::vector<TypePartiesAvecDatesDEleve> LEnErreur = {{.NumeroEleve = 99, .ListeParties = {}}};
  auto r = Supports<IResultatOperationTableau>(S()->TtTableauSurChangementAnneeScolaire(
      LEleves, true, true, false, false, false, KPremier, KDernier, LEnErreur,
      OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 0);
  EXPECT_TRUE(LEnErreur.empty());

  const TDeclarationService* LDeclaration = nullptr;
  for (const TDeclarationService* d : ServicesDeclares())
    if (d->Nom == u"TServiceEleve") LDeclaration = d;
  ASSERT_TRUE(LDeclaration);
  essai_structure::TAppelantDistant<IServiceEleve> LModification(
      A.E, *LDeclaration, essai_structure::TConnexion::Modification);
  const uint32_t LIdent = A.B->XiEleve()->GetIdent(LEleves[0]);
  std::vector<TypePartieAvecDates> LParties;
  EXPECT_ANY_THROW(LModification->TtSurChangementAnneeScolaire(
      LIdent, false, false, false, false, false, KPremier, KDernier, LParties));
  EXPECT_TRUE(A.B->XiEleve()->ArticleExiste(LEleves[0]));
  essai_structure::TAppelantDistant<IServiceEleve> LAdministrateur(
      A.E, *LDeclaration, essai_structure::TConnexion::Administrateur);
  LAdministrateur->TtSurChangementAnneeScolaire(LIdent, false, false, false, false, false, KPremier,
                                                KDernier, LParties);
  EXPECT_FALSE(A.B->XiEleve()->ArticleExiste(LEleves[0]));
}

}  // namespace test_eleve_changement_annee
}  // namespace tessaron
