// The course-resource service on a small base: the operations' main cases
// and refusals in one table, the multiplicity check over the kinds, the
// main teachers reported at their input positions (and a rollback never
// read as success), variable-membership groups, and the rights.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "invocation/GestionUtilisateurConnecte.h"
#include "school/courses/tests/BaseRessourcesCoursEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"

namespace tessaron {
namespace ressource_cours_direct_test {
namespace {

using ressources_cours_essai::TBaseRessourcesCoursEssai;

// GoogleTest builds a new fixture for each TEST_F, so rows, journal and transaction counts start
// afresh. Inheriting the base lets the tests call its helpers directly.
class RessourceCoursDirect : public ::testing::Test, public TBaseRessourcesCoursEssai {};

// "code:i,j " per entry, in order.
std::string Texte(const TypeRefusMultiple& ARefus) {
  // Code 5 refused at 0 and 2 reads "5:0,2 ", and an empty refusal list reads "". The trailing
  // space lets the texts of two refusals be joined with + and compared with the text of one list
  // of two entries. The order of codes and of positions counts in the comparison.
  std::string r;
  for (const TypeRefusUnCode& u : ARefus) {
    r += std::to_string(int(u.CodeRefus)) + ":";
    for (size_t i = 0; i < u.IndicesRefuses.size(); ++i)
      r += (i ? "," : "") + std::to_string(u.IndicesRefuses[i]);
    r += " ";
  }
  return r;
}
// The expected value goes through Texte as well, so a change of format cannot make the two sides
// differ.
std::string Refus(TypeCodeRefus ACode, std::vector<int32_t> AIndices) {
  return Texte(TypeRefusMultiple{TypeRefusUnCode{ACode, std::move(AIndices)}});
}

// --- The operations of the service, one case each.

TEST(RessourceCoursDirectOperations, UnCasChacune) {
  // The lambdas below capture these by reference, which holds because they are run before this
  // body ends.
  const TypeGenreRessource P = TypeGenreRessource::Professeur;
  const TypeGenreRessource S = TypeGenreRessource::Salle;
  // A case receives the base it works on as an argument and shares no rows with the others, so
  // cases can be added or reordered freely.
  struct TCas {
    const char* Nom;
    std::function<void(TBaseRessourcesCoursEssai&)> Verifier;
  };
  const TCas KCas[] = {
      {"tableaux vides : rien ne change",
       [&](TBaseRessourcesCoursEssai& b) {
         const uint32_t c = b.Creer(b.Modele());
         const uint32_t p = b.Prof();
         b.Relation(c, P, p);
         const std::vector<std::string> LAvant = b.Relations(c);
         // Comparing rows alone would miss a transaction opened and committed for nothing; the
         // commit count must stay the same too.
         const int32_t LValidations = b.Transactions->Validations;
         EXPECT_TRUE(b.Modifier({c}, P, {}, {}).empty());
         EXPECT_EQ(b.Relations(c), LAvant);
         EXPECT_EQ(b.Transactions->Validations, LValidations);
         // Passes if the journal is empty or if no entry starts with this prefix.
         EXPECT_TRUE(b.Journal.Appels.empty() || !b.NoteCommencantPar("Cours.SuspendreCompactage"));
       }},
      {"matière d'un prof absent du cours",
       [&](TBaseRessourcesCoursEssai& b) {
         // Course and teacher both exist and just the relation between them is lacking, so the
         // refusal can come from nothing else.
         const uint32_t c = b.Creer(b.Modele());
         const uint32_t p = b.Prof();
         try {
           b.Ressources->ModifierMatiereProfDansCours(c, p, 0);
           // Reached if the call returns normally. An exception of another type is not caught here
           // and fails the test by itself. The try block is used instead of EXPECT_THROW because
           // the message is compared too.
           ADD_FAILURE() << "pas d'exception";
         } catch (const EOperationNonApplicable& e) {
           EXPECT_EQ(e.Message(), u"Ce prof n'est pas dans le cours spécifié");
         }
       }},
      {"matière d'un prof du cours",
       [&](TBaseRessourcesCoursEssai& b) {
         const uint32_t c = b.Creer(b.Modele());
         const uint32_t p = b.Prof();
         const uint32_t r = b.Relation(c, P, p);
         // The subject is created for this case after the relation, so the relation cannot already
         // hold its number by chance.
         TypeMatiere m;
         b.Base->XiMatiere()->ValeursParDefaut(m);
         m.Code = u"M2";
         const uint32_t LMatiere = b.Base->XiMatiere()->CreerArticle(m);
         b.Ressources->ModifierMatiereProfDansCours(c, p, LMatiere);
         EXPECT_EQ(b.Base->XiRelationCoursRessource()->Article(r).NumeroMatiere, LMatiere);
       }},
      {"profs principaux d'un fils",
       [&](TBaseRessourcesCoursEssai& b) {
         const uint32_t f = b.Fils(b.Pere());
         // A single course is given, so the refusal has to name position 0.
         const uint32_t c[1] = {f};
         EXPECT_EQ(Texte(b.Ressources->AjouterProfsPrincipaux(b.DateVide(), c)),
                   Refus(CODE_REFUS_COURS_NON_SIMPLE, {0}));
       }},
      {"dernière ressource enlevée sans remplaçant",
       [&](TBaseRessourcesCoursEssai& b) {
         const uint32_t c = b.Creer(b.Modele());
         const uint32_t s = b.NouvelleSalle();
         b.Relation(c, S, s);
         const std::vector<std::string> LAvant = b.Relations(c);
         // The room is the course's one resource: taking it away for nothing in return is refused
         // at the course's position, and the rows stay as they were.
         EXPECT_EQ(Texte(b.Modifier({c}, S, {s}, {})), Refus(CODE_REFUS_MULTIPLICITE, {0}));
         EXPECT_EQ(b.Relations(c), LAvant);
         // cRemplacantGaranti: the caller puts another one there.
         EXPECT_TRUE(b.Modifier({c}, S, {s}, {}, SemainesDe(1, 52), {cRemplacantGaranti}).empty());
         // The option is taken at its word: the course really ends with no relation, and it is up
         // to the caller to add the replacement.
         EXPECT_TRUE(b.Relations(c).empty());
       }},
      {"dernière ressource : une seconde relation à la même ressource suffit",
       [&](TBaseRessourcesCoursEssai& b) {
         const uint32_t c = b.Creer(b.Modele());
         const uint32_t s = b.NouvelleSalle();
         // Two separate rows link the same course and room over the same weeks 1 to 40. The check
         // counts the remaining row, not distinct resources, so r may go.
         const uint32_t r = b.Relation(c, S, s, SemainesDe(1, 40));
         b.Relation(c, S, s, SemainesDe(1, 40));
         // An empty domain given as the new weeks means deletion: the row disappears rather than
         // staying with no weeks.
         const TypeDomaine LVide;
         EXPECT_TRUE(
             b.Ressources->SetDomaineRelationCoursRessource(b.DateVide(), r, LVide, S, {}, {})
                 .EstVide());
         EXPECT_FALSE(b.Base->XiRelationCoursRessource()->ArticleExiste(r));
         EXPECT_EQ(b.Relations(c).size(), 1u);
       }},
      {"semaines ajoutées au prof d'un fils hors modification collective",
       [&](TBaseRessourcesCoursEssai& b) {
         const uint32_t f = b.Fils(b.Pere());
         const uint32_t p = b.Prof();
         const uint32_t r = b.Relation(f, P, p, SemainesDe(1, 20));
         // Going from weeks 1-20 to 1-40 adds 21-40 to a child course's teacher. With no option
         // given this is refused, and the stored weeks must still be 1-20.
         EXPECT_EQ(b.Ressources->SetDomaineRelationCoursRessource(b.DateVide(), r,
                                                                  SemainesDe(1, 40), P, {}, {}),
                   TypeRefus{CODE_REFUS_MULTIPLICITE});
         EXPECT_EQ(b.Base->XiRelationCoursRessource()->Article(r).DomaineRelation,
                   SemainesDe(1, 20));
       }},
      {"semaines enlevées au prof d'un fils : un remplaçant exactement",
       [&](TBaseRessourcesCoursEssai& b) {
         const uint32_t f = b.Fils(b.Pere());
         const uint32_t p = b.Prof(), q = b.Prof(), x = b.Prof();
         const uint32_t r = b.Relation(f, P, p);
         const TypeDomaine LVide;
         // Zero and two replacements are both refused, and one is accepted. Trying the two wrong
         // counts first on the same relation also shows that a refusal leaves it usable for the
         // last call.
         const uint32_t LDeux[2] = {q, x};
         EXPECT_EQ(
             b.Ressources->SetDomaineRelationCoursRessource(b.DateVide(), r, LVide, P, {}, {}),
             TypeRefus{CODE_REFUS_MULTIPLICITE});
         EXPECT_EQ(
             b.Ressources->SetDomaineRelationCoursRessource(b.DateVide(), r, LVide, P, LDeux, {}),
             TypeRefus{CODE_REFUS_MULTIPLICITE});
         EXPECT_TRUE(b.Base->XiRelationCoursRessource()->ArticleExiste(r));
         const uint32_t LUn[1] = {q};
         EXPECT_TRUE(
             b.Ressources->SetDomaineRelationCoursRessource(b.DateVide(), r, LVide, P, LUn, {})
                 .EstVide());
         EXPECT_FALSE(b.Base->XiRelationCoursRessource()->ArticleExiste(r));
       }},
      {"ressources inexistantes refusées avant tout changement",
       [&](TBaseRessourcesCoursEssai& b) {
         const uint32_t c = b.Creer(b.Modele());
         const uint32_t p = b.Prof();
         b.Relation(c, P, p);
         const std::vector<std::string> LAvant = b.Relations(c);
         // No resource has the number 999. It is tried once as the added and once as the removed
         // resource, since the two lists are separate arguments. An unknown resource raises,
         // whereas an unknown course is merely refused at its position.
         EXPECT_THROW(b.Modifier({c}, P, {p}, {999}), EReferenceInvalide);
         EXPECT_THROW(b.Modifier({c}, P, {999}, {p}), EReferenceInvalide);
         // The same resource twice, or both replaced and replacing.
         const uint32_t q = b.Prof();
         EXPECT_THROW(b.Modifier({c}, P, {p}, {p}), EArgumentInvalide);
         EXPECT_THROW(b.Modifier({c}, P, {}, {q, q}), EArgumentInvalide);
         // A kind the base does not know.
         EXPECT_THROW(b.Modifier({c}, static_cast<TypeGenreRessource>(9), {}, {q}), Exception);
         // One comparison covers the five calls above: had one of them written before raising, the
         // rows would differ here.
         EXPECT_EQ(b.Relations(c), LAvant);
       }},
      {"cours absent refusé à sa position",
       [&](TBaseRessourcesCoursEssai& b) {
         const uint32_t c = b.Creer(b.Modele());
         const uint32_t p = b.Prof();
         // The absent course is at position 0 and the good one at 1. The refusal of the first must
         // not stop the second, which gains its teacher and so has one relation.
         EXPECT_EQ(Texte(b.Modifier({999, c}, P, {}, {p})),
                   Refus(CODE_REFUS_COURS_INEXISTANT, {0}));
         EXPECT_EQ(b.Relations(c).size(), 1u);
       }},
  };
  for (const TCas& c : KCas) {
    SCOPED_TRACE(c.Nom);
    // A new base for each case keeps rows and journal entries of one from reaching the next; the
    // trace names the case when an expectation fails.
    TBaseRessourcesCoursEssai b;
    c.Verifier(b);
  }
}

// --- VerifierMultipliciteRelation over the kinds.

// The rows of one base the cases name.
enum class TR { Classe, Partie, Groupe, Prof, Salle };

// A case removes weeks from one relation and asks whether what remains on the course is enough.
// The free function is called directly, without the service, so the table shows its rule alone.
TEST(RessourceCoursMultiplicite, ParGenre) {
  using G = TypeGenreRessource;
  const TypeDomaine T = SemainesDe(1, 10);
  // These weeks lie within the relations, held on 1-52, but outside the 1-40 given to the course's
  // model. Losing them is accepted even when nothing else remains.
  const TypeDomaine LHors = SemainesDe(45, 50);
  struct TCas {
    const char* Nom;
    TR Perd;                 // the relation losing the weeks
    std::vector<TR> Autres;  // held over them besides
    TypeOptionsModifRessource Options;
    int32_t Remplacants;
    TypeDomaine Enlevees;
    // The expected return value: true when the removal is allowed.
    bool Passe;
  };
  // The group is made of the class, so the two do not stand in for each other: losing either while
  // the other stays is refused, unless cSansGererComposantes lifts that link. A part of the class,
  // a teacher or a room does count as a remaining resource. With nothing else left, one
  // replacement or the promise of one is enough.
  const TCas KCas[] = {
      {"groupe seul", TR::Groupe, {}, {}, 0, T, false},
      {"groupe dont seule la classe composante reste", TR::Groupe, {TR::Classe}, {}, 0, T, false},
      {"groupe, composantes non gérées",
       TR::Groupe,
       {TR::Classe},
       {cSansGererComposantes},
       0,
       T,
       true},
      {"groupe et un prof", TR::Groupe, {TR::Prof}, {}, 0, T, true},
      {"classe dont il reste un groupe", TR::Classe, {TR::Groupe}, {}, 0, T, false},
      {"classe et une partie", TR::Classe, {TR::Partie}, {}, 0, T, true},
      {"prof seul", TR::Prof, {}, {}, 0, T, false},
      {"prof et une salle", TR::Prof, {TR::Salle}, {}, 0, T, true},
      {"salle et un groupe", TR::Salle, {TR::Groupe}, {}, 0, T, true},
      {"salle seule, remplacée", TR::Salle, {}, {}, 1, T, true},
      {"salle seule, remplaçant garanti", TR::Salle, {}, {cRemplacantGaranti}, 0, T, true},
      {"salle seule, semaines hors du potentiel", TR::Salle, {}, {}, 0, LHors, true},
  };
  for (const TCas& x : KCas) {
    SCOPED_TRACE(x.Nom);
    TBaseRessourcesCoursEssai b;
    const uint32_t k = b.Classe();
    const uint32_t LPartie = b.Partie(k);
    // Built on k itself: this is what makes the class a component of the group in the cases that
    // oppose them.
    const uint32_t LGroupe = b.Groupe({{G::Classe, k}});
    const uint32_t LProf = b.Prof(), LSalle = b.NouvelleSalle();
    // The numbers exist only once this case's base is filled, so the table names rows by TR and
    // this turns the label into a kind and a number.
    auto Ressource = [&](TR ALigne) -> std::pair<G, uint32_t> {
      switch (ALigne) {
        case TR::Classe:
          return {G::Classe, k};
        case TR::Partie:
          return {G::PartieDivision, LPartie};
        case TR::Groupe:
          return {G::Groupe, LGroupe};
        case TR::Prof:
          return {G::Professeur, LProf};
        // Leaves the switch for the return below, so that the lambda has a return on the path
        // after the switch as well.
        case TR::Salle:
          break;
      }
      return {G::Salle, LSalle};
    };
    const uint32_t c = b.Creer(
        b.Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 1, 40));
    const auto [LGenre, LNumero] = Ressource(x.Perd);
    const uint32_t r = b.Relation(c, LGenre, LNumero, SemainesDe(1, 52));
    for (TR a : x.Autres) {
      const auto [g, n] = Ressource(a);
      b.Relation(c, g, n, SemainesDe(1, 52));
    }
    const TypeRelationCoursRessource R = b.Base->XiRelationCoursRessource()->Article(r);
    // The relation is still whole in the table when the check runs; the weeks to be lost are
    // passed in the context and nothing is removed beforehand.
    EXPECT_EQ(VerifierMultipliciteRelation(
                  &*b.Base, R, r, b.Lire(c),
                  TypeContexteMultiplicite{x.Options, x.Remplacants, {}, x.Enlevees}),
              x.Passe);
  }
}

// --- Main teachers.

TEST_F(RessourceCoursDirect, ProfsPrincipauxAuxPositionsDEntree) {
  const uint32_t K1 = Classe(), K2 = Classe();
  const uint32_t p1 = Prof();
  // The teacher is attached to the class, not to the course: the service has to go from the course
  // to its class and from there to the teacher.
  ProfPrincipal(K1, p1);
  const uint32_t c1 = Creer(Modele());
  Relation(c1, TypeGenreRessource::Classe, K1);
  // K2 has no main teacher: refused at its position.
  const uint32_t c2 = Creer(Modele());
  Relation(c2, TypeGenreRessource::Classe, K2);
  const uint32_t LCours[3] = {999, c1, c2};
  // Positions are those of the array given: c2 is reported at 2, where a list cleared of the
  // absent 999 would have given 1. The absent course itself is not reported by this operation,
  // unlike in Modifier.
  EXPECT_EQ(Texte(Ressources->AjouterProfsPrincipaux(DateVide(), LCours)),
            Refus(CODE_REFUS_CLASSE_SANS_PROF_PRINC, {2}));
  // ChercherRelation gives 0 when there is no such relation, so a non-zero number shows that p1
  // was added to c1 despite the refusal of c2.
  EXPECT_NE(
      Base->XiRelationCoursRessource()->ChercherRelation(c1, TypeGenreRessource::Professeur, p1),
      0u);
}

TEST_F(RessourceCoursDirect, ProfsPrincipauxAnnulesJamaisLusCommeSucces) {
  const uint32_t K = Classe();
  const uint32_t p = Prof();
  ProfPrincipal(K, p);
  const uint32_t f = Fils(Pere());
  const uint32_t c = Creer(Modele());
  Relation(c, TypeGenreRessource::Classe, K);
  const uint32_t d = Creer(Modele());
  Relation(d, TypeGenreRessource::Classe, K);
  // The second addition raises: the whole call is rolled back.
  Journal.Echecs.insert("MarquerRessource");
  // The child is refused for its own reason at 0, while c and d at 1 and 2 would be acceptable but
  // for the failure.
  const uint32_t LCours[3] = {f, c, d};
  const int32_t LValidations = Transactions->Validations;
  const TypeRefusMultiple r = Ressources->AjouterProfsPrincipaux(DateVide(), LCours);
  // Both courses of the failed transaction are reported, and the earlier refusal keeps its own
  // code beside them. A caller that looks for an empty list to mean success is thus not misled.
  EXPECT_EQ(Texte(r),
            Refus(CODE_REFUS_COURS_NON_SIMPLE, {0}) + Refus(CODE_REFUS_TRANSACTION, {1, 2}));
  // No teacher may remain on c, and the commit count must not have moved.
  EXPECT_EQ(
      Base->XiRelationCoursRessource()->ChercherRelation(c, TypeGenreRessource::Professeur, p), 0u);
  EXPECT_EQ(Transactions->Validations, LValidations);
}

// --- Rights.

class TUtilisateurRessourcesEssai : public TObjetInterfacable,
                                    public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurRessourcesEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurRessourcesEssai() : TObjetInterfacable(true) {}
  int32_t GetIdentConnexion() override { return 7; }
};
// Answers that the request does not come from an administrator, which is the condition the
// reserved option is tested against.
class TModificateurEssai : public TObjetInterfacable, public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TModificateurEssai, TObjetInterfacable)
  TS_INTERFACES(IDroitsRequeteCours)
  TModificateurEssai() : TObjetInterfacable(true) {}
  bool RequeteAdministrateur() override { return false; }
};

