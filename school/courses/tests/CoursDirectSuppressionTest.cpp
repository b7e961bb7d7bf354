// The course service's deletions and reshapings: Supprimer (locks, sons
// first, a refused course left whole, the raise option), SupprimerSurDomaine,
// DupliquerPermuter, CoursFilsEnSimples and the change of a calendar's
// periods with its remapping of weeks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/tests/BaseCoursDirectEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesCours.h"

namespace tessaron {
namespace essai_cours_direct_suppression {

// The course facade's deletion through the service's Supprimer, a depose
// that writes the course unplaced (refused, after writing, for the courses
// of Refuses) and a duplication of a father with its sons and relations.
class TFacadeSuppressionEssai : public TFacadeCoursDirectEssai {
 public:
  TS_CLASSE(TFacadeSuppressionEssai, TFacadeCoursDirectEssai)
  using TFacadeCoursDirectEssai::TFacadeCoursDirectEssai;
  // Goes back into the service with a one-course list, so a deletion that the service asks of its
  // facade runs through the real Supprimer. The list of refusals is folded into the single
  // TypeRefus this signature returns. Service must be set before the first call.
  TypeRefus SupprimerCours(const TypeDateEffet& ADate, uint32_t ACours,
                           const TypeOptionsSuppressionCours& AOptions) override {
    J->Noter("Cours.SupprimerCours " + std::to_string(ACours));
    const uint32_t LUn[1] = {ACours};
    return RefusDeRefusMultiple(Service->Supprimer(ADate, LUn, AOptions));
  }
  // The state is written as APoser before Refuses is looked at, so a refused course has already
  // been changed when the refusal comes back. The caller has to undo that write, which is what
  // FilsRefuseGardeLePereIntact checks.
  TypeRefus DeposerCours(const TypeDateEffet&, uint32_t ACours, const TypeDomaine&,
                         const TypeOptionsDeposeCours&) override {
    J->Noter("Cours.DeposerCours " + std::to_string(ACours));
    TypeCours c;
    B->XiCours()->LireExistant(ACours, c);
    c.Etat = TypeEtatCours::APoser;
    E->DoModifierCours(ACours, c);
    if (std::count(Refuses.begin(), Refuses.end(), ACours))
      return TypeRefus{CODE_REFUS_COURS_VERROUILLE};
    return {};
  }
  // The father is copied first because its new number is needed to attach the copied sons. The
  // sons are listed from the source course, and the number returned is that of the new father.
  uint32_t DupliquerUnique(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine, bool,
                           int32_t) override {
    const uint32_t LPere = Copier(ACours, 0, ADomaine);
    for (uint32_t f : B->XiCours()->ListerCoursFils(ACours)) Copier(f, LPere, ADomaine);
    return LPere;
  }
  // Builds the copy from the record as read, with ADomaine as its potential weeks and no placed
  // weeks. When APere is 0, NumeroCoursPere keeps the value read from the source.
  uint32_t Copier(uint32_t ACours, uint32_t APere, const TypeDomaine& ADomaine) {
    TypeCours c;
    B->XiCours()->LireExistant(ACours, c);
    c.DomainePotentiel = ADomaine;
    c.DomaineCours = TypeDomaine();
    if (APere) c.NumeroCoursPere = APere;
    const uint32_t n = E->DoCreerCours(c);
    // Relations are listed on the source and written with the copy's number. Their resource and
    // their weeks are carried over unchanged, so DomaineRelation is not narrowed to ADomaine.
    for (uint32_t r : B->XiRelationCoursRessource()->ListerRelationsDuCours(ACours)) {
      TypeRelationCoursRessource x = B->XiRelationCoursRessource()->Article(r);
      x.NumeroCours = n;
      E->DoCreerRelationCoursRessource(x);
    }
    return n;
  }
  // Set by the fixture once both objects exist; SupprimerCours dereferences it without a test.
  TServiceCoursDirect* Service = nullptr;
  // Numbers of the courses whose depose is refused; empty by default, so a test must fill it
  // before calling the service.
  std::vector<uint32_t> Refuses;
};

// The substitute facade: records what the period change asks of it.
class TSubstitutsPeriodeEssai : public TServiceCoursEssai, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsPeriodeEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceSubstitut)
  using TServiceCoursEssai::TServiceCoursEssai;
  // Only leaves a trace in the journal; no substitute is touched. The text of the domain ends the
  // entry, which lets a test check the exact weeks.
  void FairePlaceTousSubstituts(const TypeDomaine& d) override {
    J->Noter("Substitut.FairePlaceTous " + VersUtf8(d.ToString()));
  }
  void EnleverDomaineSubstitutMemeVerrouille(uint32_t s, const TypeDomaine& d, uint32_t) override {
    J->Noter("Substitut.EnleverDomaine " + std::to_string(s) + " " + VersUtf8(d.ToString()));
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceSubstitut::IID, nullptr));
  }
};

