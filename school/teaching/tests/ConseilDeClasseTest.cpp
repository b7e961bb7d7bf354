// The class councils on a small school, the real course writer beside
// recording doubles of the course, substitute, label, event and
// council-course services: a council's course and event at creation, the
// classes added in one transaction, the place of a council when its
// session's dates move (signed: a council on a removed day is unplaced), a
// copy into another session (the day and the time of day converted, the
// length scaled, unplaced on a holiday or past the day), the obligations of
// teachers and staff against the councils they sit in at the same place,
// and the deletion's cascade.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "essais/RefusEssai.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/teaching/ConseilsDeClasse.h"
#include "school/teaching/FicheConseil.h"
#include "school/teaching/tests/ConseilDeClasseEssai.h"
#include "school/teaching/tests/LivretEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceConseilDeClasse();
const TDeclarationService& DeclarationServiceConvocationConseil();

namespace essai_conseil_de_classe {

using essai::Refus;
using G = TypeGenreRessource;

constexpr int32_t KSemaine = 5;

// A school whose sessions start on day 0 of week 5, with the grid's places
// per sequence unless told.
class ConseilsDeClasse : public ::testing::Test {
 protected:
  ConseilsDeClasse() {
    essai_conseils::InscrireDoublesConseils(&E.Proxies, &*E.Base, &E.Journal);
    Nouveau<TServiceCoursLocal>(&E.Proxies, nullptr, &*E.Base);
    S = E.Service<IServiceConseilDeClasse>();
    // The defaults a new course takes, as a served base has them.
    TypeAlternance v;
    E.Base->XiAlternance()->ValeursParDefaut(v);
    v.Code = u"V";
    v.OrigineCreation = OCA_Vide;
    E.Base->XiAlternance()->SetNumeroStd(OCA_Vide, E.Base->XiAlternance()->CreerArticle(v));
    const TypeCours m = E.Base.CoursValide();
    E.Base->XiMatiere()->SetNumeroMatiereVide(m.NumeroMatiere);
    E.Base->XiModalite()->SetNumeroModaliteCG(m.NumeroModalite);
    E.Base->XiPonderation()->SetNumeroPonderationParDefaut(m.NumeroPonderation);
    // No free half-day unless a test gives one.
    for (int32_t d = 0; d < 2; ++d)
      for (int32_t j = 0; j < 7; ++j) E.Base->ParametresGrille()->SetJoursLibres(d, j, false);
    gS = E.Base->ParametresGrille()->GetPlacesParSequence();
    gJ = E.Base->ParametresGrille()->GetPlacesParJour();
    Session1 = Session(u"T1", 3, gS);
  }
  ~ConseilsDeClasse() override { S = nullptr; }

  // ANbJours worked days from day 0 of week 5 (the grid's days, Monday on).
  uint32_t Session(const char16_t* ALibelle, uint32_t ANbJours, uint32_t AParSequence,
                   uint32_t ADureeParJour = 0) {
    TypeSessionConseil s;
    E.Base->XiSessionConseil()->ValeursParDefaut(s);
    s.Libelle = ALibelle;
    s.DateDebut = Jour(0);
    s.DateFin = Jour(ANbJours - 1);
    s.PlaceRelativeAEdT = 0;
    s.PlacesParSequence = AParSequence;
    s.DureeParJour = ADureeParJour ? ADureeParJour : gJ * AParSequence / gS;
    s.JoursDansSession = ANbJours;
    s.PlacesDansSession = ANbJours * s.DureeParJour;
    s.DureeParDefaut = 2;
    return E.Refs.Creer(E.Base->XiSessionConseil(), s);
  }
  TDateTime Jour(uint32_t AJour) {
    return E.Base->RequetesPlaces()->DateDeJourEtSemaine(AJour, KSemaine);
  }
  uint32_t Classe(const char16_t* ANom, TColor ACouleur = CCouleurClasseDefaut) {
    TypeClasse c;
    E.Base->XiClasse()->InitialiserArticle(&c);
    c.Nom = ANom;
    c.Couleur = ACouleur;
    return E.Refs.Creer(E.Base->XiClasse(), c);
  }
  uint32_t Professeur(const char16_t* ANom) {
    TypeProfesseur p;
    E.Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    return E.Refs.Creer(E.Base->XiProfesseur(), p);
  }
  uint32_t Personnel(const char16_t* ANom) {
    TypePersonnel p;
    E.Base->XiPersonnel()->ValeursParDefaut(p);
    p.Nom = ANom;
    return E.Refs.Creer(E.Base->XiPersonnel(), p);
  }
  void ProfPrincipal(uint32_t AClasse, uint32_t AProf) {
    TypeRelationClassePP r;
    r.NumeroClasse = AClasse;
    r.NumeroProfesseur = AProf;
    E.Base->XiRelationClassePP()->CreerArticle(r);
  }
  // A council of the class made by the service, its course placed at APlace
  // (unplaced for 0xFFFF).
  uint32_t Conseil(uint32_t ASession, uint32_t AClasse, uint32_t APlace = 0xFFFF,
                   TypeEtatCours AEtat = TypeEtatCours::Pose, uint32_t ADuree = 2) {
    uint32_t k = 0;
    S->CreerConseilMinimal(ASession, AClasse, 1, k);
    if (APlace != 0xFFFF) Placer(k, APlace, AEtat, ADuree);
    return k;
  }
  void Placer(uint32_t AConseil, uint32_t APlace, TypeEtatCours AEtat, uint32_t ADuree) {
    TypeCours c = CoursDe(AConseil);
    c.Place = APlace;
    c.Etat = AEtat;
    c.Duree = ADuree;
    E.Base->XiCours()->Modifier(K(AConseil).NumeroCours, c);
  }
  uint32_t Relier(uint32_t AConseil, G AGenre, uint32_t ARessource, bool AObligatoire) {
    TypeRelationCoursRessource r;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = K(AConseil).NumeroCours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.RessourceObligatoire = AObligatoire;
    r.DomaineRelation.AjouterIntervalle(1, 40);
    return E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
  }
  const TypeConseilDeClasse& K(uint32_t n) { return E.Base->XiConseilDeClasse()->Article(n); }
  const TypeCours& CoursDe(uint32_t AConseil) {
    return E.Base->XiCours()->Article(K(AConseil).NumeroCours);
  }
  // The resources of the council's course of the kind, each with its
  // obligation ("12*" for mandatory 12).
  std::vector<std::string> Ressources(uint32_t AConseil, G AGenre) {
    std::vector<std::string> r;
    TXiRelationCoursRessource* t = E.Base->XiRelationCoursRessource();
    for (uint32_t n : t->ListerRelationsDuCoursDeGenre(K(AConseil).NumeroCours, AGenre))
      r.push_back(std::to_string(t->Article(n).NumeroRessource) +
                  (t->Article(n).RessourceObligatoire ? "*" : ""));
    return r;
  }
  static std::string N(uint32_t n) { return std::to_string(n); }
  // The elements an array result names as failed; none without a result.
  static std::vector<uint32_t> EnErreur(const IPtr<IResultat>& r) {
    std::vector<uint32_t> e;
    if (auto t = Supports<IResultatOperationTableau>(r)) t->GetNumerosEnErreur(e);
    return e;
  }

