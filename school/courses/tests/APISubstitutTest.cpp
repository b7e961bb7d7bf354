// The substitute facade: its frame (validated course, blocked API), the room
// argument, the local courses, the normal course a placement replaces and
// the removal of weeks except locked ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "essais/RefusEssai.h"
#include "school/courses/tests/BaseSubstitutsEssai.h"
#include "school/engine/TableauIndices.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

using essai::Refus;
namespace essai_api_substitut {
namespace {

// Fixture of the facade tests. It joins gtest's fixture with the shared base of the substitutes'
// tests, through which the bodies reach Facade, Base and the creation helpers, and adds only a
// count of the local courses.
class APISubstitut : public ::testing::Test, public TBaseSubstitutsEssai {
 protected:
  // Scans every course number and adds the Boolean as 0 or 1. A result of 0 after a release or a
  // refusal shows that no temporary course is left in the table.
  int32_t NbLocaux() {
    int32_t n = 0;
    for (uint32_t c : Base->XiCours()->GetNumerosArticles()) n += EstNumeroLocal(c);
    return n;
  }
};

// One room argument carries three meanings, which PaireSalle splits into a flag and a number: 0
// gives false and 0, 0xFFFFFFFF gives true and 0, and a real number such as 17 gives true and 17.
// The flag is thus the only thing that tells the first two apart.
TEST(APISubstitutSalle, ArgumentDeSalle) {
  struct {
    uint32_t Salle;
    bool Remplacer;
    uint32_t Directe;
  } const KCas[] = {{0, false, 0}, {0xFFFFFFFFu, true, 0}, {17, true, 17}};
  for (const auto& k : KCas) {
    // Both outputs start at values the case does not expect, the opposite flag and 99, so an
    // output left unwritten fails the test.
    bool r = !k.Remplacer;
    uint32_t d = 99;
    TAPISubstitut::PaireSalle(k.Salle, r, d);
    EXPECT_EQ(r, k.Remplacer) << k.Salle;
    EXPECT_EQ(d, k.Directe) << k.Salle;
  }
}

// Every blocked operation lifts the block on its way out, also when the
// forwarded operation raises; a validated one refuses a father first.
TEST_F(APISubstitut, CadreBloqueEtValide) {
  // Same status and weeks as the normal course below; only the father parentage differs, so the
  // refusal can come from nothing else.
  const uint32_t LPere =
      Cours(TypeStatutCours::EnseignementNormal, 1, 40, 1, 40, TypeParenteCours::CoursPere);
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t LConseil = Cours(TypeStatutCours::ConseilDeClasse, 1, 40, 1, 40);
  // A fatal check, because the rest of the test dereferences the publisher.
  ASSERT_TRUE(Base->Publisher());
  // Message is a fragment to find in the refusal's text, not the whole text. An empty one accepts
  // any wording and only asks that something is raised.
  struct {
    const char* Cas;
    std::function<void()> Appel;
    std::string Message;
  } const KCas[] = {
      {"annuler un père",
       [&] { Facade->AnnulerCours(LPere, SemainesDe(1, 1), cacManuelle, 0, {}); },
       "Le cours est invalide"},
      {"annuler un absent",
       [&] { Facade->AnnulerCours(4242, SemainesDe(1, 1), cacManuelle, 0, {}); },
       "Le cours est invalide"},
      {"annuler un conseil",
       [&] { Facade->AnnulerCours(LConseil, SemainesDe(1, 1), cacManuelle, 0, {}); },
       "Statut cours non supporté"},
      {"ressource d'un père",
       [&] {
         Facade->ModifierRessourceSubstitut(LPere, TypeGenreRessource::Salle, 0, 0, 0,
                                            SemainesDe(1, 1), SemainesDe(1, 1), 0, 1, cForcerNon,
                                            {});
       },
       "Le cours est invalide"},
      {"faire place à une salle inconnue",
       [&] {
         // Here the unknown number is a resource, not a course, so the refusal does not come from
         // the course validation that the other cases meet.
         Facade->FairePlaceRessource(TypeGenreRessource::Salle, 4242, SemainesDe(1, 2), 0, 1, 0,
                                     cForcerNon);
       },
       ""},
      {"enlever même verrouillé d'un normal",
       [&] { Facade->EnleverDomaineSubstitutMemeVerrouille(n, SemainesDe(1, 1), 0); },
       "Seulement accepté sur substitut"},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    const std::string m = Refus(k.Appel);
    if (!k.Message.empty()) {
      EXPECT_NE(m.find(k.Message), std::string::npos) << m;
    }
    // This carries the case with an empty message: "(rien)" would mean that the call raised
    // nothing.
    EXPECT_NE(m, "(rien)");
    // Checked after each case rather than once at the end, so a block left behind is reported
    // under the case that left it.
    EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
  }
  // A caller's own block stays whole: one unblock lifts it.
  Base->Publisher()->BloquerApi();
  // The council is refused while the caller already holds a block. The block must still be there
  // afterwards, so the facade took off no more than it put on; the single unblock that follows
  // then shows it left no extra level.
  EXPECT_ANY_THROW(Facade->AnnulerCours(LConseil, SemainesDe(1, 1), cacManuelle, 0, {}));
  EXPECT_TRUE(Base->Publisher()->GetBlocageApi());
  Base->Publisher()->DebloquerApi();
  EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
}

// The Boolean forms empty their outputs and answer false on failure.
TEST_F(APISubstitut, FormeBooleenneVideSesSorties) {
  // Both outputs hold an entry beforehand, so finding them empty proves that the call cleared
  // them. An empty list of sessions counts as a success.
  TypeCardinalDomaineDynArray LResultat{{5, SemainesDe(1, 1)}};
  TypeCardinalDomaineDynArray LEchecs{{6, SemainesDe(1, 1)}};
  EXPECT_TRUE(Facade->ModifierDureeSeances({}, 1, LResultat, LEchecs, OOT_AnnulerSiErreur));
  EXPECT_TRUE(LResultat.empty());
  EXPECT_TRUE(LEchecs.empty());
  EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
}

// Model 0 means no model. The course then starts with default content: a replacement status, the
// duration asked and no relation.
TEST_F(APISubstitut, SubstitutTmpSansModele) {
  // The second domain, the potential weeks, is the one that is required. Giving weeks 1 to 2 as
  // the model's weeks does not make up for it, and the refusal leaves no local course.
  EXPECT_EQ(Refus([&] { Facade->CreerSubstitutTmp(0, SemainesDe(1, 2), TypeDomaine(), 2); }),
            "Création cours sans domaine ");
  EXPECT_EQ(NbLocaux(), 0);
  const uint32_t t = Facade->CreerSubstitutTmp(0, TypeDomaine(), SemainesDe(3, 4), 3);
  ASSERT_TRUE(EstNumeroLocal(t));
  const TypeCours c = Lire(t);
  EXPECT_EQ(c.StatutCours, TypeStatutCours::EnseignementRemplacement);
  EXPECT_EQ(c.Duree, 3u);
  // An unplaced course holds the number of places in a week, one past the last index, which goes
  // with the state APoser below. Its weeks sit in the potential domain while the actual domain
  // stays empty.
  EXPECT_EQ(c.Place, PlacesParSemaine());
  EXPECT_TRUE(c.DomaineCours.EstVide());
  EXPECT_EQ(c.DomainePotentiel, SemainesDe(3, 4));
  EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
  EXPECT_TRUE(Base->XiRelationCoursRessource()->ListerRelationsDuCours(t).empty());
  Facade->LibererSubstitutTmp(t);
  EXPECT_FALSE(Existe(t));
}

// With a model: its status turned into a substitute's, its relations over
// the model's weeks copied as local relations over the potential weeks.
TEST_F(APISubstitut, SubstitutTmpDuModele) {
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t LSalle = NouvelleSalle();
  Ressource(n, TypeGenreRessource::Salle, LSalle);
  // The model is read on week 5 and the copy is meant for week 9. Since the two differ, the check
  // of DomaineRelation below would show a copy that kept the model's weeks.
  const uint32_t t = Facade->CreerSubstitutTmp(n, SemainesDe(5, 5), SemainesDe(9, 9), 1);
  EXPECT_EQ(Lire(t).StatutCours, TypeStatutCours::EnseignementRemplacement);
  EXPECT_EQ(Lire(t).NumeroMatiere, Lire(n).NumeroMatiere);
  const std::vector<uint32_t> r = Base->XiRelationCoursRessource()->ListerRelationsDuCours(t);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_TRUE(EstNumeroLocal(r[0]));
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(r[0]).NumeroRessource, LSalle);
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(r[0]).DomaineRelation, SemainesDe(9, 9));
  Facade->LibererSubstitutTmp(t);
  EXPECT_FALSE(Existe(t));
  EXPECT_TRUE(Base->XiRelationCoursRessource()->ListerRelationsDuCours(t).empty());
  // Releasing the temporary course removes its own copied relation, while the model keeps its one
  // room.
  EXPECT_EQ(Base->XiRelationCoursRessource()->ListerRelationsDuCours(n).size(), 1u);
}

