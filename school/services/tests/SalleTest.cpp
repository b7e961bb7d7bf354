// The rooms over a small school with groups of rooms and courses: the
// verdict on a number of occurrences and the peak occupation it reads, the
// capacity along the group hierarchy, the site carried to the members, the
// rights precisions replaced as a set, the deletion's cascade and its array
// form, and the rights of a remote caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/structure/ServiceSco_RelationSalles.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/interfaces/structure/ServiceSco_Site.h"
#include "school/interfaces/structure/ServiceSco_TrajetSite.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_PrecisionDroit.h"
#include "school/interfaces/timetable/ServiceSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/life/TableSco_RelationSessionRencontreProfSalle.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/services/ImplServiceSco_Salle.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// Exercises the room service on a small school base. The tests write rooms, memberships, courses
// and rights straight into the tables, act through the service, then read the tables back. The
// fixture registers doubles for neighbouring services; some write to the same base and others only
// note the call in a shared journal, so each check reads whichever of the two holds the trace. The
// verdict and the peak occupation are also called directly, without the service. Refus turns a
// raised refusal into its text and gives "(rien)" when nothing was raised, so a test can check the
// refusal and the untouched tables together.
const TDeclarationService& DeclarationServiceSalle();
namespace service_salle {
// Answers with a code and writes nothing: A is the number of occurrences proposed for the room.
// The table in VerdictDuNombreDOccurences ties each code to a situation.
int32_t VerdictNombreDOccurences(TBaseXiSco* B, uint32_t ASalle, int32_t A);
// Largest number of courses holding the room, or a member of it, at one same place in one same
// week. The verdict compares a lowered number of occurrences with it.
uint32_t OccupationMaximale(TBaseXiSco* B, uint32_t ASalle);
}  // namespace service_salle

namespace essai_salle {
namespace {

using essai::Refus;
using essai_structure::TConnexion;
using essai_structure::TEcoleEssai;
using TArticles = std::vector<uint32_t>;
using essai_structure::TDouble;

// The services of the people's folder, above this one: written in the
// tables as they will be, each call noted.
class TPrecisionsEssai : public TDouble, public TNonApplicable_IServicePrecisionDroit {
 public:
  TS_CLASSE(TPrecisionsEssai, TDouble)
  TS_INTERFACES(IServicePrecisionDroit)
  using TDouble::TDouble;
  // Writes the precision for real, since the tests read the holders back from the table. The
  // record starts with number 0 and the table gives the real one, handed back through ANumeroCree.
  void Creer(const TypeGenrePrecisionDroit& g, const TypePrecisionDroitPour& p,
             const TypePrecisionDroitSur& s, uint32_t& ANumeroCree) override {
    J->Noter("Precision.Creer " + N(p.NumeroPour) + " " + N(s.NumeroSur));
    TypePrecisionDroit r{0, g, p, s};
    ANumeroCree = B->XiPrecisionDroit()->CreerArticle(r);
  }
  IPtr<IResultat> Supprimer(uint32_t n) override {
    // The holder is read for the journal before the deletion, because the record can no longer be
    // consulted afterwards.
    J->Noter("Precision.Supprimer " + N(B->XiPrecisionDroit()->Article(n).Pour.NumeroPour));
    B->XiPrecisionDroit()->Supprimer(n);
    return nullptr;
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // Notes the size of the batch only, not the holders, unlike the single deletion above.
    J->Noter("Precision.SupprimerTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) B->XiPrecisionDroit()->Supprimer(n);
    return nullptr;
  }
};

// Notes the calls without touching the table of priorities. A test must therefore look for a
// deletion in the journal: the priority record itself is still there afterwards.
class TPrioritesEssai : public TDouble,
                        public TNonApplicable_IServicePrioriteRessourceGroupeDeSalles {
 public:
  TS_CLASSE(TPrioritesEssai, TDouble)
  TS_INTERFACES(IServicePrioriteRessourceGroupeDeSalles)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    // The count noted is what tells a test how many priorities the room service gathered, as in
    // "Priorite.SupprimerTableau 1" for a room with one.
    J->Noter("Priorite.SupprimerTableau " + N(uint32_t(t.size())));
    return nullptr;
  }
  void MiseAJourDeGroupeDeSalles(uint32_t n) override { J->Noter("Priorite.MiseAJour " + N(n)); }
};

// Notes source and destination only; no availability is copied in the base, so a test can count on
// the call but not on its effect.
class TDisponibilitesEssai : public TDouble, public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  IPtr<IResultat> CopierArticle(const TypeGenreArticleDispo&, uint32_t ASource,
                                uint32_t ADestination, const TypeOptionOperationTableau&) override {
    J->Noter("Disponibilite.CopierArticle " + N(ASource) + " " + N(ADestination));
    return nullptr;
  }
};

// Works on the table and leaves no trace in the journal: the effect is read from the teacher's
// record. A room number of 0 stands for no preferred room.
class TProfesseursEssai : public TDouble, public TNonApplicable_IServiceProfesseur {
 public:
  TS_CLASSE(TProfesseursEssai, TDouble)
  TS_INTERFACES(IServiceProfesseur)
  using TDouble::TDouble;
  IPtr<IResultat> ModifierSallePreferentielleTableau(std::span<const uint32_t> t, uint32_t ASalle,
                                                     const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) {
      // Read, change one field, write back: the teacher's other fields must come through
      // unchanged.
      TypeProfesseur p = B->XiProfesseur()->Article(n);
      p.NumeroSallePreferentielle = ASalle;
      B->XiProfesseur()->Modifier(n, p);
    }
    return nullptr;
  }
};

