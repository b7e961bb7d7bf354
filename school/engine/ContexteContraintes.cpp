/*
 * Holds the settings and working data of a timetable constraint evaluation, and finds the places
 * where a course would meet other courses that share a resource. The search opens a record of one
 * week domain per place of the day, narrows cousin and evaluated course to the sons that hold the
 * resource, marks the clashing places, then files the record under cousin and resource for later
 * lookup. Copies of a course context borrow its table, mask and cousin list, and a shared block
 * tracks who currently holds them. Separate routines count how a run of places falls over morning,
 * lunch break and evening.
 */
#include "school/engine/ContexteContraintes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/TableauIndices.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

namespace contexte_contraintes {

const TypeDiagnostics& DiagnosticsToujoursActifs() {
  // These diagnostics can't be switched off: SetDiagnosticsInactifs subtracts this set from
  // whatever it is given.
  static const TypeDiagnostics LActifs{DiagOccupeCoursPrioritaire, DiagOccupe,
                                       DiagOccupeVerrouilleDure, DiagHorsGrille};
  return LActifs;
}

const char16_t* NomGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return u"Professeur";
    case TypeGenreRessource::Groupe:
      return u"Groupe";
    case TypeGenreRessource::Classe:
      return u"Classe";
    case TypeGenreRessource::PartieDivision:
      return u"PartieDivision";
    case TypeGenreRessource::Salle:
      return u"Salle";
  }
  // The switch has no default, so a value outside the enumeration ends here and yields an empty
  // name, never a null pointer.
  return u"";
}

bool EstClasseOuPartie(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision;
}

// Sons of such a father may hold different resources, so the search asks each son whether it holds
// the resource instead of trusting the father's relation.
bool EstPereHeterogene(const TypeCours& ACours) {
  return ACours.Parente == TypeParenteCours::CoursPere &&
         !ACours.Homogeneite.Contient(hHomogeneOccupation);
}

const std::vector<uint32_t>& AucuneExclusion() {
  // One static vector serves every call, so the returned reference stays valid and no query has to
  // build an empty list.
  static const std::vector<uint32_t> LVide;
  return LVide;
}

// A father's sons, listed into a buffer its caller keeps per thread so that
// the evaluation loops allocate nothing once it has grown; a nested call of
// the same caller finds the buffer taken and lists into a new one.
class TFilsDuPere {
 public:
  // FTampon is declared before FFils, so the reference is bound first and the storage is then
  // moved out, leaving the caller's buffer empty while this object lives.
  TFilsDuPere(std::vector<uint32_t>& ATampon, TXiCours_Base& ACours, uint32_t APere)
      : FTampon(ATampon), FFils(std::move(ATampon)) {
    ACours.ListerCoursFils(APere, FFils);
  }
  // Hands the grown storage back. With nested use the inner object returns its own vector first,
  // and the outer one then replaces it.
  ~TFilsDuPere() { FTampon = std::move(FFils); }
  TFilsDuPere(const TFilsDuPere&) = delete;
  TFilsDuPere& operator=(const TFilsDuPere&) = delete;
  std::vector<uint32_t>::const_iterator begin() const { return FFils.begin(); }
  std::vector<uint32_t>::const_iterator end() const { return FFils.end(); }

 private:
  std::vector<uint32_t>& FTampon;
  std::vector<uint32_t> FFils;
};

}  // namespace contexte_contraintes

namespace cc = contexte_contraintes;

// --- TContexteContraintes

void TContexteContraintes::Vider() {
  // FDiagnosticsInactifs is left untouched here, whereas Copier does carry it over.
  InfoBase = {};
  OptionsEvaluation = {};
  CoursAEvaluer = {};
  RessourceARemplacer = {};
  RessourceAEvaluer = {};
}

void TContexteContraintes::SetDiagnosticsInactifs(const TypeDiagnostics& AValeur) {
  FDiagnosticsInactifs = AValeur - cc::DiagnosticsToujoursActifs();
}

bool TContexteContraintes::AvecCouleursPartielles(uint32_t) const {
  return true;
}

void TContexteContraintes::Copier(const TContexteContraintes& AModele) {
  FDiagnosticsInactifs = AModele.FDiagnosticsInactifs;
  InfoBase = AModele.InfoBase;
  OptionsEvaluation = AModele.OptionsEvaluation;
  CoursAEvaluer = AModele.CoursAEvaluer;
  RessourceARemplacer = AModele.RessourceARemplacer;
  RessourceAEvaluer = AModele.RessourceAEvaluer;
}

void TContexteContraintes::Duplicate(const TContexteContraintes* ASrc,
                                     std::unique_ptr<TContexteContraintes>& ADest) {
  // A null source empties ADest. Otherwise an existing destination object is reused, and one is
  // allocated only when there is none.
  if (!ASrc) {
    ADest.reset();
    return;
  }
  if (!ADest) ADest = std::make_unique<TContexteContraintes>();
  ADest->Copier(*ASrc);
}

UString TContexteContraintes::StrOptionsEvaluation() const {
  UString r = u"[";
  if (AvecOption(oeAvecMeilleurePlace)) r += u" avMP";
  if (AvecOption(oeAvecSolutionEchec)) r += u" avSE";
  if (AvecOption(oeAvecDiagnostic)) r += u" avDiag";
  // The place and the resource are printed only with their option, since the fields are only
  // meaningful to the reader of the trace when the option is on.
  if (AvecOption(oeAvecPlaceUnique)) r += Format(u" PU=%u", {CoursAEvaluer.PlaceUnique});
  if (AvecOption(oeAvecRessourceARemplacer))
    r += Format(u" RR=%s/%u",
                {cc::NomGenreRessource(RessourceARemplacer.Genre), RessourceARemplacer.Numero});
  return r + u" ]";
}