// This form of creation also writes a precision of right, as a local row tied to the temporary
// course. The release has to remove that row with the course, otherwise it would refer to a course
// that no longer exists.
TEST_F(APISubstitut, LibererApresDroitSuppression) {
  TypePrecisionDroitPour LPour;
  LPour.Genre = GPDP_Professeur;
  LPour.NumeroPour = Professeur();
  const uint32_t t =
      Facade->CreerSubstitutTmpAvecDroitSuppression(0, TypeDomaine(), SemainesDe(2, 2), 1, LPour);
  const std::vector<uint32_t> p = Base->XiPrecisionDroit()->ListerParCours(t);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_TRUE(EstNumeroLocal(p[0]));
  EXPECT_EQ(Base->XiPrecisionDroit()->Article(p[0]).Genre, GPD_SuppressionCours);
  Facade->LibererSubstitutTmp(t);
  EXPECT_FALSE(Existe(t));
  EXPECT_TRUE(Base->XiPrecisionDroit()->ListerParCours(t).empty());
  EXPECT_EQ(NbLocaux(), 0);
}

// From a reference course and the replacement weeks, the facade finds the normal course to cancel
// and on which weeks. The substitute s covers weeks 5 and 6 of n: asked for 6 to 9, only the
// shared week 6 is cancelled; asked for 20 to 21, nothing is shared and all the weeks of s, 5 to
// 6, are taken instead.
TEST_F(APISubstitut, RemplacementCoursRef) {
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t h = Cours(TypeStatutCours::EnseignementHistorique, 1, 40, 1, 40);
  const uint32_t s = Substitut(5, 6, n);
  struct {
    const char* Cas;
    uint32_t Ref;
    TypeDomaine Remplacement;
    uint32_t Normal;
    TypeDomaine Annulation;
  } const KCas[] = {
      {"aucun", 0, SemainesDe(1, 1), 0, {}},
      {"normal", n, SemainesDe(2, 3), n, SemainesDe(2, 3)},
      {"historique", h, SemainesDe(2, 3), h, SemainesDe(2, 3)},
      {"substitut, semaines communes", s, SemainesDe(6, 9), n, SemainesDe(6, 6)},
      {"substitut, semaines sans rapport", s, SemainesDe(20, 21), n, SemainesDe(5, 6)},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    // Both outputs start filled, so the case without reference proves that they are reset to 0 and
    // to no week.
    uint32_t LNormal = 99;
    TypeDomaine LAnnulation = SemainesDe(40, 40);
    Facade->RemplacementCoursRefEnAnnulationCoursNormal(k.Ref, k.Remplacement, LNormal,
                                                        LAnnulation);
    EXPECT_EQ(LNormal, k.Normal);
    EXPECT_EQ(LAnnulation, k.Annulation);
  }
  uint32_t LNormal = 0;
  TypeDomaine LAnnulation;
  // Caught by type and compared on the whole text, number included; an exception of another type
  // would escape and fail the test.
  try {
    Facade->RemplacementCoursRefEnAnnulationCoursNormal(4242, SemainesDe(1, 1), LNormal,
                                                        LAnnulation);
    ADD_FAILURE();
  } catch (const EErreurPoseSubstitut& e) {
    EXPECT_EQ(VersUtf8(e.Message()), "Cours réf inexistant: 4242");
  }
}

