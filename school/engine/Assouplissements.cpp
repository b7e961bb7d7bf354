/*
 * Measures how far a resource goes past its normal limit and decides whether a relaxed or forced
 * threshold still accepts it. DeltaSeuilNormal turns a measured quantity into a delta whose
 * positive components are excesses; when the relaxation is active, AjusterDeltaPourSeuilPlus
 * subtracts the allowance and sets the verdict FRespecte again. Thresholds and activity live in
 * the base's calculator parameters, read directly and written through a service, whereas pseudo
 * relaxations hold their own. CreerAssouplissementsBase builds the list that TJeuDAssouplissements
 * searches by diagnostic, kind of resource and weeks.
 */
#include "school/engine/Assouplissements.h"

#include <algorithm>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/QuantitesViolation.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ViolationsPotentielles.h"
#include "school/interfaces/settings/ServiceSco_ParametresCalculateur.h"
#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"
#include "school/queries/people/RequetesContraintes.h"

namespace tessaron {

namespace {

using GA = TypeGenreRessource;

// Both ends are included, and the result rests on the declaration order of the diagnostics:
// inserting or moving an enumerator can change which family it falls in.
bool EntreDiagA(TypeDiagnostic d, TypeDiagnostic APremier, TypeDiagnostic ADernier) {
  return d >= APremier && d <= ADernier;
}

// FRespecte: no component of the delta's family is positive.
void RespecterDelta(TypeDeltaSeuilViolation& ADelta, int ANombre) {
  // Zero means exactly at the limit and is respected. Components do not offset each other: {0, -2}
  // is respected, {1, -5} is not. Components from ANombre on are not looked at.
  ADelta.FRespecte = true;
  for (int k = 0; k < ANombre; ++k)
    if (ADelta.FVariante[static_cast<size_t>(k)] > 0) ADelta.FRespecte = false;
}

// A class part stands for its class.
void RessourceEvalueeA(TBaseXiSco& ABase, GA& AGenre, uint32_t& ANumero) {
  if (AGenre != GA::PartieDivision) return;
  // The part is looked up before ANumero is overwritten. When it is not found the kind still
  // becomes Classe, with number 0.
  const TypePartieDeClasse* p = ABase.XiPartieDeClasse()->TrouverArticle(ANumero);
  AGenre = GA::Classe;
  ANumero = p ? p->NumeroClasse : 0;
}

const TypeContrainteMatiereClasse& ContrainteMatiereA(TBaseXiSco& ABase, uint32_t ANumero) {
  // A shared blank record stands for a missing constraint, so callers can read its fields without
  // testing for null.
  static const TypeContrainteMatiereClasse KAucune{};
  const TypeContrainteMatiereClasse* c =
      ANumero ? ABase.XiContrainteMatiereClasse()->TrouverArticle(ANumero) : nullptr;
  return c ? *c : KAucune;
}

UString DecimalA(int64_t AValeur) {
  return Format(u"%d", {AValeur});
}

// The working days of the grid, 0 .. JoursParSemaine - 1 (at most 7).
int NombreJoursA(TBaseXiSco& ABase) {
  // The cap at 7 also protects the fixed arrays of seven days indexed with this count.
  return static_cast<int>(std::min<uint32_t>(ABase.ParametresGrille()->GetJoursParSemaine(), 7));
}

// Morning (0) or afternoon (1) of day J is worked in the grid.
bool DemiJourneeOuvreeA(TBaseXiSco& ABase, int ADemi, int AJour) {
  return !ABase.ParametresGrille()->GetJoursLibres(ADemi, AJour);
}

}  // namespace

// --- TAssouplissement

TAssouplissement::TAssouplissement(TBaseXiSco* ABase, TypeGenreAssouplissement AGenre,
                                   TypeDiagnostic ADiagnostic, TypeGenresRessource AGenresRessource,
                                   const TypeDomaine& ADomaine)
    : TPersistable(ABase),
      FBase(ABase),
      FGenre(AGenre),
      FDiagnostic(ADiagnostic),
      FGenresRessource(AGenresRessource),
      FDomaine(ADomaine) {}

const IParametresCalculateur& TAssouplissement::Parametres() const {
  return *FBase->ParametresCalculateur();
}

void TAssouplissement::EcrireActif(bool AVal) const {
  // The setting belongs to the FGenre in the base, not to this object, which is why these writers
  // are const. Two relaxations built with the same FGenre share their activity, count and
  // thresholds.
  ServiceRequis<IServiceParametresCalculateur>(FBase)->ModifierAssouplissement_SetActif(FGenre,
                                                                                        AVal);
}
void TAssouplissement::EcrireNbViolations(uint8_t AVal) const {
  ServiceRequis<IServiceParametresCalculateur>(FBase)->ModifierAssouplissement_SetNbViolations(
      FGenre, AVal);
}
void TAssouplissement::EcrireSeuil1(int32_t AVal) const {
  ServiceRequis<IServiceParametresCalculateur>(FBase)->ModifierAssouplissement_SetSeuil1(FGenre,
                                                                                         AVal);
}
void TAssouplissement::EcrireSeuils(int32_t ASeuil1, int32_t ASeuil2) const {
  ServiceRequis<IServiceParametresCalculateur>(FBase)->ModifierAssouplissement_SetSeuils(
      FGenre, ASeuil1, ASeuil2);
}

void TAssouplissement::ContraintesRessource(GA AGenre, uint32_t ANumero,
                                            TypeContraintesRessource& AResultat) const {
  // Kind and number are the method's own copies, so replacing a part by its class does not reach
  // the caller.
  RessourceEvalueeA(*FBase, AGenre, ANumero);
  // The result is blanked before the early return, so a room or other kind yields blank
  // constraints and not what the caller's record held before.
  AResultat = TypeContraintesRessource{};
  if (AGenre != GA::Professeur && AGenre != GA::Classe) return;
  FBase->RequetesContraintes()->ContraintesDeRessource(AGenre, ANumero, AResultat);
}

uint8_t TAssouplissement::NbViolationsAutoriseesParRessource() const {
  return static_cast<uint8_t>(Parametres().GetAssouplissementNbViolations(FGenre));
}

bool TAssouplissement::Actif() const {
  return Parametres().GetAssouplissementActif(FGenre);
}

void TAssouplissement::SetActif(bool AVal) {
  EcrireActif(AVal);
  // With false, the overrides below set a threshold only where none is set: activating turns 0
  // into 1 and leaves a chosen 3 alone.
  if (AVal) InitialiserSeuilPlus(false);
}

void TAssouplissement::SetNbViolations(uint8_t AVal) {
  EcrireNbViolations(AVal);
}

UString TAssouplissement::StrSeuilPlus() const {
  return u"N.A.";
}

UString TAssouplissement::StrSeuilNormal(const TypeIdentiteViolation&) const {
  return u"rien";
}

TypeDeltaSeuilViolation TAssouplissement::DeltaSeuilNormal(
    const TypeIdentiteViolation&, const TypeQuantiteViolation& AQuantite) const {
  TypeDeltaSeuilViolation r;
  // The basic normal threshold is zero places, so every measured place is an excess. Derived
  // classes subtract their own limit.
  r.SetPlacesSupp(AQuantite.Places());
  r.FRespecte = r.FPlacesSupp() <= 0;
  return r;
}

void TAssouplissement::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
  // Without a threshold of its own, an active relaxation accepts any excess. Derived classes
  // narrow this.
  ADeltaSeuil.FRespecte = true;
}