// --- Half-day records

TypeDJEmpietees& TypeDJEmpietees::operator+=(const TypeDJEmpietees& A) {
  // CalculerDJEmpietees uses this to add up separate blocks. The sums of the PlusTrous fields
  // leave out the gaps between blocks, so that routine overwrites those three afterwards.
  NbPlacesMatinPlusTrous += A.NbPlacesMatinPlusTrous;
  NbPlacesMatin += A.NbPlacesMatin;
  NbPlacesJokerMatin += A.NbPlacesJokerMatin;
  NbPlacesJoker += A.NbPlacesJoker;
  NbPlacesJokerSoir += A.NbPlacesJokerSoir;
  NbPlacesSoirPlusTrous += A.NbPlacesSoirPlusTrous;
  NbPlacesSoir += A.NbPlacesSoir;
  NbPlacesJourneePlusTrous += A.NbPlacesJourneePlusTrous;
  NbPlacesJournee += A.NbPlacesJournee;
  return *this;
}

// Data lies in flat arrays: one FInfos entry per day and week, and FPlacesParJour slots for each
// such entry in FApres and FEmpietees. With 10 places a day, entry 3 owns slots 30 to 39.
TInfosDJ::TInfosDJ(uint32_t APlacesParJour)
    : FPlacesParJour(APlacesParJour),
      FInfos(KNombreJoursSemaine * 52),
      FApres(size_t(KNombreJoursSemaine) * 52 * APlacesParJour),
      FEmpietees(size_t(KNombreJoursSemaine) * 52 * APlacesParJour) {
  // Ecrire lists an entry at most once, so this capacity is enough for every entry.
  FEcrits.reserve(KNombreJoursSemaine * 52);
}

TInfosDJ& TInfosDJ::operator=(const TInfosDJ& A) {
  if (this == &A) return *this;
  // A different day length changes the offset of every slot, so the arrays are rebuilt from zero.
  // With the same length, clearing the written entries is enough and nothing is reallocated.
  if (FPlacesParJour != A.FPlacesParJour) {
    FPlacesParJour = A.FPlacesParJour;
    const size_t n = size_t(KNombreJoursSemaine) * 52 * FPlacesParJour;
    FInfos.assign(KNombreJoursSemaine * 52, {});
    FApres.assign(n, {});
    FEmpietees.assign(n, {});
    FEcrits.clear();
  } else {
    Vider();
  }
  // Only the records the source wrote differ from zero.
  for (uint16_t c : A.FEcrits) {
    FInfos[c] = A.FInfos[c];
    const size_t debut = size_t(c) * FPlacesParJour;
    // The whole day is copied whatever its count; slots past the count are zero in the source,
    // which keeps them zero here too.
    std::copy_n(A.FApres.begin() + ptrdiff_t(debut), FPlacesParJour,
                FApres.begin() + ptrdiff_t(debut));
    std::copy_n(A.FEmpietees.begin() + ptrdiff_t(debut), FPlacesParJour,
                FEmpietees.begin() + ptrdiff_t(debut));
  }
  FEcrits = A.FEcrits;
  FRessource = A.FRessource;
  FAvecRessource = A.FAvecRessource;
  return *this;
}

// Every write has to pass through here. Vider and the assignment visit only the entries listed in
// FEcrits, so a change made without listing it would survive a clear and be missing from a copy.
TInfosDJ::TypeInfoDJ& TInfosDJ::Ecrire(size_t ACase) {
  TypeInfoDJ& i = FInfos[ACase];
  if (!i.Ecrit) {
    i.Ecrit = true;
    FEcrits.push_back(uint16_t(ACase));
  }
  return i;
}

void TInfosDJ::SetDJAvant(uint32_t AJour, int32_t ASemaine, const TypeLimitesDemiJournees& A) {
  Ecrire(Case(AJour, ASemaine)).DJAvant = A;
}

std::span<const TypeLimitesDemiJournees> TInfosDJ::DJApres(uint32_t AJour, int32_t ASemaine) const {
  const size_t c = Case(AJour, ASemaine);
  // The span covers only the slots in use, and is empty for an entry that was never written. It
  // points into the array, so assigning a table with another day length invalidates it.
  return {FApres.data() + c * FPlacesParJour, FInfos[c].NbDJApres};
}

std::span<const TypeDJEmpietees> TInfosDJ::DJEmpietees(uint32_t AJour, int32_t ASemaine) const {
  const size_t c = Case(AJour, ASemaine);
  return {FEmpietees.data() + c * FPlacesParJour, FInfos[c].NbDJEmpietees};
}

std::span<TypeLimitesDemiJournees> TInfosDJ::SetLongueurDJApres(uint32_t AJour, int32_t ASemaine,
                                                                uint32_t ALongueur) {
  assert(ALongueur <= FPlacesParJour && "at most one item per place of the day");
  const size_t c = Case(AJour, ASemaine);
  TypeInfoDJ& i = Ecrire(c);
  TypeLimitesDemiJournees* d = FApres.data() + c * FPlacesParJour;
  // Slots dropped by a shorter length are zeroed, so that slots past the count are zero at all
  // times. Going from 5 items to 3 clears slots 3 and 4, and growing back to 5 shows zeros there,
  // not old values.
  for (uint32_t k = ALongueur; k < i.NbDJApres; ++k) d[k] = {};
  i.NbDJApres = ALongueur;
  return {d, ALongueur};
}