// Not registered by the fixture; only the test on the analyses puts it in place. It deletes
// nothing, so the council numbers it receives need not exist in the base.
class TConseilsEssai : public TDouble, public TNonApplicable_IServiceConseilDeClasse {
 public:
  TS_CLASSE(TConseilsEssai, TDouble)
  TS_INTERFACES(IServiceConseilDeClasse)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    // The entry holds the option as an integer, then each council number in the order received, as
    // in "Conseil.SupprimerTableau 0 4242".
    std::string m = "Conseil.SupprimerTableau " + N(int(o));
    for (uint32_t n : t) m += " " + N(n);
    J->Noter(m);
    return nullptr;
  }
};

// The make-room lock: how deep it is held.
class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  // Both calls leave an entry, so a test can check that a lock taken is given back, and in that
  // order, even when the deletion fails in between.
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Deverrouiller"); }
};

// Set of weeks made of a single interval, both ends included: Semaines(5, 5) is week 5 alone.
TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

class Salles : public ::testing::Test {
 protected:
  // S is obtained in the initialiser, before the doubles are registered in the body. The
  // registrations must still come before the first call on S, which is when the tests need the
  // doubles to answer.
  Salles() : S(E.Service<IServiceSalle>()) {
    using essai_structure::InscrireDouble;
    InscrireDouble<IServicePrecisionDroit, TPrecisionsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServicePrioriteRessourceGroupeDeSalles, TPrioritesEssai>(&E.Proxies, &*E.Base,
                                                                             &E.Journal);
    InscrireDouble<IServiceDisponibilite, TDisponibilitesEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceProfesseur, TProfesseursEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceSubstitut, TSubstitutsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    // The deletion tests need the empty room to exist, so it is created only when the base does
    // not already have one. Salle() can be called here because E is fully built by then.
    if (T()->NumeroSalleVide() == 0) T()->SetNumeroSalleVide(Salle(u""));
  }
  // Lets go of the service while the school it came from is still alive.
  ~Salles() override { S = nullptr; }

  TXiSalle* T() { return E.Base->XiSalle(); }
  // Creates a room directly in the table, without the service's checks, so a test can set up any
  // starting state. The default is an ordinary room: one occurrence, and a capacity of 0, which
  // means none stated.
  uint32_t Salle(const char16_t* ANom, int32_t AOccurences = 1, uint32_t ACapacite = 0) {
    TypeSalle s;
    T()->ValeursParDefaut(s);
    s.Nom = ANom;
    s.NombreDOccurences = AOccurences;
    s.Capacite = ACapacite;
    return E.Refs.Creer(T(), s);
  }
  // Puts ASalle in the group AGroupe by writing the relation itself. Nothing is verified here,
  // which is what lets a test build two rooms that contain each other. APriorite is the member's
  // rank in the group.
  uint32_t Membre(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite = 1) {
    TypeRelationSalles r{0, AGroupe, ASalle, APriorite};
    return E.Base->XiRelationSalles()->CreerArticle(r);
  }
  // Creates a course already placed on the grid. With a duration of 2 it covers APlace and the
  // next place, so courses at 6 and 7 overlap on place 7 only.
  uint32_t Cours(uint32_t APlace, const TypeDomaine& ADomaine,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.StatutCours = AStatut;
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Duree = 2;
    c.DomaineCours = ADomaine;
    // The potential weeks are kept equal to the weeks of the course, so that both domains describe
    // the same course.
    c.DomainePotentiel = ADomaine;
    return E.Refs.Creer(E.Base->XiCours(), c);
  }
  // Gives the room to the course for the weeks in ADomaine. These may be wider or narrower than
  // the course's own weeks: the room is occupied only where the two meet.
  void Relier(uint32_t ACours, uint32_t ASalle, const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource r;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = TypeGenreRessource::Salle;
    r.NumeroRessource = ASalle;
    r.DomaineRelation = ADomaine;
    E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
  }
  // Cancels the course by hand in the given weeks. The course and its link to the room stay in the
  // tables; only the peak calculation is expected to leave those weeks out.
  void Annuler(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeAnnulationCours a{0, ACours, cacManuelle, 0, ADomaine};
    E.Base->XiAnnulationCours()->CreerArticle(a);
  }
  int32_t Verdict(uint32_t ASalle, int32_t A) {
    return service_salle::VerdictNombreDOccurences(&*E.Base, ASalle, A);
  }
  // Number of the group that holds the room, 0 when it is in none.
  uint32_t Groupe(uint32_t ASalle) {
    return E.Base->XiRelationSalles()->ChercherGroupeDeSalle(ASalle);
  }

  // E must stay declared before S: members are built in this order, and S is taken from E.
  TEcoleEssai E;
  IPtr<IServiceSalle> S;
};