bool TAssouplissement::ConditionEnPlus(const TypeIdentiteViolation&) const {
  return true;
}

bool TAssouplissement::CalculerReincrement(int32_t ASemaine, uint32_t APlace, bool AForcee,
                                           const TypeViolationForcee& AContenuForce,
                                           const TViolable& AViolable, int32_t& AIncrement) const {
  // The forced answer needs a forced violation that covers this week and intermediate values
  // marked as responsible. False leaves AIncrement untouched and lets overrides try their own
  // threshold.
  if (!AForcee || !AContenuForce.FDomaineForce.Contient(ASemaine) ||
      !AViolable.ValeursIntermediairesResponsable)
    return false;
  const int32_t LDepassement =
      AViolable.ValeursIntermediairesResponsable->ValeurDepassement(ASemaine, APlace);
  return CalculerReincrementForce(LDepassement, AContenuForce.FDeltaHebdo[ASemaine], AIncrement);
}

bool TAssouplissement::CalculerReincrementForce(int32_t ADepassement,
                                                const TypeDeltaSeuilViolation& ADeltaMax,
                                                int32_t& AIncrement) const {
  if (ADeltaMax.FPlacesSupp() < ADepassement) return false;
  // Gives the smallest increase that passes the accepted excess: with 5 accepted and 3 reached, 5
  // - 3 + 1 = 3, and 3 + 3 = 6 is the first value beyond 5. At equality the result is 1.
  AIncrement = ADeltaMax.FPlacesSupp() - ADepassement + 1;
  return true;
}

TypeDeltaSeuilViolation TAssouplissement::DeltaSeuilPlus(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite) const {
  TypeDeltaSeuilViolation r = DeltaSeuilNormal(AIdentite, AQuantite);
  if (Actif()) AjusterDeltaPourSeuilPlus(r);
  return r;
}

bool TAssouplissement::DansSeuilPlus(const TypeDeltaSeuilViolation& ADeltaSeuilNormal) const {
  // Works on a copy, so the caller keeps the normal delta for other tests such as DansSeuilForce.
  // When the relaxation is inactive, the verdict already in the delta is returned.
  TypeDeltaSeuilViolation d = ADeltaSeuilNormal;
  if (Actif()) AjusterDeltaPourSeuilPlus(d);
  return d.FRespecte;
}

bool TAssouplissement::DansSeuilForce(const TypeDeltaSeuilViolation& ADeltaSeuilNormal,
                                      const TypeDomaine& ADomaine,
                                      const TypeViolationForcee& AForcee) const {
  // Within only when every forced week is: a placement beyond the excess
  // accepted in one week of the domain is not.
  const TypeDomaine D = ADomaine * AForcee.FDomaineForce * FDomaine;
  // Only weeks common to the placement, the forced violation and this relaxation are compared.
  // Weeks that are not forced are not judged here, and with no common week the result is true.
  for (int32_t s = KPremiereSemaineDomaine; s <= KDerniereSemaineDomaine; ++s)
    if (D.Contient(s) && !DeltaDansSeuil(FDiagnostic, ADeltaSeuilNormal, AForcee.FDeltaHebdo[s]))
      return false;
  return true;
}

