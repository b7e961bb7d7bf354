/*
 * Holds the violations a course would incur at a place, and measures what the current course
 * contributes to one: the weeks concerned and a quantity. A table indexed by diagnostic picks the
 * class to build, and DeclarerClassesViolationStandard fills it. Each ContributionCoursCourant
 * override calls its parent first, then narrows the weeks or replaces the quantity in its family's
 * own unit. They work on the course that XiCours has as current, so it must be positioned before
 * the call. Some classes keep state between calls, which Reprendre resets when an object is used
 * again.
 */
#include "school/engine/ViolationsPotentielles.h"

#include <algorithm>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/QuantitesViolation.h"
#include "school/engine/TableauDomaine.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/queries/people/RequetesContraintes.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

namespace {

using GV = TypeGenreRessource;
using TRelationV = TypeRelationCoursRessource;

// Shared by the whole program and indexed by diagnostic number. A null entry means that no special
// class is declared, and InstancierViolation then builds the base class.
std::array<TClasseViolation, KNombreDiagnostics> GClassesViolationV{};

template <class T>
std::unique_ptr<TViolationPotentielle> ConstruireViolation(TBaseXiSco* ABase,
                                                           const TypePreViolation& APreViolation) {
  return std::make_unique<T>(ABase, APreViolation);
}

// The relations of one course (index 2), read in place.
template <class FVisiter>
void ParcourirRelationsDuCoursV(TBaseXiSco& ABase, uint32_t ACours, const FVisiter& AVisiter) {
  TXiRelationCoursRessource& t = *ABase.XiRelationCoursRessource();
  TRelationV cle;
  cle.NumeroCours = ACours;
  bool trouve = false;
  for (int32_t p = t.IndexCours()->ChercherPosition(&cle, 1, trouve); trouve; ++p) {
    const uint32_t n = t.IndexCours()->NumeroDeRang(p);
    if (n == 0) return;
    const TRelationV& r = t.Article(n);
    if (r.NumeroCours != ACours) return;
    AVisiter(r);
  }
}

bool TraceViolation(TypeTraceCalculateur ACanal) {
  return TraceCalculActive(ACanal, true);
}

// The course under examination is not a parameter of the contribution methods: it is whichever one
// the course table has as current.
const TypeCours& CoursCourantV(TBaseXiSco& ABase) {
  return ABase.XiCours()->Courant()->Contenu;
}
uint32_t NumeroCoursCourantV(TBaseXiSco& ABase) {
  return ABase.XiCours()->Courant()->NumeroArticleCourant();
}

// The weeks of the current course at the tested placement.
TypeDomaine DomaineCoursTesteV(TBaseXiSco& ABase, const TypeCours& ACours,
                               const TypeInfosPoseViolation& AInfosPose) {
  if (AInfosPose.PereEstDepose)
    return ACours.DomainePotentiel * DomaineDeLaPeriode(ABase, AInfosPose.FrequenceTestee);
  return ACours.DomaineCours;
}

// Number 0 and a number not found both give the same shared empty constraint, so callers can read
// its subjects without testing for null.
const TypeContrainteMatiereClasse& ContrainteDeV(TBaseXiSco& ABase, uint32_t ANumero) {
  static const TypeContrainteMatiereClasse KAucune{};
  const TypeContrainteMatiereClasse* c =
      ANumero ? ABase.XiContrainteMatiereClasse()->TrouverArticle(ANumero) : nullptr;
  return c ? *c : KAucune;
}

UString TexteGenreRessourceV(GV AGenre) {
  switch (AGenre) {
    case GV::Professeur:
      return u"Professeur";
    case GV::Groupe:
      return u"Groupe";
    case GV::Classe:
      return u"Classe";
    case GV::PartieDivision:
      return u"PartieDivision";
    case GV::Salle:
      return u"Salle";
  }
  return u"?";
}

// Places shared by [APlace, APlace + ADuree) and the window.
int32_t PlacesPartageesV(uint32_t APlace, uint32_t ADuree, uint32_t ADebut, uint32_t ALongueur) {
  // Added in 64 bits, so that a start near the top of the 32-bit range cannot wrap round. Ends are
  // exclusive: ranges that merely touch share nothing.
  const uint64_t LFinSpan = uint64_t(APlace) + ADuree;
  const uint64_t LFinFenetre = uint64_t(ADebut) + ALongueur;
  if (APlace >= LFinFenetre || ADebut >= LFinSpan) return 0;
  // A span of 4 from place 3 and a window of 4 from place 5 share 7 - 5 = 2 places. Started at
  // place 6, the same span takes the other branch and shares 9 - 6 = 3.
  if (APlace < ADebut)
    return static_cast<int32_t>(std::min<uint64_t>(LFinSpan - ADebut, ALongueur));
  return static_cast<int32_t>(std::min<uint64_t>(LFinFenetre - APlace, ADuree));
}

}  // namespace