// The clients call by slot: each interface under its GUID, its methods in
// order, each with its right.
TEST(ContratSalles, GuidsOrdreEtDroits) {
  // The two rights found in the tables below, named once to keep the rows readable.
  constexpr const char* M = "Base.Modifier";
  constexpr const char* A = "AdministrateurOuSuperviseur";
  using TMethodes = std::vector<std::pair<std::string, std::string>>;
  // One row per interface. The methods are listed in slot order, so adding, moving or renaming
  // one, or changing its right, makes this table differ from the declared contract.
  const struct {
    const TInterfaceInvocable* Interface;
    const char* Guid;
    TMethodes Methodes;
  } KContrats[] = {
      {&InterfaceInvocableDe(static_cast<IServiceSalle*>(nullptr)),
       "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}",
       {{"CreerSurModele", M},
        {"Creer", M},
        {"ModifierNom", M},
        {"ModifierNombreDOccurences", M},
        {"ModifierNombreDOccurencesTableau", M},
        {"ModifierCapacite", M},
        {"ModifierCapaciteTableau", M},
        {"ModifierSite", M},
        {"ModifierSiteTableau", M},
        {"ModifierInfos", M},
        {"ModifierInfosTableau", M},
        {"ModifierEmailResponsable", M},
        {"ChangerPrecisionsDroits", A},
        {"ChangerPrecisionsDroitsTableau", A},
        {"Supprimer", M},
        {"SupprimerTableau", M},
        {"SupprimerToutes", A}}},
      {&InterfaceInvocableDe(static_cast<IServiceSite*>(nullptr)),
       "{2EFC789A-666C-4D48-8B2D-37558576B415}",
       {{"CreerSurModele", M},
        {"Creer", M},
        {"ModifierNom", M},
        {"ModifierCouleur", M},
        {"ModifierCouleurTableau", M},
        {"ModifierGenreActivation", A},
        {"ModifierActivationPause", A},
        {"ModifierPositionPause", A},
        {"ModifierMaxChangements", A},
        {"ModifierMaxChangementsHebdo", A},
        {"Supprimer", A},
        {"SupprimerTableau", A}}},
      {&InterfaceInvocableDe(static_cast<IServiceTrajetSite*>(nullptr)),
       "{676C3290-C0E2-41BD-99CE-0E8C9AA07E08}",
       {{"CreerSurModele", M},
        {"Creer", M},
        {"ModifierDureeTrajet", M},
        {"ModifierDureeTrajetTableau", M},
        {"CreerDuSite", M},
        {"CreerDesSitesExistants", M},
        {"Supprimer", M},
        {"SupprimerTableau", M}}},
      {&InterfaceInvocableDe(static_cast<IServiceRelationSalles*>(nullptr)),
       "{60117620-A6D4-4D8E-A37C-32E2F894FBD8}",
       {{"CreerSurModele", M},
        {"Creer", M},
        {"ModifierPrioriteSalle", M},
        {"MiseAJourPrioriteTableau", M},
        {"RaccrochementGroupeTableau", M},
        {"Supprimer", M},
        {"SupprimerTableau", M}}},
  };
  // The null pointers above only select the overload by type and are never followed. The whole
  // list is compared at once, so a missing method, an extra one or a swap of two all fail.
  for (const auto& c : KContrats) {
    SCOPED_TRACE(c.Guid);
    EXPECT_EQ(VersUtf8(c.Interface->Guid.VersTexte()), c.Guid);
    TMethodes LMethodes;
    for (const TInfoMethodeType& m : c.Interface->Methodes())
      LMethodes.emplace_back(VersUtf8(m.Nom), VersUtf8(m.Droit));
    EXPECT_EQ(LMethodes, c.Methodes);
  }
}

// The Part's verdict table, each row in the situation that reaches it.
TEST_F(Salles, VerdictDuNombreDOccurences) {
  // One occurrence, no group, no member and no course: only the bounds and the current value can
  // decide the verdict.
  const uint32_t LSeule = Salle(u"Seule");
  // A group of 4 whose members add up to 4: X (2) and Y (2).
  const uint32_t G = Salle(u"G", 4), X = Salle(u"X", 2), Y = Salle(u"Y", 2);
  // G is now full, 2 + 2 = 4, so raising either member by one has to exceed it.
  Membre(G, X, 1);
  Membre(G, Y, 2);
  // An ordinary member of X.
  const uint32_t R = Salle(u"R");
  // X is thus both a member of G and a group of its own, which the rows on X need.
  Membre(X, R, 1);
  // A multiple room of 4 whose members add up to 3.
  const uint32_t M = Salle(u"M", 4), M1 = Salle(u"M1", 2), M2 = Salle(u"M2");
  // M has 4 occurrences for 2 + 1 = 3 used, and belongs to no group: it can grow freely but not go
  // below 3.
  Membre(M, M1, 1);
  Membre(M, M2, 2);
  // A multiple room of 3 without members, two courses at one place in week 5.
  const uint32_t V = Salle(u"V", 3), W = Salle(u"W", 3);
  // Both courses last from week 1 to 10 but hold V in week 5 only. They meet there at places 4 and
  // 5, which gives V a peak of 2.
  for (int i = 0; i < 2; ++i) Relier(Cours(4, Semaines(1, 10)), V, Semaines(5, 5));
  // A single course, hence a peak of 1: W may go back down to one occurrence where V may not.
  Relier(Cours(4, Semaines(1, 10)), W, Semaines(1, 10));

  struct Cas {
    const char* Quoi;
    uint32_t Salle;
    int32_t A;
    int32_t Verdict;
  };
  // The rows are independent because the verdict writes nothing; each compares with the rooms as
  // built above. For instance M at 2 gives 8 since its members need 3, V at 1 gives 12 since its
  // peak is 2, and X at 3 gives 13 since 3 + 2 exceeds the 4 of G. Y at 2 keeps its current value,
  // hence 0.
  const Cas LCas[] = {
      {"zéro", LSeule, 0, 11},
      {"au-delà de 100", LSeule, 101, 10},
      {"inchangé", LSeule, 1, 0},
      {"100 seule, hors groupe", LSeule, 100, 1},
      {"sous la somme des membres", M, 2, 8},
      {"1 avec des membres", X, 1, 9},
      {"ordinaire dans un groupe", R, 3, 5},
      {"sous le pic", V, 1, 12},
      {"au pic", V, 2, 3},
      {"redevient ordinaire sous un pic de 1", W, 1, 4},
      {"hors groupe, plus", M, 6, 2},
      {"dépasse le groupe", X, 3, 13},
      {"dans le groupe, sans le dépasser", Y, 2, 0},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Quoi);
    EXPECT_EQ(Verdict(c.Salle, c.A), c.Verdict);
  }
  // Raising X inside a group with room to spare is accepted.
  TypeSalle g = T()->Article(G);
  // With 5 in G, the same request that gave 13 now fits exactly: 3 for X and 2 for Y. Reaching the
  // group's total is allowed, only passing it is refused.
  g.NombreDOccurences = 5;
  T()->Modifier(G, g);
  EXPECT_EQ(Verdict(X, 3), 2);
}