void TAssouplissement::ReviserDomaine(const TypeDomaine& ANouveauDomaine,
                                      const TypeDomaine& AAncienDomaine) const {
  // The method only writes to the trace; no count is changed. A message appears when the part of
  // the domain covered by this relaxation goes from empty to not empty or back, not when it merely
  // grows or shrinks.
  if (!TraceCalculActive(tcPoserViolation2, true)) return;
  const TypeDomaine n = ANouveauDomaine * FDomaine, a = AAncienDomaine * FDomaine;
  if (!n.EstVide() && a.EstVide()) EcrireTraceCalcul(u"   +1 violation constatée");
  if (n.EstVide() && !a.EstVide()) EcrireTraceCalcul(u"   -1 violation constatée");
}

// --- TPseudoAssouplissement

TPseudoAssouplissement::TPseudoAssouplissement(TBaseXiSco* ABase, TypeDiagnostic ADiagnostic,
                                               TypeGenresRessource AGenresRessource,
                                               const TypeDomaine& ADomaine)
    : TAssouplissement(ABase, aspMaxHoraireProf, ADiagnostic, AGenresRessource, ADomaine) {}

void TPseudoAssouplissement::SetActif(bool AVal) {
  FActif = AVal;
  // State is kept in the object and not in the calculator parameters. This line and
  // SetNbViolations together ensure that an active pseudo relaxation allows at least one
  // violation.
  if (AVal && FNbViolations == 0) FNbViolations = 1;
}

void TPseudoAssouplissement::SetNbViolations(uint8_t AVal) {
  FNbViolations = AVal;
  // A count of 0 also deactivates; a count above 0 does not activate by itself.
  if (AVal == 0) FActif = false;
}

void TPseudoAssouplissement::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
  // Replaces the base's acceptance of any excess: activating a pseudo relaxation leaves the
  // threshold where it was.
  ADeltaSeuil.FRespecte = ADeltaSeuil.FPlacesSupp() <= 0;
}

// --- Thresholds of their own

int32_t TAssouplissementSeuils::Plus() const {
  return Parametres().GetAssouplissementSeuil1(FGenre);
}

void TAssouplissementSeuilSimple::InitialiserSeuilPlus(bool ADefaut) {
  // A stored 0 is read as not set yet. ADefaut forces 1 even over a threshold already chosen.
  if (ADefaut || Plus() == 0) SetPlus(1);
}

UString TAssouplissementSeuilSimple::StrSeuilPlus() const {
  return DecimalA(Plus());
}

void TAssouplissementSeuilSimple::AjusterDeltaPourSeuilPlus(
    TypeDeltaSeuilViolation& ADeltaSeuil) const {
  // With an allowance of 2, an excess of 3 leaves 1 and is refused; an excess of 2 leaves 0 and is
  // accepted.
  ADeltaSeuil.SetPlacesSupp(ADeltaSeuil.FPlacesSupp() - Plus());
  RespecterDelta(ADeltaSeuil, 1);
}

bool TAssouplissementSeuilSimple::CalculerReincrement(int32_t ASemaine, uint32_t APlace,
                                                      bool AForcee,
                                                      const TypeViolationForcee& AContenuForce,
                                                      const TViolable& AViolable,
                                                      int32_t& AIncrement) const {
  // The forced excess is tried first, and its increment is kept even where the relaxed threshold
  // would give a larger one.
  if (TAssouplissement::CalculerReincrement(ASemaine, APlace, AForcee, AContenuForce, AViolable,
                                            AIncrement))
    return true;
  // This test is needed again, because the base also answers false when the pointer is null.
  if (!AViolable.ValeursIntermediairesResponsable) return false;
  const int32_t LDepassement =
      AViolable.ValeursIntermediairesResponsable->ValeurDepassement(ASemaine, APlace);
  if (Plus() < LDepassement) return false;
  // Same reckoning as for a forced violation, with the relaxed threshold as the limit: Plus 2 and
  // excess 0 give an increment of 3, the first value past it.
  AIncrement = Plus() - LDepassement + 1;
  return true;
}

int32_t TAssouplissementMaxHoraireRessource::Limite(const TypeIdentiteViolation& AIdentite) const {
  TypeContraintesRessource c;
  ContraintesRessource(AIdentite.FGenreRessource, AIdentite.FNumeroRessource, c);
  // The limit follows the time range of the violation, morning or afternoon together being the sum
  // of both limits. An unexpected range gives 0, so that every place counts as excess.
  switch (AIdentite.FPlage) {
    case pvMatin:
      return static_cast<int32_t>(c.MaxHeuresMatin);
    case pvSoir:
      return static_cast<int32_t>(c.MaxHeuresApresMidi);
    case pvMatinOuSoir:
      return static_cast<int32_t>(c.MaxHeuresMatin + c.MaxHeuresApresMidi);
    case pvJournee:
      return static_cast<int32_t>(c.MaxHeuresParJour);
    default:
      return 0;
  }
}

TypeDeltaSeuilViolation TAssouplissementMaxHoraireRessource::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite) const {
  TypeDeltaSeuilViolation r;
  // With 7 places measured against a limit of 6 the delta is 1 and not respected; with 5 places it
  // is -1, which is slack.
  r.SetPlacesSupp(AQuantite.Places() - Limite(AIdentite));
  RespecterDelta(r, 1);
  return r;
}

namespace {
// "M", "S", "K" or "J" followed by the limit; "!BUG!" for other ranges.
UString TexteLimiteParPlageA(TypePlageViolation APlage, int32_t ALimite) {
  switch (APlage) {
    case pvMatin:
      return u"M" + DecimalA(ALimite);
    case pvSoir:
      return u"S" + DecimalA(ALimite);
    case pvMatinOuSoir:
      return u"K" + DecimalA(ALimite);
    case pvJournee:
      return u"J" + DecimalA(ALimite);
    default:
      return u"!BUG!";
  }
}
}  // namespace