// The cancellations writer: ModifierDomaine recorded and applied.
class TAnnulationsPeriodeEssai : public TAnnulationsEssai {
 public:
  TS_CLASSE(TAnnulationsPeriodeEssai, TAnnulationsEssai)
  using TAnnulationsEssai::TAnnulationsEssai;
  // Removal comes before addition, so a week found in both domains ends up present. With 11-14
  // stored, removing 11-12 and adding nothing leaves 13-14. The journal entry names the weeks
  // removed, not those added.
  void ModifierDomaine(uint32_t n, const TypeDomaine& AEnleve,
                       const TypeDomaine& AAjoute) override {
    J->Noter("AnnulationCoursDirect.ModifierDomaine " + std::to_string(n) + " -" +
             VersUtf8(AEnleve.ToString()));
    TypeAnnulationCours a;
    B->XiAnnulationCours()->LireExistant(n, a);
    a.DomaineAnnulation = (a.DomaineAnnulation - AEnleve) + AAjoute;
    B->XiAnnulationCours()->Modifier(n, a);
  }
};

// Shared base of the fixtures below: it puts TFacadeSuppressionEssai in front of the service and
// offers short builders for courses, relations and people. CoursPermute and ChangementPeriodes
// derive from it and add their own data in SetUp.
class CoursDirectSuppression : public ::testing::Test, public TBaseCoursDirectEssai {
 public:
  // The IServiceCours entry is cleared before Facade2 is built on the same Proxies. The tests
  // depend on the service's calls landing in Facade2, since Refuses acts only there. Facade2 and
  // the service refer to each other, hence the separate assignment of Service.
  CoursDirectSuppression() {
    Proxies.SetProxy(IServiceCours::IID, nullptr);
    Facade2 = Nouveau<TFacadeSuppressionEssai>(&Proxies, &*Base, &Journal, Ecrivain.get());
    Facade2->Service = Service.get();
    const TypeCours LCours = Base.CoursValide();
    Refs.Utiliser(Base->XiAlternance(), LCours.NumeroAlternance);
    Refs.Utiliser(Base->XiMatiere(), LCours.NumeroMatiere);
    Refs.Utiliser(Base->XiModalite(), LCours.NumeroModalite);
    Refs.Utiliser(Base->XiPonderation(), LCours.NumeroPonderation);
  }
  // AP and AD are the first and last weeks. A son needs the number of a father already created,
  // passed as APere.
  uint32_t Cours(TypeParenteCours AParente, int32_t AP, int32_t AD,
                 TypeEtatCours AEtat = TypeEtatCours::APoser, uint32_t APere = 0) {
    TypeCours c = Modele(TypeStatutCours::EnseignementNormal, AParente, AP, AD);
    c.Etat = AEtat;
    c.NumeroCoursPere = APere;
    // Derived from the course itself, so it is asked for after the other fields are filled in.
    c.NumeroAlternance = Base->RequetesAlternance()->AlternanceDuCours(c);
    return Creer(c);
  }
  uint32_t Simple(int32_t AP, int32_t AD, TypeEtatCours AEtat = TypeEtatCours::APoser) {
    return Cours(TypeParenteCours::CoursSimple, AP, AD, AEtat);
  }
  // Subject and alternance are taken from the stored course, so the course must be created first.
  // ADomaine is written as given and may cover fewer weeks than the course.
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                    const TypeDomaine& ADomaine) {
    const TypeCours c = Lire(ACours);
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroMatiere = c.NumeroMatiere;
    r.NumeroAlternance = c.NumeroAlternance;
    r.DomaineRelation = ADomaine;
    return Ecrivain->DoCreerRelationCoursRessource(r);
  }
  uint32_t Professeur(const char16_t* ANom) {
    TypeProfesseur r;
    Base->XiProfesseur()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.NombreDOccurences = 1;
    return Refs.Creer(Base->XiProfesseur(), r);
  }
  uint32_t Groupe(const char16_t* ANom) {
    TypeGroupe r;
    Base->XiGroupe()->ValeursParDefaut(r);
    r.NomKIV = ANom;
    r.NomMALVERO = ANom;
    return Refs.Creer(Base->XiGroupe(), r);
  }
  // The resource of the course's only relation of that kind (0: none).
  uint32_t RessourceDe(uint32_t ACours, TypeGenreRessource AGenre) {
    const std::vector<uint32_t> l =
        Base->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenre(ACours, AGenre);
    // Two or more relations of the kind also give 0, so a son that wrongly kept an old resource
    // beside the new one is not mistaken for a correct one.
    return l.size() == 1 ? Base->XiRelationCoursRessource()->Article(l[0]).NumeroRessource : 0;
  }
  bool Existe(uint32_t n) { return Base->XiCours()->ArticleExiste(n); }
  // rfind with position 0 can match only at the very start of an entry, so callers give the
  // beginning of the text and may leave out its end.
  bool Appele(const std::string& ADebut) {
    return std::any_of(Journal.Appels.begin(), Journal.Appels.end(),
                       [&](const std::string& a) { return a.rfind(ADebut, 0) == 0; });
  }
  // The values are positions in the list passed to the service, not course numbers. A code that
  // was not reported gives an empty vector, which lets a test compare directly with an expected
  // empty list.
  static std::vector<int32_t> Indices(const TypeRefusMultiple& r, TypeCodeRefus ACode) {
    for (const auto& e : r)
      if (e.CodeRefus == ACode) return e.IndicesRefuses;
    return {};
  }
  static TypeDateEffet Vide() { return TypeDateEffet{0, 0, false, false, true}; }

  IPtr<TFacadeSuppressionEssai> Facade2;
  TReferencesRequisesEssai Refs;
};