// --- TViolationPotentielle

TViolationPotentielle::TViolationPotentielle(TBaseXiSco* ABase,
                                             const TypePreViolation& APreViolation)
    : FBase(ABase),
      FIdentite(APreViolation.FIdentite),
      FDomaine(APreViolation.FDomaine),
      FDebutDP(APreViolation.FDebutDP),
      FDureeDP(APreViolation.FDureeDP),
      FDebutComplicite(APreViolation.FDebutComplicite),
      FDureeComplicite(APreViolation.FDureeComplicite) {}

// The class follows from the diagnostic alone. The result belongs to the caller.
std::unique_ptr<TViolationPotentielle> TViolationPotentielle::InstancierViolation(
    TBaseXiSco* ABase, const TypePreViolation& APreViolation) {
  if (TClasseViolation c = ClasseViolation(APreViolation.FIdentite.FDiagnostic))
    return c(ABase, APreViolation);
  return std::make_unique<TViolationPotentielle>(ABase, APreViolation);
}

// A later declaration replaces an earlier one for the same diagnostic; diagnostics outside the set
// keep their entry.
void TViolationPotentielle::DeclarerClasseViolation(const TypeDiagnostics& ADiagnostics,
                                                    TClasseViolation AClasse) {
  for (int32_t d = 0; d < KNombreDiagnostics; ++d)
    if (ADiagnostics.Contient(static_cast<TypeDiagnostic>(d)))
      GClassesViolationV[static_cast<size_t>(d)] = AClasse;
}

// After this every diagnostic yields the base class until classes are declared again.
void TViolationPotentielle::InitialiserClassesViolation() {
  GClassesViolationV.fill(nullptr);
}

// The upper bound is tested before the table is read, so a diagnostic past its end gives null,
// like one with no declared class.
TClasseViolation TViolationPotentielle::ClasseViolation(TypeDiagnostic ADiagnostic) {
  return ADiagnostic < KNombreDiagnostics ? GClassesViolationV[ADiagnostic] : nullptr;
}

// The accomplice window is printed with its last place included: a start of 10 and a length of 3
// read 10-12.
UString TViolationPotentielle::FormatViolation() const {
  return Format(u"diag %s ress %u [%s] jours %u-%u plage %s dom %s complicite %u-%u",
                {LibelleTraceDiagnostic(FIdentite.FDiagnostic), FIdentite.FNumeroRessource,
                 TexteGenreRessourceV(FIdentite.FGenreRessource), unsigned(FIdentite.FPremierJour),
                 unsigned(FIdentite.FDernierJour), LibellePlageViolation(FIdentite.FPlage),
                 FDomaine.ToString(), FDebutComplicite, FDebutComplicite + FDureeComplicite - 1});
}

// Only the identities count: two violations that differ in weeks or in windows can still merge,
// and it is for the caller to deal with those differences.
bool TViolationPotentielle::EstFusionnableAvec(const TViolationPotentielle& AViolation) const {
  return IdentitesViolationEgales(FIdentite, AViolation.FIdentite);
}

bool TViolationPotentielle::EstFusionnableAvec(const TypePreViolation& APreViolation) const {
  return IdentitesViolationEgales(FIdentite, APreViolation.FIdentite);
}

// Must set everything the constructor sets, because the object may have served another diagnostic
// occurrence before. A subclass with fields of its own has to extend this, calling the parent
// first.
void TViolationPotentielle::Reprendre(TBaseXiSco* ABase, const TypePreViolation& APreViolation) {
  FBase = ABase;
  FIdentite = APreViolation.FIdentite;
  FDomaine = APreViolation.FDomaine;
  FDebutDP = APreViolation.FDebutDP;
  FDureeDP = APreViolation.FDureeDP;
  FDebutComplicite = APreViolation.FDebutComplicite;
  FDureeComplicite = APreViolation.FDureeComplicite;
  FRessourcesLiees.clear();
  // Without this reset the next contribution would look for the linked resources of the previous
  // identity.
  FRessourcesLieesLues = false;
}