std::span<TypeDJEmpietees> TInfosDJ::SetLongueurDJEmpietees(uint32_t AJour, int32_t ASemaine,
                                                            uint32_t ALongueur) {
  assert(ALongueur <= FPlacesParJour && "at most one item per place of the day");
  const size_t c = Case(AJour, ASemaine);
  TypeInfoDJ& i = Ecrire(c);
  TypeDJEmpietees* d = FEmpietees.data() + c * FPlacesParJour;
  // Same rule as for FApres: Vider clears only NbDJEmpietees slots, so anything left beyond the
  // count would never be erased.
  for (uint32_t k = ALongueur; k < i.NbDJEmpietees; ++k) d[k] = {};
  i.NbDJEmpietees = ALongueur;
  return {d, ALongueur};
}

bool TInfosDJ::JourneesEgales(uint32_t AJour, int32_t ASemaineA, int32_t ASemaineB) const {
  // Field by field is byte by byte: the items are plain numbers.
  static_assert(std::has_unique_object_representations_v<TypeLimitesDemiJournees> &&
                std::has_unique_object_representations_v<TypeDJEmpietees>);
  // Compares the same day in two weeks. The Ecrit flag is left out on purpose of the result: an
  // entry written with zeros equals one never written.
  const size_t a = Case(AJour, ASemaineA), b = Case(AJour, ASemaineB);
  const TypeInfoDJ &x = FInfos[a], &y = FInfos[b];
  // The counts must match before the memcmp calls, which take their length from x alone.
  if (!(x.DJAvant == y.DJAvant) || x.NbDJApres != y.NbDJApres || x.NbDJEmpietees != y.NbDJEmpietees)
    return false;
  const size_t pa = a * FPlacesParJour, pb = b * FPlacesParJour;
  return std::memcmp(FApres.data() + pa, FApres.data() + pb,
                     x.NbDJApres * sizeof(TypeLimitesDemiJournees)) == 0 &&
         std::memcmp(FEmpietees.data() + pa, FEmpietees.data() + pb,
                     x.NbDJEmpietees * sizeof(TypeDJEmpietees)) == 0;
}

void TInfosDJ::Vider() {
  // The cost follows the number of written entries, not the size of the year. Slots are cleared
  // before the entry is reset, because its counts tell how many there are.
  for (uint16_t c : FEcrits) {
    TypeInfoDJ& i = FInfos[c];
    std::fill_n(FApres.begin() + ptrdiff_t(size_t(c) * FPlacesParJour), i.NbDJApres,
                TypeLimitesDemiJournees{});
    std::fill_n(FEmpietees.begin() + ptrdiff_t(size_t(c) * FPlacesParJour), i.NbDJEmpietees,
                TypeDJEmpietees{});
    i = {};
  }
  FEcrits.clear();
  FRessource = {};
  FAvecRessource = false;
}

// --- TXiPlacesOuCousinGenant

TXiPlacesOuCousinGenant::TXiPlacesOuCousinGenant(uint32_t APlacesParJour)
    : FPlacesParJour(APlacesParJour), FCases(64) {}

void TXiPlacesOuCousinGenant::Vider() {
  // The hash cases are not touched: raising FGeneration makes all their stamps stale, and a stale
  // case counts as free.
  FArene.clear();
  FCles.clear();
  FCourant = -1;
  if (++FGeneration == 0) {  // after 2^32 emptyings the stamps could meet again
    std::fill(FCases.begin(), FCases.end(), TypeCase{});
    FGeneration = 1;
  }
}

// Opens a working record that has no key yet; the caller fills it, then calls Inserer. Opening
// another one without inserting reuses the same slots. The span is valid only until the next
// opening, because the arena may move when it grows.
std::span<TypeDomaine> TXiPlacesOuCousinGenant::NouvelEnregistrement(uint32_t ANumeroCousin) {
  FCousinEnCours = ANumeroCousin;
  FCourant = -1;
  const size_t debut = FCles.size() * FPlacesParJour;
  // The arena keeps its capacity between evaluations.
  FArene.resize(debut + FPlacesParJour);
  // resize leaves existing elements as they are, so a record opened earlier and never inserted
  // would otherwise leak its marks into this one.
  std::fill(FArene.begin() + ptrdiff_t(debut), FArene.end(), TypeDomaine());
  return {FArene.data() + debut, FPlacesParJour};
}

uint64_t TXiPlacesOuCousinGenant::Hacher(const TypeCleGenant& ACle) {
  uint64_t h = (uint64_t(ACle.NumeroCousin) << 32 | ACle.NumeroRessource) * 0x9E3779B97F4A7C15ull;
  h ^= uint64_t(ACle.GenreRessource) * 0xC2B2AE3D27D4EB4Full;
  return h ^ (h >> 29);
}

size_t TXiPlacesOuCousinGenant::Trouver(const TypeCleGenant& ACle) const {
  // The mask works as a modulo because the size starts at 64 and only ever doubles, so it stays a
  // power of two.
  const size_t masque = FCases.size() - 1;
  for (size_t i = size_t(Hacher(ACle)) & masque;; i = (i + 1) & masque) {
    const TypeCase& c = FCases[i];
    // Stops at the key or at the first free case, whichever comes first; callers tell them apart
    // by the stamp. The loop ends because Inserer keeps at least half of the cases free. Entries
    // are never removed singly, so a free case proves that the key is absent.
    if (c.Generation != FGeneration || FCles[size_t(c.Enregistrement)] == ACle) return i;
  }
}