UString TAssouplissementMaxHoraireRessource::StrSeuilNormal(
    const TypeIdentiteViolation& AIdentite) const {
  return TexteLimiteParPlageA(AIdentite.FPlage, Limite(AIdentite));
}

int32_t TAssouplissementPoidsPedagogiques::Limite(TypePlageViolation APlage) const {
  // The weight limits are set per sequence while quantities are counted in places, hence the
  // factor: a limit of 3 with 4 places per sequence becomes 12. An unexpected range falls back to
  // one sequence.
  const int32_t u = static_cast<int32_t>(FBase->ParametresGrille()->GetPlacesParSequence());
  const IParametresCalculateur& p = Parametres();
  switch (APlage) {
    case pvMatin:
      return u * p.GetInfosPoidsLimiteMatin();
    case pvSoir:
      return u * p.GetInfosPoidsLimiteApMidi();
    case pvMatinOuSoir:
      return u * (p.GetInfosPoidsLimiteMatin() + p.GetInfosPoidsLimiteApMidi());
    case pvJournee:
      return u * p.GetInfosPoidsLimiteJournee();
    default:
      return u;
  }
}

TypeDeltaSeuilViolation TAssouplissementPoidsPedagogiques::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite) const {
  TypeDeltaSeuilViolation r;
  r.SetPlacesSupp(AQuantite.Places() - Limite(AIdentite.FPlage));
  RespecterDelta(r, 1);
  return r;
}

UString TAssouplissementPoidsPedagogiques::StrSeuilNormal(
    const TypeIdentiteViolation& AIdentite) const {
  return TexteLimiteParPlageA(AIdentite.FPlage, Limite(AIdentite.FPlage));
}

bool TAssouplissementPoidsPedagogiques::CalculerReincrement(
    int32_t ASemaine, uint32_t APlace, bool AForcee, const TypeViolationForcee& AContenuForce,
    const TViolable& AViolable, int32_t& AIncrement) const {
  if (TAssouplissementSeuilSimple::CalculerReincrement(ASemaine, APlace, AForcee, AContenuForce,
                                                       AViolable, AIncrement))
    return true;
  // Reached when the simple rule gave no increment, for example because no intermediate values are
  // marked as responsible. The largest excess over all of them is then compared with the
  // threshold; null entries are skipped and negative excesses count as 0.
  int32_t LMax = 0;
  for (const TValeursIntermediaires* v : AViolable.ToutesValeursIntermediaires)
    if (v) LMax = std::max(LMax, v->ValeurDepassement(ASemaine, APlace));
  if (Plus() < LMax) return false;
  // The step is 1 and not the remaining margin, since no single set of values was singled out to
  // measure that margin from.
  AIncrement = 1;
  return true;
}

TypeDeltaSeuilViolation TAssouplissementMatieres::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite) const {
  TypeDeltaSeuilViolation r;
  // The limit depends on the diagnostic: a succession allows no place, incompatible subjects allow
  // one, and the hourly maxima allow the constraint's MaxHeures. Two places of incompatible
  // subjects therefore give a delta of 1. Any other diagnostic leaves the delta as it was
  // constructed.
  const TypeDiagnostic d = AIdentite.FDiagnostic;
  if (d == DiagSuccessionMatiere)
    r.SetPlacesSupp(AQuantite.Places());
  else if (EntreDiagA(d, DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours))
    r.SetPlacesSupp(AQuantite.Places() - 1);
  else if (EntreDiagA(d, DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ))
    r.SetPlacesSupp(AQuantite.Places() -
                    static_cast<int32_t>(
                        ContrainteMatiereA(*FBase, AIdentite.FNumeroContrainteMatiere).MaxHeures));
  RespecterDelta(r, 1);
  return r;
}

UString TAssouplissementMatieres::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
  const TypeDiagnostic d = AIdentite.FDiagnostic;
  if (d == DiagSuccessionMatiere) return u"0";
  if (EntreDiagA(d, DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours))
    return u"1";
  if (!EntreDiagA(d, DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ))
    return TAssouplissementSeuilSimple::StrSeuilNormal(AIdentite);
  // For the hourly maxima the prefix comes from the constraint's own kind, half-day or day, and
  // not from the diagnostic.
  const TypeContrainteMatiereClasse& c =
      ContrainteMatiereA(*FBase, AIdentite.FNumeroContrainteMatiere);
  if (c.Incompatibilite == MaxHDemiJournee) return u"DJ" + DecimalA(c.MaxHeures);
  if (c.Incompatibilite == MaxHJournee) return u"J" + DecimalA(c.MaxHeures);
  return u"!BUG!";
}

bool TAssouplissementMatieres::ConditionEnPlus(const TypeIdentiteViolation& AIdViolation) const {
  const TypeDiagnostic d = AIdViolation.FDiagnostic;
  const bool LFamilleMatieres =
      EntreDiagA(d, DiagSuccessionMatiere, DiagMatieresIncompatiblesDeuxJours) ||
      EntreDiagA(d, DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ) ||
      d == DiagOrdreHebdo || d == DiagEnchainementImposeJournee ||
      d == DiagEnchainementImposeDemiJournee;
  // Subject relaxations are granted per resource and subject. A diagnostic outside the subject
  // families is not tied to subjects, so no further condition applies.
  if (!LFamilleMatieres) return true;
  const TypeContrainteMatiereClasse& c =
      ContrainteMatiereA(*FBase, AIdViolation.FNumeroContrainteMatiere);
  // Both subjects of the constraint must have been relaxed for the resource; one of the two is not
  // enough.
  return PourMatiere(AIdViolation.FGenreRessource, AIdViolation.FNumeroRessource,
                     c.NumeroMatiere1) &&
         PourMatiere(AIdViolation.FGenreRessource, AIdViolation.FNumeroRessource, c.NumeroMatiere2);
}