// Through the service: a refusal writes nothing; an ordinary room outside
// any group becomes multiple; a multiple one goes back to ordinary and its
// priorities of resources go.
TEST_F(Salles, ModifierNombreDOccurencesEcritOuRefuse) {
  const uint32_t a = Salle(u"A"), b = Salle(u"B");
  // The values just outside the accepted range of 1 to 100.
  for (int32_t n : {0, 101}) {
    SCOPED_TRACE(n);
    EXPECT_NE(Refus([&] { S->ModifierNombreDOccurences(a, n); }).find("Modification impossible"),
              std::string::npos);
    EXPECT_EQ(T()->GetNombreDOccurences(a), 1);
  }
  // The upper bound itself is accepted.
  S->ModifierNombreDOccurences(a, 100);
  EXPECT_EQ(T()->GetNombreDOccurences(a), 100);
  // Compares the whole list of priority calls, which also proves that the two refusals above never
  // reached that service.
  EXPECT_EQ(E.Journal.De("Priorite."),
            std::vector<std::string>{"Priorite.MiseAJour " + std::to_string(a)});
  TypePrioriteRessourceGroupeDeSalles p;
  E.Base->XiPrioriteRessourceGroupeDeSalles()->ValeursParDefaut(p);
  // A priority that names a as the group gives the return to ordinary something to remove; b is
  // only the resource it concerns.
  p.NumeroGroupeDeSalles = a;
  p.GenreRessource = TypeGenreRessource::Salle;
  p.NumeroRessource = b;
  E.Refs.Creer(E.Base->XiPrioriteRessourceGroupeDeSalles(), p);
  S->ModifierNombreDOccurences(a, 1);
  EXPECT_EQ(T()->GetNombreDOccurences(a), 1);
  // One priority was attached to a, hence the batch of 1. The double keeps the record, so the
  // journal is the only trace.
  EXPECT_EQ(E.Journal.De("Priorite.").back(), "Priorite.SupprimerTableau 1");

  // The array form keeps the rooms done before a refused one.
  Membre(b, a);
  // b now has a as member and becomes multiple; a stays an ordinary room within a group, which is
  // the state that cannot be raised.
  S->ModifierNombreDOccurences(b, 3);
  const std::string m = Refus([&] {
    // b is treated first and goes from 3 to 4, then a is refused. The option stops the run at the
    // error but does not take back what was done for b.
    S->ModifierNombreDOccurencesTableau(TArticles{b, a}, 4, OOT_AnnulerSiErreur);
  });
  EXPECT_NE(m, "(rien)");
  EXPECT_EQ(T()->GetNombreDOccurences(b), 4);
  EXPECT_EQ(T()->GetNombreDOccurences(a), 1);
}

// A wholly cancelled course leaves the peak; a substitute counts in the
// weeks it is not itself cancelled; places beyond the grid never count.
TEST_F(Salles, OccupationMaximale) {
  const uint32_t M = Salle(u"M", 4), R = Salle(u"R");
  // R is a member of M, so the courses given to R must count in the peak of M.
  Membre(M, R);
  const TypeDomaine LAnnee = Semaines(1, 52);
  // Each course covers two places, 6 and 7 for c1, 7 and 8 for c2. They meet on place 7 in weeks 1
  // to 10, hence the peak of 2.
  const uint32_t c1 = Cours(6, Semaines(1, 10)), c2 = Cours(7, Semaines(1, 10));
  // The link covers the whole year, so the course's own weeks are what limits the occupation.
  Relier(c1, M, LAnnee);
  Relier(c2, R, LAnnee);
  EXPECT_EQ(service_salle::OccupationMaximale(&*E.Base, M), 2u);
  Annuler(c2, Semaines(1, 10));
  EXPECT_EQ(service_salle::OccupationMaximale(&*E.Base, M), 1u)
      << "a course cancelled in all its weeks occupies nothing";

  // The peak after the cancellations: a substitute at the same place,
  // cancelled itself in weeks 1 to 5, meets c1 in weeks 6 to 8.
  const uint32_t s = Cours(6, Semaines(6, 8), TypeStatutCours::EnseignementRemplacement);
  // s stands at places 6 and 7 like c1, in weeks 6 to 8: these two alone bring the peak back to 2.
  Relier(s, R, LAnnee);
  const uint32_t t = Cours(6, Semaines(1, 8), TypeStatutCours::EnseignementRemplacement);
  // t is cancelled in every one of its weeks, 1 to 8, so it must add nothing. Counted, it would
  // make three with c1 and s.
  Annuler(t, Semaines(1, 8));
  Relier(t, M, LAnnee);
  EXPECT_EQ(service_salle::OccupationMaximale(&*E.Base, M), 2u);
  // Place 7 in week 6 is shared by c1 (6 and 7), s (6 and 7) and u (7 and 8). The peak is the
  // busiest single place and week, not a total over the week.
  const uint32_t u = Cours(7, Semaines(6, 6), TypeStatutCours::EnseignementRemplacement);
  Relier(u, R, LAnnee);
  EXPECT_EQ(service_salle::OccupationMaximale(&*E.Base, M), 3u) << "c1, s and u in week 6";

  // With places counted from 0, the number of places in the week is the first value past the grid.
  const uint32_t LHors = E.Base->ParametresGrille()->GetPlacesParSemaine();
  const uint32_t V = Salle(u"V", 2);
  // Three courses together would exceed the 2 occurrences of V if they counted; the expected peak
  // of 0 shows that they are left out entirely.
  for (int i = 0; i < 3; ++i) Relier(Cours(LHors, LAnnee), V, LAnnee);
  EXPECT_EQ(service_salle::OccupationMaximale(&*E.Base, V), 0u);
}

