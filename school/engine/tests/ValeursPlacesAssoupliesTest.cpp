/*
 * Checks how a forbid turns into a relaxed week in TValeursPlacesAssouplies, and how a refused or
 * accepted decrement does so in the intermediate values leased from it. The fixture joins a test
 * base, a set of four stub relaxations and a stub violation manager; Nouvelle builds fresh place
 * values on them, and Violable attaches the violable side against which the following forbids are
 * judged. Tests steer the outcome through Max, Jeu and Gestion, then read back the possible weeks,
 * the causes and the recorded violations. A side has to be attached again after Initialiser, which
 * clears it along with the violations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "school/engine/Assouplissements.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/QuantitesViolation.h"
#include "school/engine/RequetesViolations.h"
#include "school/engine/ValeursPlacesAssouplies.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/engine/tests/JeuContraintesEssai.h"
#include "school/engine/tests/RequetesViolationsEssai.h"

namespace tessaron {
namespace valeurs_places_assouplies_test {

using essai::Annee;
using essai::Semaines;
using G = TypeGenreRessource;
using GD = TypeGenreDiagnostic;

// A relaxation whose answers the test sets.
class TAssouplissementEssai : public TAssouplissement {
 public:
  // The relaxation type passed to the base stays aspMaxHoraireProf whatever the diagnostic; only
  // ADiagnostic tells the fixture's four instances apart.
  TAssouplissementEssai(TBaseXiSco* ABase, TypeDiagnostic ADiagnostic)
      : TAssouplissement(ABase, aspMaxHoraireProf, ADiagnostic,
                         TypeGenresRessource{G::Professeur, G::Classe, G::PartieDivision},
                         Annee()) {}
  uint8_t NbViolationsAutoriseesParRessource() const override { return NbViolations; }
  bool Actif() const override { return Active; }
  void InitialiserSeuilPlus(bool) override {}
  // Can turn a delta into a respected one but never the reverse, so a delta already respected
  // stays so when PlusAccepte is false.
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADelta) const override {
    if (PlusAccepte) ADelta.FRespecte = true;
  }
  bool ConditionEnPlus(const TypeIdentiteViolation&) const override { return Condition; }
  // The call is counted and the forced weeks are noted before the refusal is decided, so Demandes
  // also counts refused requests. On refusal AIncrement is left as the caller had it.
  bool CalculerReincrement(int32_t, uint32_t, bool AForcee, const TypeViolationForcee& AContenu,
                           const TViolable&, int32_t& AIncrement) const override {
    ++Demandes;
    if (AForcee) ForceesVues.AjouterDomaine(AContenu.FDomaineForce);
    if (Increment < 0) return false;
    AIncrement = Increment;
    return true;
  }

  bool Active = true;
  uint8_t NbViolations = 1;
  bool Condition = true;
  bool PlusAccepte = false;
  int32_t Increment = 2;  // < 0: refused
  // Mutable because CalculerReincrement is const; the two records pile up over the life of the
  // object, so a test looping over cases resets Demandes itself.
  mutable int Demandes = 0;
  mutable TypeDomaine ForceesVues;
};

constexpr TypeDiagnostic KMax = DiagMaximumHoraireRessourceJourneeAB;  // 4, compared by places
constexpr uint32_t KPlace = 9;

class ValeursPlacesAssouplies : public ::testing::Test {
 protected:
  // Runs Nouvelle while no manager exists yet. SansGestionnaire relies on this: its values are
  // usable although its SetUp does nothing.
  ValeursPlacesAssouplies() {
    Prof = E.Base.Professeur();
    Cours = E.Cours(1);
    std::vector<std::unique_ptr<TAssouplissement>> a;
    // One relaxation per diagnostic. DiagRecreation and DiagDemiPensionMaximaDepasses are left out
    // of the set, and tests below use both as causes without a relaxation of their own.
    for (TypeDiagnostic d :
         {KMax, DiagPlageHoraireGarantie, DiagPicOccupation, DiagDemiPensionPasDeService}) {
      auto r = std::make_unique<TAssouplissementEssai>(E.B(), d);
      // The raw pointer is taken before the move on the next line, which empties r. Jeu ends up
      // owning the object, so Max is valid as long as Jeu lives.
      if (d == KMax) Max = r.get();
      a.push_back(std::move(r));
    }
    Jeu = std::make_unique<TJeuDAssouplissements>(std::move(a));
    Nouvelle();
  }
  // The manager is made here and not in the constructor so that a derived fixture can override the
  // step. The values are then rebuilt, since those of the constructor were made without a manager.
  void SetUp() override {
    Gestion = new essai::TRequetesViolationsEssai(E.B());  // the base frees it
    Nouvelle();
  }

  // Fresh relaxed values evaluating the course for the teacher over D.
  void Nouvelle() {
    // Evaluer comes first to set up the context; the resource is then put in it, and the values
    // are initialised from it last. The earlier place values are destroyed here, so pointers to
    // their violations must not be used after this call.
    E.Evaluer(Cours, D);
    E.Contexte->RessourceAEvaluer = {G::Professeur, Prof};
    VP = std::make_unique<TValeursPlacesAssouplies>(E.B(), E.Grille(), Jeu.get());
    Diags = std::make_unique<TDiagnostics>(E.B(), Annee());
    DiagsAssouplis = std::make_unique<TDiagnostics>(E.B(), Annee());
    // The relaxed store is initialised here explicitly, before the place values receive it.
    DiagsAssouplis->Initialiser(E.Contexte);
    VP->Initialiser(E.Contexte, Diags.get(), DiagsAssouplis.get(), D, false);
  }
  // The violable side of diagnostic ADiagnostic prepared over D.
  TViolable& Violable(TypeDiagnostic ADiagnostic = KMax) {
    // Each side is held through its own unique_ptr, so the returned reference survives later calls
    // that grow the vector. The side is prepared against the current VP: after a Nouvelle it has
    // to be called again.
    Violables.push_back(std::make_unique<TViolable>(E.B(), ADiagnostic));
    Violables.back()->PreparerViolation(*VP, D);
    return *Violables.back();
  }
  // The identity the violable side gives the course's violations.
  TypeIdentiteViolation Identite(TypeDiagnostic ADiagnostic = KMax) {
    // Works on throwaway plain values sharing the context, so the identity can be read, and put in
    // a forced entry, without attaching a side to VP.
    TViolable v(E.B(), ADiagnostic);
    TValeursPlaces vp(E.Grille());
    vp.Contexte = E.Contexte;
    v.PreparerViolation(vp, D);
    return v.PreViolation.FIdentite;
  }

  // Declared first, hence destroyed last: the place values, stores and sides below are built on
  // its base and must go before it.
  essai::TJeuContraintesEssai E;
  uint32_t Prof = 0, Cours = 0;
  // The weeks under evaluation. Tests pick weeks outside it, such as 7 or 9, to show what happens
  // to weeks the prepared violation does not hold.
  TypeDomaine D = Semaines({1, 2, 3, 4});
  std::unique_ptr<TJeuDAssouplissements> Jeu;
  TAssouplissementEssai* Max = nullptr;
  essai::TRequetesViolationsEssai* Gestion = nullptr;
  std::unique_ptr<TValeursPlacesAssouplies> VP;
  std::unique_ptr<TDiagnostics> Diags, DiagsAssouplis;
  std::vector<std::unique_ptr<TViolable>> Violables;
};

// --- When nothing may be relaxed.

// The base has no manager until the test makes one.
class SansGestionnaire : public ValeursPlacesAssouplies {
 protected:
  // Left empty on purpose: the inherited step would create the manager whose absence the first
  // case needs.
  void SetUp() override {}
};

// Separates two effects: keeping a potential violation and relaxing the week. With retention alone
// the violation is counted but the week stays forbidden; with management active it is counted and
// the week stays possible.
TEST_F(SansGestionnaire, SansGestionNiRetentionAucuneContrainteViolable) {
  struct Cas {
    const char* Nom;
    bool AvecGestion, Active, Retenir;
    bool Violable, Assoupli;
  };
  const Cas cas[] = {
      {"pas de gestionnaire", false, false, false, false, false},
      {"violations eteintes", true, false, false, false, false},
      {"retention seule: violation potentielle, rien d'assoupli", true, false, true, true, false},
      {"gestion active", true, true, false, true, true},
  };
  for (const Cas& c : cas) {
    // Nulling the local pointer does not take a manager away from the base, so the case without
    // one has to stay first in the table.
    Gestion = c.AvecGestion ? new essai::TRequetesViolationsEssai(E.B()) : nullptr;
    if (Gestion) {
      Gestion->Active = c.Active;
      Gestion->Retenir = c.Retenir;
    }
    // The flags are set before the values are rebuilt, so that the new values and the side
    // prepared on them see the case's settings.
    Nouvelle();
    TViolable& v = Violable();
    EXPECT_EQ(VP->ContrainteViolable() == &v, c.Violable) << c.Nom;
    VP->InterdirePlace(2, KPlace, KMax, GD::DiagnoPourRessource, false,
                       TGenants::CreateSolo(Cours));
    EXPECT_EQ(VP->Possible(2, KPlace), c.Assoupli) << c.Nom;
    // Expected false in each row: relaxing changes what Possible answers, not the record that the
    // week would be forbidden without it.
    EXPECT_FALSE(VP->PossibleSansAssouplissement(2, KPlace)) << c.Nom;
    EXPECT_EQ(VP->NombreViolationsALaPlace(KPlace), c.Violable ? 1 : 0) << c.Nom;
    // A forbid as the plain values make it: the course in the way.
    EXPECT_EQ(VP->GenantsParPlace().NombreGenants(int32_t(KPlace), Semaines({2})),
              c.Assoupli ? 0 : 1)
        << c.Nom;
  }
}

TEST_F(ValeursPlacesAssouplies, RecreationJamaisAssouplie) {
  // Preparing this diagnostic leaves no violable side, so the forbid below acts plainly: the four
  // weeks of D become impossible and no violation is kept.
  Violable(DiagRecreation);
  EXPECT_EQ(VP->ContrainteViolable(), nullptr);
  VP->InterdirePlace(D, KPlace, DiagRecreation, GD::DiagnoPourRessource, false);
  EXPECT_EQ(VP->DomaineImpossible(KPlace), D);
  EXPECT_EQ(VP->NombreViolationsALaPlace(KPlace), 0);
}

// --- The relaxed week.

TEST_F(ValeursPlacesAssouplies, SemaineAssoupliePossibleSansGenantDansLeStoreAssoupli) {
  // The week form answers true although the week ends up relaxed: its result says the forbid took
  // effect, not that the week was lost. The domain form differs, as it returns just the weeks left
  // forbidden.
  Violable();
  EXPECT_TRUE(
      VP->InterdirePlace(3, KPlace, KMax, GD::DiagnoPourCours, false, TGenants::CreateSolo(Cours)));
  EXPECT_TRUE(VP->Possible(3, KPlace));
  EXPECT_FALSE(VP->PossibleSansAssouplissement(3, KPlace));
  EXPECT_EQ(VP->DomaineAssoupli(KPlace), Semaines({3}));
  // The week counts as suspect in the latest changes but not as impossible, which is how a relaxed
  // week differs from a forbidden one there.
  EXPECT_EQ(VP->PlacesJusteSuspectes(KPlace), Semaines({3}));
  EXPECT_TRUE(VP->PlacesJusteImpossibles(KPlace).EstVide());
  // The forbid named the course as blocker, yet a relaxed week keeps none: nothing has to be moved
  // out of the way.
  EXPECT_EQ(VP->GenantsParPlace().NombreGenants(int32_t(KPlace), Annee()), 0);
  EXPECT_EQ(VP->DiagnosticsSemaine(KPlace, 3), TypeDiagnostics{KMax});
  // The cause goes to the relaxed store while the ordinary one, checked next, stays empty over the
  // whole year.
  EXPECT_EQ(DiagsAssouplis->GetDiagnostics(Semaines({3}), KPlace, TDiagnostics::KEntreeCours),
            TypeDiagnostics{KMax});
  EXPECT_TRUE(Diags->GetDiagnostics(Annee(), KPlace, TDiagnostics::KEntreeCours).EstVide());
  EXPECT_EQ(VP->GetValeur(3, KPlace), 0);
}

// The week form relaxes only the relaxable causes; the domain form tries
// any other, but an occupation or the grid's bounds never.
TEST_F(ValeursPlacesAssouplies, CausesAssoupliesSelonLaForme) {
  struct Cas {
    TypeDiagnostic Cause;
    bool Semaine;
    bool Assoupli;
  };
  const Cas cas[] = {
      {KMax, true, true},
      {KMax, false, true},
      {DiagDemiPensionMaximaDepasses, true, false},  // 41, not relaxable
      {DiagDemiPensionMaximaDepasses, false, true},
      {DiagOccupe, true, false},
      {DiagOccupe, false, false},
      {DiagOccupeVerrouilleDure, true, false},
      {DiagOccupeVerrouilleDure, false, false},
      {DiagOccupeCoursPrioritaire, true, false},
      {DiagOccupeCoursPrioritaire, false, false},
      {DiagHorsGrille, true, false},
      {DiagHorsGrille, false, false},
  };
  for (const Cas& c : cas) {
    // Causes and impossible weeks add up at a place, so each row needs fresh values; otherwise a
    // forbidden row would spoil the later ones at the same start.
    Nouvelle();
    // The attached side is the lunch one while the cause varies, so the rows show that the cause
    // given to the forbid is judged, even where it differs from the side's diagnostic.
    Violable(DiagDemiPensionPasDeService);  // the lunch side
    const TypeDomaine w = Semaines({2});
    // The type of the first argument picks the form: the integer 2 calls the week form, the domain
    // holding week 2 calls the domain form.
    if (c.Semaine)
      VP->InterdirePlace(2, KPlace, c.Cause, GD::DiagnoPourRessource, false);
    else
      VP->InterdirePlace(w, KPlace, c.Cause, GD::DiagnoPourRessource, false);
    const std::string nom = std::to_string(int(c.Cause)) + (c.Semaine ? " semaine" : " domaine");
    EXPECT_EQ(VP->Possible(2, KPlace), c.Assoupli) << nom;
    EXPECT_FALSE(VP->PossibleSansAssouplissement(2, KPlace)) << nom;
    // The cause is recorded at the place whether the week was relaxed or forbidden.
    EXPECT_TRUE(VP->DiagnosticsSemaine(KPlace, 2).Contient(c.Cause)) << nom;
  }
}

TEST_F(ValeursPlacesAssouplies, FormeDomainePartageSemainesAssoupliesEtInterdites) {
  // The forced weeks only (the relaxation's own condition fails).
  Max->Condition = false;
  // Read through Identite before the real side is attached, so the forced entry carries the same
  // identity and can be matched to the violation.
  const TypeIdentiteViolation id = Identite();
  Gestion->Forcees.push_back({id, Semaines({1, 2}), {}});
  Gestion->TableForcees = true;
  Violable();
  // Of weeks 1 to 4, the forced entry covers 1 and 2. These are relaxed, and the call returns the
  // remainder, 3 and 4, which is also what becomes impossible.
  const TypeDomaine interdites =
      VP->InterdirePlace(D, KPlace, KMax, GD::DiagnoPourRessource, false);
  EXPECT_EQ(interdites, Semaines({3, 4}));
  EXPECT_EQ(VP->DomaineImpossible(KPlace), Semaines({3, 4}));
  EXPECT_EQ(VP->DomaineAssoupli(KPlace), Semaines({1, 2}));
  EXPECT_EQ(VP->DiagnosticsALaPlace(KPlace, Semaines({1})), TypeDiagnostics{KMax});
}

// --- Potential violations of a place.

TEST_F(ValeursPlacesAssouplies, DeuxInterdictionsUneViolationSurLUnion) {
  // Both forms feed the same record: week 1 from the domain form and week 3 from the week form
  // give one violation over weeks 1 and 3, since place and identity are the same.
  Violable();
  VP->InterdirePlace(Semaines({1}), KPlace, KMax, GD::DiagnoPourRessource, false);
  VP->InterdirePlace(3, KPlace, KMax, GD::DiagnoPourRessource, false);
  ASSERT_EQ(VP->NombreViolationsALaPlace(KPlace), 1);
  EXPECT_EQ(VP->PremiereViolationALaPlace(KPlace)->Domaine(), Semaines({1, 3}));
  // Weeks the prepared violation does not hold: dropped, nothing relaxed.
  VP->InterdirePlace(Semaines({7}), KPlace, KMax, GD::DiagnoPourRessource, false);
  // Week 7 is outside D, which the violation was prepared over. The count stays at 1 and the week
  // is forbidden in the plain way.
  EXPECT_EQ(VP->NombreViolationsALaPlace(KPlace), 1);
  EXPECT_FALSE(VP->Possible(7, KPlace));
  // Initialiser frees them.
  VP->Initialiser(E.Contexte, nullptr, nullptr, D, false);
  EXPECT_EQ(VP->NombreViolationsALaPlace(KPlace), 0);
  EXPECT_EQ(VP->ContrainteViolable(), nullptr);
}

// The violations of an evaluation are made again by the next: each one
// holds only what the new evaluation gives it.
TEST_F(ValeursPlacesAssouplies, EvaluationSuivanteRepartDeViolationsNeuves) {
  // Retention without management: violations are kept, which is what this test reads, while the
  // weeks themselves are forbidden.
  Gestion->Active = false;
  Gestion->Retenir = true;
  TViolable& v = Violable();
  VP->InterdirePlace(Semaines({1, 2}), KPlace, KMax, GD::DiagnoPourRessource, false);
  VP->InterdirePlace(Semaines({3}), KPlace + 1, KMax, GD::DiagnoPourRessource, false);
  // Copied by value, because the next Initialiser frees the violation it is read from.
  const TypeIdentiteViolation premiere = VP->PremiereViolationALaPlace(KPlace)->Identite();

  VP->Initialiser(E.Contexte, nullptr, nullptr, D, false);
  v.PreViolation.FIdentite.FPlage = pvMatin;  // another identity, same class
  // Initialiser has detached the side, so it is put back by hand, carrying the identity just
  // changed.
  VP->SetContrainteViolable(&v);
  VP->InterdirePlace(Semaines({4}), KPlace + 1, KMax, GD::DiagnoPourRessource, false);
  VP->InterdirePlace(Semaines({2}), KPlace + 1, KMax, GD::DiagnoPourRessource, false);
  EXPECT_EQ(VP->NombreViolationsALaPlace(KPlace), 0);
  ASSERT_EQ(VP->NombreViolationsALaPlace(KPlace + 1), 1);
  const TViolationPotentielle* x = VP->PremiereViolationALaPlace(KPlace + 1);
  // Start 10 held week 3 in the first evaluation. It now holds weeks 2 and 4 only, so neither
  // weeks nor identity leaked from the former violation.
  EXPECT_EQ(x->Domaine(), Semaines({2, 4}));
  EXPECT_TRUE(IdentitesViolationEgales(x->Identite(), v.PreViolation.FIdentite));
  EXPECT_FALSE(IdentitesViolationEgales(x->Identite(), premiere));
}

TEST_F(ValeursPlacesAssouplies, NumerosLectureEtTransfert) {
  Gestion->Active = false;
  Gestion->Retenir = true;
  Violable(DiagPlageHoraireGarantie);
  VP->InterdirePlace(2, KPlace, DiagPlageHoraireGarantie, GD::DiagnoPourRessource, false);
  Violable(DiagPicOccupation);
  VP->InterdirePlace(Semaines({3}), KPlace, DiagPicOccupation, GD::DiagnoPourRessource, false);
  // Each violation adds a colon and its number. Week 2 comes from the first forbid and week 3 from
  // the second, so asking for week 3 alone gives the second number, and weeks that no violation
  // holds give an empty text.
  EXPECT_EQ(VP->StrNumerosViolations(D, KPlace), u":12:45");
  EXPECT_EQ(VP->StrNumerosViolations(Semaines({3}), KPlace), u":45");
  EXPECT_EQ(VP->StrNumerosViolations(Semaines({9}), KPlace), u"");
  EXPECT_EQ(VP->StrNumerosViolations(D, KPlace + 1), u"");

  std::vector<TViolationPotentielle*> lues;
  // The first call sets a position that ViolationSuivanteMemePlace then advances, so the two calls
  // go together and a walk of another place must not be mixed in.
  for (TViolationPotentielle* v = VP->PremiereViolationALaPlace(KPlace); v;
       v = VP->ViolationSuivanteMemePlace())
    lues.push_back(v);
  ASSERT_EQ(lues.size(), 2u);
  // Places count from 0, so this start is one past the last. It gives null, and there is nothing
  // to follow it either.
  EXPECT_EQ(VP->PremiereViolationALaPlace(E.Grille().PlacesParSemaine), nullptr);
  EXPECT_EQ(VP->ViolationSuivanteMemePlace(), nullptr);

  // The objects move; the destination's own at the place are dropped.
  TValeursPlacesAssouplies autre(E.B(), E.Grille(), Jeu.get());
  autre.Initialiser(E.Contexte, nullptr, nullptr, D, false);
  // Violable first prepares the new side on VP, then this second call attaches it to the other
  // values. The violations VP already holds are not changed by that.
  Violable(KMax).PreparerViolation(autre, D);
  autre.InterdirePlace(1, KPlace, KMax, GD::DiagnoPourRessource, false);
  autre.TransfererViolationsDe(*VP, D, KPlace);
  EXPECT_EQ(VP->NombreViolationsALaPlace(KPlace), 0);
  EXPECT_EQ(autre.StrNumerosViolations(D, KPlace), u":12:45");
  // Compares addresses: the very objects read from VP are now in the destination, in the same
  // order, while the destination's own violation on week 1 is gone.
  EXPECT_EQ(autre.PremiereViolationALaPlace(KPlace), lues[0]);
  EXPECT_EQ(autre.ViolationSuivanteMemePlace(), lues[1]);
  // A copy carries no violation, and takes the source's relaxations.
  TValeursPlacesAssouplies copie(E.B(), E.Grille(), nullptr);
  copie.Initialiser(E.Contexte, nullptr, nullptr, D, false);
  Violable(KMax).PreparerViolation(copie, D);
  copie.InterdirePlace(1, KPlace, KMax, GD::DiagnoPourRessource, false);
  copie.Copier(autre);
  EXPECT_EQ(copie.NombreViolationsALaPlace(KPlace), 0);
  EXPECT_EQ(copie.Assouplissements(), Jeu.get());
  // The source keeps its two violations: copying takes nothing from it, unlike the transfer above.
  EXPECT_EQ(autre.NombreViolationsALaPlace(KPlace), 2);
}

TEST_F(ValeursPlacesAssouplies, ViolationDelocaliseeSansRienChanger) {
  // Week 2 already suspect at start 9.
  TViolable& v = Violable();
  // Records a first violation at start 9 and makes week 2 suspect there, which the delocalised one
  // will then leave out.
  VP->InterdirePlace(2, KPlace, KMax, GD::DiagnoPourRessource, false);
  ASSERT_EQ(VP->DomaineAssoupli(KPlace), Semaines({2}));
  // With the same identity the new weeks would join the forbid's violation; a different one gives
  // start 9 a second, separate violation.
  v.PreViolation.FIdentite.FPlage = pvMatin;  // another identity
  EXPECT_TRUE(VP->ViolationDelocalisee(D, 9, 10, 2, nullptr, nullptr, KMax, GD::DiagnoPourRessource)
                  .EstVide());
  // Starts 8, 9 and 10 cover 9..10 for two places.
  for (uint32_t s : {8u, 9u, 10u}) {
    TViolationPotentielle* x = VP->PremiereViolationALaPlace(s);
    if (s == KPlace) x = VP->ViolationSuivanteMemePlace();  // after the forbid's
    ASSERT_NE(x, nullptr) << s;
    // Week 2 is missing at start 9 because it was already suspect there; the other starts get the
    // whole of D.
    EXPECT_EQ(x->Domaine(), s == KPlace ? Semaines({1, 3, 4}) : D) << s;
    EXPECT_TRUE(VP->Possible(D, s)) << s;
    // The violation is noted without leaving a cause or closing a week, and the call itself
    // returned no week as forbidden.
    EXPECT_TRUE(VP->DiagnosticsALaPlace(s, Semaines({1, 3, 4})).EstVide()) << s;
  }
  EXPECT_EQ(VP->NombreViolationsALaPlace(7), 0);
  EXPECT_FALSE(
      VP->ViolationDelocalisee(4, 9, 9, 1, nullptr, nullptr, KMax, GD::DiagnoPourRessource));
}

// --- What the relaxation and the manager accept.

TEST_F(ValeursPlacesAssouplies, DomaineAssouplissableAvecLeGestionnaire) {
  const TypeIdentiteViolation id = Identite();
  const TypeDomaine forcees = Semaines({1, 2});
  // The defaults describe a case that sets nothing special: active set, condition met, threshold
  // respected, no forced entry. Each row then names just what it departs from.
  struct Cas {
    const char* Nom;
    int NbViolations;
    bool Active, JeuActif = true, Condition = true, PlusAccepte = false;
    int32_t Delta = -1;       // >= 0: the delta not respected, by that many places
    int32_t DeltaForce = -1;  // >= 0: a fixed forced entry over weeks 1..2 accepting that excess
    std::vector<essai::TViolationStockeeEssai> Stockees = {};
    // At 0 this limit does not hold anything back: the row under the limit with one stored
    // violation is still relaxed.
    uint32_t MaxParRessource = 0;
    bool Lundi = false;  // the violation on Monday only
    TypeDomaine Assouplies;
  };
  // Builds a stored violation over weeks 1 to 3 on given days. The days matter: against a Monday
  // violation, one stored on day 3 only counts towards the number allowed, while one on days 0 to
  // 1 overlaps it and refuses the weeks even with two allowed.
  auto semblable = [&](TypeJourSemaine APremier, TypeJourSemaine ADernier,
                       TypeDiagnostic ADiag = KMax) {
    essai::TViolationStockeeEssai s{id, Semaines({1, 2, 3}), 77};
    s.Identite.FDiagnostic = ADiag;
    s.Identite.FPremierJour = APremier;
    s.Identite.FDernierJour = ADernier;
    s.Identite.FPlage = pvMatin;
    return s;
  };
  // The forced rows depend on two excesses. An excess of 2 with a forced entry accepting 2 relaxes
  // the forced weeks 1 and 2; an excess of 3 against the same entry relaxes none. With no excess
  // and no violation allowed, the entry relaxes the whole of D, weeks 3 and 4 included.
  const Cas cas[] = {
      {.Nom = "une violation permise", .NbViolations = 1, .Active = true, .Assouplies = D},
      {.Nom = "aucune permise", .NbViolations = 0, .Active = true, .Assouplies = {}},
      {.Nom = "assouplissement inactif", .NbViolations = 3, .Active = false, .Assouplies = {}},
      {.Nom = "limite du nombre force",
       .NbViolations = 0,
       .Active = false,
       .DeltaForce = 5,
       .Assouplies = D},
      {.Nom = "semblables a la limite",
       .NbViolations = 1,
       .Active = true,
       .Stockees = {semblable(3, 3)},
       .Lundi = true,
       .Assouplies = {}},
      {.Nom = "sous la limite",
       .NbViolations = 2,
       .Active = true,
       .Stockees = {semblable(3, 3)},
       .Lundi = true,
       .Assouplies = D},
      {.Nom = "semblable les memes jours",
       .NbViolations = 2,
       .Active = true,
       .Stockees = {semblable(0, 1)},
       .Lundi = true,
       .Assouplies = {}},
      {.Nom = "maximum par ressource depasse",
       .NbViolations = 2,
       .Active = true,
       .Stockees = {semblable(0, 6, DiagDemiJourneeTravaillee)},
       .MaxParRessource = 1,
       .Assouplies = {}},
      {.Nom = "maximum par ressource tenu",
       .NbViolations = 2,
       .Active = true,
       .Stockees = {semblable(0, 6, DiagDemiJourneeTravaillee)},
       .MaxParRessource = 2,
       .Assouplies = D},
      {.Nom = "condition en plus",
       .NbViolations = 1,
       .Active = true,
       .Condition = false,
       .Assouplies = {}},
      {.Nom = "jeu inactif",
       .NbViolations = 1,
       .Active = true,
       .JeuActif = false,
       .Assouplies = {}},
      {.Nom = "jeu inactif, semaines forcees gardees",
       .NbViolations = 1,
       .Active = true,
       .JeuActif = false,
       .DeltaForce = 0,
       .Assouplies = forcees},
      {.Nom = "hors seuil plus", .NbViolations = 1, .Active = true, .Delta = 1, .Assouplies = {}},
      {.Nom = "dans le seuil plus",
       .NbViolations = 1,
       .Active = true,
       .PlusAccepte = true,
       .Delta = 1,
       .Assouplies = D},
      {.Nom = "forcees dans leur delta",
       .NbViolations = 1,
       .Active = true,
       .Delta = 2,
       .DeltaForce = 2,
       .Assouplies = forcees},
      {.Nom = "forcees au-dela de leur delta",
       .NbViolations = 1,
       .Active = true,
       .Delta = 3,
       .DeltaForce = 2,
       .Assouplies = {}},
  };
  for (const Cas& c : cas) {
    // Max, Jeu, Gestion and the calculator settings outlive a case, so each one is set again for
    // every row and the forced list is cleared.
    Max->NbViolations = uint8_t(c.NbViolations);
    Max->Active = c.Active;
    Max->Condition = c.Condition;
    Max->PlusAccepte = c.PlusAccepte;
    Jeu->JeuActif = c.JeuActif;
    Gestion->Stockees = c.Stockees;
    Gestion->Forcees.clear();
    Gestion->TableForcees = c.DeltaForce >= 0;
    if (c.DeltaForce >= 0) {
      TypeViolationForcee f{id, forcees, {}};
      // The accepted excess is held per week, so it is written for weeks 1 to 52; slot 0 is left
      // alone as no week has that number.
      for (int32_t w = 1; w <= 52; ++w) f.FDeltaHebdo[w].SetPlacesSupp(c.DeltaForce);
      Gestion->Forcees.push_back(f);
    }
    E.B()->ParametresCalculateur()->SetMaxContraintesParRessource(c.MaxParRessource);
    Nouvelle();
    TViolable& v = Violable();
    // Narrowing to Monday and setting the delta both act on the prepared violation, so they come
    // after Violable and before the forbid that reads them.
    if (c.Lundi) v.PlagerViolation(0, 0, pvMatin, 0xFFFFFFFF, 0xFFFFFFFF);
    if (c.Delta >= 0) {
      // Stands in for a threshold that was exceeded by that many places; the relaxation may still
      // mark it respected when PlusAccepte is set.
      v.DeltaSeuilViolation.FRespecte = false;
      v.DeltaSeuilViolation.SetPlacesSupp(c.Delta);
    }
    VP->InterdirePlace(D, KPlace, KMax, GD::DiagnoPourRessource, false);
    EXPECT_EQ(VP->DomaineAssoupli(KPlace), c.Assouplies) << c.Nom;
    // Weeks not relaxed must be impossible: the two sets share D with nothing lost or counted
    // twice.
    EXPECT_EQ(VP->DomaineImpossible(KPlace), D - c.Assouplies) << c.Nom;
  }
}

TEST_F(ValeursPlacesAssouplies, ViolationForceeDUnePartieSousSaClasse) {
  const uint32_t classe = E.Base.Classe(), partie = E.Base.Partie(classe);
  Max->Condition = false;  // the forced weeks only
  Gestion->TableForcees = true;
  Nouvelle();
  // Changed after Nouvelle, which puts the teacher back in the context, and before Violable, which
  // reads the resource into the identity.
  E.Contexte->RessourceAEvaluer = {G::PartieDivision, partie};
  // A copy, so turning it into the class's identity leaves the prepared violation on the part.
  TypeIdentiteViolation id = Violable().PreViolation.FIdentite;
  id.FGenreRessource = G::Classe;
  id.FNumeroRessource = classe;
  Gestion->Forcees.push_back({id, Semaines({4}), {}});
  VP->InterdirePlace(D, KPlace, KMax, GD::DiagnoPourRessource, false);
  EXPECT_EQ(VP->DomaineAssoupli(KPlace), Semaines({4}));
  // The manager was asked about the class, not the part: that is why an entry stored under the
  // class relaxes the part's week 4.
  EXPECT_EQ(Gestion->RessourceComptee, (TypeGenreRessourceEtNumero{G::Classe, classe}));
}

// --- Relaxed intermediate values.

TEST_F(ValeursPlacesAssouplies, ReincrementEtRefusFerme) {
  struct Cas {
    const char* Nom;
    int32_t Increment;
    bool Assoupli;
    bool SecondFranchit;
  };
  // The value starts at 1 with threshold 1. A first decrement gives 0, below 1, so it crosses.
  // Accepted with increment 2, the threshold drops to -1 and the second decrement, giving -1, does
  // not cross. Refused, the threshold stays 1, the second one crosses again and the week is firmly
  // forbidden.
  const Cas cas[] = {
      {"seuil abaisse: le decrement suivant ne franchit plus", 2, true, false},
      {"refuse: la semaine reste refusee sans redemander", -1, false, true},
  };
  for (const Cas& c : cas) {
    Max->Increment = c.Increment;
    Max->Demandes = 0;
    Nouvelle();
    TBailValeursIntermediaires vi(*VP);
    // The lease hands out the base type; relaxed place values are expected to lend the relaxed
    // kind, and the cast gives access to its thresholds and firm weeks.
    auto* via = dynamic_cast<TValeursIntermediairesAssouplies*>(vi.get());
    ASSERT_NE(via, nullptr);
    // Attached before InitialiserValeurs, which is where the relaxation for the side is looked up.
    TViolable& v = Violable();
    via->InitialiserValeurs(1, D);
    EXPECT_EQ(via->Assouplissement(), Max) << c.Nom;
    EXPECT_TRUE(via->DecrementerValPlace(2, KPlace, 1, KMax, GD::DiagnoPourRessource, true))
        << c.Nom;
    EXPECT_EQ(VP->Possible(2, KPlace), c.Assoupli) << c.Nom;
    // The side must not keep a pointer to leased values, which go back to the reserve when the
    // lease ends.
    EXPECT_EQ(v.ValeursIntermediairesResponsable, nullptr) << c.Nom;
    EXPECT_EQ(Max->Demandes, 1) << c.Nom;
    EXPECT_EQ(via->Seuil(2, KPlace), c.Assoupli ? -1 : 1) << c.Nom;
    EXPECT_EQ(via->DomaineInterdictionFerme(KPlace), c.Assoupli ? TypeDomaine() : Semaines({2}))
        << c.Nom;
    EXPECT_EQ(via->DecrementerValPlace(2, KPlace, 1, KMax, GD::DiagnoPourRessource, true),
              c.SecondFranchit)
        << c.Nom;
    // Still one request after two decrements: an accepted week no longer crosses, and a refused
    // one is remembered and not asked about again.
    EXPECT_EQ(Max->Demandes, 1) << c.Nom;
    // A new application asks again.
    via->InitialiserValeurs(1, D);
    EXPECT_TRUE(via->DomaineInterdictionFerme(KPlace).EstVide()) << c.Nom;
  }
}

TEST_F(ValeursPlacesAssouplies, ReincrementDesSemainesForcees) {
  // Only the forced weeks are candidates.
  Max->Condition = false;
  const TypeIdentiteViolation id = Identite();
  Gestion->TableForcees = true;
  Gestion->Forcees.push_back({id, Semaines({3}), {}});
  Nouvelle();
  TBailValeursIntermediaires vi(*VP);
  auto& via = dynamic_cast<TValeursIntermediairesAssouplies&>(*vi);
  Violable();
  via.InitialiserValeurs(1, D);
  // Each of the four weeks falls from 1 to 0 and crosses its threshold, but only week 3, which the
  // forced entry covers, is lowered and relaxed.
  via.DecrementerValPlace(D, KPlace, 1, KMax, GD::DiagnoPourRessource, true);
  EXPECT_EQ(VP->DomaineAssoupli(KPlace), Semaines({3}));
  EXPECT_EQ(Max->ForceesVues, Semaines({3}));
  // Called directly, it accepts week 1 even though the forced entry holds week 3 alone.
  EXPECT_EQ(via.Reincrementer(Semaines({1}), KPlace + 1, {}), Semaines({1}));
  // Without a relaxation for the side, every week is refused.
  Jeu->JeuActif = false;
  // The set was switched off after the lookup, so the values are initialised again to drop the
  // relaxation they held.
  via.InitialiserValeurs(1, D);
  EXPECT_EQ(via.Assouplissement(), nullptr);
  EXPECT_TRUE(via.Reincrementer(Semaines({1}), KPlace + 1, {}).EstVide());
  // A week refused for want of a relaxation joins the firm ones, just like a week the relaxation
  // refuses.
  EXPECT_EQ(via.DomaineInterdictionFerme(KPlace + 1), Semaines({1}));
}

TEST_F(ValeursPlacesAssouplies, ReserveAssouplieDistincte) {
  TValeursIntermediaires* premiere = nullptr;
  {
    // Two leases open together must not share values. At the end of the block b is released before
    // a, and the next lease then receives the object a had.
    TBailValeursIntermediaires a(*VP), b(*VP);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(dynamic_cast<TValeursIntermediairesAssouplies*>(a.get()), nullptr);
    // Kept just to compare addresses once the lease has ended; it is not read through.
    premiere = a.get();
  }
  TBailValeursIntermediaires c(*VP);
  EXPECT_EQ(c.get(), premiere);
  // Plain place values must not draw from the relaxed reserve, even right after relaxed objects
  // were given back.
  TValeursPlaces ordinaires(E.Grille());
  TBailValeursIntermediaires d(ordinaires);
  EXPECT_EQ(dynamic_cast<TValeursIntermediairesAssouplies*>(d.get()), nullptr);
}

}  // namespace valeurs_places_assouplies_test
}  // namespace tessaron