TEST_F(RessourceCoursDirect, DomaineClotureReserveALAdministrateur) {
  const uint32_t c = Creer(Modele());
  const uint32_t p = Prof();
  const uint32_t r = Relation(c, TypeGenreRessource::Professeur, p);
  // Both registrations are named locals, so they live until the end of the test; unnamed
  // temporaries would be destroyed before the calls below.
  TInscriptionExtensions LUtilisateur(IGestionUtilisateurConnecte::IID,
                                      Nouveau<TUtilisateurRessourcesEssai>());
  TInscriptionExtensions LDroits(IDroitsRequeteCours::IID, Nouveau<TModificateurEssai>());
  const TypeOptionsModifRessource LCloture{cAussiDomaineCloture};
  // The inner Prof() runs before Modifier, so a new teacher row exists even though the call
  // raises. That is why relations are counted afterwards and not teachers.
  EXPECT_THROW(
      Modifier({c}, TypeGenreRessource::Professeur, {}, {Prof()}, SemainesDe(1, 52), LCloture),
      EResultat);
  // The same option is tried through the second way of changing a relation, by its weeks, so that
  // the right is checked on both.
  EXPECT_THROW(Ressources->SetDomaineRelationCoursRessource(
                   DateVide(), r, SemainesDe(1, 10), TypeGenreRessource::Professeur, {}, LCloture),
               EResultat);
  EXPECT_EQ(Relations(c).size(), 1u);
  // Without the reserved option the modifying user goes on.
  EXPECT_TRUE(Modifier({c}, TypeGenreRessource::Professeur, {}, {Prof()}).empty());
}

}  // namespace
}  // namespace ressource_cours_direct_test
}  // namespace tessaron