  essai_structure::TEcoleEssai E;
  IPtr<IServiceConseilDeClasse> S;
  uint32_t gS = 0, gJ = 0;
  uint32_t Session1 = 0;
};

// The course of a new council: a council course of the session's default
// length, not placed, with the class as a resource that is not mandatory;
// its calendar event names it. A length of 0 is refused and makes nothing.
TEST_F(ConseilsDeClasse, UnConseilMinimalEstUnCoursNonPlaceEtUnEvenement) {
  const uint32_t c = Classe(u"3A");
  uint32_t k = 0;
  S->CreerConseilMinimal(Session1, c, 1, k);
  ASSERT_TRUE(E.Base->XiConseilDeClasse()->ArticleExiste(k));
  EXPECT_EQ(K(k).NumeroSession, Session1);
  const TypeCours& x = CoursDe(k);
  EXPECT_EQ(x.StatutCours, TypeStatutCours::ConseilDeClasse);
  EXPECT_EQ(x.Place, 0xFFFFu);
  EXPECT_EQ(x.Etat, TypeEtatCours::APoser);
  EXPECT_EQ(x.Duree, 2u);
  EXPECT_EQ(x.ChoixSemaine.Octets()[0], 3);
  EXPECT_TRUE(x.DomaineCours.EstVide());
  EXPECT_EQ(Ressources(k, G::Classe), std::vector<std::string>{N(c)});
  const std::vector<uint32_t> LEvenements =
      E.Base->XiInternetEvenement()->ListerEvenementsDeRessource(k, GIE_ConseilDeClasse);
  ASSERT_EQ(LEvenements.size(), 1u);
  const TypeInternetEvenement& e = E.Base->XiInternetEvenement()->Article(LEvenements[0]);
  EXPECT_EQ(e.Couleur, TXiInternetEvenement::CouleurParDefaut());
  EXPECT_FALSE(e.Publie);
  EXPECT_EQ(e.DateDeDebut.Valeur, 0.0);  // not placed

  const int LConseils = E.Base->XiConseilDeClasse()->NbArticles();
  const int LCours = E.Base->XiCours()->NbArticles();
  uint32_t m = 7;
  EXPECT_EQ(Refus([&] { S->CreerConseilMinimal(Session1, c, 0, m); }),
            "Durée null pour création conseil");
  EXPECT_EQ(m, 0u);
  EXPECT_EQ(E.Base->XiConseilDeClasse()->NbArticles(), LConseils);
  EXPECT_EQ(E.Base->XiCours()->NbArticles(), LCours);
}

// A free Wednesday afternoon takes, on the session's Wednesday, the
// afternoon from the end of lunch and the lunch break before it; a council
// of such a session needs the unavailabilities' service, which this
// program does not build: its creation is refused and leaves nothing.
TEST_F(ConseilsDeClasse, UnMercrediApresMidiLibre) {
  TParametresGrille* g = E.Base->ParametresGrille();
  g->SetJoursLibres(1, 2, true);
  const uint32_t LSession = Session(u"SEMAINE", 5, gS);
  const TypeSessionConseil& s = E.Base->XiSessionConseil()->Article(LSession);
  const int64_t D = s.DureeParJour, A = g->GetDebutDemiPension(), B = g->GetFinDemiPension();
  ASSERT_LT(A, B);
  ASSERT_LT(B, D);
  const std::vector<TPlagePlaces> LAttendues{{2 * D + A, 2 * D + B - 1}, {2 * D + B, 3 * D - 1}};
  EXPECT_EQ(PlagesDemiJoursLibres(&*E.Base, s), LAttendues);

  const int LConseils = E.Base->XiConseilDeClasse()->NbArticles();
  const int LCours = E.Base->XiCours()->NbArticles();
  uint32_t k = 7;
  EXPECT_EQ(Refus([&] { S->CreerConseilMinimal(LSession, Classe(u"3A"), 1, k); }),
            "Service non recensé IServiceIndisponibiliteConseil");
  EXPECT_EQ(E.Base->XiConseilDeClasse()->NbArticles(), LConseils);
  EXPECT_EQ(E.Base->XiCours()->NbArticles(), LCours);
}

// A class refused midway (already on the council) leaves none of the
// classes before it, nor their teams.
TEST_F(ConseilsDeClasse, AjouterDesClassesSeFaitEnUneTransaction) {
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t p = Professeur(u"PP");
  ProfPrincipal(b, p);
  const uint32_t k = Conseil(Session1, a);
  const std::vector<std::string> LAvant = Ressources(k, G::Classe);
  const uint32_t LClasses[] = {b, a};
  EXPECT_EQ(Refus([&] { S->AjouterClasses(k, LClasses, {}, 0, false, false); }),
            "Modification impossible");
  EXPECT_EQ(Ressources(k, G::Classe), LAvant);
  EXPECT_TRUE(Ressources(k, G::Professeur).empty());

  const uint32_t LNouvelle[] = {b};
  S->AjouterClasses(k, LNouvelle, {}, 0, false, false);
  EXPECT_EQ(Ressources(k, G::Classe), (std::vector<std::string>{N(a), N(b) + "*"}));
  // The head teacher comes mandatory.
  EXPECT_EQ(Ressources(k, G::Professeur), std::vector<std::string>{N(p) + "*"});
}

// Under a continuing policy the good classes get their councils, in the
// class's colour; the missing one is reported and leaves none.
TEST_F(ConseilsDeClasse, DesConseilsParClasseMalgreUneClasseEnEchec) {
  const uint32_t a = Classe(u"3A", 0x0000FF), b = Classe(u"3B", 0x00FF00);
  const uint32_t LAbsente = b + 100;
  const uint32_t LClasses[] = {a, LAbsente, b};
  std::vector<uint32_t> LCrees;
  const int LAvant = E.Base->XiConseilDeClasse()->NbArticles();
  IPtr<IResultat> r = S->NouveauxParClasseTableau(Session1, LClasses, {}, 0, false, false, LCrees,
                                                  OOT_ContinuerSiErreur);
  ASSERT_EQ(LCrees.size(), 2u);
  EXPECT_EQ(E.Base->XiConseilDeClasse()->NbArticles(), LAvant + 2);
  EXPECT_EQ(K(LCrees[0]).CouleurConseil, 0x0000FF);
  EXPECT_EQ(K(LCrees[1]).CouleurConseil, 0x00FF00);
  EXPECT_EQ(Ressources(LCrees[1], G::Classe), std::vector<std::string>{N(b) + "*"});
  EXPECT_EQ(EnErreur(r), std::vector<uint32_t>{LAbsente});
}

// The session's first day moves by d days, its last by e: a council keeps
// its day, shifted back by d days' places; one whose day left the session
// is unplaced, locked or not, where the place would have gone below 0.
TEST_F(ConseilsDeClasse, LeDeplacementDesDatesDeSession) {
  const struct {
    const char* Cas;
    uint32_t Jour, DansJour;  // the council's day and place in it
    int32_t d, e;
    TypeEtatCours Etat;
    int64_t Place;  // in day places: -1 unplaced
  } KCas[] = {
      {"rien ne bouge", 1, 1, 0, 0, TypeEtatCours::Pose, 1 * 100 + 1},
      {"un jour plus tard", 1, 1, 1, 0, TypeEtatCours::Pose, 0 * 100 + 1},
      {"deux jours plus tard: son jour est ôté", 1, 1, 2, 0, TypeEtatCours::Pose, -1},
      {"verrouillé sur un jour ôté", 0, 0, 1, 0, TypeEtatCours::Impose, -1},
      {"un jour plus tôt", 1, 1, -1, 0, TypeEtatCours::Pose, 2 * 100 + 1},
      {"fin avancée d'un jour, jour gardé", 1, 1, 0, -1, TypeEtatCours::Pose, 1 * 100 + 1},
      {"fin avancée d'un jour, son jour ôté", 2, 0, 0, -1, TypeEtatCours::Pose, -1},
  };
  const uint32_t D = E.Base->XiSessionConseil()->Article(Session1).DureeParJour;
  const uint32_t c = Classe(u"3A");
  for (const auto& x : KCas) {
    SCOPED_TRACE(x.Cas);
    const uint32_t k = Conseil(Session1, c, x.Jour * D + x.DansJour, x.Etat, 1);
    S->TraiterSurModificationPlageDates(k, Jour(0).Valeur + x.d, Jour(2).Valeur + x.e, x.d, x.e);
    if (x.Place < 0) {
      EXPECT_EQ(CoursDe(k).Place, 0xFFFFu);
      EXPECT_EQ(CoursDe(k).Etat, TypeEtatCours::APoser);
    } else {
      EXPECT_EQ(CoursDe(k).Place, uint32_t(x.Place / 100 * D + x.Place % 100));
      EXPECT_EQ(CoursDe(k).Etat, x.Etat);
    }
    S->Supprimer(k);
  }
}

// The place arithmetic alone: signed, so that a council on a removed day
// is told apart from one shifted to place 0.
TEST(PlacesConseil, DeplacementSigneEtPlaceDansUneAutreSession) {
  TypeSessionConseil s;
  s.DureeParJour = 10;
  s.PlacesDansSession = 30;
  s.PlacesParSequence = 2;
  EXPECT_EQ(DeplacerPlace(5, 1, 0, s), -1);
  EXPECT_EQ(DeplacerPlace(10, 1, 0, s), 0);
  EXPECT_EQ(DeplacerPlace(5, -2, 0, s), 25);
  EXPECT_EQ(DeplacerPlace(25, 0, -1, s), -1);
  EXPECT_EQ(DeplacerPlace(0xFFFF, 0, 0, s), -1);
  for (int64_t d : {int64_t(INT32_MAX), int64_t(INT32_MIN)}) {
    EXPECT_EQ(DeplacerPlace(5, d, 0, s), -1);
    EXPECT_EQ(DeplacerPlace(5, 0, d, s), -1);
  }
  TypeSessionConseil t = s;
  t.PlacesParSequence = 1;
  t.DureeParJour = 5;
  t.PlacesDansSession = 15;
  t.DureeParDefaut = 1;
  const struct {
    uint32_t Duree, DureeCible;
    uint32_t Place;
    int64_t PlaceCible;
  } KCas[] = {
      {2, 1, 14, 7},  // day 1, place 4 of 10 -> day 1, place 2 of 5
      {1, 1, 0, 0},   // 1 * 1 div 2 = 0: the target's default
      {12, 5, 0, 0},  // at most the target's day
  };
  for (const auto& x : KCas) {
    SCOPED_TRACE(x.Place);
    const uint32_t d = DureeDansSession(x.Duree, s, t);
    EXPECT_EQ(d, x.DureeCible);
    if (x.PlaceCible >= 0) {
      EXPECT_EQ(PlaceDansSession(x.Place, d, s, t), x.PlaceCible);
    }
  }
  EXPECT_EQ(PlaceDansSession(29, 1, s, t), 14);
  EXPECT_EQ(PlaceDansSession(29, 2, s, t), -1);  // past the target's day
}

// The copy into a session of half the places per sequence: half the length,
// the same day and time of day; unplaced on a public holiday of the target
// or when asked; the relations copied, the head teacher made mandatory, the
// convocations copied.
TEST_F(ConseilsDeClasse, LaCopieDansUneAutreSession) {
  const uint32_t LSource = Session(u"S2", 3, 2 * gS);
  const uint32_t LCible = Session(u"S1", 3, gS);
  const uint32_t DS = E.Base->XiSessionConseil()->Article(LSource).DureeParJour;
  const uint32_t DC = E.Base->XiSessionConseil()->Article(LCible).DureeParJour;
  const uint32_t c = Classe(u"3A");
  const uint32_t p = Professeur(u"PP"), q = Professeur(u"AUTRE");
  ProfPrincipal(c, p);
  const uint32_t k = Conseil(LSource, c, DS + 2, TypeEtatCours::Pose, 2);
  Relier(k, G::Professeur, p, false);
  Relier(k, G::Professeur, q, false);
  uint32_t v = 0;
  ServiceRequis<IServiceConvocationConseil>(&*E.Base)->Creer(k, GCC_AutrePersonnel,
                                                             Personnel(u"CPE"), v);

  uint32_t n = 0;
  S->DupliquerDansSession(k, LCible, false, false, n);
  ASSERT_TRUE(E.Base->XiConseilDeClasse()->ArticleExiste(n));
  EXPECT_EQ(K(n).NumeroSession, LCible);
  EXPECT_EQ(CoursDe(n).Duree, 1u);
  EXPECT_EQ(CoursDe(n).Place, DC + 1);
  EXPECT_EQ(CoursDe(n).Etat, TypeEtatCours::Pose);
  EXPECT_EQ(Ressources(n, G::Professeur), (std::vector<std::string>{N(p) + "*", N(q)}));
  EXPECT_EQ(Ressources(n, G::Classe), std::vector<std::string>{N(c)});
  EXPECT_EQ(E.Base->XiConvocationConseil()->ListerConvocationsDuConseil(n).size(), 1u);
  EXPECT_EQ(
      E.Base->XiInternetEvenement()->ListerEvenementsDeRessource(n, GIE_ConseilDeClasse).size(),
      1u);

  S->DupliquerDansSession(k, LCible, true, false, n);
  EXPECT_EQ(CoursDe(n).Place, 0xFFFFu);
  EXPECT_EQ(CoursDe(n).Etat, TypeEtatCours::APoser);

  TypeJourFerie f;
  f.DateDebut = f.DateFin = Jour(1);
  f.Libelle = u"Férié";
  E.Refs.Creer(E.Base->XiJourFerie(), f);
  S->DupliquerDansSession(k, LCible, false, false, n);
  EXPECT_EQ(CoursDe(n).Place, 0xFFFFu);
  EXPECT_EQ(CoursDe(n).Etat, TypeEtatCours::APoser);
}

// A head teacher made not mandatory stays mandatory; another teacher loses
// his obligation and the courses the council kept for him.
TEST_F(ConseilsDeClasse, UnProfesseurPrincipalResteObligatoire) {
  const uint32_t c = Classe(u"3A");
  const uint32_t p = Professeur(u"PP"), q = Professeur(u"AUTRE");
  ProfPrincipal(c, p);
  const uint32_t k = Conseil(Session1, c);
  Relier(k, G::Professeur, p, true);
  Relier(k, G::Professeur, q, true);
  const uint32_t LProfs[] = {p, q}, LConseils[] = {k};
  std::vector<uint32_t> LDepositionnes;
  S->SetObligatoireTableauProfsDansTableau(LProfs, LConseils, false, {}, false, LDepositionnes,
                                           OOT_AnnulerSiErreur);
  EXPECT_EQ(Ressources(k, G::Professeur), (std::vector<std::string>{N(p) + "*", N(q)}));
  EXPECT_TRUE(LDepositionnes.empty());
}

// A member of staff convoked mandatory to another council placed at the
// same place: making him mandatory in this one clashes. Left alone without
// leave to unplace; with it the council is unplaced and the convocation made
// mandatory; an unplacing that fails fails the element and changes nothing.
TEST_F(ConseilsDeClasse, UnPersonnelObligatoireAilleursALaMemePlace) {
  const struct {
    const char* Cas;
    bool Depositionner, EchecDepositionnement;
    bool Obligatoire, Depositionne, EnErreur;
  } KCas[] = {
      {"sans droit de déplacer", false, false, false, false, false},
      {"déplacé", true, false, true, true, false},
      {"le déplacement échoue", true, true, false, false, true},
  };
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B");
  const uint32_t LPersonne = Personnel(u"CPE");
  IPtr<IServiceConvocationConseil> V = ServiceRequis<IServiceConvocationConseil>(&*E.Base);
  for (const auto& x : KCas) {
    SCOPED_TRACE(x.Cas);
    const uint32_t k = Conseil(Session1, c, 3, TypeEtatCours::Pose, 2);
    const uint32_t LAutre = Conseil(Session1, d, 2, TypeEtatCours::Pose, 2);
    uint32_t v = 0, w = 0;
    V->Creer(k, GCC_AutrePersonnel, LPersonne, v);
    V->CreerObligatoire(LAutre, GCC_AutrePersonnel, LPersonne, w);
    E.Journal.Echecs.clear();
    if (x.EchecDepositionnement)
      E.Journal.Echecs.insert("Depositionner " + N(K(k).NumeroCours) + " force");
    const uint32_t LPersonnes[] = {LPersonne}, LConseils[] = {k};
    std::vector<uint32_t> LDepositionnes;
    IPtr<IResultat> r = S->SetObligatoireTableauPersonnelsDansTableau(
        LPersonnes, LConseils, true, {DConseil, DConseilObligatoire}, x.Depositionner,
        LDepositionnes, OOT_ContinuerSiErreur);
    EXPECT_EQ(E.Base->XiConvocationConseil()->Article(v).EstObligatoire, x.Obligatoire);
    EXPECT_EQ(CoursDe(k).Place == 0xFFFF, x.Depositionne);
    EXPECT_EQ(LDepositionnes, x.Depositionne ? std::vector<uint32_t>{k} : std::vector<uint32_t>{});
    EXPECT_EQ(EnErreur(r), x.EnErreur ? std::vector<uint32_t>{LPersonne} : std::vector<uint32_t>{});
    E.Journal.Echecs.clear();
    S->Supprimer(k);
    S->Supprimer(LAutre);
  }
}

// What stands in a teacher's way at the council's first place: another
// placed council of the session where he sits there (locked or not,
// mandatory or not), his unavailability there, a course of his the session
// keeps mandatory at that time; nothing for an unplaced council, a council
// elsewhere, or a hindering course the session does not keep mandatory.
TEST_F(ConseilsDeClasse, CeQuiGeneUnProfesseurALaPlaceDuConseil) {
  using D = TypeDiagnosticsConseil;
  const D KTout{DConseil,     DConseilVerrouille, DConseilObligatoire, DIndisponible,
                DConseilProf, DCoursGenant,       DConseilAutre};
  const uint32_t KPlace = 3;
  const struct {
    const char* Cas;
    uint32_t PlaceAutre;  // 0xFFFF: no other council
    TypeEtatCours EtatAutre;
    bool ObligatoireAutre;
    bool Indisponible;
    int Genant;  // -1: no hindering course, else its priority
    bool ConseilPlace;
    D Attendu;
    bool GenantAnnule = false;  // the hindering course cancelled by hand that week
  } KCas[] = {
      {"obligatoire dans un autre conseil",
       KPlace - 1,
       TypeEtatCours::Pose,
       true,
       false,
       -1,
       true,
       {DConseil, DConseilObligatoire}},
      {"dans un autre conseil verrouillé",
       KPlace,
       TypeEtatCours::Impose,
       true,
       false,
       -1,
       true,
       {DConseilVerrouille, DConseilObligatoire}},
      {"facultatif dans un autre conseil",
       KPlace,
       TypeEtatCours::Pose,
       false,
       false,
       -1,
       true,
       {DConseil}},
      {"autre conseil à côté", KPlace + 1, TypeEtatCours::Pose, true, false, -1, true, {}},
      {"indisponible", 0xFFFF, TypeEtatCours::Pose, false, true, -1, true, {DIndisponible}},
      {"cours gênant obligatoire",
       0xFFFF,
       TypeEtatCours::Pose,
       false,
       false,
       pcgObligatoire,
       true,
       {DCoursGenant}},
      {"cours gênant non obligatoire",
       0xFFFF,
       TypeEtatCours::Pose,
       false,
       false,
       pcgNonObligatoire,
       true,
       {}},
      {"cours gênant annulé", 0xFFFF, TypeEtatCours::Pose, false, false, pcgAnnule, true, {}},
      {"cours gênant obligatoire annulé la semaine",
       0xFFFF,
       TypeEtatCours::Pose,
       false,
       false,
       pcgObligatoire,
       true,
       {},
       true},
      {"conseil non placé", KPlace, TypeEtatCours::Pose, true, true, pcgObligatoire, false, {}},
      {"conseil placé après la fin de la session",
       0xFFFE,
       TypeEtatCours::Pose,
       false,
       false,
       -1,
       true,
       {}},
  };
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B");
  const uint32_t p = Professeur(u"MARTIN");
  for (const auto& x : KCas) {
    SCOPED_TRACE(x.Cas);
    const uint32_t k =
        Conseil(Session1, c, x.ConseilPlace ? KPlace : 0xFFFF, TypeEtatCours::Pose, 1);
    Relier(k, G::Professeur, p, false);
    uint32_t LAutre = 0;
    if (x.PlaceAutre < 0xFFFE) {
      LAutre = Conseil(Session1, d, x.PlaceAutre, x.EtatAutre, 2);
      Relier(LAutre, G::Professeur, p, x.ObligatoireAutre);
    }
    E.Base->XiIndisponibiliteParticipantConseil()->Vider();
    if (x.Indisponible) {
      TypeIndisponibiliteParticipantConseil i;
      i.NumeroSession = Session1;
      i.GenreParticipant = PC_Professeur;
      i.NumeroParticipant = p;
      i.PlaceDebut = i.PlaceFin = KPlace;
      E.Base->XiIndisponibiliteParticipantConseil()->CreerArticle(i);
    }
    E.Base->XiCoursGenantSession()->Vider();
    uint32_t LGenant = 0;
    if (x.Genant >= 0) {
      TypeCours g = E.Base.CoursValide();
      g.Place = KPlace;  // day 0: session place KPlace
      g.Duree = 1;
      g.Etat = TypeEtatCours::Pose;
      g.DomaineCours.AjouterIntervalle(1, 40);
      g.DomainePotentiel = g.DomaineCours;
      LGenant = E.Base->XiCours()->CreerArticle(g);
      TypeRelationCoursRessource r;
      E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
      r.NumeroCours = LGenant;
      r.GenreRessource = G::Professeur;
      r.NumeroRessource = p;
      r.NumeroAlternance = g.NumeroAlternance;
      r.NumeroMatiere = g.NumeroMatiere;
      r.DomaineRelation = g.DomaineCours;
      E.Base->XiRelationCoursRessource()->CreerArticle(r);
      TypeCoursGenantSession h;
      h.NumeroSession = Session1;
      h.NumeroCours = LGenant;
      h.Priorite = TypePrioriteCoursGenant(x.Genant);
      E.Base->XiCoursGenantSession()->CreerArticle(h);
      if (x.GenantAnnule) {
        TypeAnnulationCours a;
        a.NumeroCours = LGenant;
        a.GenreCauseAnnulation = cacManuelle;
        a.DomaineAnnulation.AjouterSemaine(KSemaine);
        E.Base->XiAnnulationCours()->CreerArticle(a);
      }
    }
    EXPECT_EQ(ConflitSiObligatoireProfesseur(&*E.Base, G::Professeur, p, KTout, k),
              OctetDiagnostics(x.Attendu));
    // The mask keeps only what it names.
    EXPECT_EQ(ConflitSiObligatoireProfesseur(&*E.Base, G::Professeur, p, D{DConseilAutre}, k), 0);
    S->Supprimer(k);
    if (LAutre) S->Supprimer(LAutre);
    if (LGenant) {
      E.Base->XiCoursGenantSession()->Vider();
      E.Base->XiAnnulationCours()->Vider();
      for (uint32_t n : E.Base->XiRelationCoursRessource()->ListerRelationsDuCours(LGenant))
        E.Base->XiRelationCoursRessource()->Supprimer(n);
      E.Base->XiCours()->Supprimer(LGenant);
    }
  }
}

// A session of at most one council at a time: another council meeting the
// council's interval reaches the maximum; one next to it does not.
TEST_F(ConseilsDeClasse, LeMaximumDeConseilsDUneSession) {
  const struct {
    const char* Cas;
    uint32_t Max, PlaceAutre;
    bool Depasse;
  } KCas[] = {
      {"chevauchement", 1, 4, true},         {"à côté", 1, 5, false},
      {"deux permis", 2, 4, false},          {"sans maximum", 0, 4, false},
      {"autre non placé", 1, 0xFFFF, false},
  };
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B");
  for (const auto& x : KCas) {
    SCOPED_TRACE(x.Cas);
    TypeSessionConseil s = E.Base->XiSessionConseil()->Article(Session1);
    s.NbMaxConseils = x.Max;
    E.Base->XiSessionConseil()->Modifier(Session1, s);
    const uint32_t k = Conseil(Session1, c, 3, TypeEtatCours::Pose, 2);
    const uint32_t LAutre = Conseil(Session1, d, x.PlaceAutre, TypeEtatCours::Pose, 2);
    EXPECT_EQ(DepassementNbMaxConseils(&*E.Base, k), x.Depasse);
    S->Supprimer(k);
    S->Supprimer(LAutre);
  }
}

// The sheet's rows: by kind in display order, then by the participant's
// rank in his table whatever the order of the relations; a title row per
// kind; a participant of two councils weighs two and goes with the last.
TEST_F(ConseilsDeClasse, LesRubriquesDeLaFicheParGenreEtRang) {
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B");
  const uint32_t m = Professeur(u"MARTIN"), a = Professeur(u"AUBERT"), b = Professeur(u"BLANC");
  const uint32_t LPrincipal = Personnel(u"PRINCIPAL"), LCpe = Personnel(u"CPE");
  ProfPrincipal(c, m);
  const uint32_t k = Conseil(Session1, c, 3, TypeEtatCours::Pose, 2);
  Relier(k, G::Professeur, b, false);
  Relier(k, G::Professeur, a, false);
  Relier(k, G::Professeur, m, true);
  IPtr<IServiceConvocationConseil> V = ServiceRequis<IServiceConvocationConseil>(&*E.Base);
  uint32_t v = 0;
  V->CreerObligatoire(k, GCC_AutrePersonnel, LCpe, v);
  V->Creer(k, GCC_President, LPrincipal, v);
  const uint32_t k2 = Conseil(Session1, d, 8, TypeEtatCours::Pose, 3);
  Relier(k2, G::Professeur, a, true);
  TypeConseilDeClasse x = K(k2);
  x.EstExtrait = false;
  E.Base->XiConseilDeClasse()->Modifier(k2, x);

  using R = std::pair<TypeGenreRubriqueConseil, uint32_t>;
  auto Rubriques = [](const TypeFicheConseil& f) {
    std::vector<R> r;
    for (const TypeRubriqueConseil& x : f.ListeRubriques)
      r.push_back({x.GenreRubriqueConseil, x.NumeroRessource});
    return r;
  };
  auto Poids = [](TypeFicheConseil& f, uint32_t p) {
    const TypeRubriqueConseil* r =
        TrouverRubrique(f, p, RubProfesseurConseil, TypeGenreRessource::Professeur);
    return r ? std::pair{r->NombreConseilsAssocies, r->NombreConseilsObligatoires}
             : std::pair{0, 0};
  };
  TypeFicheConseil f;
  InitialiserFiche(&*E.Base, f, Session1);
  EXPECT_EQ(f.NombreRubriques, 8u);
  EXPECT_EQ(f.LignePremiereRubrique, (std::array<int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(f.Impossibilites.size(),
            E.Base->XiSessionConseil()->Article(Session1).PlacesDansSession);

  AjouterConseil(&*E.Base, f, k, false);
  EXPECT_EQ(Rubriques(f), (std::vector<R>{{RubPresidentConseil, 0},
                                          {RubPresidentConseil, LPrincipal},
                                          {RubProfPrincipalConseil, 0},
                                          {RubProfPrincipalConseil, m},
                                          {RubProfesseurConseil, 0},
                                          {RubProfesseurConseil, a},
                                          {RubProfesseurConseil, b},
                                          {RubClasseConseil, 0},
                                          {RubClasseConseil, c},
                                          {RubEleveConseil, 0},
                                          {RubParentDEleveConseil, 0},
                                          {RubAutreConseil, 0},
                                          {RubAutreConseil, LCpe},
                                          {RubSalleConseil, 0}}));
  EXPECT_EQ(f.NombreRubriques, 14u);
  EXPECT_EQ(f.LignePremiereRubrique, (std::array<int32_t, 8>{1, 3, 5, 8, 10, 11, 12, 14}));
  EXPECT_EQ(f.NombreRubriquesDuGenre, (std::array<int32_t, 8>{2, 2, 3, 2, 1, 1, 2, 1}));
  EXPECT_EQ(f.DureeDesCours, 2u);
  EXPECT_EQ(f.DureeSelection, 2);

  AjouterConseil(&*E.Base, f, k2, false);
  AjouterConseil(&*E.Base, f, k2, false);  // once only
  EXPECT_EQ(f.Conseils, (std::vector<uint32_t>{k, k2}));
  EXPECT_EQ(Poids(f, a), std::pair(2, 1));
  EXPECT_EQ(f.DureeDesCours, 5u);
  EXPECT_EQ(f.DureeSelection, 2);
  EXPECT_EQ(f.NombreRubriquesDuGenre[RubClasseConseil], 3);

  EnleverConseil(&*E.Base, f, k2, false);
  EXPECT_EQ(Poids(f, a), std::pair(1, 0));
  EXPECT_EQ(f.NombreRubriques, 14u);
  EnleverConseil(&*E.Base, f, k, false);
  EXPECT_EQ(f.NombreRubriques, 8u);
  EXPECT_EQ(f.LignePremiereRubrique, (std::array<int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(f.DureeDesCours, 0u);
  S->Supprimer(k);
  S->Supprimer(k2);
}

// What the sheet computes per place. The councils' own unavailabilities:
// bit 30 where one of them is unavailable, bit 26 where all are, the class
// row unavailable there. With the council alone: the rows sitting in a
// council at each place counted (its own included), bit 28 where a
// participant is unavailable; the row of a teacher mandatory here and in
// another council at the same place carries DConseilProf there and blocks,
// and on the council's placement DConseil + DConseilObligatoire, the rest
// of the council's day cleared, another day's bytes kept.
TEST_F(ConseilsDeClasse, LaFicheParPlace) {
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B"), e = Classe(u"3C");
  const uint32_t m = Professeur(u"MARTIN"), LCpe = Personnel(u"CPE");
  const uint32_t k = Conseil(Session1, c, 3, TypeEtatCours::Pose, 2);
  const uint32_t k2 = Conseil(Session1, d, 10, TypeEtatCours::Pose, 2);
  const uint32_t LAutre = Conseil(Session1, e, 4, TypeEtatCours::Pose, 2);
  Relier(k, G::Professeur, m, true);
  Relier(LAutre, G::Professeur, m, true);
  uint32_t v = 0;
  ServiceRequis<IServiceConvocationConseil>(&*E.Base)->Creer(k, GCC_AutrePersonnel, LCpe, v);
  auto Indisponible = [&](uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteConseil i;
    i.NumeroConseil = AConseil;
    i.PlaceDebut = ADebut;
    i.PlaceFin = AFin;
    E.Base->XiIndisponibiliteConseil()->CreerArticle(i);
  };
  Indisponible(k, 0, 1);
  Indisponible(k2, 1, 2);
  const uint32_t LJour1 = gJ + 1;  // day 1
  TypeIndisponibiliteParticipantConseil i;
  i.NumeroSession = Session1;
  i.GenreParticipant = PC_Professeur;
  i.NumeroParticipant = m;
  i.PlaceDebut = i.PlaceFin = LJour1;
  E.Base->XiIndisponibiliteParticipantConseil()->CreerArticle(i);

  constexpr uint32_t U = KImpossibleUnConseil, T = KImpossibleTousConseils;
  TypeFicheConseil f;
  InitialiserFiche(&*E.Base, f, Session1);
  AjouterConseil(&*E.Base, f, k, false);
  AjouterConseil(&*E.Base, f, k2, true);
  EXPECT_EQ(std::vector<uint32_t>(f.Impossibilites.begin(), f.Impossibilites.begin() + 4),
            (std::vector<uint32_t>{U, U | T, U, 0}));
  EXPECT_TRUE(f.NumerosClassesConseil.empty());  // rows are computed for one council only

  EvaluerConseil(&*E.Base, k, f);
  const uint32_t P = KImpossibleParticipant;
  EXPECT_EQ(std::vector<uint32_t>(f.Impossibilites.begin(), f.Impossibilites.begin() + 7),
            (std::vector<uint32_t>{U | T, U | T, 0, 2, 2, 1, 0}));
  EXPECT_EQ(f.Impossibilites[LJour1], P);
  EXPECT_EQ(f.NumerosClassesConseil, std::vector<uint32_t>{c});
  const TypeRubriqueConseil* LClasse =
      TrouverRubrique(f, c, RubClasseConseil, TypeGenreRessource::Classe);
  ASSERT_NE(LClasse, nullptr);
  EXPECT_EQ(LClasse->VoeuxRubrique[0] & 0xF, 0x3u);

  const TypeRubriqueConseil* r = TrouverRubrique(f, m, RubProfesseurConseil, G::Professeur);
  ASSERT_NE(r, nullptr);
  using D = TypeDiagnosticsConseil;
  auto O = [](D x) { return OctetDiagnostics(x); };
  EXPECT_EQ(
      std::vector<uint8_t>(r->DiagnosticRubrique.begin() + 2, r->DiagnosticRubrique.begin() + 7),
      (std::vector<uint8_t>{0, 0, O({DConseil, DConseilObligatoire}), 0, 0}));
  EXPECT_EQ(r->DiagnosticRubrique[LJour1], O({DIndisponible, DConseilProf}));
  EXPECT_EQ(f.NombreProfsOccupesBloquant[4], 1u);
  EXPECT_EQ(f.NombreProfsOccupesBloquant[5], 1u);
  EXPECT_EQ(f.NombreProfsOccupesBloquant[LJour1], 1u);
  EXPECT_EQ(f.NombreProfsOccupesBloquant[3], 0u);
  // The staff's row: the council is his only one.
  const TypeRubriqueConseil* LAutrePersonnel =
      TrouverRubrique(f, LCpe, RubAutreConseil, G::Professeur);
  ASSERT_NE(LAutrePersonnel, nullptr);
  EXPECT_EQ(LAutrePersonnel->KIVRubrique[3], std::vector<uint32_t>{k});
  EXPECT_TRUE(LAutrePersonnel->KIVRubrique[5].empty());
  LibererFiche(f);
  E.Base->XiIndisponibiliteConseil()->Vider();  // their service is not served here
  S->Supprimer(k);
  S->Supprimer(k2);
  S->Supprimer(LAutre);
}

// A council, another council, unavailabilities of the participant and of
// the council reaching past the session's last place: the sheet's arrays
// stay the session's size and only its places are written (the sanitizers
// watch); a session claiming more places than any grid gets a bounded sheet.
TEST_F(ConseilsDeClasse, UneFicheNeDepassePasLaSession) {
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B");
  const uint32_t m = Professeur(u"MARTIN");
  const uint32_t n = E.Base->XiSessionConseil()->Article(Session1).PlacesDansSession;
  const uint32_t k = Conseil(Session1, c, n - 1, TypeEtatCours::Pose, 5);
  const uint32_t LAutre = Conseil(Session1, d, n - 2, TypeEtatCours::Impose, 9);
  Relier(k, G::Professeur, m, true);
  Relier(LAutre, G::Professeur, m, true);
  TypeIndisponibiliteConseil u;
  u.NumeroConseil = k;
  u.PlaceDebut = n - 1;
  u.PlaceFin = n + 40;
  E.Base->XiIndisponibiliteConseil()->CreerArticle(u);
  TypeIndisponibiliteParticipantConseil i;
  i.NumeroSession = Session1;
  i.GenreParticipant = PC_Professeur;
  i.NumeroParticipant = m;
  i.PlaceDebut = n - 1;
  i.PlaceFin = 0xFFFFFFFFu;
  E.Base->XiIndisponibiliteParticipantConseil()->CreerArticle(i);

  TypeFicheConseil f;
  EvaluerConseil(&*E.Base, k, f);
  EXPECT_EQ(f.Impossibilites.size(), n);
  for (const TypeRubriqueConseil& r : f.ListeRubriques) {
    if (r.NumeroRessource == 0) continue;
    EXPECT_EQ(r.DiagnosticRubrique.size(), n);
    EXPECT_EQ(r.KIVRubrique.size(), n);
    EXPECT_EQ(r.VoeuxRubrique.size(), (n + 31) / 32);
    if (n % 32) {
      EXPECT_EQ(r.VoeuxRubrique.back() >> (n % 32), 0u);
    }
  }
  const TypeRubriqueConseil* r = TrouverRubrique(f, m, RubProfesseurConseil, G::Professeur);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->DiagnosticRubrique[n - 1],
            OctetDiagnostics({DIndisponible, DConseilVerrouille, DConseilObligatoire}));
  EXPECT_EQ(ConflitSiObligatoireProfesseur(&*E.Base, G::Professeur, m, {DConseilVerrouille}, k),
            OctetDiagnostics({DConseilVerrouille}));

  TypeSessionConseil s = E.Base->XiSessionConseil()->Article(Session1);
  s.PlacesDansSession = 0xFFFFFFFFu;
  E.Base->XiSessionConseil()->Modifier(Session1, s);
  EvaluerConseil(&*E.Base, k, f);
  EXPECT_LE(f.NombrePlacesSession, 1u << 16);
  EXPECT_EQ(f.Impossibilites.size(), f.NombrePlacesSession);
  LibererFiche(f);
  E.Base->XiIndisponibiliteConseil()->Vider();  // their service is not served here
  S->Supprimer(k);
  S->Supprimer(LAutre);
}

// A group and a room of the same number on the council's course are two
// rows, each looked up as what it is: only the group, sitting in another
// council at that place, is in the way.
TEST_F(ConseilsDeClasse, UnGroupeEtUneSalleDeMemeNumero) {
  TypeGroupe g;
  E.Base->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = g.NomMALVERO = u"G1";
  const uint32_t LGroupe = E.Refs.Creer(E.Base->XiGroupe(), g);
  TypeSalle s;
  E.Base->XiSalle()->ValeursParDefaut(s);
  s.Nom = u"S1";
  const uint32_t LSalle = E.Refs.Creer(E.Base->XiSalle(), s);
  ASSERT_EQ(LGroupe, LSalle);
  const uint32_t k = Conseil(Session1, Classe(u"3A"), 3, TypeEtatCours::Pose, 2);
  const uint32_t LAutre = Conseil(Session1, Classe(u"3B"), 3, TypeEtatCours::Pose, 2);
  Relier(k, G::Groupe, LGroupe, false);
  Relier(k, G::Salle, LSalle, false);
  Relier(LAutre, G::Groupe, LGroupe, true);
  TypeFicheConseil f;
  EvaluerConseil(&*E.Base, k, f);
  EXPECT_EQ(f.NombreRubriquesDuGenre[RubSalleConseil], 3);
  const TypeDiagnosticsConseil KTout{DConseil,      DConseilVerrouille, DConseilObligatoire,
                                     DIndisponible, DConseilProf,       DCoursGenant,
                                     DConseilAutre};
  EXPECT_EQ(ConflitSiObligatoireProfesseur(&*E.Base, G::Groupe, LGroupe, KTout, k),
            OctetDiagnostics({DConseil, DConseilObligatoire}));
  // The obligations compute the one row they read: the whole sheet agrees.
  const TypeRubriqueConseil* r = TrouverRubrique(f, LGroupe, RubSalleConseil, G::Groupe);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->DiagnosticRubrique[3], OctetDiagnostics({DConseil, DConseilObligatoire}));
  EXPECT_EQ(ConflitSiObligatoireProfesseur(&*E.Base, G::Salle, LSalle, KTout, k), 0);
  S->Supprimer(k);
  S->Supprimer(LAutre);
}

// A teacher not yet on the council's course is weighed in the sheet as the
// relation would make him, and nothing is written to the relations.
TEST_F(ConseilsDeClasse, UnProfesseurHorsDuConseilPeseSansRelation) {
  const uint32_t k = Conseil(Session1, Classe(u"3A"), 3, TypeEtatCours::Pose, 2);
  const uint32_t LAutre = Conseil(Session1, Classe(u"3B"), 4, TypeEtatCours::Impose, 2);
  const uint32_t p = Professeur(u"MARTIN");
  Relier(LAutre, G::Professeur, p, true);
  const int32_t LRelations = E.Base->XiRelationCoursRessource()->NbArticles();
  EXPECT_EQ(ConflitSiObligatoireProfesseur(&*E.Base, G::Professeur, p,
                                           {DConseilVerrouille, DConseilObligatoire}, k),
            0);  // the council's first place is free
  Placer(k, 4, TypeEtatCours::Pose, 1);
  EXPECT_EQ(ConflitSiObligatoireProfesseur(&*E.Base, G::Professeur, p,
                                           {DConseilVerrouille, DConseilObligatoire}, k),
            OctetDiagnostics({DConseilVerrouille, DConseilObligatoire}));
  EXPECT_EQ(E.Base->XiRelationCoursRessource()->NbArticles(), LRelations);
  EXPECT_TRUE(Ressources(k, G::Professeur).empty());
  S->Supprimer(k);
  S->Supprimer(LAutre);
}

// A class is held by the mandatory hindering courses of its parts too: the
// resources linked to it at the session's date give their courses; a part
// of another class does not.
TEST_F(ConseilsDeClasse, UneClasseGeneeParLeCoursDUneDeSesParties) {
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B");
  auto Partie = [&](uint32_t AClasse, const char16_t* ANom) {
    TypePartieDeClasse p;
    E.Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    return E.Refs.Creer(E.Base->XiPartieDeClasse(), p);
  };
  const uint32_t LPartieC = Partie(c, u"3A-1"), LPartieD = Partie(d, u"3B-1");
  const uint32_t KPlace = 3;
  const uint32_t k = Conseil(Session1, c, KPlace, TypeEtatCours::Pose, 1);
  for (const auto& [LPartie, LAttendu] :
       {std::pair{LPartieC, OctetDiagnostics({DCoursGenant})}, std::pair{LPartieD, uint8_t(0)}}) {
    SCOPED_TRACE(LPartie);
    TypeCours g = E.Base.CoursValide();
    g.Place = KPlace;
    g.Duree = 1;
    g.Etat = TypeEtatCours::Pose;
    g.DomaineCours.AjouterIntervalle(1, 40);
    g.DomainePotentiel = g.DomaineCours;
    const uint32_t LGenant = E.Base->XiCours()->CreerArticle(g);
    TypeRelationCoursRessource r;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = LGenant;
    r.GenreRessource = G::PartieDivision;
    r.NumeroRessource = LPartie;
    r.NumeroAlternance = g.NumeroAlternance;
    r.NumeroMatiere = g.NumeroMatiere;
    r.DomaineRelation = g.DomaineCours;
    const uint32_t LRelation = E.Base->XiRelationCoursRessource()->CreerArticle(r);
    TypeCoursGenantSession h;
    h.NumeroSession = Session1;
    h.NumeroCours = LGenant;
    h.Priorite = pcgObligatoire;
    E.Base->XiCoursGenantSession()->CreerArticle(h);
    EXPECT_EQ(ConflitSiObligatoireProfesseur(&*E.Base, G::Classe, c, {DCoursGenant}, k), LAttendu);
    E.Base->XiCoursGenantSession()->Vider();
    E.Base->XiRelationCoursRessource()->Supprimer(LRelation);
    E.Base->XiCours()->Supprimer(LGenant);
  }
  S->Supprimer(k);
}

// A person's row by the kind of his convocation: presidents and other
// staff share their councils and their unavailabilities as staff; a pupil
// and a parent count only their own kind, so a parent numbered as a pupil
// convoked elsewhere is free.
TEST_F(ConseilsDeClasse, LaRubriqueDUnConvoqueSelonSonGenre) {
  TypeEleve e;
  E.Base->XiEleve()->ValeursParDefaut(e);
  e.Nom = u"ELEVE";
  const uint32_t LEleve = E.Refs.Creer(E.Base->XiEleve(), e);
  TypeResponsable r;
  E.Base->XiResponsable()->ValeursParDefaut(r);
  r.Nom = u"PARENT";
  const uint32_t LParent = E.Refs.Creer(E.Base->XiResponsable(), r);
  ASSERT_EQ(LEleve, LParent);
  const uint32_t LPrincipal = Personnel(u"PRINCIPAL");
  IPtr<IServiceConvocationConseil> V = ServiceRequis<IServiceConvocationConseil>(&*E.Base);
  using D = TypeDiagnosticsConseil;
  const D KTout{DConseil,     DConseilVerrouille, DConseilObligatoire, DIndisponible,
                DConseilProf, DCoursGenant,       DConseilAutre};
  const struct {
    const char* Cas;
    TypeGenreConvocationConseil Ici, Ailleurs;
    uint32_t Personne;
    bool ObligatoireAilleurs;
    TypeParticipantConseil Indisponible;  // PC_Professeur: none
    D Attendu;
  } KCas[] = {
      {"président, autre personnel ailleurs", GCC_President, GCC_AutrePersonnel, LPrincipal, true,
       PC_Professeur, D{DConseil, DConseilObligatoire}},
      {"président indisponible", GCC_President, GCC_AutrePersonnel, LPrincipal, false, PC_Personnel,
       D{DConseil, DIndisponible}},
      {"élève convoqué ailleurs", GCC_Eleve, GCC_Eleve, LEleve, true, PC_Eleve,
       D{DConseil, DConseilObligatoire, DIndisponible}},
      {"parent, l'élève de même numéro ailleurs", GCC_Responsable, GCC_Eleve, LParent, true,
       PC_Eleve, D{}},
      {"parent indisponible", GCC_Responsable, GCC_Responsable, LParent, false, PC_Responsable,
       D{DConseil, DIndisponible}},
  };
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B");
  for (const auto& x : KCas) {
    SCOPED_TRACE(x.Cas);
    const uint32_t k = Conseil(Session1, c, 3, TypeEtatCours::Pose, 1);
    const uint32_t LAutre = Conseil(Session1, d, 3, TypeEtatCours::Pose, 1);
    uint32_t v = 0;
    V->Creer(k, x.Ici, x.Personne, v);
    if (x.ObligatoireAilleurs)
      V->CreerObligatoire(LAutre, x.Ailleurs, x.Personne, v);
    else
      V->Creer(LAutre, x.Ailleurs, x.Personne, v);
    E.Base->XiIndisponibiliteParticipantConseil()->Vider();
    if (x.Indisponible != PC_Professeur) {
      TypeIndisponibiliteParticipantConseil i;
      i.NumeroSession = Session1;
      i.GenreParticipant = x.Indisponible;
      i.NumeroParticipant = x.Personne;
      i.PlaceDebut = i.PlaceFin = 3;
      E.Base->XiIndisponibiliteParticipantConseil()->CreerArticle(i);
    }
    EXPECT_EQ(ConflitSiObligatoire(&*E.Base, x.Ici, x.Personne, KTout, k),
              OctetDiagnostics(x.Attendu));
    TypeFicheConseil f;
    EvaluerConseil(&*E.Base, k, f);
    const TypeGenreRubriqueConseil g = x.Ici == GCC_President ? RubPresidentConseil
                                       : x.Ici == GCC_Eleve   ? RubEleveConseil
                                                              : RubParentDEleveConseil;
    const TypeRubriqueConseil* LRubrique = TrouverRubrique(f, x.Personne, g, G::Professeur);
    ASSERT_NE(LRubrique, nullptr);
    EXPECT_EQ(LRubrique->DiagnosticRubrique[3], OctetDiagnostics(x.Attendu));
    E.Base->XiIndisponibiliteParticipantConseil()->Vider();
    S->Supprimer(k);
    S->Supprimer(LAutre);
  }
}

// A resource added by kind: teachers and rooms as asked, a class always
// mandatory, the people as convocations (mandatory when asked); any other
// kind refused.
TEST_F(ConseilsDeClasse, UneRessourceAjouteeSelonSonGenre) {
  const uint32_t k = Conseil(Session1, Classe(u"3A"));
  const uint32_t p = Professeur(u"MARTIN"), LCpe = Personnel(u"CPE");
  S->AjouterRessourceEx(k, ProfesseurEx, p, true);
  S->AjouterRessourceEx(k, ClasseEx, Classe(u"3B"), false);
  S->AjouterRessourceEx(k, PersonnelEx, LCpe, true);
  EXPECT_EQ(Ressources(k, G::Professeur), std::vector<std::string>{N(p) + "*"});
  EXPECT_EQ(Ressources(k, G::Classe).back().back(), '*');
  const uint32_t v =
      E.Base->XiConvocationConseil()->ChercherConvocation(GCC_AutrePersonnel, LCpe, k);
  ASSERT_NE(v, 0u);
  EXPECT_TRUE(E.Base->XiConvocationConseil()->Article(v).EstObligatoire);
  for (TypeGenreRessourceEx g : {GroupeEx, PartieEx, MatiereEx, PartitionEx})
    EXPECT_EQ(Refus([&] { S->AjouterRessourceEx(k, g, 1, false); }),
              "Genre ressource invalide dans un conseil");
  // Other staff of the council may not preside it too.
  EXPECT_EQ(Refus([&] { S->AjouterPresident(k, LCpe); }), "Modification impossible");
  const uint32_t LPresident = Personnel(u"PRINCIPAL");
  S->AjouterPresident(k, LPresident);
  const uint32_t w =
      E.Base->XiConvocationConseil()->ChercherConvocation(GCC_President, LPresident, k);
  ASSERT_NE(w, 0u);
  EXPECT_TRUE(E.Base->XiConvocationConseil()->Article(w).EstObligatoire);
}

// The teachers of a new council from the class's council in the presence
// session: with their obligation there when asked to keep it, else at the
// session's default; the head teacher mandatory either way.
TEST_F(ConseilsDeClasse, LEquipeDuConseilDeLaSessionDePresence) {
  const uint32_t LPresence = Session(u"T0", 3, gS);
  const uint32_t c = Classe(u"3A");
  const uint32_t pp = Professeur(u"PP"), p = Professeur(u"OBLIGE"), q = Professeur(u"LIBRE");
  ProfPrincipal(c, pp);
  const uint32_t k0 = Conseil(LPresence, c);
  Relier(k0, G::Professeur, p, true);
  Relier(k0, G::Professeur, q, false);
  const uint32_t LClasses[] = {c};
  TypeSessionConseil s = E.Base->XiSessionConseil()->Article(Session1);
  s.ProfsObligatoiresSurAjoutConseil = false;
  E.Base->XiSessionConseil()->Modifier(Session1, s);
  const struct {
    const char* Cas;
    bool Conserver;
    std::vector<std::string> Profs;
  } KCas[] = {
      {"obligations gardées", true, {N(pp) + "*", N(p) + "*", N(q)}},
      {"obligations de la session", false, {N(pp) + "*", N(p), N(q)}},
  };
  for (const auto& x : KCas) {
    SCOPED_TRACE(x.Cas);
    uint32_t k = 0;
    S->NouveauAvecClasses(Session1, LClasses, {}, LPresence, false, x.Conserver, k);
    ASSERT_NE(k, 0u);
    std::vector<std::string> LProfs = Ressources(k, G::Professeur);
    std::sort(LProfs.begin(), LProfs.end());
    std::vector<std::string> LAttendus = x.Profs;
    std::sort(LAttendus.begin(), LAttendus.end());
    EXPECT_EQ(LProfs, LAttendus);
    EXPECT_EQ(Ressources(k, G::Classe), std::vector<std::string>{N(c) + "*"});
    S->Supprimer(k);
  }
}

// The class's delegates are convoked once, the other pupils not.
TEST_F(ConseilsDeClasse, LesDeleguesDeLaClasseSontConvoques) {
  essai_livret::TLivretEssai L(&*E.Base, E.Refs);
  const uint32_t f = L.Filiere(u"3G");
  const uint32_t c = Classe(u"3A");
  const uint32_t LDelegue = L.Eleve(u"DELEGUE", f, c), LAutre = L.Eleve(u"AUTRE", f, c);
  TypeEleve e = E.Base->XiEleve()->Article(LDelegue);
  e.EstDelegue = true;
  E.Base->XiEleve()->Modifier(LDelegue, e);
  const uint32_t LClasses[] = {c};
  uint32_t k = 0;
  S->NouveauAvecClasses(Session1, LClasses, {}, 0, false, false, k);
  TXiConvocationConseil* t = E.Base->XiConvocationConseil();
  ASSERT_EQ(t->ListerConvocationsDuConseil(k).size(), 1u);
  EXPECT_NE(t->ChercherConvocation(GCC_Eleve, LDelegue, k), 0u);
  EXPECT_EQ(t->ChercherConvocation(GCC_Eleve, LAutre, k), 0u);
}

// A resource taken off the council: its relations go, with the courses the
// council kept for it; an unknown resource is refused.
TEST_F(ConseilsDeClasse, UneRessourceOteeDuConseil) {
  const uint32_t k = Conseil(Session1, Classe(u"3A"), 2);
  const uint32_t p = Professeur(u"MARTIN"), q = Professeur(u"DURAND");
  Relier(k, G::Professeur, p, true);
  Relier(k, G::Professeur, q, true);
  TypeCours x = E.Base.CoursValide();
  const uint32_t LGarde = E.Base->XiCours()->CreerArticle(x);
  TypeRelationCoursRessource r;
  E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = LGarde;
  r.GenreRessource = G::Professeur;
  r.NumeroRessource = p;
  r.NumeroAlternance = x.NumeroAlternance;
  r.NumeroMatiere = x.NumeroMatiere;
  E.Base->XiRelationCoursRessource()->CreerArticle(r);
  TypeRelationConseilCoursMaintenu m;
  m.NumeroConseil = k;
  m.NumeroCoursMaintenu = LGarde;
  E.Base->XiRelationConseilCoursMaintenu()->CreerArticle(m);
  E.Journal.Appels.clear();
  S->EnleverRessourceDuGenre(k, q, G::Professeur);
  EXPECT_EQ(Ressources(k, G::Professeur), std::vector<std::string>{N(p) + "*"});
  EXPECT_TRUE(E.Journal.De("EnleverDomaineSubstitut").empty()) << "the kept course is p's";
  S->EnleverRessourceDuGenre(k, p, G::Professeur);
  EXPECT_TRUE(Ressources(k, G::Professeur).empty());
  EXPECT_EQ(E.Journal.De("EnleverDomaineSubstitut"),
            std::vector<std::string>{"EnleverDomaineSubstitut " + N(LGarde)});
  EXPECT_EQ(Refus([&] { S->EnleverRessourceDuGenre(k, q + 100, G::Professeur); }),
            "Article inexistant");
}

// A change of school year: the council is unplaced when asked, or when it
// would run past the new session's places.
TEST_F(ConseilsDeClasse, UnChangementDAnneeDeplaceLesConseilsQuiDebordent) {
  const struct {
    const char* Cas;
    bool Depositionner;
    uint32_t Places;
    bool Depositionne;
  } KCas[] = {
      {"il tient", false, 12, false},
      {"il tient juste", false, 11, false},
      {"il déborde", false, 10, true},
      {"demandé", true, 100, true},
  };
  const uint32_t c = Classe(u"3A");
  for (const auto& x : KCas) {
    SCOPED_TRACE(x.Cas);
    const uint32_t k = Conseil(Session1, c, 9, TypeEtatCours::Impose, 2);
    S->TraiterSurChangementAnneeScolaire(k, x.Depositionner, x.Places);
    EXPECT_EQ(CoursDe(k).Place == 0xFFFF, x.Depositionne);
    S->Supprimer(k);
  }
}

// The methods in the order remote callers index them, with their rights.
TEST(InterfacesConseils, MethodesDansLOrdreEtDroits) {
  const char16_t* const KAdmin = u"AdministrateurOuSuperviseur";
  const char16_t* const KModif = u"Base.Modifier";
  const struct {
    TGUID Interface;
    std::vector<std::pair<const char16_t*, const char16_t*>> Methodes;
  } KCas[] = {
      {IServiceConseilDeClasse::IID,
       {{u"CreerSurModele", KModif},
        {u"Creer", KModif},
        {u"NouveauxParClasseTableau", KModif},
        {u"NouveauAvecClasses", KModif},
        {u"AjouterClasses", KModif},
        {u"ModifierClotureNotes", KModif},
        {u"ModifierCouleurConseil", KModif},
        {u"TraiterSurModificationPlageDates", KAdmin},
        {u"TraiterSurChangementAnneeScolaire", KAdmin},
        {u"EnleverRessourceDuGenre", KModif},
        {u"DupliquerDansSession", KModif},
        {u"SetObligatoireTableauPersonnelsDansTableau", KModif},
        {u"SetObligatoireTableauProfsDansTableau", KModif},
        {u"RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau", KModif},
        {u"TraiterTableauSurModificationPlageDates", KAdmin},
        {u"TraiterTableauSurChangementAnneeScolaire", KAdmin},
        {u"EnleverProfesseur", KModif},
        {u"Supprimer", KModif},
        {u"SupprimerTableau", KModif},
        {u"SupprimerTous", KAdmin},
        {u"EnleverProfesseurDesConseilsDeLaClasseAVenir", KModif},
        {u"DepositionnerSession", KAdmin},
        {u"SupprimerMaintiensDeCoursSousConseil", KModif},
        {u"SupprimerMaintiensDeCoursSousConseilPourRessource", KModif},
        {u"CreerConseilMinimal", KModif},
        {u"AjouterRessourceEx", KModif},
        {u"AjouterPresident", KModif}}},
      {IServiceConvocationConseil::IID,
       {{u"CreerSurModele", KModif},
        {u"Creer", KModif},
        {u"CreerObligatoire", KModif},
        {u"ModifierRessourceConvoquee", KModif},
        {u"ModifierRessourceConvoqueeTableau", KModif},
        {u"ModifierRessourceConvoqueeEtObligatoire", KModif},
        {u"ModifierEstObligatoire", KModif},
        {u"Supprimer", KModif},
        {u"SupprimerTableau", KModif}}},
  };
  for (const auto& c : KCas) {
    const TInterfaceInvocable* i = InterfaceInvocable(c.Interface);
    ASSERT_TRUE(i);
    SCOPED_TRACE(VersUtf8(i->Nom));
    const auto& m = i->Methodes();
    ASSERT_EQ(m.size(), c.Methodes.size());
    for (size_t k = 0; k < m.size(); ++k) {
      EXPECT_EQ(m[k].Nom, c.Methodes[k].first) << k;
      EXPECT_EQ(m[k].Droit, c.Methodes[k].second) << VersUtf8(m[k].Nom);
    }
  }
}

// Every number parameter of both interfaces bound as the registration
// tables say: to the service's own table, or explicitly to another one, or
// by kind through its kind parameter.
TEST_F(ConseilsDeClasse, LesParametresLiesCommeLeDisentLesTables) {
  TBaseXiSco* B = &*E.Base;
  using T = TXiClientServeur_*;
  const T Co = B->XiConseilDeClasse(), Se = B->XiSessionConseil(), Cr = B->XiCours(),
          Cl = B->XiClasse(), Pe = B->XiPeriodeCalendrier(), St = B->XiPersonnel(),
          Pr = B->XiProfesseur(), Cv = B->XiConvocationConseil();
  const struct {
    const TDeclarationService& Declaration;
    TGUID Interface;
    T Propre;
    std::map<std::u16string, T> Tables;
    std::set<std::pair<std::u16string, std::u16string>> ParGenre;  // (method, kind parameter)
  } KCas[] = {
      {DeclarationServiceConseilDeClasse(),
       IServiceConseilDeClasse::IID,
       Co,
       {{u"AConseilDeClasse", Co},
        {u"ANumeroCree", Co},
        {u"AConseilsCrees.Elements", Co},
        {u"ANumeroConseilCree", Co},
        {u"ANumeroConseilDeClasse", Co},
        {u"ATableauConseilsDeClasse.Elements", Co},
        {u"ATableauConseils.Elements", Co},
        {u"AConseilsDepositionnes.Elements", Co},
        {u"ANumeroConseil", Co},
        {u"ANumeroSession", Se},
        {u"ANumeroSessionPourPresence", Se},
        {u"ANumeroSessionCible", Se},
        {u"ANumeroCours", Cr},
        {u"ATableauClasses.Elements", Cl},
        {u"ANumeroClasse", Cl},
        {u"ATableauPeriodesCalendrier.Elements", Pe},
        {u"ATableauPersonnels.Elements", St},
        {u"ANumeroPersonnel", St},
        {u"ATableauProfesseurs.Elements", Pr},
        {u"ANumeroProfesseur", Pr}},
       {{u"EnleverRessourceDuGenre", u"AGenreRessource"},
        {u"SupprimerMaintiensDeCoursSousConseilPourRessource", u"AGenreRessource"},
        {u"AjouterRessourceEx", u"AGenreRessourceEx"}}},
      {DeclarationServiceConvocationConseil(),
       IServiceConvocationConseil::IID,
       Cv,
       {{u"AConvocationConseil", Cv},
        {u"ANumeroCree", Cv},
        {u"ANumeroConvocationConseil", Cv},
        {u"ATableauConvocations.Elements", Cv},
        {u"ATableauConvocationsConseil.Elements", Cv},
        {u"ANumeroConseil", Co}},
       {{u"Creer", u"AGenreConvoque"},
        {u"CreerObligatoire", u"AGenreConvoque"},
        {u"ModifierRessourceConvoquee", u"AGenreConvoque"},
        {u"ModifierRessourceConvoqueeTableau", u"AGenreConvoque"},
        {u"ModifierRessourceConvoqueeEtObligatoire", u"AGenreConvoque"}}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(VersUtf8(c.Declaration.Nom));
    std::map<std::pair<std::u16string, std::u16string>, T> LExplicites;
    for (const TLienDeclare& l : c.Declaration.Liens)
      LExplicites[{l.Methode, l.Parametre}] = l.Table(B);
    std::set<std::pair<std::u16string, std::u16string>> LParGenre;
    for (const TLienGenreDeclare& l : c.Declaration.LiensGenre)
      LParGenre.insert({l.Methode, l.ParametreGenre});
    EXPECT_EQ(LParGenre, c.ParGenre);
    for (const TInfoMethodeType& m : InterfaceInvocable(c.Interface)->Methodes())
      for (const TInfoParametreMethode& x : m.Parametres) {
        const bool LGenre = LParGenre.contains({m.Nom, u"AGenreRessource"}) ||
                            LParGenre.contains({m.Nom, u"AGenreRessourceEx"}) ||
                            LParGenre.contains({m.Nom, u"AGenreConvoque"});
        for (const std::u16string& p : {x.Nom, x.Nom + u".Elements"}) {
          SCOPED_TRACE(VersUtf8(m.Nom + u" " + p));
          const auto a = c.Tables.find(p);
          const auto e = LExplicites.find({m.Nom, p});
          if (a == c.Tables.end()) {
            EXPECT_TRUE(e == LExplicites.end());
            // A number no table names is bound by kind.
            if (p.starts_with(u"ANumero") && !p.ends_with(u".Elements")) {
              EXPECT_TRUE(LGenre);
            }
          } else if (a->second != c.Propre) {
            ASSERT_TRUE(e != LExplicites.end());
            EXPECT_EQ(e->second, a->second);
          } else if (e != LExplicites.end()) {
            EXPECT_EQ(e->second, c.Propre);
          }
        }
      }
  }
}

// Over the dispatch the numbers travel as Idents, a written method's too,
// an unknown one refused before anything runs; the date shift asks an
// administrator.
TEST_F(ConseilsDeClasse, AppelsDistants) {
  using essai_structure::TAppelantDistant;
  using essai_structure::TConnexion;
  const uint32_t c = Classe(u"3A");
  const uint32_t LIdentSession = E.Base->XiSessionConseil()->GetIdent(Session1);
  const uint32_t LIdentClasse = E.Base->XiClasse()->GetIdent(c);
  TAppelantDistant<IServiceConseilDeClasse> LModif(E, DeclarationServiceConseilDeClasse(),
                                                   TConnexion::Modification);
  const int LAvant = E.Base->XiConseilDeClasse()->NbArticles();
  uint32_t LIdent = 0;
  EXPECT_ANY_THROW(LModif->CreerConseilMinimal(LIdentSession + 1000, LIdentClasse, 1, LIdent));
  EXPECT_EQ(E.Base->XiConseilDeClasse()->NbArticles(), LAvant);
  LModif->CreerConseilMinimal(LIdentSession, LIdentClasse, 1, LIdent);
  const uint32_t k = E.Base->XiConseilDeClasse()->GetNumeroParIdent(LIdent);
  ASSERT_TRUE(E.Base->XiConseilDeClasse()->ArticleExiste(k));
  EXPECT_EQ(Ressources(k, G::Classe), std::vector<std::string>{N(c)});
  const uint32_t D = E.Base->XiSessionConseil()->Article(Session1).DureeParJour;
  Placer(k, D + 1, TypeEtatCours::Pose, 1);
  EXPECT_ANY_THROW(LModif->TraiterSurModificationPlageDates(LIdent, Jour(1), Jour(2), 1, 0));
  EXPECT_EQ(CoursDe(k).Place, D + 1);
  TAppelantDistant<IServiceConseilDeClasse> LAdmin(E, DeclarationServiceConseilDeClasse(),
                                                   TConnexion::Administrateur);
  LAdmin->TraiterSurModificationPlageDates(LIdent, Jour(1), Jour(2), 1, 0);
  EXPECT_EQ(CoursDe(k).Place, 1u);
}

// A teacher taken off the class's councils still to come: the councils of
// an ended session keep him. Unplacing a session leaves its locked
// councils.
TEST_F(ConseilsDeClasse, LesConseilsAVenirEtLaSessionDeplacee) {
  TypeSessionConseil s;
  E.Base->XiSessionConseil()->ValeursParDefaut(s);
  s = E.Base->XiSessionConseil()->Article(Session1);
  s.Ident = 0;
  s.Libelle = u"PASSEE";
  s.DateDebut = s.DateFin = Jour(0).Valeur - 7;
  const uint32_t LPassee = E.Refs.Creer(E.Base->XiSessionConseil(), s);
  const uint32_t c = Classe(u"3A"), p = Professeur(u"MARTIN");
  const uint32_t LAncien = Conseil(LPassee, c), LPose = Conseil(Session1, c, 2),
                 LVerrouille = Conseil(Session1, c, 4, TypeEtatCours::Impose);
  for (uint32_t k : {LAncien, LPose, LVerrouille}) Relier(k, G::Professeur, p, true);
  {
    // The eve of the session: its councils are still to come.
    TSourceAujourdhuiModele LAujourdhui([&] { return TDateTime(Jour(0).Valeur - 1); });
    TSourceHeureCouranteModele LMaintenant([&] { return TDateTime(Jour(0).Valeur - 0.75); });
    S->EnleverProfesseurDesConseilsDeLaClasseAVenir(p, c, OOT_AnnulerSiErreur);
  }
  EXPECT_EQ(Ressources(LAncien, G::Professeur), std::vector<std::string>{N(p) + "*"});
  EXPECT_TRUE(Ressources(LPose, G::Professeur).empty());
  EXPECT_TRUE(Ressources(LVerrouille, G::Professeur).empty());
  S->DepositionnerSession(Session1);
  EXPECT_EQ(CoursDe(LPose).Place, 0xFFFFu);
  EXPECT_EQ(CoursDe(LVerrouille).Place, 4u);
  EXPECT_EQ(CoursDe(LAncien).Place, 0xFFFFu);
}

// A teacher made mandatory in councils, added where asked: a council where
// he sits at the same place in another, mandatory, is unplaced and listed;
// without leave to add him, a council he is not in is left alone. Taken off
// a session, he leaves its councils only.
TEST_F(ConseilsDeClasse, UnProfesseurRenduObligatoireOuOteDUneSession) {
  const uint32_t c = Classe(u"3A"), d = Classe(u"3B"), e = Classe(u"3C");
  const uint32_t p = Professeur(u"MARTIN");
  const uint32_t LLibre = Conseil(Session1, c, 6, TypeEtatCours::Pose, 1);
  const uint32_t LGene = Conseil(Session1, d, 3, TypeEtatCours::Pose, 1);
  const uint32_t LAutre = Conseil(Session1, e, 3, TypeEtatCours::Pose, 1);
  Relier(LAutre, G::Professeur, p, true);
  const TypeDiagnosticsConseil LContraintes{DConseil, DConseilObligatoire};
  const uint32_t LConseils[] = {LLibre, LGene};
  std::vector<uint32_t> LDepositionnes;
  S->RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
      LConseils, p, false, LContraintes, LDepositionnes, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Ressources(LLibre, G::Professeur).empty());
  EXPECT_TRUE(LDepositionnes.empty());
  S->RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
      LConseils, p, true, LContraintes, LDepositionnes, OOT_AnnulerSiErreur);
  EXPECT_EQ(Ressources(LLibre, G::Professeur), std::vector<std::string>{N(p) + "*"});
  EXPECT_EQ(Ressources(LGene, G::Professeur), std::vector<std::string>{N(p) + "*"});
  EXPECT_EQ(LDepositionnes, std::vector<uint32_t>{LGene});
  EXPECT_EQ(CoursDe(LGene).Place, 0xFFFFu);
  EXPECT_EQ(CoursDe(LLibre).Place, 6u);

  const uint32_t LSession2 = Session(u"T2", 3, gS);
  const uint32_t LAilleurs = Conseil(LSession2, c);
  Relier(LAilleurs, G::Professeur, p, true);
  S->EnleverProfesseur(p, Session1);
  for (uint32_t k : {LLibre, LGene, LAutre}) EXPECT_TRUE(Ressources(k, G::Professeur).empty());
  EXPECT_EQ(Ressources(LAilleurs, G::Professeur), std::vector<std::string>{N(p) + "*"});
}

// The deletion takes the convocations, the kept-course relations, the
// event, the record and the course, and asks for the labels of the courses
// the council hindered.
TEST_F(ConseilsDeClasse, LaSuppressionEmporteToutCeQuiPendAuConseil) {
  const uint32_t c = Classe(u"3A");
  const uint32_t k = Conseil(Session1, c, 2);
  const uint32_t LCours = K(k).NumeroCours;
  uint32_t v = 0;
  ServiceRequis<IServiceConvocationConseil>(&*E.Base)->Creer(k, GCC_AutrePersonnel,
                                                             Personnel(u"CPE"), v);
  TypeRelationConseilCoursMaintenu m;
  m.NumeroConseil = k;
  TypeCours x;
  E.Base->XiCours()->ValeursParDefaut(x);
  m.NumeroCoursMaintenu = E.Refs.Creer(E.Base->XiCours(), x);
  const uint32_t LMaintien = E.Refs.Creer(E.Base->XiRelationConseilCoursMaintenu(), m);
  E.Journal.Appels.clear();
  S->Supprimer(k);
  EXPECT_FALSE(E.Base->XiConseilDeClasse()->ArticleExiste(k));
  EXPECT_FALSE(E.Base->XiCours()->ArticleExiste(LCours));
  EXPECT_FALSE(E.Base->XiConvocationConseil()->ArticleExiste(v));
  EXPECT_FALSE(E.Base->XiRelationConseilCoursMaintenu()->ArticleExiste(LMaintien));
  EXPECT_TRUE(
      E.Base->XiInternetEvenement()->ListerEvenementsDeRessource(k, GIE_ConseilDeClasse).empty());
  EXPECT_EQ(E.Journal.De("EnleverDomaineSubstitut"),
            std::vector<std::string>{"EnleverDomaineSubstitut " + N(m.NumeroCoursMaintenu)});
  EXPECT_EQ(E.Journal.De("Cours.Supprimer"),
            std::vector<std::string>{"Cours.Supprimer " + N(LCours)});

  // Every council of every session, each with its course.
  Conseil(Session1, c, 2);
  Conseil(Session(u"T2", 1, gS), c);
  S->SupprimerTous(OOT_AnnulerSiErreur);
  EXPECT_EQ(E.Base->XiConseilDeClasse()->NbArticles(), 0);
  EXPECT_EQ(E.Journal.De("Cours.Supprimer").size(), 3u);
}

}  // namespace essai_conseil_de_classe
}  // namespace tessaron