void TXiPlacesOuCousinGenant::Agrandir() {
  std::vector<TypeCase> anciennes(FCases.size() * 2);
  // The swap comes before the loop so that Trouver probes the enlarged table while the old cases
  // are read from the local vector. Stale cases are dropped on the way.
  anciennes.swap(FCases);
  for (const TypeCase& c : anciennes)
    if (c.Generation == FGeneration) FCases[Trouver(FCles[size_t(c.Enregistrement)])] = c;
}

// Gives the working record its key and makes it the current one. If the key already exists, its
// case is redirected to the new record; the older record stays in the arena but can no longer be
// reached.
void TXiPlacesOuCousinGenant::Inserer(TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
  assert(FArene.size() == (FCles.size() + 1) * FPlacesParJour && "a working record to key");
  const TypeCleGenant cle{FCousinEnCours, AGenre, ANumeroRessource};
  FCles.push_back(cle);
  // The 33rd key triggers the first growth, since 66 exceeds 64, giving 128 cases. The new key is
  // already in FCles but no case refers to it yet, so Agrandir moves only the earlier ones and the
  // case is looked up afterwards in the enlarged table.
  if (FCles.size() * 2 > FCases.size()) Agrandir();
  FCourant = int32_t(FCles.size() - 1);
  FCases[Trouver(cle)] = {FGeneration, FCourant};
}

bool TXiPlacesOuCousinGenant::Chercher(const TypeCleGenant& ACle) {
  // Moves the cursor that Genants reads. A miss sets it to -1, so a failed search never leaves the
  // previous record current.
  const TypeCase& c = FCases[Trouver(ACle)];
  FCourant = c.Generation == FGeneration ? c.Enregistrement : -1;
  return FCourant >= 0;
}

std::span<const TypeDomaine> TXiPlacesOuCousinGenant::Genants() const {
  if (FCourant < 0) return {};
  return {FArene.data() + size_t(FCourant) * FPlacesParJour, FPlacesParJour};
}

// --- TContexteContraintesCours

namespace contexte_contraintes {

TypeInfoGrilleCalcul InfoGrille(const TBaseXiSco* ABase) {
  TypeInfoGrilleCalcul r;
  // Runs while the base class is being built, before FBase is set, hence the parameter. A null
  // base leaves the default grid values.
  if (ABase) ABase->ParametresGrille()->GetInfoGrilleCalcul(r);
  return r;
}

}  // namespace contexte_contraintes

// The base class fills InfoBase first, which lets InfosDJ be sized from it. A new context starts
// as owner and holder of its own block.
TContexteContraintesCours::TContexteContraintesCours(TBaseXiSco* ABase, bool APourSubstitut)
    : TContexteContraintes(cc::InfoGrille(ABase)),
      PourSubstitut(APourSubstitut),
      InfosDJ(InfoBase.PlacesParJour),
      FBase(ABase),
      FPartagePropre(std::make_shared<TPartage>(TPartage{this, this})),
      FPartage(FPartagePropre) {}

TContexteContraintesCours::~TContexteContraintesCours() {
  // A copy that still holds the shared objects gives them back.
  if (!EstProprietaire() && FPartage->Detenteur == this)
    FPartage->Detenteur = FPartage->Proprietaire;
  // Copies may outlive this context and keep the block alive through their shared pointer.
  // Clearing both fields leaves them no pointer to a destroyed context.
  FPartagePropre->Proprietaire = FPartagePropre->Detenteur = nullptr;
}

uint32_t TContexteContraintesCours::PlaceVraieCousin(const TypeCours& ACours) const {
  // When the evaluated course is the son of an unplaced father, the course's own Place is used,
  // and DomaineVraiCousin likewise takes the potential domain instead of the actual one.
  if (CoursAEvaluerPlus.FilsDePereNonPlace) return ACours.Place;
  return FBase->XiCours()->PlaceReelle(ACours);
}

TypeDomaine TContexteContraintesCours::DomaineVraiCousin(const TypeCours& ACours) const {
  return CoursAEvaluerPlus.FilsDePereNonPlace ? ACours.DomainePotentiel : ACours.DomaineCours;
}

void TContexteContraintesCours::Copier(const TContexteContraintes& AModele) {
  TContexteContraintes::Copier(AModele);
  const auto* m = dynamic_cast<const TContexteContraintesCours*>(&AModele);
  // A model of the plain base type supplies only the common fields; copying from itself must not
  // disturb the holder.
  if (!m || m == this) return;
  // These three are borrowed raw pointers: the objects still belong to the model's side and must
  // outlive their use here. Objects that this context owns itself are left alone.
  FTablePlacesOuCousinGenant = m->FTablePlacesOuCousinGenant;
  FNumerosCousinsAIgnorer = m->FNumerosCousinsAIgnorer;
  FMasque = m->FMasque;
  // Whatever was borrowed before is given back first; once FPartage is replaced, the old block
  // could no longer be reached from here.
  if (!EstProprietaire() && FPartage->Detenteur == this)
    FPartage->Detenteur = FPartage->Proprietaire;
  FPartage = m->FPartage;
  FPartage->Detenteur = this;
  CoursAEvaluerPlus = m->CoursAEvaluerPlus;
  NumerosMatieresAEvaluer = m->NumerosMatieresAEvaluer;
  NbOccurrencesRessourceNecessaires = m->NbOccurrencesRessourceNecessaires;
  AvecViolationsPotentielles = m->AvecViolationsPotentielles;
  InfosDP = m->InfosDP;
  InfosDJ = m->InfosDJ;
  DomaineCousinAIgnorer = m->DomaineCousinAIgnorer;
  FDateEffet = m->FDateEffet;
}

