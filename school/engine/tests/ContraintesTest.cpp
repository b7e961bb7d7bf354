/*
 * Checks how a set of constraints admits, orders, finds, applies and releases its members, then
 * how a cousin pass and the cousin searches behave on a small base. Small test constraints write
 * the calls they get into a journal, and the tests compare that journal, or the state left behind,
 * with what is expected. The set owns the constraints and the context given to it, so tests keep
 * raw pointers taken before or at the hand-over. Cousin passes need the in-the-way table opened
 * first, after the cousin courses exist, and must put back the current records, value slots and
 * day tables even when a constraint throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "school/engine/ContexteContraintes.h"
#include "school/engine/Contraintes.h"
#include "school/engine/ContraintesCours.h"
#include "school/engine/RelationsCousines.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/engine/tests/BaseMoteurEssai.h"

namespace tessaron {
namespace contraintes_test {

using essai::Annee;
using essai::Semaines;
using G = TypeGenreRessource;

// What the test constraints were asked, in order.
using TJournal = std::vector<std::string>;

// Direct constraint that leaves traces: a journal line per Appliquer and a flag raised on
// destruction. Both pointers are borrowed and may be null, which turns that trace off.
class TDirecte : public TContrainte {
 public:
  TDirecte(const TypeDiagnostics& ADiagnostics, TJournal* AJournal = nullptr,
           TContrainte* AMere = nullptr, bool* ADetruite = nullptr)
      : TContrainte(nullptr, ADiagnostics, AMere), FJournal(AJournal), FDetruite(ADetruite) {}
  // Writes through a borrowed pointer, so the flag has to outlive the constraint. Tests that hand
  // it to a set therefore declare the flag before the set, or expect the constraint to die within
  // the flag's scope.
  ~TDirecte() override {
    if (FDetruite) *FDetruite = true;
  }
  void Appliquer(TValeursPlaces&, const TypeDomaine&) override {
    if (FJournal) FJournal->push_back("Appliquer");
  }

 private:
  TJournal* FJournal;
  bool* FDetruite;
};

// Adds no behaviour. It exists as a distinct dynamic type, so that searches by type and names
// taken from the class can be told apart from those of TDirecte.
class TDirecteDerivee : public TDirecte {
  using TDirecte::TDirecte;
};

// An indirect constraint of no course set.
class TIndirecte : public TContrainteIndirecte {
 public:
  // Both the base and the list of diagnostics are left empty, so nothing but its type matters to
  // the levels that demand an indirect constraint.
  explicit TIndirecte(TContrainte* AMere = nullptr) : TContrainteIndirecte(nullptr, {}, AMere) {}
  void AppliquerSurCousins(std::span<const uint32_t>, TValeursPlaces&,
                           const TypeDomaine&) override {}
};

// A constraint is refused when it has diagnostics and every one of them is to be eliminated. An
// empty list is admitted although "all of none" would hold trivially, hence the first case.
TEST(JeuDeContraintes, AdmissionParDiagnostics) {
  struct Cas {
    const char* Nom;
    TypeDiagnostics Diagnostics;
    bool Admise;
  };
  const TypeDiagnostics aEliminer{DiagVoeuCours, DiagRecreation};
  const Cas cas[] = {
      {"sans diagnostic", {}, true},
      {"tous a eliminer", {DiagVoeuCours, DiagRecreation}, false},
      {"un seul, a eliminer", {DiagRecreation}, false},
      {"un qui reste", {DiagRecreation, DiagDemiPensionPasDeService}, true},
  };
  for (const Cas& c : cas) {
    // Declared before the set: an admitted constraint dies with the set at the end of the
    // iteration and still writes to this flag.
    bool detruite = false;
    TJeuDeContraintes jeu(nullptr, aEliminer, std::make_unique<TContexteContraintes>());
    TContrainte* r = jeu.AjouterContrainte(
        ncContrainteDeCours,
        std::make_unique<TDirecte>(c.Diagnostics, nullptr, nullptr, &detruite));
    // A null result is how the set reports a refusal. The unique_ptr was already given up, so the
    // refused constraint must be destroyed by then, not kept or leaked.
    EXPECT_EQ(r != nullptr, c.Admise) << c.Nom;
    EXPECT_EQ(detruite, !c.Admise) << c.Nom;
    EXPECT_EQ(jeu.ContraintesDeNiveau(ncContrainteDeCours).size(), c.Admise ? 1u : 0u) << c.Nom;
    // The refused cases return null, so the link back to the set can be read only for an admitted
    // constraint.
    if (r) {
      EXPECT_EQ(r->Jeu(), &jeu) << c.Nom;
    }
  }
}

// Four entries go in and two come out: index 1 is null and index 2 has its sole diagnostic
// eliminated. Indices 0 and 3 must then sit side by side, in that order.
TEST(JeuDeContraintes, AjouterContraintesSauteLesVidesEtGardeLOrdre) {
  TJeuDeContraintes jeu(nullptr, {DiagRecreation}, std::make_unique<TContexteContraintes>());
  std::vector<std::unique_ptr<TContrainte>> lot;
  lot.push_back(std::make_unique<TDirecte>(TypeDiagnostics{}));
  lot.push_back(nullptr);
  lot.push_back(std::make_unique<TDirecte>(TypeDiagnostics{DiagRecreation}));
  lot.push_back(std::make_unique<TDirecteDerivee>(TypeDiagnostics{}));
  // Addresses are noted before the move, since lot can no longer be relied on afterwards.
  // Comparing them also shows that the same objects were stored.
  const TContrainte* premiere = lot[0].get();
  const TContrainte* derniere = lot[3].get();
  jeu.AjouterContraintes(ncContrainteDeRessource, std::move(lot));
  const auto& niveau = jeu.ContraintesDeNiveau(ncContrainteDeRessource);
  ASSERT_EQ(niveau.size(), 2u);
  EXPECT_EQ(niveau[0].get(), premiere);
  EXPECT_EQ(niveau[1].get(), derniere);
}

// The two levels walked over cousins accept just indirect constraints. The check is made both on
// adding and on applying, because a direct constraint can legitimately sit in another level.
TEST(JeuDeContraintes, NiveauxSurCousinsRefusentUneContrainteDirecte) {
  TJeuDeContraintes jeu(nullptr, {}, std::make_unique<TContexteContraintes>());
  for (TypeNiveauContrainte n : {ncContrainteDeCousin, ncContrainteDeGroupeDeRessources}) {
    bool detruite = false;
    // The throw must not leak the constraint already handed over. Were it kept in the set, its
    // destructor would later write to a flag whose loop iteration has ended.
    EXPECT_THROW(jeu.AjouterContrainte(
                     n, std::make_unique<TDirecte>(TypeDiagnostics{}, nullptr, nullptr, &detruite)),
                 EInvalidCast);
    EXPECT_TRUE(detruite);
    // The same level still works after the refusal and takes a constraint of the right type.
    EXPECT_NE(jeu.AjouterContrainte(n, std::make_unique<TIndirecte>()), nullptr);
  }
  // A direct constraint of another level is not applied over cousins.
  jeu.AjouterContrainte(ncContrainteDeRessource, std::make_unique<TDirecte>(TypeDiagnostics{}));
  TContexteContraintes contexte;
  TValeursPlaces vp(contexte.InfoBase);
  // The list of cousins is empty, yet the call throws: the type is checked whether or not there is
  // a cousin to walk.
  EXPECT_THROW(jeu.AppliquerNiveauSurCousins(ncContrainteDeRessource, vp, {}, Annee()),
               EInvalidCast);
}

// A search by type also matches derived classes and goes through the levels from the lowest up. An
// empty set gives null.
TEST(JeuDeContraintes, GetContraintePremiereDuNiveauLePlusBas) {
  TJeuDeContraintes jeu(nullptr, {}, std::make_unique<TContexteContraintes>());
  EXPECT_EQ(jeu.GetContrainte<TContrainte>(), nullptr);
  TContrainte* derivee = jeu.AjouterContrainte(
      ncContrainteDeCours, std::make_unique<TDirecteDerivee>(TypeDiagnostics{}));
  jeu.AjouterContrainte(ncContrainteDeCours, std::make_unique<TDirecte>(TypeDiagnostics{}));
  // Added after the two course-level constraints but at a lower level, so it must be found before
  // them: level outranks the order of adding.
  TContrainte* init = jeu.AjouterContrainte(ncContrainteDInitialisation,
                                            std::make_unique<TDirecte>(TypeDiagnostics{}));
  TContrainte* cousin = jeu.AjouterContrainte(ncContrainteDeCousin, std::make_unique<TIndirecte>());
  EXPECT_EQ(jeu.GetContrainte<TContrainte>(), init);
  EXPECT_EQ(jeu.GetContrainte<TDirecte>(), init);
  // The lower-level TDirecte is passed over here, because an object of the base class does not
  // match a search for the derived one.
  EXPECT_EQ(jeu.GetContrainte<TDirecteDerivee>(), derivee);
  EXPECT_EQ(jeu.GetContrainte<TContrainteIndirecte>(), cousin);
}

TEST(JeuDeContraintes, ContrainteDetruiteOuRetireeQuitteSonJeu) {
  TJeuDeContraintes jeu(nullptr, {}, std::make_unique<TContexteContraintes>());
  TContrainte* a =
      jeu.AjouterContrainte(ncContrainteDeCours, std::make_unique<TDirecte>(TypeDiagnostics{}));
  TContrainte* b =
      jeu.AjouterContrainte(ncContrainteDeCours, std::make_unique<TDirecte>(TypeDiagnostics{}));
  // Removal hands ownership back to the caller. Keeping it in retiree is what lets the following
  // lines still read through a.
  std::unique_ptr<TContrainte> retiree = jeu.SupprimerContrainte(a);
  EXPECT_EQ(retiree.get(), a);
  EXPECT_EQ(a->Jeu(), nullptr);
  // The context is reached by way of the set, so a constraint taken out loses both at once.
  EXPECT_EQ(a->Contexte(), nullptr);
  EXPECT_EQ(jeu.SupprimerContrainte(a), nullptr);  // no longer there
  // Destroyed on its own while in the set: the set no longer holds it (the
  // sanitizers catch a second destruction).
  delete b;
  EXPECT_TRUE(jeu.ContraintesDeNiveau(ncContrainteDeCours).empty());
}

// The rule mirrors admission, but with the context's inactive diagnostics and at the time of
// applying: one active diagnostic is enough to apply, and so is having none at all.
TEST(JeuDeContraintes, ApplicableSelonLesDiagnosticsInactifs) {
  struct Cas {
    const char* Nom;
    TypeDiagnostics Diagnostics;
    bool Applique;
  };
  const Cas cas[] = {
      {"sans diagnostic", {}, true},
      {"tous inactifs", {DiagVoeuCours, DiagRecreation}, false},
      {"un actif", {DiagVoeuCours, DiagDemiPensionPasDeService}, true},
  };
  for (const Cas& c : cas) {
    auto contexte = std::make_unique<TContexteContraintes>();
    // Set before the context is moved into the set; from then on it is reached through
    // jeu.Contexte().
    contexte->SetDiagnosticsInactifs({DiagVoeuCours, DiagRecreation});
    TJeuDeContraintes jeu(nullptr, {}, std::move(contexte));
    TJournal journal;
    auto contrainte = std::make_unique<TDirecte>(c.Diagnostics, &journal);
    // Without a set there is no context to consult, and the answer is no even for the case that
    // has no diagnostics.
    EXPECT_FALSE(contrainte->Applicable(Annee())) << c.Nom << ": outside a set";
    TContrainte* admise = jeu.AjouterContrainte(ncContrainteDeCours, std::move(contrainte));
    EXPECT_EQ(admise->Applicable(Annee()), c.Applique) << c.Nom;
    TValeursPlaces vp(jeu.Contexte()->InfoBase);
    // The level must ask Applicable by itself: an inapplicable constraint stays in the set but
    // leaves the journal empty.
    jeu.AppliquerNiveau(ncContrainteDeCours, vp, Annee());
    EXPECT_EQ(journal.size(), c.Applique ? 1u : 0u) << c.Nom;
  }
}

TEST(Contrainte, StrPourTraceUnBlancParMere) {
  TJeuDeContraintes jeu(nullptr, {}, std::make_unique<TContexteContraintes>());
  TContrainte* mere =
      jeu.AjouterContrainte(ncContrainteDeCours, std::make_unique<TDirecte>(TypeDiagnostics{}));
  // Built on the stack with just a mother, and not added to the set. Being declared after jeu, the
  // two sub-constraints are destroyed before the mother they point to.
  TDirecte fille(TypeDiagnostics{}, nullptr, mere);
  TIndirecte petiteFille(&fille);
  // Indentation grows with depth: six blanks for a constraint without a mother, seven for its
  // daughter, eight for the granddaughter. The indirect one also ends with a blank, which the
  // comparison counts.
  EXPECT_EQ(mere->StrPourTrace(), u"      TDirecte");
  EXPECT_EQ(fille.StrPourTrace(), u"       TDirecte");
  EXPECT_EQ(petiteFille.StrPourTrace(), u"        TIndirecte ");
  // Sub-constraints belong to their mother's set, without being in it.
  EXPECT_EQ(petiteFille.Jeu(), &jeu);
  EXPECT_EQ(jeu.ContraintesDeNiveau(ncContrainteDeCours).size(), 1u);
}

// The profile does not exist until InitialiserProfil is called, and takes its name from the
// dynamic class, here the derived one rather than TDirecte.
TEST(Contrainte, ProfilNommeApresLaClasseEtReinitialise) {
  TDirecteDerivee c(TypeDiagnostics{});
  EXPECT_EQ(c.Profil(), nullptr);
  c.InitialiserProfil();
  ASSERT_NE(c.Profil(), nullptr);
  EXPECT_EQ(c.Profil()->Nom(), u"TDirecteDerivee");
  EXPECT_TRUE(c.Profil()->EstStoppe());
  TProfilCalcul* p = c.Profil();
  // Started first so that the second initialisation has something to reset. That call must stop
  // the same object and not replace it, so pointers already taken stay valid.
  p->Lancer();
  c.InitialiserProfil();
  EXPECT_EQ(c.Profil(), p);
  EXPECT_TRUE(p->EstStoppe());
  EXPECT_EQ(p->Nom(), u"TDirecteDerivee");
}

// --- The cousin walk on a small base.

// Records each call with what is current, and may raise at one cousin.
class TCousinsEssai : public TContrainteIndirecteCours {
 public:
  // Two slots by default, so each Appliquer adds two entries to VuesVI. The tests count on that
  // figure.
  TCousinsEssai(TBaseXiSco* ABase, TJournal* AJournal, int32_t ASlots = 2)
      : TContrainteIndirecteCours(ABase, {}, DiagAucun, nullptr), FJournal(AJournal) {
    FixerNbValeursIntermediaires(ASlots);
  }
  // Written before the base class decides, so a pass that is turned down still leaves this one
  // line.
  bool Applicable(const TypeDomaine& ADomaine) override {
    FJournal->push_back("Applicable");
    return TContrainteIndirecteCours::Applicable(ADomaine);
  }
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    // The base class goes first because it creates the day tables whose number is then written to
    // the journal.
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    FJournal->push_back("Initialiser " + std::to_string(PlacesOuCousinGenantParJour.size()) +
                        " jours");
  }
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
    // The key is null when the current cousin has no entry in the in-the-way table, and the
    // journal then shows "-".
    const TypeCleGenant* cle = ContexteCours()->TablePlacesOuCousinGenant()->CleCourante();
    FJournal->push_back(
        "Appliquer cours " + std::to_string(Base()->XiCours()->Courant()->NumeroArticleCourant()) +
        " relation " + std::to_string(RelationCourante().Ident) + " genant " +
        (cle ? std::to_string(cle->NumeroCousin) : "-") + " " + std::to_string(ADomaine.Valeur()));
    for (int32_t i = 0; i < NbValeursIntermediaires(); ++i)
      VuesVI.push_back(ValeursIntermediairesNumero(i));
    // Adds the current cousin's in-the-way places to the day tables, which gives the tests
    // something to read there and something to be cleared at the end.
    AjouterPlacesGenantesDuCousin();
    // Thrown last, once the journal, slots and day tables have been used, so that the clean-up
    // after a failure has real work to do.
    if (++FAppels == LeverAuAppel) throw std::runtime_error("panne");
  }
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    FJournal->push_back("Finaliser " + std::to_string(ADomaine.Valeur()));
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
  }
  // Counted from 1, so 0 means no throw. The counter runs on across passes: after a failure at
  // call 2, the next pass starts at call 3.
  int32_t LeverAuAppel = 0;
  // Kept beyond the pass to check that each instance was given back, which shows as a null
  // ValeursPlaces().
  std::vector<TValeursIntermediaires*> VuesVI;  // the slots' instances seen by Appliquer

 private:
  TJournal* FJournal;
  int32_t FAppels = 0;
};

// One evaluated course of length 1 with a teacher over weeks 1 to 4; cousins are further courses
// sharing that teacher. Each test adds its cousins, opens the table, then runs the pass.
class Cousins : public ::testing::Test {
 protected:
  Cousins() {
    auto contexte = std::make_unique<TContexteContraintesCours>(Base.B(), false);
    // The raw pointer is taken before the context moves into the set, which owns it from then on.
    Contexte = contexte.get();
    Jeu = std::make_unique<TJeuDeContraintes>(Base.B(), TypeDiagnostics{}, std::move(contexte));
    Prof = Base.Professeur();
    Evalue = Base.Cours(1, Domaine);
    Base.Ressource(Evalue, G::Professeur, Prof, Domaine);
    Contexte->CoursAEvaluer.Numero = Evalue;
    Contexte->CoursAEvaluer.Duree = 1;
    Contexte->RessourceAEvaluer = {G::Professeur, Prof};
    VP = std::make_unique<TValeursPlaces>(Contexte->InfoBase);
    VP->Initialiser(Contexte, nullptr, nullptr, Domaine, false);
  }
  // Closes the table even when a failed ASSERT leaves a test early, and also runs for tests that
  // did not open it. Jeu is destroyed after this body, so the context is still there.
  ~Cousins() override { Contexte->FermerPlacesOuCousinGenant(); }

  // A cousin course at APlace over ACours, with the teacher over ARelation;
  // its relation's number.
  uint32_t Cousin(uint32_t APlace, const TypeDomaine& ACours, const TypeDomaine& ARelation) {
    const uint32_t k = Base.Cours(1, ACours);
    TypeCours c = Base.B()->XiCours()->Article(k);
    // The place is changed on a copy of the record, so it takes effect only once Modifier writes
    // it back.
    c.Place = APlace;
    Base.B()->XiCours()->Modifier(k, c);
    Base.Ressource(k, G::Professeur, Prof, ARelation);
    return Base.B()->XiRelationCoursRessource()->ChercherRelation(k, G::Professeur, Prof);
  }
  uint32_t CoursDe(uint32_t ARelation) {
    return Base.B()->XiRelationCoursRessource()->GetNumeroCours(ARelation);
  }
  // The in-the-way entries of the cousins, as the course set makes them.
  void OuvrirGenants(const std::vector<uint32_t>& ARelations) {
    // Call it once the cousins exist, since it reads their relations, and before the pass. A
    // cousin left out of ARelations gets no entry made here.
    Contexte->OuvrirPlacesOuCousinGenant();
    for (uint32_t r : ARelations)
      Contexte->RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
          Base.B()->XiRelationCoursRessource()->Article(r), CoursDe(r), false);
  }

  // Declared first so that it is destroyed last: the set and its constraints hold pointers into
  // this base.
  essai::TBaseMoteurEssai Base;
  TContexteContraintesCours* Contexte = nullptr;
  std::unique_ptr<TJeuDeContraintes> Jeu;
  std::unique_ptr<TValeursPlaces> VP;
  uint32_t Prof = 0, Evalue = 0;
  const TypeDomaine Domaine = Semaines({1, 2, 3, 4});
};

// Of five numbers given, two are applied. One relation lies outside the weeks, one number matches
// no relation, and one course has no week in common; these are skipped without a call.
TEST_F(Cousins, OrdreDesAppelsEtCousinCourant) {
  // Weeks 2, 3 and 9 against the pass's 1 to 4 leave 2 and 3, which is the domain Appliquer must
  // receive, not the whole domain of the pass.
  const uint32_t k1 = Cousin(3, Domaine, Semaines({2, 3, 9}));
  const uint32_t horsSemaines = Cousin(5, Domaine, Semaines({8, 9}));  // relation outside the weeks
  const uint32_t coursAilleurs = Cousin(6, Semaines({7}), Domaine);  // its course's weeks elsewhere
  const uint32_t k2 = Cousin(Contexte->InfoBase.PlacesParJour + 1, Domaine, Domaine);
  OuvrirGenants({k1, k2});
  TJournal journal;
  auto* c = static_cast<TCousinsEssai*>(Jeu->AjouterContrainte(
      ncContrainteDeCousin, std::make_unique<TCousinsEssai>(Base.B(), &journal)));
  // The current records before the pass stay.
  ASSERT_TRUE(Base.B()->XiCours()->Courant()->Acceder(Evalue));
  // Record 0 is a deliberate starting state: the pass must go back to it too, not leave the last
  // cousin's relation current.
  Base.B()->XiRelationCoursRessource()->Courant()->Acceder(0);
  const std::vector<uint32_t> cousins{k1, horsSemaines, 999999, coursAilleurs, k2};
  Jeu->AppliquerContraintesRessourceEtCousins(*VP, Domaine, cousins);

  const std::string joursEtVI =
      "Initialiser " + std::to_string(Contexte->InfoBase.JoursParSemaine) + " jours";
  // Applicable, Initialiser and Finaliser come once for the pass, and Appliquer once per cousin
  // kept, in the order given. Finaliser gets the full domain again, not the last cousin's weeks.
  const TJournal attendu{
      "Applicable",
      joursEtVI,
      "Appliquer cours " + std::to_string(CoursDe(k1)) + " relation " + std::to_string(k1) +
          " genant " + std::to_string(CoursDe(k1)) + " " +
          std::to_string(Semaines({2, 3}).Valeur()),
      "Appliquer cours " + std::to_string(CoursDe(k2)) + " relation " + std::to_string(k2) +
          " genant " + std::to_string(CoursDe(k2)) + " " + std::to_string(Domaine.Valeur()),
      "Finaliser " + std::to_string(Domaine.Valeur()),
  };
  EXPECT_EQ(journal, attendu);
  EXPECT_EQ(Base.B()->XiCours()->Courant()->NumeroArticleCourant(), Evalue);
  EXPECT_EQ(Base.B()->XiRelationCoursRessource()->Courant()->NumeroArticleCourant(), 0u);
  // The pass is over: its slots back in the pool, no day table.
  ASSERT_EQ(c->VuesVI.size(), 4u);
  for (TValeursIntermediaires* vi : c->VuesVI) EXPECT_EQ(vi->ValeursPlaces(), nullptr);
  EXPECT_EQ(c->PremieresValeursIntermediaires(), nullptr);
  EXPECT_TRUE(c->PlacesOuCousinGenantParJour.empty());
}

// Places run through the week from 0, and each day table uses places within its own day: ppj + 4
// becomes place 4 of day 1.
TEST_F(Cousins, PlacesGenantesParJourDuCousin) {
  const uint32_t ppj = Contexte->InfoBase.PlacesParJour;
  const uint32_t k = Cousin(ppj + 4, Domaine, Domaine);  // day 1, place 4
  OuvrirGenants({k});
  // The day tables as the last cousin left them, read before Finaliser.
  class TLecteur : public TCousinsEssai {
   public:
    using TCousinsEssai::TCousinsEssai;
    // Copies the tables before calling the base class, because they are gone once the pass is
    // over.
    void Finaliser(TValeursPlaces& AVP, const TypeDomaine& ADomaine) override {
      for (const auto& t : PlacesOuCousinGenantParJour) {
        Jours.emplace_back();
        for (uint32_t p : t->IndicesAuDomaine(Annee())) Jours.back().push_back(p);
      }
      TCousinsEssai::Finaliser(AVP, ADomaine);
    }
    std::vector<std::vector<uint32_t>> Jours;
  };
  TJournal journal;
  auto* c = static_cast<TLecteur*>(
      Jeu->AjouterContrainte(ncContrainteDeCousin, std::make_unique<TLecteur>(Base.B(), &journal)));
  const std::vector<uint32_t> cousins{k};
  Jeu->AppliquerContraintesRessourceEtCousins(*VP, Domaine, cousins);
  ASSERT_EQ(c->Jours.size(), Contexte->InfoBase.JoursParSemaine);
  // The other days must have a table as well, but an empty one.
  for (size_t j = 0; j < c->Jours.size(); ++j)
    EXPECT_EQ(c->Jours[j], j == 1 ? std::vector<uint32_t>{4} : std::vector<uint32_t>{}) << j;
}

// A throw from Appliquer must reach the caller and still leave the records, slots and tables as
// after a normal pass.
TEST_F(Cousins, PanneEnCoursDePasseRestaureTout) {
  const uint32_t k1 = Cousin(1, Domaine, Domaine), k2 = Cousin(2, Domaine, Domaine);
  OuvrirGenants({k1, k2});
  TJournal journal;
  auto* c = static_cast<TCousinsEssai*>(Jeu->AjouterContrainte(
      ncContrainteDeCousin, std::make_unique<TCousinsEssai>(Base.B(), &journal)));
  // Failing at the second cousin means the first has been fully handled and k2 is current, so a
  // relation left at k2 instead of k1 would be noticed.
  c->LeverAuAppel = 2;
  ASSERT_TRUE(Base.B()->XiCours()->Courant()->Acceder(Evalue));
  ASSERT_TRUE(Base.B()->XiRelationCoursRessource()->Courant()->Acceder(k1));
  const std::vector<uint32_t> cousins{k1, k2};
  EXPECT_THROW(Jeu->AppliquerContraintesRessourceEtCousins(*VP, Domaine, cousins),
               std::runtime_error);
  EXPECT_EQ(Base.B()->XiCours()->Courant()->NumeroArticleCourant(), Evalue);
  // The number alone could be put back while the loaded record stays that of a cousin, so the
  // content is compared too.
  EXPECT_EQ(Base.B()->XiCours()->Courant()->Contenu.Ident, Evalue);
  EXPECT_EQ(Base.B()->XiRelationCoursRessource()->Courant()->NumeroArticleCourant(), k1);
  // "Appliquer" and "Finaliser" both have nine letters, so the same prefix length tells which call
  // came last.
  EXPECT_EQ(journal.back().substr(0, 9), "Appliquer");  // no Finaliser
  // The slots' instances went back to the pool, the day tables went.
  ASSERT_FALSE(c->VuesVI.empty());
  for (TValeursIntermediaires* vi : c->VuesVI) EXPECT_EQ(vi->ValeursPlaces(), nullptr);
  EXPECT_EQ(c->PremieresValeursIntermediaires(), nullptr);
  EXPECT_TRUE(c->PlacesOuCousinGenantParJour.empty());
  // The next pass runs whole.
  c->LeverAuAppel = 0;
  journal.clear();
  Jeu->AppliquerContraintesRessourceEtCousins(*VP, Domaine, cousins);
  // Applicable, Initialiser, two Appliquer and Finaliser: the failure left nothing that shortens
  // or disturbs the following pass.
  ASSERT_EQ(journal.size(), 5u);
  EXPECT_EQ(journal.back().substr(0, 9), "Finaliser");
}

// Applicable is still asked, but a refusal must stop everything after it, Initialiser and
// Finaliser included.
TEST_F(Cousins, DiagnosticsInactifsNeFontRienAppliquer) {
  const uint32_t k = Cousin(1, Domaine, Domaine);
  OuvrirGenants({k});
  TJournal journal;
  Jeu->AjouterContrainte(ncContrainteDeCousin, [&] {
    class TAvecDiagnostic : public TCousinsEssai {
     public:
      TAvecDiagnostic(TBaseXiSco* ABase, TJournal* AJournal) : TCousinsEssai(ABase, AJournal) {
        // TCousinsEssai passes no diagnostics to its base class, and a constraint without any
        // would apply whatever is inactive. One is therefore set here.
        FDiagnostics = {DiagRecreation};
      }
    };
    return std::make_unique<TAvecDiagnostic>(Base.B(), &journal);
  }());
  // Changed after the constraint was added, so the inactive list has to be read at the time of the
  // pass.
  Contexte->SetDiagnosticsInactifs({DiagRecreation});
  const std::vector<uint32_t> cousins{k};
  Jeu->AppliquerContraintesRessourceEtCousins(*VP, Domaine, cousins);
  EXPECT_EQ(journal, TJournal{"Applicable"});
}

// --- The memo of DomaineLienStdRcr over a pass.

TEST_F(Cousins, MemoLienParPasseEtParSemaines) {
  const uint32_t classe = Base.Classe();
  const uint32_t p1 = Base.Partie(classe), p2 = Base.Partie(classe);
  const uint32_t k = Base.Cours(1, Domaine);
  Base.Ressource(k, G::PartieDivision, p2, Domaine);
  const TypeRelationCoursRessource relation = Base.B()->XiRelationCoursRessource()->Article(
      Base.B()->XiRelationCoursRessource()->ChercherRelation(k, G::PartieDivision, p2));
  Contexte->RessourceAEvaluer = {G::PartieDivision, p1};
  const TypeDomaine d1 = Semaines({1, 2}), d2 = Semaines({3});

  // Without a link and without pupils, the two parts share nothing.
  Contexte->OuvrirPasseRessource();
  // The same question twice: the first is worked out and the second found, even though the answer
  // is empty. That gives two questions and one hit.
  EXPECT_TRUE(Contexte->DomaineLienStdRcrMemeJour(relation, d1).EstVide());
  EXPECT_TRUE(Contexte->DomaineLienStdRcrMemeJour(relation, d1).EstVide());
  Contexte->FermerPasseRessource();
  // The memo object outlives the closing of the pass, so its counters can still be read.
  ASSERT_NE(Contexte->MemoLienStdRcr(), nullptr);
  EXPECT_EQ(Contexte->MemoLienStdRcr()->Questions(), 2u);
  EXPECT_EQ(Contexte->MemoLienStdRcr()->Trouves(), 1u);

  // Linked now: a new pass sees it, each set of weeks its own answer.
  Base.Lien(p1, p2);
  // The first pass stored an empty answer for d1. Reopening has to drop it, or the new link would
  // stay invisible.
  Contexte->OuvrirPasseRessource();
  EXPECT_EQ(Contexte->DomaineLienStdRcrMemeJour(relation, d1), d1);
  EXPECT_EQ(Contexte->DomaineLienStdRcrMemeJour(relation, d2), d2);
  EXPECT_EQ(Contexte->DomaineLienStdRcr(relation, 2, d1), d1);
  EXPECT_EQ(Contexte->DomaineLienStdRcrMemeJour(relation, d1), d1);
  EXPECT_EQ(Contexte->MemoLienStdRcr()->Trouves(), 2u);
  // Another evaluated resource within the pass is not answered from the memo.
  const uint32_t autreClasse = Base.Classe();
  // Relation and weeks are those already answered with d1, so reusing the memo would give d1. The
  // unrelated class must give an empty domain.
  Contexte->RessourceAEvaluer = {G::Classe, autreClasse};
  EXPECT_TRUE(Contexte->DomaineLienStdRcrMemeJour(relation, d1).EstVide());
  Contexte->FermerPasseRessource();
  // Outside a pass: no memo.
  Contexte->RessourceAEvaluer = {G::PartieDivision, p1};
  // Outside a pass the answer is still worked out, but the memo is not consulted: its count of
  // questions does not move.
  const uint64_t questions = Contexte->MemoLienStdRcr()->Questions();
  EXPECT_EQ(Contexte->DomaineLienStdRcrMemeJour(relation, d1), d1);
  EXPECT_EQ(Contexte->MemoLienStdRcr()->Questions(), questions);
}

// --- Cousin search.

class Recherche : public ::testing::Test {
 protected:
  uint32_t Relation(uint32_t ACours, G AGenre, uint32_t ARessource) {
    return Base.B()->XiRelationCoursRessource()->ChercherRelation(ACours, AGenre, ARessource);
  }
  // Drops the weeks but keeps order and duplicates, so comparisons also check the order in which a
  // search returns its relations.
  static std::vector<uint32_t> Numeros(const std::vector<TypeCardinalDomaine>& ARelations) {
    std::vector<uint32_t> r;
    for (const TypeCardinalDomaine& x : ARelations) r.push_back(x.Numero);
    return r;
  }
  uint32_t CoursDeStatut(TypeStatutCours AStatut) {
    const uint32_t c = Base.Cours(1, Annee());
    TypeCours x = Base.B()->XiCours()->Article(c);
    x.StatutCours = AStatut;
    Base.B()->XiCours()->Modifier(c, x);
    return c;
  }

  essai::TBaseMoteurEssai Base;
  // Starts with a dummy entry, so that a search which appended without clearing would fail from
  // its first use.
  std::vector<TypeCardinalDomaine> Resultat{{7, {}}};  // emptied by each search
};

// Results are relations, not courses: one course may appear once through the class and once
// through the part. Each carries its weeks cut down to those asked for.
TEST_F(Recherche, CousinsDesRessourcesLieesFiltresParStatutEtSemaines) {
  const uint32_t classe = Base.Classe(), partie = Base.Partie(classe);
  const uint32_t normal = CoursDeStatut(TypeStatutCours::EnseignementNormal);
  const uint32_t annule = CoursDeStatut(TypeStatutCours::EnseignementAnnule);
  const uint32_t tard = CoursDeStatut(TypeStatutCours::EnseignementNormal);
  Base.Ressource(normal, G::Classe, classe, Semaines({1, 2, 3}));
  Base.Ressource(annule, G::PartieDivision, partie, Semaines({1, 2, 3}));
  Base.Ressource(normal, G::PartieDivision, partie, Semaines({2, 5}));
  Base.Ressource(tard, G::PartieDivision, partie, Semaines({30}));
  const TypeStatutsCours normaux{TypeStatutCours::EnseignementNormal};

  // From the part: its class (container) first, then itself.
  RechercherRelationsCousines(*Base.B(), {}, G::PartieDivision, Resultat, false, Semaines({2, 3}),
                              normaux, partie);
  EXPECT_EQ(Numeros(Resultat),
            (std::vector<uint32_t>{Relation(normal, G::Classe, classe),
                                   Relation(normal, G::PartieDivision, partie)}));
  EXPECT_EQ(Resultat[0].Domaine, Semaines({2, 3}));
  EXPECT_EQ(Resultat[1].Domaine, Semaines({2}));
  // From the class: itself, then its part; the cancelled course with its status.
  RechercherRelationsCousines(
      *Base.B(), {}, G::Classe, Resultat, false, Semaines({1}),
      TypeStatutsCours{TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementAnnule},
      classe);
  // In week 1 the normal course remains through its class alone, as its relation with the part
  // covers weeks 2 and 5.
  EXPECT_EQ(Numeros(Resultat),
            (std::vector<uint32_t>{Relation(normal, G::Classe, classe),
                                   Relation(annule, G::PartieDivision, partie)}));
}

// Each relation of the course is searched separately: {1, 2} and {3} against {2, 3} give two
// entries, {2} and {3}, which are not merged into one.
TEST_F(Recherche, CousinsDuCoursGardentLesDoublons) {
  const uint32_t prof = Base.Professeur();
  const uint32_t cours = Base.Cours(1, Annee()), autre = Base.Cours(1, Annee());
  // Two relations of the course with one teacher: the other course comes twice.
  Base.Ressource(cours, G::Professeur, prof, Semaines({1, 2}));
  Base.Ressource(cours, G::Professeur, prof, Semaines({3}));
  Base.Ressource(autre, G::Professeur, prof, Semaines({2, 3}));
  RechercherRelationsCousinesDuCours(*Base.B(), {}, cours, Resultat, false,
                                     TypeStatutsCours{TypeStatutCours::EnseignementNormal},
                                     Annee());
  const uint32_t r = Relation(autre, G::Professeur, prof);
  std::vector<uint64_t> semaines;
  for (const TypeCardinalDomaine& x : Resultat)
    if (x.Numero == r) semaines.push_back(x.Domaine.Valeur());
  std::sort(semaines.begin(), semaines.end());
  EXPECT_EQ(semaines, (std::vector<uint64_t>{Semaines({2}).Valeur(), Semaines({3}).Valeur()}));

  // The resources of the course: one entry per resource, the union of its weeks.
  const TDomaineParRessource& ressources = RessourcesDuCours(*Base.B(), cours, Semaines({2, 3, 4}));
  ASSERT_EQ(ressources.size(), 1u);
  EXPECT_EQ(ressources.begin()->second, Semaines({2, 3}));
  // An unknown course number gives an empty result rather than an error.
  EXPECT_TRUE(RessourcesDuCours(*Base.B(), 999999, Annee()).empty());
}

// A cousin must satisfy two conditions at once: its course is another son of the same father, and
// its part shares pupils with the one asked about. Each decoy relation fails just one of them.
TEST_F(Recherche, CousinsParElevesDesFreres) {
  const uint32_t classe = Base.Classe();
  const uint32_t p1 = Base.Partie(classe), p2 = Base.Partie(classe), p3 = Base.Partie(classe);
  Base.Lien(p1, p2);
  const uint32_t pere = Base.Pere(1, Annee(), TypeGenrePeriode::SemaineAB);
  const uint32_t fils = Base.Fils(pere, 0, 1, Annee()), frere = Base.Fils(pere, 0, 1, Annee());
  const uint32_t seul = Base.Cours(1, Annee());
  Base.Ressource(fils, G::PartieDivision, p1, Annee());
  Base.Ressource(frere, G::PartieDivision, p2, Semaines({4, 5}));
  Base.Ressource(frere, G::PartieDivision, p3, Annee());  // shares no pupil with p1
  Base.Ressource(seul, G::PartieDivision, p2, Annee());   // not a sibling
  RechercherRelationsCousinesParEleves(*Base.B(), p1, fils, Resultat, Semaines({5, 6}));
  ASSERT_EQ(Numeros(Resultat), (std::vector<uint32_t>{Relation(frere, G::PartieDivision, p2)}));
  // Weeks 4 and 5 of the sibling's relation against the 5 and 6 asked for leave week 5.
  EXPECT_EQ(Resultat[0].Domaine, Semaines({5}));
  // A course that is no son has no siblings.
  RechercherRelationsCousinesParEleves(*Base.B(), p2, seul, Resultat, Annee());
  EXPECT_TRUE(Resultat.empty());
}

}  // namespace contraintes_test
}  // namespace tessaron