// --- Supprimer

TEST_F(CoursDirectSuppression, SupprimerVerrouillesEtOptionRaise) {
  // Leve says whether the call must throw; VerrouilleSupprime says whether the locked course must
  // go. The second is read only when nothing is thrown.
  struct Cas {
    const char* Nom;
    TypeOptionsSuppressionCours Options;
    bool Leve;
    bool VerrouilleSupprime;
  };
  const Cas LCas[] = {
      {"sans option", {}, false, false},
      {"cAutoriserSuppressionVerrouilles", {cAutoriserSuppressionVerrouilles}, false, true},
      {"cRaiseSiErreur", {cRaiseSiErreur}, true, false},
  };
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    const uint32_t a = Simple(1, 10);
    const uint32_t v = Simple(1, 10, TypeEtatCours::Impose);
    const uint32_t b = Simple(1, 10);
    // The positions matter: the locked course is at 1 and the number that does not exist at 3, and
    // these are the indices expected in the refusals. Deletable courses stand on both sides of the
    // locked one, so stopping at the first refusal would be noticed.
    const std::vector<uint32_t> l{a, v, b, 9999};
    if (k.Leve) {
      try {
        Service->Supprimer(Vide(), l, k.Options);
        ADD_FAILURE() << "accepté";
      } catch (const EEtapeRefusee& e) {
        EXPECT_EQ(e.Message(),
                  u"Suppression refusée pour un des cours, avec option cRaiseSiErreur (équivalent "
                  u"OOT_AnnulerSiErreur)");
      }
      // The whole call is undone: a and b would be deletable on their own, yet they must still be
      // there after the exception.
      EXPECT_TRUE(Existe(a) && Existe(v) && Existe(b));
    } else {
      // Without the raise option each course is judged alone, so a refusal at 1 or 3 does not keep
      // a and b from going.
      const TypeRefusMultiple r = Service->Supprimer(Vide(), l, k.Options);
      EXPECT_EQ(Indices(r, CODE_REFUS_COURS_INEXISTANT), std::vector<int32_t>{3});
      EXPECT_EQ(Indices(r, CODE_REFUS_COURS_VERROUILLE),
                k.VerrouilleSupprime ? std::vector<int32_t>{} : std::vector<int32_t>{1});
      EXPECT_FALSE(Existe(a) || Existe(b));
      EXPECT_EQ(Existe(v), !k.VerrouilleSupprime);
    }
    // Checked after the exception as well as after a normal return: no transaction may stay
    // current. The cases share one base, and each turn creates its own courses, so those left by
    // an earlier case do not disturb the next.
    EXPECT_EQ(Compteur(), 0);
    EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
  }
}

TEST_F(CoursDirectSuppression, SupprimerPereAvecSesFils) {
  const uint32_t p = Cours(TypeParenteCours::CoursPere, 1, 20);
  const uint32_t f1 = Cours(TypeParenteCours::CoursFils, 1, 20, TypeEtatCours::APoser, p);
  const uint32_t f2 = Cours(TypeParenteCours::CoursFils, 1, 20, TypeEtatCours::APoser, p);
  // Only the father is listed. The sons must go with it, without being named and without a
  // refusal.
  const TypeRefusMultiple r = Service->Supprimer(Vide(), std::vector<uint32_t>{p}, {});
  EXPECT_TRUE(r.empty());
  EXPECT_FALSE(Existe(p) || Existe(f1) || Existe(f2));
}

