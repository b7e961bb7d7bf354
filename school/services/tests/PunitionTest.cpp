// The punishment service over the discipline school: an exclusion's length
// from the pupil's course, the grid entry that deletes, cuts or lengthens
// it, the neighbouring exclusions joined over the span entered, the dossier,
// publication and scheduling a creation brings, the deletion that leaves
// lateness and observations without punishment, the teacher a teacher's
// connection may name, and the interface as the clients see it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_ReportPunition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/services/tests/DisciplineEssai.h"

namespace tessaron {

const TDeclarationService& DeclarationServicePunition();

namespace essai_punition {
namespace {

using essai::Refus;
using essai_connexion::TGenreConnexion;
using essai_connexion::TSousConnexion;
using TEcoleDiscipline_ = essai_discipline::TEcoleDiscipline;

class Punitions : public ::testing::Test {
 protected:
  Punitions() : S(D.E.Service<IServicePunition>()) {}
  ~Punitions() override { S = nullptr; }

  TBaseXiSco* B() { return D.B(); }
  TXiPunition* T() { return B()->XiPunition(); }
  // Slot ASlot of Monday of week 2.
  uint32_t L(uint32_t ASlot) { return D.Place(7, ASlot); }
  void Saisir(uint32_t AEleve, uint32_t ASlot, uint32_t AFin = 0, bool ATout = false,
              uint32_t AMotif = 0) {
    S->GererExclusionDeCoursPourLesEleves(std::vector<uint32_t>{AEleve}, L(ASlot),
                                          AFin ? L(AFin) : 0, AMotif ? AMotif : D.ObjetLibre, 0,
                                          ATout, false);
  }
  // The pupil's exclusions as "first slot/length" of Monday of week 2.
  std::vector<std::string> Exclusions(uint32_t AEleve) {
    std::vector<std::string> r;
    for (uint32_t n : T()->ListerParEleve(AEleve)) {
      const TypePunition& p = T()->Article(n);
      r.push_back(std::to_string(p.PlaceDemandee - L(0)) + "/" + std::to_string(p.DureePunition));
    }
    return r;
  }
  using V = std::vector<std::string>;