// Tests for a link between the resources rather than for equal numbers, so resources of different
// kinds can match. The date is left at its default value.
bool TViolationPotentielle::ConcerneLaMemeRessourceQue(
    const TypeIdentiteViolation& AIdentite) const {
  return FBase->RequetesRessource()->SontRessourcesLiees(
      TypeDateEffet{}, FIdentite.FGenreRessource, FIdentite.FNumeroRessource,
      AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
}

// Yields the weeks in which the current course occupies the violation's resource or a linked one,
// and the number of places it shares with the accomplice window. A course outside that window, or
// without such weeks, returns before any quantity is set.
TypeContributionViolation TViolationPotentielle::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r;
  ANumeroMaitre = 0;
  const TypeCours& LCours = CoursCourantV(*FBase);
  const uint32_t LNumero = NumeroCoursCourantV(*FBase);
  // The real place is written back into the caller's structure. Subclasses read PlaceTestee after
  // calling this method and depend on that update, which also happens when the course then misses
  // the window.
  if (!AInfosPose.PereEstDepose) AInfosPose.PlaceTestee = FBase->XiCours()->PlaceReelle(LCours);
  const uint32_t LPlace = AInfosPose.PlaceTestee;
  if (!PlagesSeChevauchent(LPlace, LCours.Duree, FDebutComplicite, FDureeComplicite)) return r;

  // The linked resources are read once and kept for all the courses measured against this
  // violation, since they depend only on its identity. Reprendre makes them be read again.
  if (!FRessourcesLieesLues) {
    TypeListeGenreRessourceEtNumero LListe;
    // A virtual choice: the class decides whether the search also goes through contained and
    // containing resources, and both flags receive the same answer.
    const bool LCousins = ParContenusEtContenants();
    FBase->RequetesRessource()->RessourcesLiees(TypeDateEffet{}, FIdentite.FGenreRessource,
                                                FIdentite.FNumeroRessource, LCousins, LCousins,
                                                true, true, LListe);
    for (const TypeGenreRessourceEtNumero& l : LListe) FRessourcesLiees.push_back(l);
    FRessourcesLieesLues = true;
  }
  TXiRelationCoursRessource& LRelations = *FBase->XiRelationCoursRessource();
  TypeDomaine LSemaines;
  // The weeks of the linked resources are united, so a week in which several of them attend the
  // course counts once.
  for (const TypeGenreRessourceEtNumero& l : FRessourcesLiees) {
    TypeDomaine d;
    LRelations.DomaineRessourceDansCours(l.Genre, l.Numero, d, FDomaine, LNumero);
    LSemaines.AjouterDomaine(d);
  }
  // The relations may cover weeks outside the tested placement; only those of the placement are
  // kept.
  LSemaines.Intersecter(DomaineCoursTesteV(*FBase, LCours, AInfosPose));
  r.FDomaineContribue = LSemaines;
  if (LSemaines.EstVide()) return r;

  int32_t LPlaces = PlacesPartageesV(LPlace, LCours.Duree, FDebutComplicite, FDureeComplicite);
  // In a pvMatinOuSoir violation, a course that also overlaps the FDebutDP window weighs more: 3
  // shared places become 5, while 1 stays 1. A FDebutDP equal to the number of places in the week
  // switches this off.
  if (FIdentite.FPlage == pvMatinOuSoir &&
      FDebutDP != FBase->ParametresGrille()->GetPlacesParSemaine() &&
      PlagesSeChevauchent(LPlace, LCours.Duree, FDebutDP, FDureeDP))
    LPlaces = LPlaces * 2 - 1;
  r.FQuantiteContribuee.SetPlaces(LPlaces);
  return r;
}

// --- Master and slave

TViolationMaitreEsclave::TViolationMaitreEsclave(TBaseXiSco* ABase,
                                                 const TypePreViolation& APreViolation)
    : TViolationPotentielle(ABase, APreViolation),
      FCoursMaitre(APreViolation.FCoursMaitre),
      FCoursEsclave(APreViolation.FCoursEsclave) {}

// Makes the base contribution search contained and containing resources too when it gathers the
// linked ones.
bool TViolationMaitreEsclave::ParContenusEtContenants() const {
  return true;
}

// The pair is part of what makes two violations equal: the same resource and diagnostic with
// another master or another slave stay separate. A violation of an unrelated class fails the cast
// and does not merge.
bool TViolationMaitreEsclave::EstFusionnableAvec(const TViolationPotentielle& AViolation) const {
  const auto* v = dynamic_cast<const TViolationMaitreEsclave*>(&AViolation);
  return v && TViolationPotentielle::EstFusionnableAvec(AViolation) &&
         v->FCoursMaitre == FCoursMaitre && v->FCoursEsclave == FCoursEsclave;
}

// A pre-violation has no class to check, so the pair it carries is compared directly.
bool TViolationMaitreEsclave::EstFusionnableAvec(const TypePreViolation& APreViolation) const {
  return TViolationPotentielle::EstFusionnableAvec(APreViolation) &&
         APreViolation.FCoursMaitre == FCoursMaitre && APreViolation.FCoursEsclave == FCoursEsclave;
}