// A placed course is historised and deposed before it goes; when a son's
// depose is refused the father, its state and its sons are left as they were.
TEST_F(CoursDirectSuppression, FilsRefuseGardeLePereIntact) {
  const uint32_t p = Cours(TypeParenteCours::CoursPere, 1, 20, TypeEtatCours::Pose);
  const uint32_t f1 = Cours(TypeParenteCours::CoursFils, 1, 20, TypeEtatCours::Pose, p);
  const uint32_t f2 = Cours(TypeParenteCours::CoursFils, 1, 20, TypeEtatCours::Pose, p);
  const uint32_t s = Simple(1, 10, TypeEtatCours::Pose);
  // The facade writes f2 as APoser and only then refuses it, so finding f2 still placed at the end
  // proves that the write was undone.
  Facade2->Refuses = {f2};
  const TypeCours LAvant = Lire(p);
  const TypeRefusMultiple r = Service->Supprimer(Vide(), std::vector<uint32_t>{p, s}, {});
  // The refusal comes from f2, which is not in the list; it is reported at position 0, that of the
  // father through which f2 was reached.
  EXPECT_EQ(Indices(r, CODE_REFUS_COURS_VERROUILLE), std::vector<int32_t>{0});
  EXPECT_TRUE(Existe(p) && Existe(f1) && Existe(f2));
  EXPECT_EQ(Lire(p).Etat, LAvant.Etat);
  EXPECT_EQ(Lire(f1).Etat, TypeEtatCours::Pose);
  EXPECT_EQ(Lire(f2).Etat, TypeEtatCours::Pose);
  // Journal entries outlive the undoing of the base. They show that the father was historised and
  // that the son's depose was really attempted, although the records look untouched.
  EXPECT_TRUE(Appele("CoursHistorique.Historiser " + std::to_string(p)));
  EXPECT_TRUE(Appele("Cours.DeposerCours " + std::to_string(f2)));
  // The other course of the list went.
  EXPECT_FALSE(Existe(s));
  EXPECT_TRUE(Appele("Cours.DeposerCours " + std::to_string(s)));
}

TEST_F(CoursDirectSuppression, SupprimerListeVideEtOptionReservee) {
  // An empty list is valid input: no refusal and no exception.
  EXPECT_TRUE(Service->Supprimer(Vide(), {}, {}).empty());
  EXPECT_EQ(Compteur(), 0);
}

// The compaction deletes the absorbed piece through the facade, which runs
// the service's Supprimer.
TEST_F(CoursDirectSuppression, CompactageParSupprimer) {
  // Two pieces of one course are built from the same model: both carry identifier 500 and the same
  // alternance, and their weeks, 1-10 and 11-20, touch without overlapping. Once b is absorbed, a
  // holds 1-20.
  TypeCours m = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 1, 10);
  m.IdentifiantCours = 500;
  m.NumeroAlternance = Base->RequetesAlternance()->AlternanceDuCours(m);
  const uint32_t a = Creer(m);
  // Potential and placed weeks are moved together, so that the second piece is as consistent as
  // the first.
  m.DomaineCours = m.DomainePotentiel = SemainesDe(11, 20);
  const uint32_t b = Creer(m);
  EXPECT_TRUE(Service->ForcerCompactageCours(a, b));
  EXPECT_FALSE(Existe(b));
  EXPECT_EQ(Lire(a).DomaineCours, SemainesDe(1, 20));
  EXPECT_TRUE(Appele("Cours.SupprimerCours " + std::to_string(b)));
  EXPECT_EQ(Compteur(), 0);
}

// --- SupprimerSurDomaine