void TContexteContraintesCours::SetNumerosCousinsAIgnorer(const IPtr<TTableauIndices>& ATableau) {
  assert(EstProprietaire() && "only the owner sets its cousins");
  // The smart pointer keeps the list alive while the raw pointer is what gets copied to borrowers.
  // Setting the list also takes the holder role back from any copy, as do the mask and table
  // setters.
  FCousinsPropres = ATableau;
  FNumerosCousinsAIgnorer = ATableau.get();
  FPartage->Detenteur = this;
}

void TContexteContraintesCours::SetMasque(std::unique_ptr<TMasqueCours> AMasque) {
  assert(EstProprietaire() && "only the owner sets its mask");
  FMasquePropre = std::move(AMasque);
  FMasque = FMasquePropre.get();
  FPartage->Detenteur = this;
}

TMasqueCours& TContexteContraintesCours::MasqueAReconstruire() {
  assert(EstProprietaire() && "only the owner sets its mask");
  // The existing mask is reused with its old content, so the caller has to rebuild it completely.
  if (!FMasquePropre) FMasquePropre = std::make_unique<TMasqueCours>();
  FMasque = FMasquePropre.get();
  FPartage->Detenteur = this;
  return *FMasquePropre;
}

void TContexteContraintesCours::OuvrirPlacesOuCousinGenant() {
  assert(EstProprietaire() && "only the owner opens its table");
  // The table and its arena are kept from one evaluation to the next.
  if (!FTablePropre || FTablePropre->PlacesParJour() != InfoBase.PlacesParJour)
    FTablePropre = std::make_unique<TXiPlacesOuCousinGenant>(InfoBase.PlacesParJour);
  else
    FTablePropre->Vider();
  FTablePlacesOuCousinGenant = FTablePropre.get();
  FPartage->Detenteur = this;
}

void TContexteContraintesCours::FermerPlacesOuCousinGenant() {
  // A copy only forgets its pointer; emptying the table is left to the owner.
  if (EstProprietaire() && FTablePropre) FTablePropre->Vider();
  FTablePlacesOuCousinGenant = nullptr;
}

std::span<const TypeDomaine> TContexteContraintesCours::Genants() const {
  const TXiPlacesOuCousinGenant* t = TablePlacesOuCousinGenant();
  return t ? t->Genants() : std::span<const TypeDomaine>();
}

bool TContexteContraintesCours::TientPartieFantomeDeClasse(uint32_t ACours,
                                                           uint32_t AClasse) const {
  TXiRelationCoursRessource* relations = FBase->XiRelationCoursRessource();
  for (uint32_t n :
       relations->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::PartieDivision)) {
    const TypePartieDeClasse& p =
        FBase->XiPartieDeClasse()->Article(relations->Article(n).NumeroRessource);
    if (p.NumeroClasse == AClasse && p.Fantomitude == fPartieFantomeCarToutesSoeursEnsembles)
      return true;
  }
  return false;
}

// Step 4 of the search: the places of K's day at which E would meet K.
void TContexteContraintesCours::EtapePaire(const TypeRelationCoursRessource& ARelation,
                                           const TypeCours& AEvalue, const TypeCours& AE,
                                           const TypeCours& AK, bool AModePartiesFantomes,
                                           std::span<TypeDomaine> AGenants) const {
  const TypeDomaine toutes = DomaineToutesSemaines();
  // When a resource is to be replaced, a cousin matters only if it holds the evaluated resource,
  // in any week. In phantom mode a class also counts as held when the cousin has one of its
  // phantom parts.
  if (AvecOption(oeAvecRessourceARemplacer) &&
      !FBase->RequetesCoursDeRessource()->ChercherCoursDeRessource(
          RessourceAEvaluer.Genre, RessourceAEvaluer.Numero, AK.Ident, toutes, false,
          cc::AucuneExclusion())) {
    const bool fantome = AModePartiesFantomes &&
                         RessourceAEvaluer.Genre == TypeGenreRessource::Classe &&
                         TientPartieFantomeDeClasse(AK.Ident, RessourceAEvaluer.Numero);
    if (!fantome) return;
  }
  const bool pere = AEvalue.Parente == TypeParenteCours::CoursPere;
  // A son's Place serves as its offset inside the father. Marks are wanted for the father's
  // starting place, so this offset is subtracted when they are written.
  const uint32_t decalage = pere && AE.Parente == TypeParenteCours::CoursFils ? AE.Place : 0;
  // Under a father of both weeks, a son and a cousin that are each limited to a different single
  // week can't meet.
  if (pere && AEvalue.Periode == TypeGenrePeriode::SemaineAB &&
      AE.Periode != TypeGenrePeriode::SemaineAB && AK.Periode != TypeGenrePeriode::SemaineAB &&
      AE.Periode != AK.Periode)
    return;
  const uint32_t debut =
      AK.Parente == TypeParenteCours::CoursFils ? PlaceVraieCousin(AK) : AK.Place;
  const uint32_t ppj = InfoBase.PlacesParJour;
  // For a class or a part, sharing the relation isn't enough: without a common link on that day in
  // the given weeks, nothing is marked. The link only decides whether to mark; the marks
  // themselves carry all of K's weeks.
  if (cc::EstClasseOuPartie(RessourceAEvaluer.Genre)) {
    const uint32_t jour = debut / ppj;
    TypeDomaine lien;
    FBase->RequetesRessource()->DomaineLien(
        FDateEffet, RessourceAEvaluer.Genre, RessourceAEvaluer.Numero, jour,
        ARelation.GenreRessource, ARelation.NumeroRessource, jour,
        AK.DomaineCours * ARelation.DomaineRelation, AEvalue.NumeroCalendrier, PourSubstitut, lien);
    if (lien.EstVide()) return;
  }
  const uint32_t s = debut % ppj;
  // A cousin running past the end of its day marks no place beyond it.
  const uint32_t e = std::min(s + AK.Duree, ppj + decalage);
  // Unsigned: the guard keeps the first place from wrapping.
  const uint32_t premiere = s + 1 > AE.Duree ? s - (AE.Duree - 1) : 0;
  // Starting no lower than the offset keeps the index from going below 0, and the cap on e keeps
  // it under the number of places per day.
  for (uint32_t i = std::max(premiere, decalage); i < e; ++i)
    AGenants[i - decalage].AjouterDomaine(AK.DomaineCours);
}