TEST_F(Salles, CapaciteLeLongDesGroupes) {
  // Two groups seen from each side: R starts at 50 in G, which announces 35, and H starts without
  // a capacity above H1, which has 35.
  const uint32_t G = Salle(u"G", 2, 35), R = Salle(u"R", 1, 50), H = Salle(u"H", 2),
                 H1 = Salle(u"H1", 1, 35);
  Membre(G, R);
  Membre(H, H1);
  struct Cas {
    uint32_t Salle;
    uint32_t Capacite;
    bool Acceptee;
  };
  // The order matters, since each accepted row changes the base for the next ones. R may state
  // nothing (0) or at least the 35 of G, so 30 fails. H may not promise more than H1 offers: 40
  // fails, 35 passes. G at 36 fails because R was brought down to 35 just before.
  const Cas LCas[] = {{R, 0, true},  {R, 30, false}, {R, 35, true}, {H, 40, false},
                      {H, 35, true}, {H, 0, true},   {G, 36, false}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Salle) + " " + std::to_string(c.Capacite));
    // Read before the attempt, because a refusal must leave exactly this value.
    const uint32_t LAvant = T()->GetCapacite(c.Salle);
    const std::string m = Refus([&] { S->ModifierCapacite(c.Salle, c.Capacite); });
    EXPECT_EQ(m == "(rien)", c.Acceptee) << m;
    EXPECT_EQ(T()->GetCapacite(c.Salle), c.Acceptee ? c.Capacite : LAvant);
  }
  // Two rooms each in the other's group: the walk up raises, nothing written.
  const uint32_t X = Salle(u"X", 2), Y = Salle(u"Y", 2);
  // The table accepts the loop because nothing checks it there. The service has to notice it while
  // climbing the groups, otherwise the climb would never end.
  Membre(X, Y);
  Membre(Y, X);
  EXPECT_NE(Refus([&] { S->ModifierCapacite(X, 10); }).find("en boucle"), std::string::npos);
  EXPECT_EQ(T()->GetCapacite(X), 0u);
}

TEST_F(Salles, SiteJusquAuxMembresDesMembres) {
  TypeSite LSite;
  E.Base->XiSite()->ValeursParDefaut(LSite);
  LSite.Nom = u"Annexe";
  const uint32_t LAnnexe = E.Base->XiSite()->CreerArticle(LSite);
  // Two levels under M: M1 and R2 directly, and R1 through M1. Autre is outside and shows that the
  // site does not spread further.
  const uint32_t M = Salle(u"M", 4), M1 = Salle(u"M1", 2), R1 = Salle(u"R1"), R2 = Salle(u"R2"),
                 Autre = Salle(u"Autre");
  Membre(M, M1);
  Membre(M1, R1);
  Membre(M, R2);
  S->ModifierSite(M, LAnnexe);
  for (uint32_t n : {M, M1, R1, R2}) EXPECT_EQ(T()->GetNumeroSite(n), LAnnexe) << n;
  EXPECT_NE(T()->GetNumeroSite(Autre), LAnnexe);
  // A site number absent from the table raises, and R1 must keep the site it received from M.
  EXPECT_THROW(S->ModifierSite(R1, 999), EExceptionArticleInexistant);
  EXPECT_EQ(T()->GetNumeroSite(R1), LAnnexe);
}

// Adds eight teachers to the school, and the means to grant them a right on a room and to read the
// holders back.
class Precisions : public Salles {
 protected:
  Precisions() {
    for (int i = 0; i < 8; ++i) {
      TypeProfesseur p;
      E.Base->XiProfesseur()->ValeursParDefaut(p);
      p.Nom = u"P" + U(std::to_string(i));
      // The numbers are kept in order of creation, so Profs[3] is the teacher named P3.
      Profs.push_back(E.Refs.Creer(E.Base->XiProfesseur(), p));
    }
  }
  // Writes the grant in the table without the service or its double, so the setup leaves no entry
  // in the journal.
  void Accorder(uint32_t ASalle, uint32_t AProf) {
    TypePrecisionDroit p{
        0, GPD_ReservationSalleHebdo, {GPDP_Professeur, AProf}, {GPDS_Salle, ASalle}};
    E.Base->XiPrecisionDroit()->CreerArticle(p);
  }
  // Holders on this room under all rights together, not only the weekly reservation. They are
  // sorted so that a comparison does not depend on the order of the listing.
  std::vector<uint32_t> Titulaires(uint32_t ASalle) {
    std::vector<uint32_t> r;
    for (uint32_t n : E.Base->XiPrecisionDroit()->ListerParSur(ASalle, GPDS_Salle))
      r.push_back(E.Base->XiPrecisionDroit()->Article(n).Pour.NumeroPour);
    std::ranges::sort(r);
    return r;
  }
  std::vector<uint32_t> Profs;
};

TEST_F(Precisions, ChoisisEtInchanges) {
  const uint32_t R = Salle(u"R");
  const uint32_t p3 = Profs[3], p5 = Profs[5], p7 = Profs[7];
  Accorder(R, p3);
  Accorder(R, p7);
  // The record number of p7 is kept aside: it is how the test tells a precision left alone from
  // one deleted and created again.
  const uint32_t LAvant7 = E.Base->XiPrecisionDroit()->Chercher(GPDS_Salle, R, GPDP_Professeur, p7,
                                                                GPD_ReservationSalleHebdo);
  // Chosen and unchanged together form the new set {p5, p7}: p5 is created, p7 stays as it is, and
  // p3, found in neither list, loses its right.
  S->ChangerPrecisionsDroits(R, GPD_ReservationSalleHebdo, GPDP_Professeur, TArticles{p5},
                             TArticles{p7});
  EXPECT_EQ(Titulaires(R), (std::vector<uint32_t>{p5, p7}));
  EXPECT_EQ(E.Base->XiPrecisionDroit()->Chercher(GPDS_Salle, R, GPDP_Professeur, p7,
                                                 GPD_ReservationSalleHebdo),
            LAvant7);
  // The same list again changes nothing; another right is not touched.
  S->ChangerPrecisionsDroits(R, GPD_ReservationSalleHebdo, GPDP_Professeur, TArticles{p7, p5}, {});
  // Two empty lists clear the right named in the call. The reservation rights of p5 and p7 must
  // survive, as they belong to another kind.
  S->ChangerPrecisionsDroits(R, GPD_SuppressionCours, GPDP_Professeur, TArticles{}, TArticles{});
  EXPECT_EQ(Titulaires(R), (std::vector<uint32_t>{p5, p7}));
}