TEST_F(CoursDirectSuppression, SupprimerSurDomaine) {
  // The four periods cover weeks 1 to 52 without a gap, and the weeks deleted below, 10-20, are
  // exactly the second one.
  Periode(1, 9);
  Periode(10, 20);
  Periode(21, 30);
  Periode(31, 52);
  const uint32_t c = Simple(1, 30);
  EXPECT_TRUE(
      Service->SupprimerSurDomaine(Vide(), std::vector<uint32_t>{c}, SemainesDe(10, 20)).empty());
  // What remains of the course lives under another number, so a caller cannot go on using c after
  // the call. The remainder is found by looking at the only course left, which the assertion on
  // the count makes certain.
  EXPECT_FALSE(Existe(c));
  ASSERT_EQ(Base->XiCours()->NbArticles(), 1);
  const uint32_t LReste = Base->XiCours()->GetNumerosArticles()[0];
  EXPECT_EQ(Lire(LReste).DomainePotentiel, SemainesDe(1, 9) + SemainesDe(21, 30));

  // The third, locked, is refused alone; the first two lose the weeks.
  const uint32_t x = Simple(1, 30), y = Simple(1, 30), v = Simple(1, 30, TypeEtatCours::Impose);
  const TypeRefusMultiple r =
      Service->SupprimerSurDomaine(Vide(), std::vector<uint32_t>{x, y, v}, SemainesDe(10, 20));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].CodeRefus, CODE_REFUS_COURS_VERROUILLE);
  EXPECT_EQ(r[0].IndicesRefuses, std::vector<int32_t>{2});
  // Numbers are reused: count the pieces on the weeks deleted.
  int32_t LSurDomaine = 0;
  for (uint32_t n : Base->XiCours()->GetNumerosArticles())
    if (Lire(n).DomainePotentiel == SemainesDe(10, 20)) ++LSurDomaine;
  EXPECT_EQ(LSurDomaine, 1);
  // The locked course was split before its deletion was refused: v keeps its number for the weeks
  // 10-20, and its other weeks are now in a separate course.
  EXPECT_EQ(Lire(v).DomainePotentiel, SemainesDe(10, 20));
  // One remainder from the first part, one each for x and y, and two pieces for v: 1 + 2 + 2 = 5.
  EXPECT_EQ(Base->XiCours()->NbArticles(), 5);
  EXPECT_EQ(Compteur(), 0);
  // Weeks beyond 52 from a client are refused before any change.
  const int32_t LAvant = Base->XiCours()->NbArticles();
  // The domain is made straight from a 64-bit word, since the usual week helper is not meant to
  // supply such a value. The course count taken just before shows that the exception came ahead of
  // any split.
  EXPECT_THROW(Service->SupprimerSurDomaine(Vide(), std::vector<uint32_t>{v},
                                            std::bit_cast<TypeDomaine>(uint64_t(1) << 60)),
               EArgumentInvalide);
  EXPECT_EQ(Base->XiCours()->NbArticles(), LAvant);
}

TEST_F(CoursDirectSuppression, FractionnerPlusieursCoursSurPeriodeEtrangere) {
  const uint32_t LPeriode = Periode(1, 10);
  const uint32_t c = Simple(1, 20);
  // A course that does not exist is not an error here: it gives 0 at its place in the result.
  EXPECT_EQ(Service->FractionnerPlusieursCours(std::vector<uint32_t>{9999}, LPeriode),
            std::vector<uint32_t>{0});
  // A period that is not of the course's calendar: refused, nothing split.
  try {
    // The unknown number comes first and would be tolerated alone; the incompatible period of c
    // makes the whole call throw.
    Service->FractionnerPlusieursCours(std::vector<uint32_t>{9999, c}, LPeriode);
    ADD_FAILURE() << "accepté";
  } catch (const EDomaineRefusePourCours& e) {
    EXPECT_EQ(e.Message(), u"Demande de fractionnement sur domaine incompatible");
  }
  EXPECT_FALSE(Appele("Fractionner"));
  EXPECT_EQ(Lire(c).DomainePotentiel, SemainesDe(1, 20));
}

// --- DupliquerPermuter

class CoursPermute : public CoursDirectSuppression {
 public:
  // A father of three sons on weeks 1 to 52, each son with its teacher and
  // its group.
  void SetUp() override {
    // The father is created before the loop because each son is written with its number.
    P = Cours(TypeParenteCours::CoursPere, 1, 52);
    const char16_t* LNoms[3] = {u"A", u"B", u"C"};
    for (int k = 0; k < 3; ++k) {
      F[k] = Cours(TypeParenteCours::CoursFils, 1, 52, TypeEtatCours::APoser, P);
      T[k] = Professeur(LNoms[k]);
      G[k] = Groupe(LNoms[k]);
      Relation(F[k], TypeGenreRessource::Professeur, T[k], SemainesDe(1, 52));
      Relation(F[k], TypeGenreRessource::Groupe, G[k], SemainesDe(1, 52));
      // The father also carries the three teachers, while the groups are on the sons only.
      Relation(P, TypeGenreRessource::Professeur, T[k], SemainesDe(1, 52));
    }
  }
  // Parallel arrays: index k ties a son to its teacher and its group as they were before any
  // rotation. The tests use this as the reference.
  uint32_t P = 0, F[3]{}, T[3]{}, G[3]{};
};