bool TAssouplissementMatieres::PourMatiere(GA AGenreRessource, uint32_t ANumeroRessource,
                                           uint32_t AMatiere) const {
  // Relaxations are recorded for classes, so a class part is checked through its class. The lookup
  // uses this relaxation's own FDiagnostic and not the one of the violation.
  RessourceEvalueeA(*FBase, AGenreRessource, ANumeroRessource);
  return FBase->XiRelationAssouplissementMatiereRessource()->ExisteRelaxation(
      FDiagnostic, AGenreRessource, ANumeroRessource, AMatiere);
}

void TAssouplissementMatieres::AjouterMatieres(uint32_t ANumeroClasse,
                                               std::span<const uint32_t> AListe) const {
  IPtr<IServiceRelationAssouplissementMatiereRessource> s =
      ServiceRequis<IServiceRelationAssouplissementMatiereRessource>(FBase);
  for (uint32_t m : AListe) {
    // A subject already relaxed for the class is passed over, so that no second relation is
    // created for it.
    if (PourMatiere(GA::Classe, ANumeroClasse, m)) continue;
    uint32_t LNumero = 0;
    // Creer takes the number before the kind, the reverse of the lookups around it. The number it
    // returns is not used.
    s->Creer(FDiagnostic, ANumeroClasse, GA::Classe, m, LNumero);
  }
}

void TAssouplissementMatieres::EnleverMatieres(uint32_t ANumeroClasse,
                                               std::span<const uint32_t> AListe) const {
  IPtr<IServiceRelationAssouplissementMatiereRessource> s =
      ServiceRequis<IServiceRelationAssouplissementMatiereRessource>(FBase);
  for (uint32_t m : AListe)
    if (const uint32_t n = FBase->XiRelationAssouplissementMatiereRessource()->ChercherRelaxation(
            FDiagnostic, GA::Classe, ANumeroClasse, m))
      s->Supprimer(n);
}

// --- Free days and half-days

void TAssouplissementPLG::InitialiserSeuilPlus(bool ADefaut) {
  if (ADefaut || Plus() == 0) SetMoinsDemiJourneesLibres(1);
}

TypeDeltaSeuilViolation TAssouplissementPLG::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite) const {
  TypeContraintesRessource c;
  ContraintesRessource(GA::Professeur, AIdentite.FNumeroRessource, c);
  // Both counters start at what is guaranteed and go down for each free day or half-day found.
  // What stays above zero is missing; a negative half-day count is slack.
  int32_t LJours = static_cast<int32_t>(c.JoursLibresGarantis);
  int32_t LDemiJours = static_cast<int32_t>(c.DemiJoursLibresGarantis);
  const int LNbJours = NombreJoursA(*FBase);
  const TypeJoursSemaine LIgnores = Parametres().GetJourneesAIgnorer();
  bool LMarque[7] = {};
  // Number of halves of day j that the grid works: 0, 1 or 2.
  auto DemiJourneesOuvrees = [&](int j) {
    return int(DemiJourneeOuvreeA(*FBase, 0, j)) + int(DemiJourneeOuvreeA(*FBase, 1, j));
  };
  auto Libre = [&](int j) {
    return AQuantite.DemiJour(j, tdjMatin) == 0 && AQuantite.DemiJour(j, tdjMidi) == 0 &&
           AQuantite.DemiJour(j, tdjSoir) == 0;
  };
  // Whole free days first, the shortest working days first.
  for (int k = 0; k <= 2 && LJours >= 1; ++k)
    for (int j = 0; j < LNbJours && LJours >= 1; ++j) {
      // Days with fewer worked halves are used up first, since a fully worked day is worth more as
      // two half-days. Say one day and two half-days are guaranteed, with Monday (two halves) and
      // Wednesday (one half) free: Wednesday serves as the day and Monday as the two half-days,
      // giving {0, 0}. Taking Monday first would leave one half-day missing. An ignored day cannot
      // serve as a whole free day.
      if (LMarque[j] || DemiJourneesOuvrees(j) != k || ((LIgnores >> j) & 1) || !Libre(j)) continue;
      --LJours;
      LMarque[j] = true;
    }
  for (int j = 0; j < LNbJours; ++j) {
    // A day already counted as a whole free day must not be counted again as half-days. Ignored
    // days are not excluded here, so their free halves do count.
    if (LMarque[j]) continue;
    const bool m = DemiJourneeOuvreeA(*FBase, 0, j) && AQuantite.DemiJour(j, tdjMatin) == 0;
    const bool s = DemiJourneeOuvreeA(*FBase, 1, j) && AQuantite.DemiJour(j, tdjSoir) == 0;
    if (m) --LDemiJours;
    if (s) --LDemiJours;
    // When both halves are free but midday is occupied, the day gives one free half-day and not
    // two: -2 + 1 = -1.
    if (m && s && AQuantite.DemiJour(j, tdjMidi) > 0) ++LDemiJours;
  }
  TypeDeltaSeuilViolation r;
  r.FVariante[0] = LJours;
  r.FVariante[1] = LDemiJours;
  RespecterDelta(r, 2);
  return r;
}