// The room's precision covers its members: theirs go.
TEST_F(Precisions, AccordeeSurUneSalleMultiple) {
  const uint32_t M = Salle(u"M", 3), R1 = Salle(u"R1"), R2 = Salle(u"R2");
  Membre(M, R1);
  Membre(M, R2);
  Accorder(R1, Profs[1]);
  Accorder(R2, Profs[2]);
  // Only the holder who receives the right on M loses it on the members: Profs[1] disappears from
  // R1, while Profs[2], not granted on M, keeps R2.
  S->ChangerPrecisionsDroits(M, GPD_ReservationSalleHebdo, GPDP_Professeur, TArticles{Profs[1]},
                             {});
  EXPECT_EQ(Titulaires(M), std::vector<uint32_t>{Profs[1]});
  EXPECT_TRUE(Titulaires(R1).empty());
  EXPECT_EQ(Titulaires(R2), std::vector<uint32_t>{Profs[2]});
}

TEST_F(Precisions, DroitsDUnAppelantDistant) {
  const uint32_t R = Salle(u"R");
  // The remote caller designates records by their Ident, and these are turned into table numbers
  // on the way in; the local checks keep using the number R.
  const uint32_t LIdent = T()->Article(R).Ident;
  const uint32_t LProf = E.Base->XiProfesseur()->Article(Profs[1]).Ident;
  // Plays the same call under the given connection, so the two outcomes differ by the caller's
  // right alone.
  const auto Changer = [&](TConnexion c) {
    // The holders can be of several kinds, each with its own table. The argument AGenrePour of the
    // call tells which table the identifiers in the lists refer to.
    const std::vector<TXiClientServeur_*> LPour =
        E.Base->GenresAssoc()->Tables(InfoType<TypeGenrePrecisionDroitPour>());
    essai_structure::TAppelantDistant<IServiceSalle> a(
        E, DeclarationServiceSalle(), c, [&](IInfoServiceInvocable* i) {
          // Both lists carry holders, so each needs its serialiser declared, even though this test
          // fills only the first.
          for (const char16_t* p :
               {u"ATableauPourChoisis.Elements", u"ATableauPourInchanges.Elements"})
            DeclarerSerialisateurNumeroEtGenreArticle(
                i, u"ChangerPrecisionsDroits", p, int32_t(LPour.size()) - 1, LPour, u"AGenrePour");
        });
    return Refus([&] {
      a->ChangerPrecisionsDroits(LIdent, GPD_ReservationSalleHebdo, GPDP_Professeur,
                                 TArticles{LProf}, {});
    });
  };
  // The refusal is tried first, while the room has no holder: an empty list then proves that
  // nothing was written before the right was checked.
  EXPECT_NE(Changer(TConnexion::Modification).find("refusé"), std::string::npos);
  EXPECT_TRUE(Titulaires(R).empty());
  EXPECT_EQ(Changer(TConnexion::Administrateur), "(rien)");
  EXPECT_EQ(Titulaires(R), std::vector<uint32_t>{Profs[1]});

  // An ordinary modification right is enough to rename a room but not to delete them all, as the
  // contract table above states.
  essai_structure::TAppelantDistant<IServiceSalle> a(E, DeclarationServiceSalle(),
                                                     TConnexion::Modification);
  a->ModifierNom(LIdent, u"Renommée");
  EXPECT_EQ(T()->GetNom(R), u"Renommée");
  EXPECT_NE(Refus([&] { a->SupprimerToutes({}, {}, OOT_ContinuerSiErreur); }).find("refusé"),
            std::string::npos);
  EXPECT_TRUE(T()->ArticleExiste(R));
}

// A multiple room in a group hands its members to that group after its
// highest priority; outside any group its members are left without one.
TEST_F(Salles, SuppressionDUneSalleMultiple) {
  const uint32_t G = Salle(u"G", 6), Autre = Salle(u"Autre"), M = Salle(u"M", 2), R1 = Salle(u"R1"),
                 R2 = Salle(u"R2");
  // The highest priority in G belongs to Autre, not to M, so the test can tell "after the highest"
  // from "in the place of M".
  Membre(G, Autre, 4);
  Membre(G, M, 2);
  Membre(M, R1, 1);
  Membre(M, R2, 2);
  S->Supprimer(M, {}, {});
  EXPECT_FALSE(T()->ArticleExiste(M));
  TXiRelationSalles* t = E.Base->XiRelationSalles();
  std::vector<std::pair<uint32_t, uint32_t>> LMembres;
  for (uint32_t n :
       t->ListerRelationsDuGroupeDeSalles(G, CRelationsSallesSimples | CRelationsSallesMultiples))
    LMembres.emplace_back(t->Article(n).NumeroSalle, t->Article(n).PrioriteSalle);
  // Sorted by room number, which follows the order of creation: Autre, R1, R2.
  std::ranges::sort(LMembres);
  // M leaves with its rank 2, Autre keeps 4, and the members of M follow as 4 + 1 = 5 and 4 + 2 =
  // 6, in their former order.
  EXPECT_EQ(LMembres, (std::vector<std::pair<uint32_t, uint32_t>>{{Autre, 4}, {R1, 5}, {R2, 6}}));

  const uint32_t N = Salle(u"N", 2), R3 = Salle(u"R3");
  Membre(N, R3);
  S->Supprimer(N, {}, {});
  // N was in no group, so R3 ends up free; the deletion of a group never takes its members with
  // it.
  EXPECT_EQ(Groupe(R3), 0u);
  EXPECT_TRUE(T()->ArticleExiste(R3));
}