TEST_F(CoursPermute, TroisFilsTournesDeZeroUnDeuxPas) {
  // Checks the starting data first: 0 is the answer for a father that can be permuted, so a later
  // failure is not due to the fixture.
  ASSERT_EQ(Base->RequetesCours()->DiagnosticPermutationCours(P, SemainesDe(1, 52)), 0);
  const std::vector<uint32_t> r = Service->DupliquerPermuter(P, SemainesDe(1, 52));
  ASSERT_EQ(r.size(), 3u);
  // The original father is the first element of the result, with no rotation; only two new fathers
  // are made for three sons.
  EXPECT_EQ(r[0], P);
  for (size_t d = 0; d < 3; ++d) {
    const std::vector<uint32_t> l = Base->XiCours()->ListerCoursFils(r[d]);
    ASSERT_EQ(l.size(), 3u);
    for (uint32_t f : l) {
      // The son of teacher k has the group of son k + d.
      const uint32_t t = RessourceDe(f, TypeGenreRessource::Professeur);
      // An unknown teacher, or the 0 returned when a son does not have exactly one, is not found
      // and gives k = 3. The assertion that follows stops the test before k is used as an index.
      const size_t k = size_t(std::find(T, T + 3, t) - T);
      ASSERT_LT(k, 3u);
      // The group index is k - d modulo 3. Adding 3 first keeps the unsigned subtraction from
      // wrapping: for copy 1 and teacher 0, (0 + 3 - 1) % 3 = 2, so that son must have G[2]. For d
      // = 0 every son keeps its own group.
      EXPECT_EQ(RessourceDe(f, TypeGenreRessource::Groupe), G[(k + 3 - d) % 3])
          << "copy " << d << " son " << k;
    }
  }
  EXPECT_EQ(Compteur(), 0);
}

TEST_F(CoursPermute, ProfesseurPartageRefuseAvantToutChangement) {
  // Once the loop below has run, T[0] is on F[0] and F[1], and on F[2] beside T[2]. The sons can
  // then no longer be told apart by their teacher.
  Relation(F[2], TypeGenreRessource::Professeur, T[0], SemainesDe(1, 52));
  // F[2]'s first teacher is still its own; make F[0] and F[1] share one.
  for (uint32_t n : Base->XiRelationCoursRessource()->ListerRelationsDuCoursDeGenre(
           F[1], TypeGenreRessource::Professeur)) {
    TypeRelationCoursRessource x = Base->XiRelationCoursRessource()->Article(n);
    x.NumeroRessource = T[0];
    Ecrivain->DoModifierRelationCoursRessource(n, x);
  }
  const int32_t LAvant = Base->XiCours()->NbArticles();
  try {
    Service->DupliquerPermuter(P, SemainesDe(1, 52));
    ADD_FAILURE() << "accepté";
  } catch (const EOperationNonApplicable& e) {
    EXPECT_EQ(e.Message(), u"Cours non permutable");
  }
  // The same number of courses and the unchanged group of F[1] show that the refusal came before
  // any copy or exchange.
  EXPECT_EQ(Base->XiCours()->NbArticles(), LAvant);
  EXPECT_EQ(RessourceDe(F[1], TypeGenreRessource::Groupe), G[1]);
  // Other weeks than the father's: not permutable either.
  EXPECT_THROW(Service->DupliquerPermuter(P, SemainesDe(1, 10)), EOperationNonApplicable);
}

// --- CoursFilsEnSimples

TEST_F(CoursDirectSuppression, CoursFilsEnSimples) {
  // Three inputs for three outcomes: a simple course refused at position 0, a father converted at
  // 1, and an unknown number refused at 2.
  const uint32_t s = Simple(1, 10);
  const uint32_t p = Cours(TypeParenteCours::CoursPere, 1, 10);
  TypeCours m = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, 1, 10);
  m.NumeroCoursPere = p;
  m.Place = 1;
  m.NumeroAlternance = Base->RequetesAlternance()->AlternanceDuCours(m);
  const uint32_t f = Creer(m);
  // The 77 is there to show that the output list is replaced, not appended to: only f may be in it
  // afterwards.
  std::vector<uint32_t> LSimples{77};
  const TypeRefusMultiple r =
      Service->CoursFilsEnSimples(std::vector<uint32_t>{s, p, 9999}, LSimples);
  EXPECT_EQ(Indices(r, CODE_REFUS_COURS_NON_PERE), std::vector<int32_t>{0});
  EXPECT_EQ(Indices(r, CODE_REFUS_COURS_INEXISTANT), std::vector<int32_t>{2});
  EXPECT_EQ(LSimples, std::vector<uint32_t>{f});
  // The father goes, but the son is converted in place and keeps its number, so references to f
  // stay valid.
  EXPECT_FALSE(Existe(p));
  ASSERT_TRUE(Existe(f));
  EXPECT_EQ(Lire(f).Parente, TypeParenteCours::CoursSimple);
  EXPECT_EQ(Lire(f).NumeroCoursPere, f);  // its own root
  EXPECT_EQ(Compteur(), 0);
}

// --- Change of periods