// Remembers which sons hold a resource for the length of one evaluation. False means that no
// evaluation is running and the caller must do the search itself; true with ANombre at 0 means
// that no son holds it.
bool TContexteContraintesCours::FilsTenantRessource(const TypeCours& AEvalue,
                                                    TypeGenreRessource AGenre, uint32_t ANumero,
                                                    size_t& ADebut, size_t& ANombre) const {
  const uint64_t evaluation = EvaluationEnCours();
  if (evaluation == 0) return false;
  // Answers hold for one evaluation and one father only; a change of either drops them all.
  if (FEvaluationFils != evaluation || FPereDesFils != AEvalue.Ident) {
    FEvaluationFils = evaluation;
    FPereDesFils = AEvalue.Ident;
    FFilsTenants.clear();
    FFilsTenus.clear();
  }
  for (const TypeFilsTenants& t : FFilsTenants)
    if (t.Genre == AGenre && t.Numero == ANumero) {
      ADebut = t.Debut;
      ANombre = t.Nombre;
      return true;
    }
  const TypeDomaine toutes = DomaineToutesSemaines();
  thread_local std::vector<uint32_t> LTampon;
  // Lists are stored end to end and handed out as positions, because the vector may move as it
  // grows. If two sons hold the first resource and three the second, the ranges are 0 for 2 and 2
  // for 3.
  ADebut = FFilsTenus.size();
  for (uint32_t f : cc::TFilsDuPere(LTampon, *FBase->XiCours(), AEvalue.Ident))
    if (FBase->RequetesCoursDeRessource()->ChercherCoursDeRessource(AGenre, ANumero, f, toutes,
                                                                    false, cc::AucuneExclusion()))
      FFilsTenus.push_back(f);
  ANombre = FFilsTenus.size() - ADebut;
  FFilsTenants.push_back({AGenre, ANumero, ADebut, ANombre});
  return true;
}

// Step 3: the evaluated course, or each of its sons that holds the resource.
void TContexteContraintesCours::EtapeCousin(const TypeRelationCoursRessource& ARelation,
                                            const TypeCours& AEvalue, const TypeCours& AK,
                                            bool AModePartiesFantomes,
                                            std::span<TypeDomaine> AGenants) const {
  // With a resource to replace, the evaluated father is taken as a whole, since the sons' present
  // resources don't decide the matter.
  if (cc::EstPereHeterogene(AEvalue) && !AvecOption(oeAvecRessourceARemplacer)) {
    size_t debut = 0, nombre = 0;
    if (FilsTenantRessource(AEvalue, ARelation.GenreRessource, ARelation.NumeroRessource, debut,
                            nombre)) {
      for (size_t i = debut; i < debut + nombre; ++i)
        EtapePaire(ARelation, AEvalue, FBase->XiCours()->Article(FFilsTenus[i]), AK,
                   AModePartiesFantomes, AGenants);
      return;
    }
    const TypeDomaine toutes = DomaineToutesSemaines();
    // This buffer is distinct from the one in the calling search, whose own loop over the cousin's
    // sons may still be running.
    thread_local std::vector<uint32_t> LTampon;
    for (uint32_t f : cc::TFilsDuPere(LTampon, *FBase->XiCours(), AEvalue.Ident))
      if (FBase->RequetesCoursDeRessource()->ChercherCoursDeRessource(
              ARelation.GenreRessource, ARelation.NumeroRessource, f, toutes, false,
              cc::AucuneExclusion()))
        EtapePaire(ARelation, AEvalue, FBase->XiCours()->Article(f), AK, AModePartiesFantomes,
                   AGenants);
    return;
  }
  EtapePaire(ARelation, AEvalue, AEvalue, AK, AModePartiesFantomes, AGenants);
}