// The pair must be replaced along with the identity, or a reused object would go on assigning the
// roles to its former courses.
void TViolationMaitreEsclave::Reprendre(TBaseXiSco* ABase, const TypePreViolation& APreViolation) {
  TViolationPotentielle::Reprendre(ABase, APreViolation);
  FCoursMaitre = APreViolation.FCoursMaitre;
  FCoursEsclave = APreViolation.FCoursEsclave;
}

// The answer depends on the role of the current course. The master gets the full base computation
// and names its slave; the slave gives its weeks, with no quantity, and names its master through
// ANumeroMaitre; any other course contributes nothing.
TypeContributionViolation TViolationMaitreEsclave::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  const uint32_t LCourant = NumeroCoursCourantV(*FBase);
  if (LCourant == FCoursEsclave && TraceViolation(tcPoserViolation))
    EcrireTraceCalculFormat(u"   cours esclave de %u", {FCoursMaitre});
  if (LCourant == FCoursMaitre) {
    TypeContributionViolation r =
        TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    r.FNumeroCompliceEsclave = FCoursEsclave;
    // The slave's father is reported as well, so the caller has both numbers without looking the
    // slave up again.
    r.FNumeroPereDeCompliceEsclave = FBase->XiCours()->GetNumeroCoursPere(FCoursEsclave);
    if (!r.FDomaineContribue.EstVide() && TraceViolation(tcPoserViolation))
      EcrireTraceCalculFormat(u"   cours maître, dont esclave est %u", {FCoursEsclave});
    return r;
  }
  TypeContributionViolation r;
  ANumeroMaitre = 0;
  // The base method is not called for the slave, so neither the window nor the linked resources
  // are checked, and PlaceTestee is not updated.
  if (LCourant == FCoursEsclave) {
    r.FDomaineContribue = DomaineCoursTesteV(*FBase, CoursCourantV(*FBase), AInfosPose);
    ANumeroMaitre = FCoursMaitre;
  }
  return r;
}

// Counts one succession for either course of the pair, whatever its length, and keeps only the
// weeks in which the master teaches subject 1 while the slave teaches subject 2.
TypeContributionViolation TViolationSuccessionMatiere::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r =
      TViolationMaitreEsclave::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  if (r.FDomaineContribue.EstVide()) return r;
  r.FQuantiteContribuee.SetPlaces(1);
  // The weeks in which the master teaches subject 1 and the slave subject 2.
  const TypeContrainteMatiereClasse& c = ContrainteDeV(*FBase, FIdentite.FNumeroContrainteMatiere);
  TypeDomaine M1, S2;
  // Past the test above the current course is one of the pair, so the other branch can only be the
  // slave. The current course is read at its tested placement; its partner is then given the weeks
  // just found as its course weeks.
  if (NumeroCoursCourantV(*FBase) == FCoursMaitre) {
    M1 = DomainesMatieresCoursEvalue(*FBase, FCoursMaitre, c, AInfosPose).Mat1;
    S2 = DomainesMatieresDuCours(*FBase, FCoursEsclave, c, M1).Mat2;
  } else {
    S2 = DomainesMatieresCoursEvalue(*FBase, FCoursEsclave, c, AInfosPose).Mat2;
    M1 = DomainesMatieresDuCours(*FBase, FCoursMaitre, c, S2).Mat1;
  }
  // All three must hold at once: contributed weeks 1 to 4, master weeks 1 to 3 and slave weeks 2
  // to 5 leave weeks 2 and 3.
  r.FDomaineContribue = r.FDomaineContribue * M1 * S2;
  if (TraceViolation(tcPoserViolation))
    EcrireTraceCalculFormat(u"       (dommat maître %s dommat esclave %s)",
                            {M1.ToString(), S2.ToString()});
  return r;
}

// A site transition counts once, however long the course is. The slave, which the parent leaves
// without a quantity, gets one place here too.
TypeContributionViolation TViolationSite::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r =
      TViolationMaitreEsclave::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  if (!r.FDomaineContribue.EstVide()) r.FQuantiteContribuee.SetPlaces(1);
  return r;
}

// --- Subject cumulations

void TViolationCumulMatiere::Reprendre(TBaseXiSco* ABase, const TypePreViolation& APreViolation) {
  TViolationPotentielle::Reprendre(ABase, APreViolation);
  FDomaineMat1 = TypeDomaine();
  FDomaineMat2 = TypeDomaine();
}

UString TViolationCumulMatiere::FormatViolation() const {
  const TypeContrainteMatiereClasse& c = ContrainteDeV(*FBase, FIdentite.FNumeroContrainteMatiere);
  return TViolationPotentielle::FormatViolation() +
         Format(u" cmat %u (%u+%u)",
                {FIdentite.FNumeroContrainteMatiere, c.NumeroMatiere1, c.NumeroMatiere2});
}