TEST(RemapperDomaine, Table) {
  // A1 and A2 are the two periods before the change, N1 and N2 the same periods after it. Weeks
  // 11-14 pass from the second period to the first.
  const TypeDomaine A1 = SemainesDe(1, 10), N1 = SemainesDe(1, 14), A2 = SemainesDe(11, 20),
                    N2 = SemainesDe(15, 20);
  const TypeDomaine LAnnee = SemainesDe(1, 40);
  struct Cas {
    const char* Nom;
    TypeDomaine Domaine;
    TypeDomaine Attendu;
  };
  // Touching an old period, even by one week, gives the whole new period: week 12 was in period 2
  // and becomes 15-20, although 12 itself now belongs to period 1. Weeks outside both periods are
  // kept, so 5-15 with 30-31 gives 1-14, 15-20 and 30-31. A domain equal to the school year is a
  // case apart and becomes 1-52 instead of being remapped piece by piece.
  const Cas LCas[] = {
      {"period 1 only", SemainesDe(3, 5), N1},
      {"period 2 only", SemainesDe(12, 12), N2},
      {"both", SemainesDe(5, 15) + SemainesDe(30, 31), SemainesDe(1, 20) + SemainesDe(30, 31)},
      {"neither", SemainesDe(25, 30), SemainesDe(25, 30)},
      {"empty", TypeDomaine(), TypeDomaine()},
      {"the school year gives 1-52", SemainesDe(1, 40), SemainesDe(1, 52)},
  };
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    EXPECT_EQ(TServiceCoursDirect::RemapperDomaine(k.Domaine, A1, N1, A2, N2, LAnnee), k.Attendu);
  }
}

// Adds calendar K, whose number is passed to the service; the courses of these tests are attached
// to it through DuCalendrier.
class ChangementPeriodes : public CoursDirectSuppression {
 public:
  void SetUp() override {
    TypeCalendrier c;
    Base->XiCalendrier()->ValeursParDefaut(c);
    c.Libelle = u"CAL";
    c.Rang = 1;
    K = Refs.Creer(Base->XiCalendrier(), c);
  }
  // Counterpart of Cours for calendar K. Calendar and period kind are set before the alternance is
  // asked for, since it is worked out from the course as filled in.
  uint32_t DuCalendrier(int32_t AP, int32_t AD,
                        TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                        uint32_t APere = 0) {
    TypeCours c = Modele(TypeStatutCours::EnseignementNormal, AParente, AP, AD);
    c.NumeroCalendrier = K;
    c.NumeroCoursPere = APere;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.NumeroAlternance = Base->RequetesAlternance()->AlternanceDuCours(c);
    return Creer(c);
  }
  uint32_t K = 0;
};

TEST_F(ChangementPeriodes, NonEquilibreeRefuseeAvantToutChangement) {
  const uint32_t c = DuCalendrier(1, 20);
  const TypeCours LAvant = Lire(c);
  try {
    // Before the change the two periods cover 1-20, after it only 1-19: week 20 would belong to
    // neither, hence the refusal.
    Service->MajDomainesTousCoursSurModificationPeriode(
        K, SemainesDe(1, 10), SemainesDe(1, 12), SemainesDe(11, 20), SemainesDe(13, 19), false);
    ADD_FAILURE() << "accepté";
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(
        e.Message(),
        u"Modification périodes non équilibrée, les sommes des domaines avant et après diffèrent");
  }
  EXPECT_EQ(Lire(c).DomainePotentiel, LAvant.DomainePotentiel);
  // The exception must not leave a transaction open behind it.
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
  // Closed weeks among them: refused too.
  Base->RequetesDomaines()->SetDomaineClotures(Base->XiCalendrier()->GetRang(K), SemainesDe(5, 5));
  EXPECT_THROW(
      Service->MajDomainesTousCoursSurModificationPeriode(
          K, SemainesDe(1, 10), SemainesDe(1, 12), SemainesDe(11, 20), SemainesDe(13, 20), false),
      EArgumentInvalide);
}