  essai_discipline::TEcoleDiscipline D;
  IPtr<IServicePunition> S;
};

TEST_F(Punitions, LExclusionDureJusquALaFinDuCours) {
  D.Cours(2, 3, D.Professeurs[1]);
  Saisir(D.Eleves[0], 3);
  ASSERT_EQ(Exclusions(D.Eleves[0]), V{"3/2"});
  const TypePunition& p = T()->Article(T()->ListerParEleve(D.Eleves[0]).front());
  EXPECT_EQ(p.NumeroNaturePunition, D.Exclusion);
  EXPECT_EQ(p.NumeroMatiere, D.Matiere);
  EXPECT_EQ(p.NumeroProfesseurDemandeur, D.Professeurs[1]);
  EXPECT_EQ(p.NumeroObjetDossier, D.ObjetLibre);
  // Outside any course of his: one place.
  Saisir(D.Eleves[0], 7);
  EXPECT_EQ(Exclusions(D.Eleves[0]), (V{"3/2", "7/1"}));
}

// On an exclusion of slots 2 to 4 (the pupil's course).
TEST_F(Punitions, LaMemeSaisieRetireCoupeOuChangeLeMotif) {
  D.Cours(2, 3, D.Professeurs[1]);
  const struct {
    const char* Cas;
    uint32_t Slot;
    bool Tout;
    bool AutreMotif;
    V Reste;
  } KCas[] = {
      {"à sa première place", 2, false, false, {}},
      {"plus loin : coupée avant", 4, false, false, {"2/2"}},
      {"pour toute l'exclusion", 4, true, false, {}},
      {"un autre motif : le motif seul", 3, false, true, {"2/3"}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    for (uint32_t n : T()->ListerParEleve(D.Eleves[0])) T()->Supprimer(n);
    Saisir(D.Eleves[0], 2);
    ASSERT_EQ(Exclusions(D.Eleves[0]), V{"2/3"});
    Saisir(D.Eleves[0], c.Slot, 0, c.Tout, c.AutreMotif ? D.ObjetPublie : 0);
    EXPECT_EQ(Exclusions(D.Eleves[0]), c.Reste);
    if (c.AutreMotif) {
      EXPECT_EQ(T()->Article(T()->ListerParEleve(D.Eleves[0]).front()).NumeroObjetDossier,
                D.ObjetPublie);
    }
  }
}

// The base holds no course: the end entered stands.
TEST_F(Punitions, HorsCoursLesVoisinesSeJoignentSurToutLEmpan) {
  const struct {
    const char* Cas;
    std::vector<std::pair<uint32_t, uint32_t>> Avant;  // slot, end
    uint32_t Slot, Fin;
    V Reste;
  } KCas[] = {
      {"seule, jusqu'à la fin donnée", {}, 2, 5, {"2/3"}},
      {"après une exclusion", {{2, 0}}, 3, 0, {"2/2"}},
      {"avant une exclusion", {{4, 0}}, 3, 0, {"3/2"}},
      {"entre deux : jointes", {{2, 0}, {4, 0}}, 3, 0, {"2/3"}},
      {"après une exclusion, sur trois places", {{2, 0}}, 3, 6, {"2/4"}},
      {"entre deux, sur deux places", {{2, 0}, {5, 0}}, 3, 5, {"2/4"}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    for (uint32_t n : T()->ListerParEleve(D.Eleves[2])) T()->Supprimer(n);
    for (auto [s, f] : c.Avant) Saisir(D.Eleves[2], s, f);
    Saisir(D.Eleves[2], c.Slot, c.Fin);
    EXPECT_EQ(Exclusions(D.Eleves[2]), c.Reste);
  }
}

TEST_F(Punitions, LaCreationSuitLaNatureEtLObjet) {
  const struct {
    const char* Cas;
    uint32_t TEcoleDiscipline_::*Nature;
    uint32_t TEcoleDiscipline_::*Objet;
    bool Programmee, Dossier, Publiee;
  } KCas[] = {
      {"retenue programmable", &TEcoleDiscipline_::Retenue, &TEcoleDiscipline_::ObjetLibre, true,
       false, false},
      {"objet exigeant un dossier", &TEcoleDiscipline_::Exclusion,
       &TEcoleDiscipline_::ObjetDossierExige, false, true, false},
      {"objet publié", &TEcoleDiscipline_::Exclusion, &TEcoleDiscipline_::ObjetPublie, false, false,
       true},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    TypePunition r;
    T()->ValeursParDefaut(r);
    r.NumeroEleve = D.Eleves[0];
    r.NumeroNaturePunition = D.*c.Nature;
    r.NumeroObjetDossier = D.*c.Objet;
    r.DateDemande = D.Jour(7);
    r.PlaceDemandee = L(int(&c - KCas));
    r.DureePunition = 1;
    uint32_t n = 0;
    S->CreerSurModele(r, false, D.Professeurs[0], n);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(B()->XiProgrammationPunition()->ListerProgrammations(n).size(),
              c.Programmee ? 1u : 0u);
    EXPECT_EQ(B()->XiElementDossier()->ListerParElement(n, GE_Punition).size(),
              c.Dossier ? 1u : 0u);
    EXPECT_EQ(T()->Article(n).PublicationWeb, c.Publiee);
    // A model left at 0 comes from the nature.
    EXPECT_EQ(T()->Article(n).NumeroLettreType, c.Programmee ? D.Lettre : 0u);
  }
}

TEST_F(Punitions, UnObjetSansDossierLaisseLeDossierQuIlTenaitSeul) {
  TypePunition r;
  T()->ValeursParDefaut(r);
  r.NumeroEleve = D.Eleves[0];
  r.NumeroNaturePunition = D.Exclusion;
  r.NumeroObjetDossier = D.ObjetDossierExige;
  r.DureePunition = 1;
  uint32_t a = 0, b = 0, c = 0;
  S->CreerSurModele(r, false, 0, a);
  r.NumeroObjetDossier = D.ObjetLibre;
  S->CreerSurModele(r, false, 0, b);
  S->CreerSurModele(r, false, 0, c);
  const uint32_t LSeul =
      B()->XiElementDossier()
          ->Article(B()->XiElementDossier()->ListerParElement(a, GE_Punition).front())
          .NumeroDossier;
  // b shares its dossier with c.
  const uint32_t LPartage = D.Dossier(D.Eleves[0], GE_Punition, {b, c});
  S->ModifierObjetDossier(a, D.ObjetLibre, 0);
  EXPECT_FALSE(B()->XiDossier()->ArticleExiste(LSeul));
  S->ModifierObjetDossier(b, D.ObjetPublie, 0);
  EXPECT_TRUE(B()->XiDossier()->ArticleExiste(LPartage));
  EXPECT_TRUE(B()->XiElementDossier()->ListerParElement(b, GE_Punition).empty());
  EXPECT_TRUE(T()->Article(b).PublicationWeb);
}

TEST_F(Punitions, LaSuppressionDetacheRetardsEtObservations) {
  TypePunition r;
  T()->ValeursParDefaut(r);
  r.NumeroEleve = D.Eleves[0];
  r.NumeroNaturePunition = D.Retenue;
  uint32_t p = 0;
  S->CreerSurModele(r, false, 0, p);
  uint32_t x = 0;
  D.E.Service<IServiceRetard>()->Creer(D.Eleves[0], L(1), D.Transport, 1, 0, x);
  D.E.Service<IServiceRetard>()->ModifierPunition(x, p);
  TypeObservationIndividuEleve o;
  B()->XiObservationIndividuEleve()->ValeursParDefaut(o);
  o.NumeroEleve = D.Eleves[0];
  o.NumeroPunition = p;
  const uint32_t LObservation = D.E.Refs.Creer(B()->XiObservationIndividuEleve(), o);
  const uint32_t LDossier = D.Dossier(D.Eleves[0], GE_Punition, {p});
  S->Supprimer(p);
  EXPECT_FALSE(T()->ArticleExiste(p));
  EXPECT_EQ(B()->XiRetard()->Article(x).NumeroPunition, 0u);
  EXPECT_EQ(B()->XiObservationIndividuEleve()->Article(LObservation).NumeroPunition, 0u);
  EXPECT_TRUE(B()->XiProgrammationPunition()->ListerProgrammations(p).empty());
  EXPECT_FALSE(B()->XiDossier()->ArticleExiste(LDossier));
}

TEST_F(Punitions, DepersonnaliserToutOuRien) {
  TypePunition r;
  T()->ValeursParDefaut(r);
  r.NumeroEleve = D.Eleves[0];
  r.NumeroNaturePunition = D.Exclusion;
  uint32_t a = 0, b = 0;
  S->CreerSurModele(r, false, 0, a);
  S->CreerSurModele(r, false, 0, b);
  const uint32_t LDossier = D.Dossier(D.Eleves[0], GE_Punition, {a});
  EXPECT_NE(Refus([&] {
              S->DepersonnaliserTableau(std::vector<uint32_t>{a, 999}, OOT_ContinuerSiErreur);
            }),
            "");
  EXPECT_EQ(T()->Article(a).NumeroEleve, D.Eleves[0]);
  EXPECT_TRUE(B()->XiDossier()->ArticleExiste(LDossier));
  S->DepersonnaliserTableau(std::vector<uint32_t>{a, b}, OOT_ContinuerSiErreur);
  EXPECT_EQ(T()->Article(a).NumeroEleve, 0u);
  EXPECT_EQ(T()->Article(b).NumeroEleve, 0u);
  EXPECT_FALSE(B()->XiDossier()->ArticleExiste(LDossier));
}

// A teacher's connection names no other teacher as the dossier's author or
// the exclusion's; an administrator's does.
TEST_F(Punitions, UnProfesseurNAgitQuEnSonNom) {
  TXiProfesseur* p = B()->XiProfesseur();
  const uint32_t LMoi = D.Professeurs[0], LAutre = D.Professeurs[1];
  TypePunition r;
  T()->ValeursParDefaut(r);
  r.NumeroEleve = D.Eleves[0];
  r.NumeroNaturePunition = D.Exclusion;
  r.NumeroObjetDossier = D.ObjetDossierExige;
  {
    TSousConnexion LProf(TGenreConnexion::Professeur, p->GetIdent(LMoi));
    uint32_t n = 0;
    EXPECT_NE(Refus([&] { S->CreerSurModele(r, false, LAutre, n); }), "");
    {
      // Over the wire.
      essai_structure::TAppelantDistant<IServicePunition> c(
          D.E, DeclarationServicePunition(), essai_structure::TConnexion::Modification);
      EXPECT_NE(Refus([&] {
                  c->GererExclusionDeCoursPourLesEleves(
                      std::vector<uint32_t>{B()->XiEleve()->GetIdent(D.Eleves[0])}, L(2), 0, 0,
                      p->GetIdent(LAutre), false, false);
                }),
                "");
    }
    EXPECT_TRUE(T()->GetNumerosArticles().empty());
    EXPECT_TRUE(D.Appels("Dossier.").empty());
    // Its own name, or none standing for it.
    S->CreerSurModele(r, false, 0, n);
    ASSERT_EQ(D.Appels("Dossier.CreerPourElementDeGenre").size(), 1u);
    EXPECT_NE(D.Appels("Dossier.")[0].find("prof " + std::to_string(LMoi)), std::string::npos);
  }
  {
    TSousConnexion LAdmin(TGenreConnexion::Professeur, p->GetIdent(LMoi), true);
    uint32_t n = 0;
    S->CreerSurModele(r, false, LAutre, n);
    const std::vector<std::string> LDossiers = D.Appels("Dossier.CreerPourElementDeGenre");
    ASSERT_EQ(LDossiers.size(), 2u);
    EXPECT_NE(LDossiers[1].find("prof " + std::to_string(LAutre)), std::string::npos);
  }
}

TEST_F(Punitions, EntreeInvalideRefuseeSansRienEcrire) {
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } KCas[] = {
      {"élève inconnu",
       [&] {
         S->GererExclusionDeCoursPourLesEleves(std::vector<uint32_t>{D.Eleves[0], 999}, L(2), 0, 0,
                                               0, false, false);
       }},
      {"motif inconnu",
       [&] { S->GererExclusionDeCoursPourLesEleves(D.Eleves, L(2), 0, 999, 0, false, false); }},
      {"professeur inconnu",
       [&] { S->GererExclusionDeCoursPourLesEleves(D.Eleves, L(2), 0, 0, 999, false, false); }},
      {"hors de l'année",
       [&] {
         S->GererExclusionDeCoursPourLesEleves(
             D.Eleves, D.PlaceDeDate(TEcoleDiscipline_::Date(2027, 7, 5)), 0, 0, 0, false, false);
       }},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_NE(Refus(c.Appel), "");
    EXPECT_TRUE(T()->GetNumerosArticles().empty());
  }
}

TEST(InterfacePunition, CreneauxNomsEtDroitsCommeLesClientsLesVoient) {
  const std::string M = "Base.Modifier", A = "AdministrateurOuSuperviseur";
  EXPECT_EQ(essai_discipline::MethodesEtDroits(IServicePunition::IID),
            (essai_discipline::TMethodes{
                {"CreerSurModele", M},
                {"GererExclusionDeCoursPourLesEleves", M},
                {"Modifier", M},
                {"ModifierPublicationWeb", M},
                {"ModifierNature", M},
                {"ModifierObjetDossier", M},
                {"ModifierLettreType", M},
                {"ModifierLettreTypeTableau", M},
                {"ModifierSMSType", M},
                {"ModifierSMSTypeTableau", M},
                {"ModifierPlaceDemandee", M},
                {"ModifierDuree", M},
                {"ModifierPlaceEtDureeExclusion", M},
                {"ModifierDateDemande", M},
                {"ModifierCommentaireDemande", M},
                {"ModifierCirconstance", M},
                {"ModifierRetenueMultiple", M},
                {"ModifierDemandeurs", M},
                {"ModifierEtatLettreEnvoyee", M},
                {"ModifierEtatLettreEnvoyeeDuTableau", M},
                {"ModifierEtatSMSEnvoye", M},
                {"ModifierEtatSMSEnvoyeDuTableau", M},
                {"DepersonnaliserTableau", A},
                {"Supprimer", M},
                {"SupprimerTableau", M},
                {"SupprimerToutes", A},
                {"SupprimerToutesLesPunitionsDePlusDUnAn", A},
            }));
  EXPECT_EQ(IServicePunition::IID, TGUID::Depuis("{69702F09-599E-48DF-A287-33D49B6FBD73}"));
  EXPECT_EQ(essai_discipline::MethodesEtDroits(IServiceReportPunition::IID),
            (essai_discipline::TMethodes{
                {"CreerSurModele", M},
                {"Creer", M},
                {"ModifierDateReport", M},
                {"ModifierPlace", M},
                {"ModifierLieu", M},
                {"ModifierSurveillants", M},
                {"ModifierSurveillantsTableau", M},
                {"ModifierEtat", M},
                {"Supprimer", M},
                {"SupprimerTableau", M},
            }));
  EXPECT_EQ(IServiceReportPunition::IID, TGUID::Depuis("{A2ED10A0-0901-46B0-93F8-F6186393AE7E}"));
}

// A postponement's setters and its deletion, which detaches the schedulings
// sharing it first.
TEST_F(Punitions, ReportsDeRetenue) {
  IPtr<IServiceReportPunition> s = D.E.Service<IServiceReportPunition>();
  uint32_t LReport = 0;
  s->Creer(TDateTime(), LReport);
  TXiReportPunition* t = B()->XiReportPunition();
  EXPECT_EQ(t->Article(LReport).DateReport.Valeur, 0.0);
  s->ModifierDateReport(LReport, D.Jour(9));
  s->ModifierPlace(LReport, 3);
  s->ModifierSurveillants(LReport, 0, D.Professeurs[1]);
  s->ModifierEtat(LReport, TE_Oui);
  const TypeReportPunition& x = t->Article(LReport);
  EXPECT_EQ(x.DateReport.Valeur, D.Jour(9).Valeur);
  EXPECT_EQ(x.PlaceReport, 3u);
  EXPECT_EQ(x.NumeroProfesseurSurveillant, D.Professeurs[1]);
  EXPECT_EQ(x.Etat, TE_Oui);
  TypePunition r;
  T()->ValeursParDefaut(r);
  r.NumeroEleve = D.Eleves[0];
  r.NumeroNaturePunition = D.Retenue;
  uint32_t p = 0, q = 0;
  S->CreerSurModele(r, false, 0, p);
  S->CreerSurModele(r, false, 0, q);
  IPtr<IServiceProgrammationPunition> g = D.E.Service<IServiceProgrammationPunition>();
  const uint32_t a = B()->XiProgrammationPunition()->ListerProgrammations(p).front();
  const uint32_t b = B()->XiProgrammationPunition()->ListerProgrammations(q).front();
  g->ModifierReportPunition(a, LReport);
  g->ModifierReportPunition(b, LReport);
  s->Supprimer(LReport);
  EXPECT_FALSE(t->ArticleExiste(LReport));
  EXPECT_EQ(B()->XiProgrammationPunition()->Article(a).NumeroReportPunition, 0u);
  EXPECT_EQ(B()->XiProgrammationPunition()->Article(b).NumeroReportPunition, 0u);
}

}  // namespace
}  // namespace essai_punition
}  // namespace tessaron