TEST_F(APISubstitut, EnleverSaufVerrouille) {
  // The lock is set on the week itself, with no course named, and it stays for the whole test. The
  // calls below work on one substitute of weeks 5 to 8, each starting from what the previous one
  // left, so their order matters.
  Verrouiller(SemainesDe(6, 6));
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t s = Substitut(5, 8, n);
  EXPECT_EQ(Facade->DomaineNonVerrouille(SemainesDe(5, 7)), SemainesDe(5, 5) + SemainesDe(7, 7));
  // One locked week among them: the others go, the answer is false.
  EXPECT_FALSE(Facade->EnleverDomaineSubstitutSaufVerrouille(s, SemainesDe(5, 6), 0));
  // Week 5 went and the locked week 6 stayed, so false means "not everything was removed", not
  // "nothing was done".
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(6, 8));
  // All locked: nothing goes.
  EXPECT_FALSE(Facade->EnleverDomaineSubstitutSaufVerrouille(s, SemainesDe(6, 6), 0));
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(6, 8));
  // None locked: true.
  EXPECT_TRUE(Facade->EnleverDomaineSubstitutSaufVerrouille(s, SemainesDe(8, 8), 0));
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(6, 7));
  // Even locked weeks, through the facade (the server's own forcing).
  Facade->EnleverDomaineSubstitutMemeVerrouille(s, SemainesDe(6, 6), 0);
  // Week 6 goes in spite of its lock, which leaves week 7 out of 6 and 7.
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(7, 7));
  EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
}