void TAssouplissementPLG::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
  for (int32_t i = 0, n = MoinsDemiJourneesLibres(); i < n; ++i) {
    // The allowance is counted in half-days and a whole day is worth two. Giving up one half of a
    // missing day leaves the other half still due: {1, 0} becomes {0, 1} after one step, which is
    // refused, and {0, 0} after two, which is accepted.
    if (ADeltaSeuil.FVariante[0] > 0) {
      --ADeltaSeuil.FVariante[0];
      ++ADeltaSeuil.FVariante[1];
    } else {
      --ADeltaSeuil.FVariante[1];
    }
  }
  RespecterDelta(ADeltaSeuil, 2);
}

UString TAssouplissementPLG::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
  TypeContraintesRessource c;
  ContraintesRessource(GA::Professeur, AIdentite.FNumeroRessource, c);
  // One guaranteed day and two half-days with day 5 ignored read "J1DJ2 (sauf 5) ". Days are shown
  // by their index, which starts at 0.
  UString r = u"J" + DecimalA(c.JoursLibresGarantis) + u"DJ" + DecimalA(c.DemiJoursLibresGarantis);
  const TypeJoursSemaine LIgnores = Parametres().GetJourneesAIgnorer();
  if (TMethodesJoursSemaine::EnsembleEnCardinal(LIgnores) == 0) return r;
  UString LJours;
  for (int j = 0; j < 7; ++j)
    if ((LIgnores >> j) & 1) LJours += (LJours.empty() ? u"" : u",") + DecimalA(j);
  return r + u" (sauf " + LJours + u") ";
}

UString TAssouplissementPLG::StrSeuilPlus() const {
  return DecimalA(MoinsDemiJourneesLibres());
}

// --- Shortened days

void TAssouplissementJEG::InitialiserSeuilPlus(bool ADefaut) {
  if (ADefaut || Plus() == 0) SetMoinsDemiJoursEcourtesGarantis(1);
}

TypeDeltaSeuilViolation TAssouplissementJEG::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite) const {
  TypeContraintesRessource c;
  ContraintesRessource(AIdentite.FGenreRessource, AIdentite.FNumeroRessource, c);
  TypeDeltaSeuilViolation r;
  // A guarantee counts only when both its number of days and its number of shortened hours are
  // set; otherwise no day is due on that side.
  if (c.JoursEcourtesAuPlusTotGarantis > 0 && c.NombreHeuresEcourteesAuPlusTot > 0)
    r.FVariante[0] = static_cast<int32_t>(c.JoursEcourtesAuPlusTotGarantis);
  if (c.JoursEcourtesAuPlusTardGarantis > 0 && c.NombreHeuresEcourteesAuPlusTard > 0)
    r.FVariante[1] = static_cast<int32_t>(c.JoursEcourtesAuPlusTardGarantis);
  for (int j = 0, n = NombreJoursA(*FBase); j < n; ++j) {
    // A day with a zero quantity at that end respects the shortening and pays off one guaranteed
    // day. With 3 guaranteed and 2 such days, 1 is still missing. Both ends are counted
    // separately, so one day can serve for both.
    if (AQuantite.LimiteAuPlus(j, tlpAuPlusTot) == 0) --r.FVariante[0];
    if (AQuantite.LimiteAuPlus(j, tlpAuPlusTard) == 0) --r.FVariante[1];
  }
  RespecterDelta(r, 2);
  return r;
}

void TAssouplissementJEG::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
  int32_t& LTot = ADeltaSeuil.FVariante[0];
  int32_t& LTard = ADeltaSeuil.FVariante[1];
  // Each unit of allowance goes to the side with the larger shortage, and to the late side when
  // they are equal. From {2, 1}, one step gives {1, 1}, two give {1, 0} and three give {0, 0}. A
  // delta without shortage is left as it is.
  if (LTot > 0 || LTard > 0)
    for (int32_t i = 0, n = MoinsDemiJoursEcourtesGarantis(); i < n; ++i) {
      if (LTard < LTot)
        --LTot;
      else if (LTard > 0)
        --LTard;
    }
  RespecterDelta(ADeltaSeuil, 2);
}

UString TAssouplissementJEG::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
  // The text is the name of the teacher or class concerned, not a number of days. A class part
  // shows its class's name, and a resource that is not found gives an empty text.
  GA LGenre = AIdentite.FGenreRessource;
  uint32_t LNumero = AIdentite.FNumeroRessource;
  RessourceEvalueeA(*FBase, LGenre, LNumero);
  if (LGenre == GA::Professeur)
    if (const TypeProfesseur* p = FBase->XiProfesseur()->TrouverArticle(LNumero)) return p->Nom;
  if (LGenre == GA::Classe)
    if (const TypeClasse* c = FBase->XiClasse()->TrouverArticle(LNumero)) return c->Nom;
  return UString();
}

UString TAssouplissementJEG::StrSeuilPlus() const {
  return DecimalA(MoinsDemiJoursEcourtesGarantis());
}

// --- Worked half-days

int32_t TAssouplissementDJT::PlusSoir() const {
  return Parametres().GetAssouplissementSeuil2(FGenre);
}

void TAssouplissementDJT::InitialiserSeuilPlus(bool ADefaut) {
  // The defaults are written only when both allowances are 0: a choice such as 0 mornings and 2
  // afternoons is kept when the relaxation is activated.
  if (ADefaut || (PlusMatin() == 0 && PlusSoir() == 0)) SetPlusMatinEtSoir(1, 1);
}