// The teacher who prefers the room loses it; the meeting sessions that give
// the room to a teacher lose their relation, another room's stays.
TEST_F(Salles, SuppressionLibereLaSalleDesProfesseurs) {
  const uint32_t R = Salle(u"R"), Autre = Salle(u"Autre");
  TypeProfesseur p;
  E.Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"Prof";
  p.NumeroSallePreferentielle = R;
  const uint32_t LProf = E.Refs.Creer(E.Base->XiProfesseur(), p);
  TypeSessionRencontre LSession;
  E.Base->XiSessionRencontre()->ValeursParDefaut(LSession);
  LSession.Libelle = u"Rencontres parents-professeurs";
  const uint32_t LNumeroSession = E.Refs.Creer(E.Base->XiSessionRencontre(), LSession);
  TXiRelationSessionRencontreProfSalle* LSalles = E.Base->XiRelationSessionRencontreProfSalle();
  // Same teacher and same session for both relations: only the room differs, so only the room can
  // decide which one goes.
  TypeRelationSessionRencontreProfSalle LDeR{0, LProf, R, LNumeroSession},
      LDAutre{0, LProf, Autre, LNumeroSession};
  const uint32_t LRelationR = LSalles->CreerArticle(LDeR);
  const uint32_t LRelationAutre = LSalles->CreerArticle(LDAutre);
  S->Supprimer(R, {}, {});
  EXPECT_FALSE(T()->ArticleExiste(R));
  EXPECT_EQ(E.Base->XiProfesseur()->Article(LProf).NumeroSallePreferentielle, 0u);
  EXPECT_FALSE(LSalles->ArticleExiste(LRelationR));
  EXPECT_TRUE(LSalles->ArticleExiste(LRelationAutre));
  // The lock is taken once and released once around the deletion, even when the room has no
  // course.
  EXPECT_EQ(E.Journal.De("Substitut."),
            (std::vector<std::string>{"Substitut.Verrouiller", "Substitut.Deverrouiller"}));
}

// Each option's analysis gets the room alone and the caller's forcings and
// statuses (the new one, the mask 87040 of the courses and councils that stay
// and a partial examination; the classic one, nothing else); of its answer
// only the deletable list and the lists to delete steer the deletion: a
// council listed to delete goes, one listed as kept and the table's refusal
// of the room are ignored, an empty deletable list refuses.
TEST_F(Salles, SuppressionSelonLAnalyseDeLOption) {
  using namespace suppression_ressources;
  using service_salle::TAnalysesSuppressionSalle;
  essai_structure::SubstituerDouble<IServiceConseilDeClasse, TConseilsEssai>(&E.Proxies, &*E.Base,
                                                                             &E.Journal);
  // Distinctive forcings and statuses, so that the substituted analyses can check that they arrive
  // as the caller gave them.
  const TypesForcageDonneesBloquantesSR LForcees{FDBSR_Notes, FDBSR_Historiques};
  const TypeEnsembleStatut LStatuts{TypeStatutCours::EnseignementHistorique};
  // Council numbers that exist nowhere in the base; the first must reach the council service, the
  // second must not.
  constexpr uint32_t KSupprime = 4242, KGarde = 4343;
  // Four passes: each analysis, with the room declared deletable or not.
  for (bool LNouvelle : {true, false}) {
    SCOPED_TRACE(LNouvelle);
    TypeOptionsNebrix o = OptionsNebrix();
    o.NouvelleSuppressionRessource = LNouvelle;
    TOptionsNebrixTemporaires LOptions(o);
    for (bool LSupprimable : {false, true}) {
      SCOPED_TRACE(LSupprimable);
      // Refused rooms stay in the base, so each pass gives its room a name of its own.
      const uint32_t R = Salle(LNouvelle ? (LSupprimable ? u"Oui1" : u"Non1")
                                         : (LSupprimable ? u"Oui0" : u"Non0"));
      // Records which analysis was called; comparing the whole list later shows that exactly one
      // ran, and only once.
      std::vector<std::string> LAppels;
      const std::vector<uint32_t> LDeLaSalle{R};
      TAnalysesSuppressionSalle LAnalyses{
          .Nouvelle =
              [&](TBaseXiSco& b, std::span<const uint32_t> ASalles, TypesDonneesBloquantesSR i,
                  TypesDonneesBloquantesSR p, TypeEnsembleStatut st, bool ACompletes,
                  TCardinalDynArray& ASupprimables, TypeListesDonneesBloquantesSR& l,
                  TCardinalDynArray& AInterdites) {
                LAppels.push_back("nouvelle");
                EXPECT_EQ(&b, &*E.Base);
                EXPECT_EQ(std::vector<uint32_t>(ASalles.begin(), ASalles.end()), LDeLaSalle);
                EXPECT_EQ(i, 87040u);
                EXPECT_EQ(p, DonneesProtegeesSR(LForcees));
                EXPECT_TRUE(st == LStatuts);
                EXPECT_FALSE(ACompletes);
                // The deletable list is filled only in the accepting passes and stays empty
                // otherwise; this is the one answer that decides.
                if (LSupprimable) ASupprimables = {R};
                // The room is also reported as forbidden in every pass, even the accepting ones,
                // to show that this list has no weight.
                AInterdites = {R};
                l[DBSR_ConseilSupprime] = {KSupprime};
                l[DBSR_ConseilModifie] = {KGarde};
              },
          .Classique =
              [&](TBaseXiSco& b, std::span<const uint32_t> ASalles,
                  TypeResultatAnalyseSuppression& a, const TypeReglagesAnalyseSuppression& g) {
                LAppels.push_back("classique");
                EXPECT_EQ(&b, &*E.Base);
                EXPECT_EQ(std::vector<uint32_t>(ASalles.begin(), ASalles.end()), LDeLaSalle);
                EXPECT_TRUE(g.DonneesBloquantesAForcer == LForcees);
                EXPECT_TRUE(g.ForcerSuppressionCoursDeStatut == LStatuts);
                EXPECT_EQ(g.MasqueIgnorer, 0u);
                EXPECT_EQ(g.MasqueBloquant, 0u);
                EXPECT_FALSE(g.ToutCollecter);
                if (LSupprimable) a.RessourcesSupprimables.Add(R);
                a.RessourcesProtegees.Add(R);
                // Counterpart of the two council lists above: the council to delete must go, while
                // the number placed among the marked works must lead to no deletion.
                a.ConseilsSupprimes.Add(KSupprime);
                a.DevoirsNotes.Add(KGarde);
              },
      };
      // Has to stay alive through the call to Supprimer below, and is renewed on each pass with
      // the analyses of that pass.
      service_salle::TSubstitutionAnalysesSuppressionSalle LSubstitution(LAnalyses);
      // The journal is shared by all the passes; without this, council calls of an earlier pass
      // would be found again.
      E.Journal.Appels.clear();
      const std::string m = Refus([&] { S->Supprimer(R, LForcees, LStatuts); });
      EXPECT_EQ(LAppels, std::vector<std::string>{LNouvelle ? "nouvelle" : "classique"});
      EXPECT_EQ(T()->ArticleExiste(R), !LSupprimable);
      if (!LSupprimable) {
        // The whole message is compared: a refusal by the empty list gives this sentence and no
        // detail.
        EXPECT_EQ(m, "Modification impossible");
        EXPECT_TRUE(E.Journal.De("Conseil.").empty());
        continue;
      }
      EXPECT_EQ(m, "(rien)");
      // The only council call carries 4242 alone, so 4343 was not passed on.
      EXPECT_EQ(E.Journal.De("Conseil."), std::vector<std::string>{"Conseil.SupprimerTableau 0 " +
                                                                   std::to_string(KSupprime)});
    }
  }
}