namespace tessaron {
namespace ressource_cours_direct_test {
namespace {

// --- Variable-membership groups.

class DifferencierGaev : public ::testing::Test, public TBaseRessourcesCoursEssai {
 protected:
  // Sets two groups, each on one part of the same partition of a class, and three courses holding
  // the first group. The tests replace Remplace by Remplacant from Cours1 and look at which of the
  // other two courses follow.
  void SetUp() override {
    using G = TypeGenreRessource;
    const uint32_t k = Classe();
    const uint32_t x = Partition(true);
    Partie1 = Partie(k, x);
    Partie2 = Partie(k, x);
    Remplace = Groupe({{G::PartieDivision, Partie1}});
    Remplacant = Groupe({{G::PartieDivision, Partie2}});
    Cours1 = CoursPlace(3);
    Relation(Cours1, G::Professeur, Prof());
    Relation(Cours1, G::Groupe, Remplace, SemainesDe(1, 52));
    // Cours1 holds the part directly as well as through its group.
    Relation(Cours1, G::PartieDivision, Partie1, SemainesDe(1, 52));
    // At the same time, through the group's component.
    Chevauchant = CoursPlace(4);
    Relation(Chevauchant, G::Professeur, Prof());
    Relation(Chevauchant, G::Groupe, Remplace, SemainesDe(1, 52));
    // Elsewhere in the week.
    Ailleurs = CoursPlace(20);
    Relation(Ailleurs, G::Professeur, Prof());
    Relation(Ailleurs, G::Groupe, Remplace, SemainesDe(1, 52));
  }
  // Looks for a relation of kind group whatever its weeks; a part held directly does not count.
  bool A(uint32_t ACours, uint32_t AGroupe) {
    return Base->XiRelationCoursRessource()->ChercherRelation(ACours, TypeGenreRessource::Groupe,
                                                              AGroupe) != 0;
  }
  uint32_t Partie1 = 0, Partie2 = 0, Remplace = 0, Remplacant = 0, Cours1 = 0, Chevauchant = 0,
           Ailleurs = 0;
};

TEST_F(DifferencierGaev, LeCoursEtSesChevauchantsPrennentLeGroupeDonne) {
  // The service takes this by reference and may write it, so a local copy is passed and the
  // fixture's value stays available for comparison. Given an existing group, it must come back
  // unchanged.
  uint32_t LRemplacant = Remplacant;
  EXPECT_TRUE(Ressources->DifferencierGaev(DateVide(), Cours1, Remplace, LRemplacant, u"", false)
                  .EstVide());
  EXPECT_EQ(LRemplacant, Remplacant);
  for (uint32_t c : {Cours1, Chevauchant}) {
    SCOPED_TRACE(c);
    EXPECT_FALSE(A(c, Remplace));
    EXPECT_TRUE(A(c, Remplacant));
  }
  // This course holds the same group but does not overlap Cours1, so it keeps it: the replacement
  // is not made for the group as a whole.
  EXPECT_TRUE(A(Ailleurs, Remplace));
  EXPECT_FALSE(A(Ailleurs, Remplacant));
}

TEST_F(DifferencierGaev, ElevesNonConstantsRienNeChange) {
  // The overlapping course holds its group on some weeks only.
  TXiRelationCoursRessource* t = Base->XiRelationCoursRessource();
  const uint32_t r = t->ChercherRelation(Chevauchant, TypeGenreRessource::Groupe, Remplace);
  // The row is read, changed and written back whole, so that the weeks are the one field that
  // differs.
  TypeRelationCoursRessource x = t->Article(r);
  x.DomaineRelation = SemainesDe(1, 20);
  t->Modifier(r, x);
  const std::vector<std::string> LAvant = Relations(Cours1);
  uint32_t LRemplacant = Remplacant;
  // Cours1 holds the group on weeks 1-52 and the overlapping course on 1-20, so the pupils are not
  // the same throughout. The refusal concerns both courses: neither may have been changed.
  EXPECT_EQ(Ressources->DifferencierGaev(DateVide(), Cours1, Remplace, LRemplacant, u"", false),
            TypeRefus{CODE_REFUS_GROUPE_INDIVISIBLE});
  EXPECT_EQ(Relations(Cours1), LAvant);
  EXPECT_TRUE(A(Chevauchant, Remplace));
}

TEST_F(DifferencierGaev, RefusAvantToutChangement) {
  uint32_t LRemplacant = Remplacant;
  EXPECT_EQ(Ressources->DifferencierGaev(DateVide(), 999, Remplace, LRemplacant, u"", false),
            TypeRefus{CODE_REFUS_COURS_INEXISTANT});
  EXPECT_EQ(Ressources->DifferencierGaev(DateVide(), Pere(), Remplace, LRemplacant, u"", false),
            TypeRefus{CODE_REFUS_COURS_NON_SIMPLE});
  // Made of a whole class and not of a part of the partition, this group is refused under its own
  // code although the course is a valid one.
  const uint32_t LOrdinaire = Groupe({{TypeGenreRessource::Classe, Classe()}});
  EXPECT_EQ(Ressources->DifferencierGaev(DateVide(), Cours1, LOrdinaire, LRemplacant, u"", false),
            TypeRefus{CODE_REFUS_CONDITIONS_SPECIFIQUES});
  // Checked once after the three refusals, since a change made by one of them would still show
  // here.
  EXPECT_TRUE(A(Cours1, Remplace));
}

}  // namespace
}  // namespace ressource_cours_direct_test
}  // namespace tessaron