// Leaves the contributed weeks as the base method gave them, and stores in FDomaineMat1 and
// FDomaineMat2 the weeks of each subject for the current course. Subclasses read these two fields
// right after this call; the next course measured overwrites them.
TypeContributionViolation TViolationCumulMatiere::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  const TypeContrainteMatiereClasse& c = ContrainteDeV(*FBase, FIdentite.FNumeroContrainteMatiere);
  const uint32_t LCours = NumeroCoursCourantV(*FBase);
  // This reads every relation of the course, whichever resource it concerns, so a subject taught
  // only to another resource can appear here. The test that follows removes it.
  const TypeDomainesMatieres m = DomainesMatieresCoursEvalue(*FBase, LCours, c, AInfosPose);
  FDomaineMat1 = m.Mat1;
  FDomaineMat2 = m.Mat2;
  // A subject the course does not teach to the violation's resource over the
  // contributed weeks takes no weeks.
  const TypeCours& LCoursRec = CoursCourantV(*FBase);
  const uint32_t LMatierePere =
      LCoursRec.NumeroCoursPere ? FBase->XiCours()->GetNumeroMatiere(LCoursRec.NumeroCoursPere) : 0;
  bool LEnseigne1 = c.NumeroMatiere1 == LCoursRec.NumeroMatiere || c.NumeroMatiere1 == LMatierePere;
  bool LEnseigne2 = c.NumeroMatiere2 == LCoursRec.NumeroMatiere || c.NumeroMatiere2 == LMatierePere;
  // The course's subject and its father's hold for the whole course; a subject set on a relation
  // counts only if that relation concerns exactly the violation's resource and meets the
  // contributed weeks.
  ParcourirRelationsDuCoursV(*FBase, LCours, [&](const TRelationV& x) {
    if (x.NumeroMatiere == 0 || x.DomaineRelation.EstDisjoint(r.FDomaineContribue)) return;
    if (x.GenreRessource != FIdentite.FGenreRessource ||
        x.NumeroRessource != FIdentite.FNumeroRessource)
      return;
    LEnseigne1 = LEnseigne1 || x.NumeroMatiere == c.NumeroMatiere1;
    LEnseigne2 = LEnseigne2 || x.NumeroMatiere == c.NumeroMatiere2;
  });
  if (!LEnseigne1) FDomaineMat1.Vider();
  if (!LEnseigne2) FDomaineMat2.Vider();
  return r;
}

// Either subject is enough: with contributed weeks 1 to 6, subject 1 in weeks 1 and 2 and subject
// 2 in week 5, weeks 1, 2 and 5 remain.
TypeContributionViolation TViolationCumulMatiereSymetrique::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r =
      TViolationCumulMatiere::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  r.FDomaineContribue.Intersecter(FDomaineMat1 + FDomaineMat2);
  return r;
}

TypeContributionViolation TViolationIncompatibiliteMatieres::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r = TViolationCumulMatiereSymetrique::ContributionCoursCourant(
      AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // What matters is that the course is there, not how long it lasts: 3 shared places become 1. A
  // quantity of 0 stays 0, so a course outside the window is not counted.
  if (r.FQuantiteContribuee.Places() > 0) r.FQuantiteContribuee.SetPlaces(1);
  return r;
}

TypeContributionViolation TViolationSuccessionImposee::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r = TViolationCumulMatiereSymetrique::ContributionCoursCourant(
      AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // One course counts as one occurrence here as well, and a course without shared places stays at
  // 0.
  if (r.FQuantiteContribuee.Places() > 0) r.FQuantiteContribuee.SetPlaces(1);
  return r;
}

TViolationOrdreHebdo::TViolationOrdreHebdo(TBaseXiSco* ABase, const TypePreViolation& APreViolation)
    : TViolationCumulMatiere(ABase, APreViolation),
      FComplicesSontMat1(APreViolation.ComplicesSontMat1()) {}

void TViolationOrdreHebdo::Reprendre(TBaseXiSco* ABase, const TypePreViolation& APreViolation) {
  TViolationCumulMatiere::Reprendre(ABase, APreViolation);
  FComplicesSontMat1 = APreViolation.ComplicesSontMat1();
  // Marks that no evaluated course has been read since the object was taken up again, so that the
  // former one's place is not used for comparison.
  FPlaceCoursEvalue = 0xFFFFFFFFu;
}