TypeDeltaSeuilViolation TAssouplissementDJT::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite) const {
  // Counts of days over the week: Ma with morning work, So with afternoon work, Mi with work at
  // midday only, Jp with both morning and afternoon. Midday work on a day already counted in Ma or
  // So adds nothing.
  int32_t Ma = 0, So = 0, Mi = 0, Jp = 0;
  for (int j = 0; j < 7; ++j) {
    const bool m = AQuantite.DemiJour(j, tdjMatin) > 0, s = AQuantite.DemiJour(j, tdjSoir) > 0;
    Ma += m;
    So += s;
    Mi += !m && !s && AQuantite.DemiJour(j, tdjMidi) > 0;
    Jp += m && s;
  }
  TypeContraintesRessource c;
  ContraintesRessource(AIdentite.FGenreRessource, AIdentite.FNumeroRessource, c);
  const int32_t LMatins = static_cast<int32_t>(c.MaxMatinsTravailles);
  const int32_t LSoirs = static_cast<int32_t>(c.MaxApresMidisTravailles);
  TypeDeltaSeuilViolation r;
  // 8 mornings (afternoons) stands for no limit: neither excess nor slack.
  r.FVariante[0] = LMatins == 8 ? 0 : Ma - LMatins;
  r.FVariante[1] = LSoirs == 8 ? 0 : So - LSoirs;
  // The total catches midday-only days, which the two lines above miss. With limits of 3 mornings
  // and 2 afternoons, a week of 3 mornings, 2 afternoons and 1 midday-only day gives {0, 0, 1} and
  // is not respected. An 8 is subtracted here like any other limit, which leaves more room in the
  // total.
  r.FVariante[2] = Ma + So + Mi - LMatins - LSoirs;
  // When work is limited to half-days, every day worked both morning and afternoon is an excess;
  // otherwise this component stays neutral.
  r.FVariante[3] = c.TravailEnDemiJournee ? Jp : 0;
  RespecterDelta(r, 4);
  return r;
}

void TAssouplissementDJT::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
  const int32_t m = PlusMatin(), s = PlusSoir();
  ADeltaSeuil.FVariante[0] -= m;
  ADeltaSeuil.FVariante[1] -= s;
  // The total is relaxed by both allowances together, since each extra morning or afternoon also
  // raises it.
  ADeltaSeuil.FVariante[2] -= m + s;
  // Full days are relaxed by the larger allowance and not by the sum: with 2 mornings and 1
  // afternoon allowed, 2 full days are accepted where none normally is.
  ADeltaSeuil.FVariante[3] -= std::max(m, s);
  RespecterDelta(ADeltaSeuil, 4);
}

UString TAssouplissementDJT::StrSeuilNormal(const TypeIdentiteViolation& AIdentite) const {
  TypeContraintesRessource c;
  ContraintesRessource(AIdentite.FGenreRessource, AIdentite.FNumeroRessource, c);
  UString r;
  // A limit of 8 stands for none and is left out, so 3 mornings, no afternoon limit and half-day
  // work read "M3JP0".
  if (c.MaxMatinsTravailles != 8) r += u"M" + DecimalA(c.MaxMatinsTravailles);
  if (c.MaxApresMidisTravailles != 8) r += u"S" + DecimalA(c.MaxApresMidisTravailles);
  if (c.TravailEnDemiJournee) r += u"JP0";
  return r;
}

UString TAssouplissementDJT::StrSeuilPlus() const {
  return Format(u"m%d/s%d", {PlusMatin(), PlusSoir()});
}

// --- Occupation peaks

TypeDeltaSeuilViolation TPseudoAssouplissementPicOccupation::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite) const {
  // The limit is the number of simultaneous uses the resource admits: 1 unless it is a teacher or
  // a room with its own count. A room with 2 occurrences and 3 places in use gives an excess of 1.
  // A teacher or room that is not found admits none, so any use is an excess.
  int32_t LOccurrences = 1;
  if (AIdentite.FGenreRessource == GA::Professeur) {
    const TypeProfesseur* p = FBase->XiProfesseur()->TrouverArticle(AIdentite.FNumeroRessource);
    LOccurrences = p ? p->NombreDOccurences : 0;
  } else if (AIdentite.FGenreRessource == GA::Salle) {
    const TypeSalle* s = FBase->XiSalle()->TrouverArticle(AIdentite.FNumeroRessource);
    LOccurrences = s ? s->NombreDOccurences : 0;
  }
  TypeDeltaSeuilViolation r;
  r.SetPlacesSupp(AQuantite.Places() - LOccurrences);
  r.FRespecte = r.FPlacesSupp() < 1;
  return r;
}

// --- TJeuDAssouplissements

TJeuDAssouplissements::TJeuDAssouplissements(
    std::vector<std::unique_ptr<TAssouplissement>> AListeAssouplissements)
    : FTab(std::move(AListeAssouplissements)) {}

TAssouplissement* TJeuDAssouplissements::Element(int32_t ANumero) const {
  // An out-of-range number gives null instead of failing. The pointer returned otherwise stays
  // owned by the set.
  if (ANumero < 0 || ANumero >= Count()) return nullptr;
  return FTab[static_cast<size_t>(ANumero)].get();
}

TAssouplissement* TJeuDAssouplissements::Element(TypeDiagnostic ADiagnostic, GA AGenre,
                                                 const TypeDomaine& ADomaine) const {
  // The first match in list order wins, and sharing one week is enough. Relaxations with the same
  // diagnostic must therefore differ by kind or weeks, or the later one is not reached. Callers
  // must handle null when nothing matches.
  for (const auto& a : FTab)
    if (a->Diagnostic() == ADiagnostic && a->GenresRessource().Contient(AGenre) &&
        !a->Domaine().EstDisjoint(ADomaine))
      return a.get();
  return nullptr;
}