void TContexteContraintesCours::RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
    const TypeRelationCoursRessource& ARelation, uint32_t ANumeroCours, bool AModePartiesFantomes) {
  TXiPlacesOuCousinGenant* table = TablePlacesOuCousinGenant();
  assert(table && "an open table of in-the-way places");
  // The record is opened under the number passed in, even when the marks come from that course's
  // sons, so all of their marks add up in one record.
  std::span<TypeDomaine> genants = table->NouvelEnregistrement(ANumeroCours);
  const TypeCours& evalue = FBase->XiCours()->Article(CoursAEvaluer.Numero);
  const TypeCours& c = FBase->XiCours()->Article(ANumeroCours);
  if (cc::EstPereHeterogene(c)) {
    const TypeDomaine toutes = DomaineToutesSemaines();
    thread_local std::vector<uint32_t> LTampon;
    for (uint32_t f : cc::TFilsDuPere(LTampon, *FBase->XiCours(), ANumeroCours))
      if (FBase->RequetesCoursDeRessource()->ChercherCoursDeRessource(
              ARelation.GenreRessource, ARelation.NumeroRessource, f, toutes, false,
              cc::AucuneExclusion()))
        EtapeCousin(ARelation, evalue, FBase->XiCours()->Article(f), AModePartiesFantomes, genants);
  } else {
    EtapeCousin(ARelation, evalue, c, AModePartiesFantomes, genants);
  }
  // Inserted even if no place was marked: a lookup then finds an empty record instead of reporting
  // a miss.
  table->Inserer(ARelation.GenreRessource, ARelation.NumeroRessource);
}

bool TContexteContraintesCours::AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(
    uint32_t ARelation, uint32_t ACours) {
  TXiPlacesOuCousinGenant* table = TablePlacesOuCousinGenant();
  assert(table && "an open table of in-the-way places");
  const uint32_t pere = FBase->XiCours()->Article(ACours).NumeroCoursPere;
  const TypeRelationCoursRessource& r = FBase->XiRelationCoursRessource()->Article(ARelation);
  // A course under the evaluated course's own father is looked up by its own number, any other by
  // its father's. With NumeroPere 10, course 12 under father 10 gives key 12, and course 21 under
  // father 20 gives key 20. The record must have been inserted under that same number.
  const uint32_t cousin = pere == CoursAEvaluerPlus.NumeroPere ? ACours : pere;
  return table->Chercher({cousin, r.GenreRessource, r.NumeroRessource});
}

TypeDomaine TContexteContraintesCours::DomaineLienStdRcr(
    const TypeRelationCoursRessource& ARelation, uint32_t AJourEvalue,
    const TypeDomaine& ADomaine) const {
  // Only classes and parts need a link computed; for other kinds the domain comes back unchanged.
  if (!cc::EstClasseOuPartie(ARelation.GenreRessource)) return ADomaine;
  TMemoLienStdRcr* memo =
      FMemoActif && cc::EstClasseOuPartie(RessourceAEvaluer.Genre) ? FMemoLien.get() : nullptr;
  // The key leaves out the evaluated resource, the evaluated course, the effective date and the
  // cousin's place. A change of resource empties the memo below; the others must stay fixed while
  // a pass is open.
  const TypeCleLienStdRcr cle{ARelation.NumeroCours, ARelation.NumeroRessource, AJourEvalue,
                              ARelation.GenreRessource, ADomaine};
  TypeDomaine r;
  if (memo) {
    if (!memo->EstPourRessource(RessourceAEvaluer.Genre, RessourceAEvaluer.Numero))
      memo->Vider(RessourceAEvaluer.Genre, RessourceAEvaluer.Numero);
    if (memo->Chercher(cle, r)) return r;
  }
  const TXiCours* cours = FBase->XiCours();
  // A course that isn't in the base counts as placed at 0, hence on day 0.
  const uint32_t place = cours->ArticleExiste(ARelation.NumeroCours)
                             ? cours->PlaceReelle(cours->Article(ARelation.NumeroCours))
                             : 0;
  const uint32_t jourCousin = place / InfoBase.PlacesParJour;
  // 0xFFFFFFFF as the evaluated day means the cousin's own day. With 10 places a day, a cousin at
  // place 25 gives day 2 on both sides.
  const uint32_t jourEvalue = AJourEvalue == 0xFFFFFFFF ? jourCousin : AJourEvalue;
  FBase->RequetesRessource()->DomaineLien(
      FDateEffet, RessourceAEvaluer.Genre, RessourceAEvaluer.Numero, jourEvalue,
      ARelation.GenreRessource, ARelation.NumeroRessource, jourCousin, ADomaine,
      cours->GetNumeroCalendrier(CoursAEvaluer.Numero), PourSubstitut, r);
  if (memo) memo->Memoriser(cle, r);
  return r;
}

void TContexteContraintesCours::OuvrirPasseRessource() {
  // Each pass gets a new number, even when the memo isn't authorised; FermerPasseRessource sets 0
  // to mean that none is open.
  FPasseRessourceEnCours = ++FDernierePasseRessource;
  FMemoActif = FMemoAutorise;
  if (!FMemoActif) return;
  if (!FMemoLien) FMemoLien = std::make_unique<TMemoLienStdRcr>();
  // RessourceAEvaluer must be set before the pass opens. The memo is emptied even for the same
  // resource, because places may have changed since the last pass.
  FMemoLien->Vider(RessourceAEvaluer.Genre, RessourceAEvaluer.Numero);
}

void TContexteContraintesCours::FermerPasseRessource() {
  FPasseRessourceEnCours = 0;
  FMemoActif = false;
}

// --- Half-day routines