// The evaluated course must be measured first, because its place is remembered and each accomplice
// is compared with it. Until then the marker stands: no subject 1 accomplice can come after it,
// but a subject 2 accomplice at an ordinary place would pass as coming before it.
TypeContributionViolation TViolationOrdreHebdo::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r =
      TViolationCumulMatiere::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  if (r.FQuantiteContribuee.Places() > 0) r.FQuantiteContribuee.SetPlaces(1);
  if (AEstCoursEvalue) {
    FPlaceCoursEvalue = AInfosPose.PlaceTestee;
    // The evaluated course plays the opposite part to its accomplices: when they teach subject 1,
    // it counts for its subject 2 weeks.
    r.FDomaineContribue.Intersecter(FComplicesSontMat1 ? FDomaineMat2 : FDomaineMat1);
    return r;
  }
  const uint32_t p = AInfosPose.PlaceTestee;
  // Both cases describe subject 2 falling before subject 1. With the evaluated course at place 20
  // and subject 1 accomplices, one at place 25 contributes and one at place 15 does not. An
  // accomplice at the same place contributes nothing.
  if (FComplicesSontMat1 && p > FPlaceCoursEvalue)
    r.FDomaineContribue.Intersecter(FDomaineMat1);
  else if (!FComplicesSontMat1 && p < FPlaceCoursEvalue)
    r.FDomaineContribue.Intersecter(FDomaineMat2);
  else
    r.FDomaineContribue.Vider();
  return r;
}

// --- The other families

TypeContributionViolation TViolationPoidsPedagogiques::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  if (r.FQuantiteContribuee.Places() == 0) return r;
  int32_t LPoids = 0;
  if (TCachePoidsCours* cache = TCachePoidsCours::DeLaBase(*FBase))
    LPoids = cache->GetPoids(FIdentite.FGenreRessource, FIdentite.FNumeroRessource,
                             NumeroCoursCourantV(*FBase), true);
  r.FQuantiteContribuee.SetPlaces(r.FQuantiteContribuee.Places() * LPoids);
  return r;
}

// The quantity becomes the number of relations the course has with exactly this resource in the
// violation's weeks, so a resource present twice counts 2 whatever the length. Linked resources
// can give weeks but are not counted here.
TypeContributionViolation TViolationPicOccurrences::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  if (r.FQuantiteContribuee.Places() == 0) return r;
  int32_t LNombre = 0;
  ParcourirRelationsDuCoursV(*FBase, NumeroCoursCourantV(*FBase), [&](const TRelationV& x) {
    if (x.GenreRessource == FIdentite.FGenreRessource &&
        x.NumeroRessource == FIdentite.FNumeroRessource && !x.DomaineRelation.EstDisjoint(FDomaine))
      ++LNombre;
  });
  r.FQuantiteContribuee.SetPlaces(LNombre);
  return r;
}

// Replaces the places by marks on the half-days the course touches; the weeks stay those of the
// base method. A grid without places per day, or a place beyond the seventh day, leaves the
// quantity blank.
TypeContributionViolation TViolationRepartitionDemiJournees::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  r.FQuantiteContribuee = TypeQuantiteViolation{};
  const TParametresGrille& g = *FBase->ParametresGrille();
  const uint32_t ppj = g.GetPlacesParJour();
  if (ppj == 0) return r;
  const uint32_t jour = AInfosPose.PlaceTestee / ppj, creneau = AInfosPose.PlaceTestee % ppj;
  if (jour >= 7) return r;
  const uint32_t d = CoursCourantV(*FBase).Duree;
  const int j = static_cast<int>(jour);
  // The tests are independent, so one course can set several marks. With a demi-pension window
  // from 8 to 10, a course at slot 6 lasting 3 marks morning and midday; one at slot 10 lasting 2
  // marks evening only.
  if (creneau < g.GetDebutDemiPension()) r.FQuantiteContribuee.SetDemiJour(j, tdjMatin, 1);
  if (g.GetFinDemiPension() < creneau + d) r.FQuantiteContribuee.SetDemiJour(j, tdjSoir, 1);
  if (g.GetDebutDemiPension() < creneau + d && creneau < g.GetFinDemiPension())
    r.FQuantiteContribuee.SetDemiJour(j, tdjMidi, 1);
  return r;
}