// The course step fails (no course service in this base): the room, its
// groups, the locked weeks and the make-room lock are as they were.
TEST_F(Salles, SuppressionDontLesCoursEchouent) {
  const uint32_t G = Salle(u"G", 3), R = Salle(u"R");
  Membre(G, R);
  const uint32_t c = Cours(3, Semaines(1, 10));
  // The link to a course is what makes the deletion go through the course service and fail there.
  Relier(c, R, Semaines(1, 10));
  // Locked weeks chosen inside those of the course, so that a change made to the lock during the
  // deletion would show if it were not restored.
  const TypeDomaine LVerrous = Semaines(2, 3);
  E.Base->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrous);

  const std::string m = Refus([&] { S->Supprimer(R, {}, {}); });
  EXPECT_NE(m.find("Service non recensé"), std::string::npos) << m;
  EXPECT_TRUE(T()->ArticleExiste(R));
  EXPECT_EQ(Groupe(R), G);
  // The link itself must have survived, not only the room: the deletion is undone as a whole.
  EXPECT_EQ(E.Base->XiRelationCoursRessource()
                ->ListerRelationsParRessource(R, TypeGenreRessource::Salle)
                .size(),
            1u);
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrous);
  // The release is expected although the step between the two calls raised.
  EXPECT_EQ(E.Journal.De("Substitut."),
            (std::vector<std::string>{"Substitut.Verrouiller", "Substitut.Deverrouiller"}));
}

// No enclosing level: the first room stays deleted when the second is
// refused, under either analysis.
TEST_F(Salles, SupprimerTableauGardeLesPrecedentes) {
  // The option is switched on each pass, and the rooms are named after it because the passes share
  // one base.
  for (bool LNouvelle : {false, true}) {
    SCOPED_TRACE(LNouvelle);
    TypeOptionsNebrix o = OptionsNebrix();
    o.NouvelleSuppressionRessource = LNouvelle;
    TOptionsNebrixTemporaires LOptions(o);
    const uint32_t a = Salle(LNouvelle ? u"A1" : u"A0"), b = Salle(LNouvelle ? u"B1" : u"B0");
    const uint32_t LVide = T()->NumeroSalleVide();
    // With no empty room the array would contain 0, and the test would no longer check a refusal
    // of that room.
    ASSERT_NE(LVide, 0u);
    const std::string m = Refus([&] {
      // a is deleted, the empty room is refused and the run stops there, so b is never reached.
      S->SupprimerTableau(TArticles{a, LVide, b}, {}, {}, OOT_AnnulerSiErreur);
    });
    EXPECT_NE(m, "(rien)");
    EXPECT_FALSE(T()->ArticleExiste(a));
    EXPECT_TRUE(T()->ArticleExiste(LVide));
    EXPECT_TRUE(T()->ArticleExiste(b));

    // With the other option the run goes on past the refused room and b is deleted this time.
    IPtr<IResultat> r = S->SupprimerTableau(TArticles{LVide, b}, {}, {}, OOT_ContinuerSiErreur);
    EXPECT_FALSE(T()->ArticleExiste(b));
    IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
    // The failures are read through this interface; without it the next lines would have nothing
    // to ask.
    ASSERT_TRUE(t);
    std::vector<uint32_t> LEchecs;
    t->GetNumerosEnErreur(LEchecs);
    // Only the refused room is reported, and the run as a whole did not raise.
    EXPECT_EQ(LEchecs, std::vector<uint32_t>{LVide});
  }
}

TEST_F(Salles, SupprimerToutesGardeLaSalleVide) {
  Salle(u"A");
  Salle(u"B");
  // The empty room is not among those listed as real, so it is spared rather than refused, and
  // must still exist afterwards.
  S->SupprimerToutes({}, {}, OOT_ContinuerSiErreur);
  EXPECT_EQ(T()->ListerSallesReelles().size(), 0u);
  EXPECT_TRUE(T()->ArticleExiste(T()->NumeroSalleVide()));
}

}  // namespace
}  // namespace essai_salle
}  // namespace tessaron