// Simple replacements only: a substitute whose teachers outnumber the
// normal course's is left out; a permanence without teacher is recorded
// under 0; a substitute that swaps the teacher gives its new teacher.
TEST_F(APISubstitut, RemplacantsSimples) {
  // The normal course has one teacher, P1, and one class. Each substitute sits on its own week
  // from 3 to 6, so each is judged alone against that pair.
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t LClasse = Classe();
  const uint32_t P1 = Professeur(), P2 = Professeur(), P3 = Professeur(), P4 = Professeur();
  Ressource(n, TypeGenreRessource::Professeur, P1);
  Ressource(n, TypeGenreRessource::Classe, LClasse);
  const uint32_t x2 = Substitut(3, 3, n);
  Ressource(x2, TypeGenreRessource::Professeur, P2);
  Ressource(x2, TypeGenreRessource::Professeur, P3);
  Ressource(x2, TypeGenreRessource::Classe, LClasse);
  const uint32_t xp = Substitut(4, 4, n, TypeStatutCours::EnseignementPermanence);
  Ressource(xp, TypeGenreRessource::Classe, LClasse);
  const uint32_t x1 = Substitut(5, 5, n);
  Ressource(x1, TypeGenreRessource::Professeur, P4);
  Ressource(x1, TypeGenreRessource::Classe, LClasse);
  // Another class only: left out.
  const uint32_t xa = Substitut(6, 6, n);
  Ressource(xa, TypeGenreRessource::Professeur, P3);
  Ressource(xa, TypeGenreRessource::Classe, Classe());

  IPtr<TMultiAssociationCardinalCardinal> a =
      Nouveau<TMultiAssociationCardinalCardinal>(0xFFFFFFFFu, false);
  IPtr<TTableauIndices> LProfs = Nouveau<TTableauIndices>(false);
  IPtr<TTableauIndices> LMatieres = Nouveau<TTableauIndices>(false);
  // The facade is handed plain pointers to the collectors, while the smart pointers above keep
  // them alive.
  const TMultiAssociationCardinalCardinal* pa = a.get();
  const TObjetInterfacable* pp = LProfs.get();
  const TObjetInterfacable* pm = LMatieres.get();
  Facade->AjouterRemplacantsPourCours(n, SemainesDe(1, 40), drRemplacantsSimplesSeulement, pa, pp,
                                      pm);
  std::vector<std::pair<uint32_t, uint32_t>> LPaires;
  uint32_t k = 0, v = 0;
  // The first call and the following ones fill the key and the value and answer false when no pair
  // is left. The sort below keeps the expectation free of the iteration order.
  for (bool b = a->PremiereAssociation(k, v); b; b = a->AssociationSuivante(k, v))
    LPaires.emplace_back(k, v);
  std::sort(LPaires.begin(), LPaires.end());
  // The key is the teacher and the value the substitute course. x2 is absent with two teachers
  // against one, xa because its class is not the normal course's.
  EXPECT_EQ(LPaires, (std::vector<std::pair<uint32_t, uint32_t>>{{0, xp}, {P4, x1}}));
  // The key 0 of the permanence is not a teacher and does not enter this table.
  EXPECT_EQ(std::vector<uint32_t>(LProfs->begin(), LProfs->end()), std::vector<uint32_t>{P4});
  EXPECT_EQ(std::vector<uint32_t>(LMatieres->begin(), LMatieres->end()),
            std::vector<uint32_t>{Lire(x1).NumeroMatiere});
  // Any teacher new to the course counts otherwise; P2 and P3 too.
  IPtr<TTableauIndices> LTous = Nouveau<TTableauIndices>(false);
  const TObjetInterfacable* pt = LTous.get();
  // Null collectors are accepted: the caller here only wants the teachers.
  const TMultiAssociationCardinalCardinal* LAucune = nullptr;
  const TObjetInterfacable* LRien = nullptr;
  Facade->AjouterRemplacantsPourCours(n, SemainesDe(1, 40), drProfsNouveauxSontRemplacants, LAucune,
                                      pt, LRien);
  // P3 teaches in both x2 and xa but is listed once. P1, already on the normal course, is not a
  // replacement.
  EXPECT_EQ(std::vector<uint32_t>(LTous->begin(), LTous->end()),
            (std::vector<uint32_t>{P2, P3, P4}));
  // The same two courses as in the simple pass, the permanence without teacher included.
  EXPECT_EQ(Facade->RemplacantsSurPlacePourCours(n, SemainesDe(1, 40)),
            (std::vector<uint32_t>{xp, x1}));
}

}  // namespace
}  // namespace essai_api_substitut
}  // namespace tessaron