// Marks the day on which the course breaks into the early or late margin set for the resource. A
// course that touches neither margin spoils no shortened day, so its weeks are emptied.
TypeContributionViolation TViolationJoursEcourtesGarantis::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  r.FQuantiteContribuee = TypeQuantiteViolation{};
  if (r.FDomaineContribue.EstVide()) return r;
  const uint32_t ppj = FBase->ParametresGrille()->GetPlacesParJour();
  // These starting bounds amount to no margin: no slot lies before 0, and a course ending within
  // the day does not pass its last place.
  uint32_t g = 0, f = ppj;
  GV LGenre = FIdentite.FGenreRessource;
  uint32_t LNumero = FIdentite.FNumeroRessource;
  // A class part is judged by the constraints of its class. A part that is not found gives class
  // number 0.
  if (LGenre == GV::PartieDivision) {
    const TypePartieDeClasse* p = FBase->XiPartieDeClasse()->TrouverArticle(LNumero);
    LGenre = GV::Classe;
    LNumero = p ? p->NumeroClasse : 0;
  }
  if (LGenre == GV::Professeur || LGenre == GV::Classe) {
    TypeContraintesRessource c;
    FBase->RequetesContraintes()->ContraintesDeRessource(LGenre, LNumero, c);
    if (c.JoursEcourtesAuPlusTotGarantis > 0 && c.NombreHeuresEcourteesAuPlusTot > 0)
      g = c.NombreHeuresEcourteesAuPlusTot;
    // Capped at the places in a day, so that a larger setting gives 0 instead of wrapping round
    // below zero.
    if (c.JoursEcourtesAuPlusTardGarantis > 0 && c.NombreHeuresEcourteesAuPlusTard > 0)
      f = ppj - std::min(ppj, c.NombreHeuresEcourteesAuPlusTard);
  }
  // Tested before the division and the per-day marks, which need a day from 0 to 6.
  if (ppj == 0 || AInfosPose.PlaceTestee / ppj >= 7) {
    r.FDomaineContribue.Vider();
    return r;
  }
  const int j = static_cast<int>(AInfosPose.PlaceTestee / ppj);
  const uint32_t creneau = AInfosPose.PlaceTestee % ppj, d = CoursCourantV(*FBase).Duree;
  // With 10 places a day, an early margin of 2 and a late one of 3, the bounds are 2 and 7. A
  // course at slot 1 lasting 2 is early; one at slot 6 lasting 2 ends at 8 and is late.
  const bool LTot = creneau < g, LTard = f < creneau + d;
  if (LTot) r.FQuantiteContribuee.SetLimiteAuPlus(j, tlpAuPlusTot, 1);
  if (LTard) r.FQuantiteContribuee.SetLimiteAuPlus(j, tlpAuPlusTard, 1);
  if (!LTot && !LTard) r.FDomaineContribue.Vider();
  return r;
}

// Adds to the base quantity the set of active services the course overlaps, one bit for each. A
// course that overlaps none takes no service away, so its weeks are emptied.
TypeContributionViolation TViolationDemiPension::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation r =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  r.FQuantiteContribuee.SetServicesOqp(0);
  const TParametresGrille& g = *FBase->ParametresGrille();
  const uint32_t ppj = g.GetPlacesParJour();
  const uint32_t creneau = ppj ? AInfosPose.PlaceTestee % ppj : 0, d = CoursCourantV(*FBase).Duree;
  uint32_t LServices = 0;
  for (int32_t i = 0; i < 4; ++i)
    if (g.GetServiceDemiPensionActif(i) && g.GetDebutServiceDemiPension(i) < creneau + d &&
        creneau < g.GetFinServiceDemiPension(i))
      LServices |= 1u << i;
  r.FQuantiteContribuee.SetServicesOqp(LServices);
  if (LServices == 0) r.FDomaineContribue.Vider();
  return r;
}

// --- Subjects of a course

TypeDomainesMatieres DomainesMatieresDuCours(TBaseXiSco& ABase, uint32_t ACours,
                                             const TypeContrainteMatiereClasse& AContrainte,
                                             const TypeDomaine& ADomaineCours) {
  TypeDomainesMatieres r;
  const TypeCours* c = ABase.XiCours()->TrouverArticle(ACours);
  if (!c) return r;
  const uint32_t LMatierePere =
      c->NumeroCoursPere ? ABase.XiCours()->GetNumeroMatiere(c->NumeroCoursPere) : 0;
  auto EstDuCours = [&](uint32_t m) {
    return m == c->NumeroMatiere || (c->NumeroCoursPere && m == LMatierePere);
  };
  if (EstDuCours(AContrainte.NumeroMatiere1)) r.Mat1 = ADomaineCours;
  if (EstDuCours(AContrainte.NumeroMatiere2)) r.Mat2 = ADomaineCours;
  ParcourirRelationsDuCoursV(ABase, ACours, [&](const TRelationV& x) {
    if (x.NumeroMatiere == AContrainte.NumeroMatiere1) r.Mat1.AjouterDomaine(x.DomaineRelation);
    if (x.NumeroMatiere == AContrainte.NumeroMatiere2) r.Mat2.AjouterDomaine(x.DomaineRelation);
  });
  return r;
}