TAssouplissement* TJeuDAssouplissements::Element(const TViolationPotentielle& AViolation) const {
  return Element(AViolation.Identite().FDiagnostic, AViolation.Identite().FGenreRessource,
                 AViolation.Domaine());
}

TAssouplissement* TJeuDAssouplissements::Element(const TypeViolation& AViolation) const {
  return Element(AViolation.FIdentite.FDiagnostic, AViolation.FIdentite.FGenreRessource,
                 AViolation.FDomaineViole);
}

int32_t TJeuDAssouplissements::PremierPseudo() const {
  for (int32_t i = 0; i < Count(); ++i)
    if (FTab[static_cast<size_t>(i)]->EstPseudo()) return i;
  // Without a pseudo relaxation the result is Count(), so a loop stopping before it covers the
  // whole list.
  return Count();
}

void TJeuDAssouplissements::MettreSeuilsParDefaut() {
  for (const auto& a : FTab) {
    if (a->EstPseudo()) {
      // For a pseudo relaxation a count of 0 also switches it off.
      a->SetNbViolations(0);
      continue;
    }
    // True forces the default threshold over any value already chosen. The activity of these
    // relaxations is not touched.
    a->InitialiserSeuilPlus(true);
    a->SetNbViolations(1);
  }
}

void TJeuDAssouplissements::ToutActiver(bool AVal) {
  if (TraceCalculActive(tcPoserViolation, true))
    EcrireTraceCalcul(AVal ? u"*** ASSOUPLISSEMENTS TOUS ACTIVES ***"
                           : u"*** ASSOUPLISSEMENTS TOUS DESACTIVES ***");
  JeuActif = AVal;
  // Pseudo relaxations keep their own state. For the others, activating also fills in a threshold
  // that is still 0, while deactivating leaves thresholds as they are.
  for (const auto& a : FTab)
    if (!a->EstPseudo()) a->SetActif(AVal);
}

std::unique_ptr<TJeuDAssouplissements> CreerAssouplissementsBase(TBaseXiSco* ABase) {
  const TypeDomaine LAnnee = TypeDomaine::DepuisValeur(TypeDomaine::Masque);
  const TypeGenresRessource LProf{GA::Professeur};
  // Class parts are listed beside classes so that a violation met on a part finds the class's
  // relaxation; the limits are then read from the class.
  const TypeGenresRessource LClasses{GA::Classe, GA::PartieDivision};
  std::vector<std::unique_ptr<TAssouplissement>> t;
  // The type cannot be deduced from the arguments, hence the explicit operator() calls below. Each
  // relaxation covers every week, so in this set only diagnostic and kind tell them apart.
  auto Ajouter = [&]<class T>(TypeGenreAssouplissement AGenre, TypeDiagnostic ADiagnostic,
                              TypeGenresRessource AGenres) {
    t.push_back(std::make_unique<T>(ABase, AGenre, ADiagnostic, AGenres, LAnnee));
  };
  // Teachers and classes share a diagnostic here, as in the pairs below, but have separate entries
  // so that each keeps its own settings.
  Ajouter.operator()<TAssouplissementMaxHoraireRessource>(
      aspMaxHoraireProf, DiagMaximumHoraireRessourceJourneeAB, LProf);
  Ajouter.operator()<TAssouplissementMaxHoraireRessource>(
      aspMaxHoraireClasse, DiagMaximumHoraireRessourceJourneeAB, LClasses);
  Ajouter.operator()<TAssouplissementPLG>(aspPlageLibreGarantie, DiagPlageHoraireGarantie, LProf);
  Ajouter.operator()<TAssouplissementDJT>(aspDemiJourneesTravailleesProf, DiagDemiJourneeTravaillee,
                                          LProf);
  Ajouter.operator()<TAssouplissementDJT>(aspDemiJourneesTravailleesClasse,
                                          DiagDemiJourneeTravaillee, LClasses);
  Ajouter.operator()<TAssouplissementMatieres>(aspSuccessionMatiere, DiagSuccessionMatiere,
                                               LClasses);
  Ajouter.operator()<TAssouplissementMatieres>(aspMatieresIncompatiblesJournees,
                                               DiagMatieresIncompatiblesJournee, LClasses);
  Ajouter.operator()<TAssouplissementMatieres>(aspMaxHoraireMatiereAB,
                                               DiagMaximumHoraireMatiereJourneeAB, LClasses);
  Ajouter.operator()<TAssouplissementPoidsPedagogiques>(aspPoidsPedagogiqueJournee,
                                                        DiagPoidsPedagogiquesJournee, LClasses);
  Ajouter.operator()<TAssouplissementJEG>(aspJoursEcourtesGarantisProf, DiagJoursEcourtesGarantis,
                                          LProf);
  Ajouter.operator()<TAssouplissementJEG>(aspJoursEcourtesGarantisClasse, DiagJoursEcourtesGarantis,
                                          LClasses);
  // The pseudo relaxation is added last, so PremierPseudo marks the end of the ordinary ones. It
  // is registered for rooms only.
  t.push_back(std::make_unique<TPseudoAssouplissementPicOccupation>(
      ABase, DiagPicOccupation, TypeGenresRessource{GA::Salle}, LAnnee));
  return std::make_unique<TJeuDAssouplissements>(std::move(t));
}

}  // namespace tessaron