void FenetreServicesDemiPension(const TBaseXiSco& ABase, uint32_t& ADebut, uint32_t& AFin) {
  TypeInfosDemiPension dp;
  ABase.ParametresGrille()->GetParametresDemiPension(dp);
  // The window starts reversed so that the first active service sets both ends. With a break from
  // 4 to 7 it starts as 6 and 4, and a service from 4 to 5 turns it into 4 and 5. The test keeps
  // an end of 0 from wrapping.
  ADebut = dp.FinDemiPension ? dp.FinDemiPension - 1 : 0;
  AFin = dp.DebutDemiPension;
  for (const TypeServiceDemiPension& s : dp.Services)
    if (s.Actif) {
      ADebut = std::min(ADebut, s.Debut);
      AFin = std::max(AFin, s.Fin);
    }
}

void FenetreServicesHorsCours(const TypeInfosDemiPension& AParametresDP, TypeServicesDP AServices,
                              uint32_t APlace, uint32_t ADuree, TypeFenetreServices& AFenetre) {
  // Starts reversed here too, so with no service retained the minimum stays at the end of the
  // break and the maximum at its start.
  AFenetre = {AParametresDP.FinDemiPension, AParametresDP.DebutDemiPension};
  for (size_t i = 0; i < AParametresDP.Services.size(); ++i) {
    if (!((AServices >> i) & 1)) continue;
    const TypeServiceDemiPension& s = AParametresDP.Services[i];
    // Ends are exclusive: a course at place 4 lasting 1 meets a service from 4 to 5 but not one
    // from 5 to 6.
    const bool rencontre = APlace < s.Fin && s.Debut < APlace + ADuree;
    // The length is tested separately, because a course of length 0 lying strictly inside a
    // service would still satisfy the overlap test.
    if (ADuree != 0 && rencontre) continue;
    AFenetre.Minimum = std::min(AFenetre.Minimum, s.Debut);
    AFenetre.Maximum = std::max(AFenetre.Maximum, s.Fin);
  }
}

// ADebut and AFin are both inclusive and taken as occupied; only the places between them are
// looked up. ADecalage turns them into places of the day.
void CalculerDJEmpietees(const TypeInfosDemiPension& AParametresDP, uint32_t ADecalage,
                         uint32_t ADebut, TypeDJEmpietees& AResultat, bool AUnSeulBloc,
                         const TypeLimitesDemiJournees& ALimites,
                         const TypeEnsemblePlaces& AOccupees, uint32_t AFin) {
  AResultat = {};
  bool coupe = false;
  if (!AUnSeulBloc) {
    // Splits at the first gap: the block before it is counted as a single one, the rest from the
    // next occupied place by recursion. With 2, 3, 5 and 6 occupied, the blocks are 2 to 3 and 5
    // to 6.
    uint32_t i = ADebut + 1;
    while (i < AFin && AOccupees.Contient(int32_t(i))) ++i;
    if (i < AFin) {
      TypeDJEmpietees premier;
      CalculerDJEmpietees(AParametresDP, ADecalage, ADebut, premier, true, ALimites, AOccupees,
                          i - 1);
      while (i < AFin && !AOccupees.Contient(int32_t(i))) ++i;
      CalculerDJEmpietees(AParametresDP, ADecalage, i, AResultat, false, ALimites, AOccupees, AFin);
      AResultat += premier;
      coupe = true;
    }
  }
  const uint32_t c = ADecalage + ADebut;
  const uint32_t a = ADecalage + AFin;
  const uint32_t d = AFin - ADebut + 1;
  const uint32_t finMatin = ALimites.FinMatin;
  const uint32_t debutSoir = ALimites.DebutSoir;
  // Measured on the whole span, gaps included, and so replacing the sums made above. FinMatin is
  // exclusive and DebutSoir inclusive: for 2 to 6 with FinMatin 4 and DebutSoir 5, both counts are
  // 2.
  AResultat.NbPlacesMatinPlusTrous = c < finMatin ? std::min(d, finMatin - c) : 0;
  AResultat.NbPlacesSoirPlusTrous = a >= debutSoir ? std::min(d, a - debutSoir + 1) : 0;
  AResultat.NbPlacesJourneePlusTrous = d;
  // After a split the remaining fields already hold the sums of the blocks. In the example
  // NbPlacesJournee is 4 while NbPlacesJourneePlusTrous is 5.
  if (coupe) return;
  AResultat.NbPlacesMatin = AResultat.NbPlacesMatinPlusTrous;
  AResultat.NbPlacesSoir = AResultat.NbPlacesSoirPlusTrous;
  AResultat.NbPlacesJournee = d;
  // Counts only a block lying entirely between the end of the morning and the start of the
  // evening.
  AResultat.NbPlacesJoker = c >= finMatin && a < debutSoir ? d : 0;
  const uint32_t debutDP = AParametresDP.DebutDemiPension;
  const uint32_t finDP = AParametresDP.FinDemiPension;
  // Both lunch counts are kept from wrapping when the break is empty.
  const uint32_t borneMatin = std::min(finDP, a);
  AResultat.NbPlacesJokerMatin =
      finMatin < debutSoir && c < finMatin && debutDP < a && borneMatin > debutDP
          ? std::min(d, borneMatin - debutDP)
          : 0;
  // Lunch places are counted from the later of the break's start and the block's start. For a
  // block from 5 to 7 reaching the evening, with a break from 4 to 6, the origin is 5 and the
  // count is 1.
  const uint32_t origineSoir = std::max(debutDP, c);
  AResultat.NbPlacesJokerSoir =
      finMatin < debutSoir && a >= debutSoir && c < finDP && finDP > origineSoir
          ? std::min(d, finDP - origineSoir)
          : 0;
}

}  // namespace tessaron