TypeDomainesMatieres DomainesMatieresCoursEvalue(TBaseXiSco& ABase, uint32_t ACours,
                                                 const TypeContrainteMatiereClasse& AContrainte,
                                                 const TypeInfosPoseViolation& AInfosPose) {
  const TypeCours* c = ABase.XiCours()->TrouverArticle(ACours);
  if (!c) return {};
  TypeDomaine LDomaine = c->DomaineCours;
  // The potential weeks at the tested frequency also serve when the course has no weeks of its own
  // yet; without that case its subjects would come out empty.
  if (AInfosPose.PereEstDepose || LDomaine.EstVide())
    LDomaine = c->DomainePotentiel * ABase.ParametresAnnee()->GetDomaineFrequence(
                                         FrequencePlaceDeGenrePeriode(AInfosPose.FrequenceTestee));
  return DomainesMatieresDuCours(ABase, ACours, AContrainte, LDomaine);
}

// --- Registry

TClasseViolation ClasseViolationNommee(UStringView ANom) {
  struct TEntree {
    const char16_t* Nom;
    TClasseViolation Classe;
  };
  static const TEntree KClasses[] = {
      {u"TViolationPotentielle", &ConstruireViolation<TViolationPotentielle>},
      {u"TViolationMaitreEsclave", &ConstruireViolation<TViolationMaitreEsclave>},
      {u"TViolationCumulMatiere", &ConstruireViolation<TViolationCumulMatiere>},
      {u"TViolationCumulMatiereSymetrique", &ConstruireViolation<TViolationCumulMatiereSymetrique>},
      {u"TViolationPoidsPedagogiques", &ConstruireViolation<TViolationPoidsPedagogiques>},
      {u"TViolationSuccessionMatiere", &ConstruireViolation<TViolationSuccessionMatiere>},
      {u"TViolationIncompatibiliteMatieres",
       &ConstruireViolation<TViolationIncompatibiliteMatieres>},
      {u"TViolationSite", &ConstruireViolation<TViolationSite>},
      {u"TViolationRepartitionDemiJournees",
       &ConstruireViolation<TViolationRepartitionDemiJournees>},
      {u"TViolationJoursEcourtesGarantis", &ConstruireViolation<TViolationJoursEcourtesGarantis>},
      {u"TViolationDemiPension", &ConstruireViolation<TViolationDemiPension>},
      {u"TViolationPicOccurrences", &ConstruireViolation<TViolationPicOccurrences>},
      {u"TViolationSuccessionImposee", &ConstruireViolation<TViolationSuccessionImposee>},
      {u"TViolationOrdreHebdo", &ConstruireViolation<TViolationOrdreHebdo>},
  };
  for (const TEntree& e : KClasses)
    if (ANom == e.Nom) return e.Classe;
  return nullptr;
}

// Refills the table from empty, dropping any class declared before. Diagnostics not named here
// fall back to the base class, so this has to run before the violations that need a special class
// are created.
void DeclarerClassesViolationStandard() {
  // Takes every number from the first to the last, both included. The sets therefore depend on the
  // order of the diagnostics: a new one numbered inside an interval would take on its class
  // without any change here.
  auto Intervalle = [](TypeDiagnostic APremier, TypeDiagnostic ADernier) {
    TypeDiagnostics r;
    for (int32_t d = APremier; d <= ADernier; ++d) r.Inclure(static_cast<TypeDiagnostic>(d));
    return r;
  };
  using V = TViolationPotentielle;
  V::InitialiserClassesViolation();
  V::DeclarerClasseViolation(
      Intervalle(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ),
      &ConstruireViolation<TViolationCumulMatiereSymetrique>);
  V::DeclarerClasseViolation(
      Intervalle(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir),
      &ConstruireViolation<TViolationPoidsPedagogiques>);
  V::DeclarerClasseViolation({DiagSuccessionMatiere},
                             &ConstruireViolation<TViolationSuccessionMatiere>);
  V::DeclarerClasseViolation(
      Intervalle(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours),
      &ConstruireViolation<TViolationIncompatibiliteMatieres>);
  V::DeclarerClasseViolation(
      {DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet},
      &ConstruireViolation<TViolationSite>);
  V::DeclarerClasseViolation({DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee},
                             &ConstruireViolation<TViolationRepartitionDemiJournees>);
  V::DeclarerClasseViolation({DiagJoursEcourtesGarantis},
                             &ConstruireViolation<TViolationJoursEcourtesGarantis>);
  V::DeclarerClasseViolation({DiagDemiPensionPasDeService},
                             &ConstruireViolation<TViolationDemiPension>);
  V::DeclarerClasseViolation({DiagPicOccupation}, &ConstruireViolation<TViolationPicOccurrences>);
  V::DeclarerClasseViolation({DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee},
                             &ConstruireViolation<TViolationSuccessionImposee>);
  V::DeclarerClasseViolation({DiagOrdreHebdo}, &ConstruireViolation<TViolationOrdreHebdo>);
}

}  // namespace tessaron