TEST_F(ChangementPeriodes, EmptiedPeriodDeletesAndOthersAreRemapped) {
  // Period 1 (1-10) disappears into period 2 (now 1-20).
  const uint32_t seul1 = DuCalendrier(1, 10);
  const uint32_t lesDeux = DuCalendrier(1, 20);
  const uint32_t seul2 = DuCalendrier(11, 20);
  const uint32_t ailleurs = DuCalendrier(30, 40);
  // This relation covers just the part of lesDeux that lies in old period 1. It must go even
  // though its course survives.
  const uint32_t rel =
      Relation(lesDeux, TypeGenreRessource::Salle, NouvelleSalle(), SemainesDe(1, 10));
  const uint32_t rel2 =
      Relation(seul2, TypeGenreRessource::Salle, NouvelleSalle(), SemainesDe(11, 20));
  Service->MajDomainesTousCoursSurModificationPeriode(K, SemainesDe(1, 10), TypeDomaine(),
                                                      SemainesDe(11, 20), SemainesDe(1, 20), false);
  EXPECT_FALSE(Existe(seul1));
  EXPECT_EQ(Lire(lesDeux).DomainePotentiel, SemainesDe(1, 20));
  EXPECT_EQ(Lire(seul2).DomainePotentiel, SemainesDe(1, 20));
  // The placed weeks have to follow the potential ones; checking only the latter would miss a
  // course left on 11-20.
  EXPECT_EQ(Lire(seul2).DomaineCours, SemainesDe(1, 20));
  EXPECT_EQ(Lire(ailleurs).DomainePotentiel, SemainesDe(30, 40));
  // A relation on old period 1 only: gone with the period (remapped empty).
  EXPECT_FALSE(Base->XiRelationCoursRessource()->ArticleExiste(rel));
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(rel2).DomaineRelation, SemainesDe(1, 20));
  EXPECT_EQ(Compteur(), 0);
}

// Weeks that move get room made for the substitutes, and the substitute
// facade is reached only through its interface.
TEST_F(ChangementPeriodes, SemainesDeplaceesPasseesAuxSubstituts) {
  // The test never calls this object itself: the pointer keeps it alive during the change, and its
  // journal entry shows that the service reached it.
  IPtr<TSubstitutsPeriodeEssai> LSubstituts =
      Nouveau<TSubstitutsPeriodeEssai>(&Proxies, &*Base, &Journal);
  const uint32_t c = DuCalendrier(1, 20);
  // Weeks 11-12 pass from the second period to the first. The course covers both periods and so
  // keeps 1-20, yet room must still be made on the weeks that moved.
  Service->MajDomainesTousCoursSurModificationPeriode(
      K, SemainesDe(1, 10), SemainesDe(1, 12), SemainesDe(11, 20), SemainesDe(13, 20), false);
  EXPECT_EQ(Lire(c).DomainePotentiel, SemainesDe(1, 20));
  EXPECT_TRUE(Appele("Substitut.FairePlaceTous [11..12]"));
}

// A course with a cancellation for an absence on weeks that leave it: the
// change goes through and the cancellation keeps only the course's weeks.
TEST_F(ChangementPeriodes, AnnulationPourAbsenceSurSemainesDeplacees) {
  // Cleared before the recording writer is built on the same Proxies, the order also used for
  // IServiceCours in the fixture's constructor.
  Proxies.SetProxy(IServiceAnnulationCoursDirect::IID, nullptr);
  IPtr<TAnnulationsPeriodeEssai> LAnnulations =
      Nouveau<TAnnulationsPeriodeEssai>(&Proxies, &*Base, &Journal);
  IPtr<TSubstitutsPeriodeEssai> LSubstituts =
      Nouveau<TSubstitutsPeriodeEssai>(&Proxies, &*Base, &Journal);
  const uint32_t c = DuCalendrier(11, 20);
  TypeAnnulationCours a;
  Base->XiAnnulationCours()->ValeursParDefaut(a);
  a.NumeroCours = c;
  // The cause kind and the cause number go together: with cacAbsence the number is that of an
  // absence record, which in turn names a teacher. All three are therefore created here.
  a.GenreCauseAnnulation = cacAbsence;
  TypeAbsenceRessource LAbsence;
  Base->XiAbsenceRessource()->ValeursParDefaut(LAbsence);
  LAbsence.NumeroRessource = Professeur(u"ABSENT");
  a.NumeroCauseAnnulation = Refs.Creer(Base->XiAbsenceRessource(), LAbsence);
  a.DomaineAnnulation = SemainesDe(11, 14);
  // Written straight into the table, not through the writer under observation, so the only domain
  // change in the journal comes from the service.
  const uint32_t n = Base->XiAnnulationCours()->CreerArticle(a);
  Service->MajDomainesTousCoursSurModificationPeriode(
      K, SemainesDe(1, 10), SemainesDe(1, 12), SemainesDe(11, 20), SemainesDe(13, 20), false);
  // The course was only in the second period and follows it from 11-20 to 13-20, thus losing weeks
  // 11 and 12.
  EXPECT_EQ(Lire(c).DomainePotentiel, SemainesDe(13, 20));
  // The cancellation is cut, not remapped like the course: 11-14 without 11-12 leaves 13-14, where
  // a remapping to the whole new period would have given 13-20.
  EXPECT_EQ(Base->XiAnnulationCours()->Article(n).DomaineAnnulation, SemainesDe(13, 14));
  EXPECT_TRUE(Appele("AnnulationCoursDirect.ModifierDomaine " + std::to_string(n) + " -[11..12]"));
}

}  // namespace essai_cours_direct_suppression
}  // namespace tessaron
