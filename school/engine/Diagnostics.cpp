/*
 * Stores why a course cannot go at each place of the grid, week by week, and answers questions
 * about it. A TDiagnostic holds one set of causes by place, with the weeks of each, subjects and
 * linked parts; a TDiagnostics holds a table of them, first the fixed entries for the course and
 * the range, then one entry per resource met. An evaluation begins with Initialiser, which empties
 * the table and keeps a pointer to the context; the Ajouter forms then route each cause to the
 * entries it concerns, and the readers combine those entries. Weeks outside the filter domain are
 * cut off on writing. Emptied resource diagnostics go to a reserve and are used again, so repeated
 * evaluations allocate little.
 */
#include "school/engine/Diagnostics.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/TableauDomaine.h"

namespace tessaron {

namespace diagnostics_lieux {

// Both bounds are included: {4, 19} gives the sixteen causes 4 to 19, and {40, 40} gives one.
TypeDiagnostics Intervalles(std::initializer_list<std::pair<int, int>> AIntervalles) {
  TypeDiagnostics r;
  for (auto [debut, fin] : AIntervalles)
    for (int d = debut; d <= fin; ++d) r.Inclure(TypeDiagnostic(d));
  return r;
}

bool SeCoupent(const TypeDiagnostics& A, const TypeDiagnostics& B) {
  return !(A * B).EstVide();
}

}  // namespace diagnostics_lieux

namespace dl = diagnostics_lieux;

const TypeDiagnostics& DiagnosticsAssouplissables() {
  static const TypeDiagnostics r = dl::Intervalles(
      {{4, 19}, {21, 28}, {33, 38}, {40, 40}, {45, 45}, {48, 48}, {54, 54}, {63, 64}});
  return r;
}

// Shares no cause with group B; a cause found in neither group has no effect on the group tests of
// DiagnosticsPlageAdapte.
const TypeDiagnostics& DiagnosticsGroupeA() {
  static const TypeDiagnostics r = dl::Intervalles(
      {{37, 41}, {44, 44}, {47, 47}, {49, 49}, {51, 52}, {55, 55}, {61, 62}, {65, 66}});
  return r;
}

const TypeDiagnostics& DiagnosticsGroupeB() {
  static const TypeDiagnostics r =
      dl::Intervalles({{3, 19}, {21, 36}, {42, 43}, {48, 48}, {54, 54}, {63, 64}});
  return r;
}

// --- TDiagnostic

TDiagnostic::TDiagnostic(uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre) {
  // Must come before Reinitialiser, which returns early without touching FColonne when the size
  // asked for is the one already held.
  FColonne.fill(KAucun);
  Reinitialiser(ANombrePlaces, ADomaineFiltre);
}

void TDiagnostic::Reinitialiser(uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre) {
  FDomaineFiltre = ADomaineFiltre;
  // At an equal size the columns keep their offsets and only the written places are cleaned. At
  // another size every offset would be wrong, since a column is FNombre cells long, so everything
  // is dropped and laid out again.
  if (ANombrePlaces == FNombre && FCauses.size() == ANombrePlaces) {
    Initialiser();
    return;
  }
  Vider();
  // Set a second time because Vider has just emptied the filter.
  FDomaineFiltre = ADomaineFiltre;
  FNombre = ANombrePlaces;
  FCauses.assign(FNombre, {});
  FIndiceMatieres.assign(FNombre, KAucun);
  FTeteLiens.assign(FNombre, KAucun);
  FEcrite.assign(FNombre, 0);
}

// The offsets in FColonne mean something only with the FSemaines and FNombre they came from, and
// the written-place list must match the cells, so these fields have to be copied together.
void TDiagnostic::Assign(const TDiagnostic& ASrc) {
  if (this == &ASrc) return;
  FDomaineFiltre = ASrc.FDomaineFiltre;
  FNombre = ASrc.FNombre;
  FCauses = ASrc.FCauses;
  FColonne = ASrc.FColonne;
  FSemaines = ASrc.FSemaines;
  FIndiceMatieres = ASrc.FIndiceMatieres;
  FMatieres = ASrc.FMatieres;
  FTeteLiens = ASrc.FTeteLiens;
  FLiens = ASrc.FLiens;
  FEcrite = ASrc.FEcrite;
  FPlacesEcrites = ASrc.FPlacesEcrites;
}

// Unlike Initialiser, this also gives up the size, the filter and the columns: no place may be
// addressed again until Reinitialiser or Assign has set a size.
void TDiagnostic::Vider() {
  FDomaineFiltre.Vider();
  FNombre = 0;
  FCauses.clear();
  FColonne.fill(KAucun);
  FSemaines.clear();
  FIndiceMatieres.clear();
  FMatieres.clear();
  FTeteLiens.clear();
  FLiens.clear();
  FEcrite.clear();
  FPlacesEcrites.clear();
}

// Costs in proportion to the places written, not to the size of the grid. Columns, size and filter
// stay. This relies on every write having gone through MarquerEcrite; a place missing from the
// list would carry its causes into the next evaluation.
void TDiagnostic::Initialiser() {
  for (uint32_t p : FPlacesEcrites) {
    EffacerPlace(p);
    FEcrite[p] = 0;
  }
  FPlacesEcrites.clear();
  FMatieres.clear();
  FLiens.clear();
}

// The flag keeps a place from entering the list twice, however many causes it receives.
void TDiagnostic::MarquerEcrite(size_t APlace) {
  if (FEcrite[APlace]) return;
  FEcrite[APlace] = 1;
  FPlacesEcrites.push_back(uint32_t(APlace));
}

// Returns the week masks of the cause, one cell per place. The resize may move FSemaines, so a
// pointer from an earlier call must not be kept; that is why FColonne stores offsets. With 61
// places, the third cause written gets offset 122.
uint64_t* TDiagnostic::Colonne(TypeDiagnostic ACause) {
  int32_t& c = FColonne[ACause];
  if (c == KAucun) {
    // Made at the cause's first write and kept: later evaluations reuse it.
    c = int32_t(FSemaines.size());
    FSemaines.resize(FSemaines.size() + FNombre, 0);
  }
  return FSemaines.data() + c;
}

// Visits the causes present at the place in increasing order, as b &= b - 1 removes the lowest bit
// each time: a mask of binary 1010 gives causes 1 and 3. A bit is set only once its column exists,
// so the callbacks can use FColonne[c] without testing it for KAucun.
template <class F>
void TDiagnostic::PourChaqueCause(size_t APlace, const F& AFaire) const {
  const TypeMasque& m = FCauses[APlace];
  for (uint64_t b = m.Bas; b; b &= b - 1) AFaire(TypeDiagnostic(std::countr_zero(b)));
  for (uint64_t b = m.Haut; b; b &= b - 1) AFaire(TypeDiagnostic(64 + std::countr_zero(b)));
}

// The weeks are zeroed before the mask, because the mask tells which columns to visit. Weeks left
// behind would come back with the next Ajouter of that cause, which only adds bits. The subject
// and link records of the place become unreachable but stay in their arrays until Initialiser.
void TDiagnostic::EffacerPlace(size_t APlace) {
  PourChaqueCause(APlace, [&](TypeDiagnostic c) { FSemaines[size_t(FColonne[c]) + APlace] = 0; });
  FCauses[APlace] = {};
  FIndiceMatieres[APlace] = KAucun;
  FTeteLiens[APlace] = KAucun;
}

TypeDiagnostics TDiagnostic::VersEnsemble(const TypeMasque& AMasque) {
  TypeDiagnostics r;
  static_assert(TypeDiagnostics::NombreOctets == 10, "73 causes in 10 bytes");
  // Copies the mask as raw bytes, which needs a little-endian machine and cause c at bit c of the
  // set: causes 0 to 63 come from Bas, 64 to 79 from the two low bytes of Haut.
  std::memcpy(r.Octets(), &AMasque.Bas, 8);
  std::memcpy(r.Octets() + 8, &AMasque.Haut, 2);
  // The second cause is hidden only in the result; its weeks stay stored. Reading a domain where
  // the two causes fall in different weeks therefore shows the first alone, while reading just the
  // weeks of the second shows it.
  if (r.Contient(DiagDemiPensionPasDeService)) r.Exclure(DiagDemiPensionMaximaDepasses);
  return r;
}

// Adds to what the place already holds: a cause given for week 3 and later for week 5 ends with
// both weeks. Nothing at all is recorded, subjects and linked part included, when no week passes
// the filter.
void TDiagnostic::Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                          uint32_t AMat1, uint32_t AMat2, uint32_t APartieLiee) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (ACauseDiagno == DiagAucun || d.EstVide()) return;
  const size_t p = Case(APlace);
  // The column is obtained before the bit is set in FCauses, which keeps the rule that a set bit
  // has a column.
  Colonne(ACauseDiagno)[p] |= d.Valeur();
  TypeMasque& m = FCauses[p];
  if (ACauseDiagno < 64)
    m.Bas |= uint64_t(1) << ACauseDiagno;
  else
    m.Haut |= uint64_t(1) << (ACauseDiagno - 64);
  MarquerEcrite(p);
  SetMatieres(ACauseDiagno, APlace, AMat1, AMat2);
  AjouterPartieLiee(d, APlace, APartieLiee);
}

// Keeps the first two different pairs for each cause at a place, whatever their weeks. Given (5,
// 0), (5, 0), (7, 2) and (9, 1), it holds (5, 0) and (7, 2): the repeat is ignored and the last
// finds no room. A zero AMat1 means no subject.
void TDiagnostic::SetMatieres(TypeDiagnostic ADiagnostic, uint32_t APlace, uint32_t AMat1,
                              uint32_t AMat2) {
  if (AMat1 == 0) return;
  const size_t p = Case(APlace);
  // The subject record is made at the first subject of the place and reached by index, since
  // emplace_back can move the array.
  if (FIndiceMatieres[p] == KAucun) {
    FIndiceMatieres[p] = int32_t(FMatieres.size());
    FMatieres.emplace_back();
    MarquerEcrite(p);
  }
  TypeMatieresDuDiagnostic& m = FMatieres[size_t(FIndiceMatieres[p])][ADiagnostic];
  if (m.Mat1 == 0) {
    m.Mat1 = AMat1;
    m.Mat2 = AMat2;
  } else if (m.Mat1Bis == 0 && (AMat1 != m.Mat1 || AMat2 != m.Mat2)) {
    m.Mat1Bis = AMat1;
    m.Mat2Bis = AMat2;
  }
}

// The links of a place form a chain of indexes through FLiens, newest first, with each part at
// most once; a part met again only gains weeks. The cause that brought the part is not kept.
void TDiagnostic::AjouterPartieLiee(const TypeDomaine& ADomaine, uint32_t APlace,
                                    uint32_t APartieLiee) {
  if (APartieLiee == 0 || ADomaine.EstVide()) return;
  const size_t p = Case(APlace);
  for (int32_t i = FTeteLiens[p]; i != KAucun; i = FLiens[size_t(i)].Suivant)
    if (FLiens[size_t(i)].Partie == APartieLiee) {
      FLiens[size_t(i)].Semaines.AjouterDomaine(ADomaine);
      return;
    }
  // The new link takes the old head as its successor before the head is moved to it; the other way
  // round, the rest of the chain would be lost.
  FLiens.push_back({APartieLiee, FTeteLiens[p], ADomaine});
  FTeteLiens[p] = int32_t(FLiens.size() - 1);
  MarquerEcrite(p);
}

TypeDiagnostics TDiagnostic::GetDiagnosticsSemaine(int32_t ASemaine, uint32_t APlace) const {
  if (!FDomaineFiltre.Contient(ASemaine)) return {};
  const size_t p = Case(APlace);
  TypeMasque r;
  PourChaqueCause(p, [&](TypeDiagnostic c) {
    if ((FSemaines[size_t(FColonne[c]) + p] >> ASemaine) & 1)
      (c < 64 ? r.Bas : r.Haut) |= uint64_t(1) << (c & 63);
  });
  return VersEnsemble(r);
}

// A cause is returned as soon as it holds in one of the weeks asked for, not in all of them.
// Asking for weeks 1 and 2 returns a cause stored for weeks 2 and 7, but not one stored for week 7
// alone.
TypeDiagnostics TDiagnostic::GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace) const {
  const uint64_t d = (ADomaine * FDomaineFiltre).Valeur();
  if (!d) return {};
  const size_t p = Case(APlace);
  TypeMasque r;
  PourChaqueCause(p, [&](TypeDiagnostic c) {
    if (FSemaines[size_t(FColonne[c]) + p] & d)
      (c < 64 ? r.Bas : r.Haut) |= uint64_t(1) << (c & 63);
  });
  return VersEnsemble(r);
}

// Returns a copy covering all weeks of the place: subjects are not stored by week, so they may
// belong to causes absent from the weeks the caller is looking at.
TypeMatieresParDiagnostic TDiagnostic::GetMatieres(uint32_t APlace) const {
  const int32_t i = FIndiceMatieres[Case(APlace)];
  return i == KAucun ? TypeMatieresParDiagnostic{} : FMatieres[size_t(i)];
}

std::vector<uint32_t> TDiagnostic::GetPartiesLiees(const TypeDomaine& ADomaine,
                                                   uint32_t APlace) const {
  std::vector<uint32_t> r;
  for (int32_t i = FTeteLiens[Case(APlace)]; i != KAucun; i = FLiens[size_t(i)].Suivant)
    if (!FLiens[size_t(i)].Semaines.EstDisjoint(ADomaine)) r.push_back(FLiens[size_t(i)].Partie);
  // The chain runs from newest to oldest, so sorting makes the result independent of the order of
  // writing.
  std::sort(r.begin(), r.end());
  return r;
}

// Replaces the whole place: causes in weeks outside ADomaine, subjects and linked parts go too,
// and the new causes are written without either. When no week passes the filter, the place is left
// as it was.
void TDiagnostic::SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace,
                                 const TypeDiagnostics& AValeur) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (d.EstVide()) return;
  const size_t p = Case(APlace);
  EffacerPlace(p);
  for (int c = 1; c < KNombreDiagnostics; ++c)
    if (AValeur.Contient(TypeDiagnostic(c))) Ajouter(d, APlace, TypeDiagnostic(c), 0, 0, 0);
}

// A null source empties an existing destination without destroying it, and leaves a null
// destination null.
void TDiagnostic::Duplicate(const TDiagnostic* ASrc, std::unique_ptr<TDiagnostic>& ADest) {
  if (!ASrc) {
    if (ADest) ADest->Vider();
    return;
  }
  if (!ADest) ADest = std::make_unique<TDiagnostic>(0, TypeDomaine());
  ADest->Assign(*ASrc);
}

// --- TDiagnostics

TDiagnostics::TDiagnostics(TBaseXiSco* ABaseXiSco, const TypeDomaine& ADomaineFiltre)
    : TDiagnostics(ABaseXiSco, ABaseXiSco->ParametresGrille()->GetPlacesParSemaine(),
                   ADomaineFiltre) {}

// Allocates one place more than the grid has; CreateVide takes it off again before calling this
// constructor. The fixed entries are created here and live as long as the store, so methods use
// them without a null test, unlike resource entries.
TDiagnostics::TDiagnostics(TBaseXiSco* ABaseXiSco, uint32_t ANbPlaces,
                           const TypeDomaine& ADomaineFiltre)
    : FDomaineFiltre(ADomaineFiltre), FNombrePlaces(ANbPlaces + 1), FBaseXiSco(ABaseXiSco) {
  CreerTable(1);
  for (uint32_t i = KEntreeCours; i < KPremiereEntreeRessource; ++i)
    FTable[i].ODiagnostic = std::make_unique<TDiagnostic>(FNombrePlaces, FDomaineFiltre);
}

// One page gives 11 entries, two give 21. Growing may move the entries but not the TDiagnostic
// objects, which are held by pointer; shrinking destroys whatever the removed entries still hold.
void TDiagnostics::CreerTable(uint32_t ANombrePages) {
  FNombrePages = ANombrePages;
  FTable.resize(FNombrePages * 10 + 1);
}

std::unique_ptr<TDiagnostics> TDiagnostics::CreateVide(const TDiagnostics& ASrc) {
  return std::make_unique<TDiagnostics>(ASrc.FBaseXiSco, ASrc.FNombrePlaces - 1,
                                        ASrc.FDomaineFiltre);
}

// The diagnostics are copied in depth, but the context is shared by pointer and must outlive the
// copy for as long as methods that read it are used. The reserve is not copied.
std::unique_ptr<TDiagnostics> TDiagnostics::CreateCopie(const TDiagnostics& ASrc) {
  auto r = CreateVide(ASrc);
  r->CreerTable(ASrc.FNombrePages);
  r->FIndiceCourant = ASrc.FIndiceCourant;
  r->FAvecCouleursPartielles = ASrc.FAvecCouleursPartielles;
  r->FContexte = ASrc.FContexte;
  for (size_t i = 0; i < ASrc.FTable.size(); ++i) {
    r->FTable[i].GenreRessource = ASrc.FTable[i].GenreRessource;
    r->FTable[i].NumeroArticle = ASrc.FTable[i].NumeroArticle;
    TDiagnostic::Duplicate(ASrc.FTable[i].ODiagnostic.get(), r->FTable[i].ODiagnostic);
  }
  return r;
}

// Stops at the first entry numbered 0. This is enough because resources are placed in the first
// free entry and are released only all together, so there are no gaps.
template <class F>
void TDiagnostics::PourChaqueEntreeRessource(const F& AFaire) const {
  for (uint32_t i = KPremiereEntreeRessource; i <= DerniereEntree() && FTable[i].NumeroArticle != 0;
       ++i)
    AFaire(FTable[i]);
}

// Prefers a diagnostic from the reserve, whose columns are already allocated. It takes the last
// one put in, so a resource does not get back the object it had before.
std::unique_ptr<TDiagnostic> TDiagnostics::NouveauDiagnostic() {
  std::unique_ptr<TDiagnostic> d;
  if (FReserve.empty()) {
    d = std::make_unique<TDiagnostic>(FNombrePlaces, FDomaineFiltre);
  } else {
    d = std::move(FReserve.back());
    FReserve.pop_back();
    // Emptied when it was dropped: only its size and filter may differ.
    if (d->Nombre() != FNombrePlaces || !(d->DomaineFiltre() == FDomaineFiltre))
      d->Reinitialiser(FNombrePlaces, FDomaineFiltre);
  }
  // The reserve hands entries out in another order at each evaluation.
  d->ReserverMatieres(FCapaciteMatieres);
  return d;
}

// Finds the entry of a resource by trying the last one used, then scanning from the first; on
// request it creates one. The pointer returned survives growth of the table, but Initialiser hands
// the object to the reserve, where another resource may get it.
TDiagnostic* TDiagnostics::DiagnosticRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                               bool ACreer) {
  assert(ANumero != 0 && "number 0 marks a free entry");
  const uint32_t derniere = DerniereEntree();
  // Kind and number must both match: number 7 of two different kinds has two entries.
  auto correspond = [&](const TypeElementTableDiagno& e) {
    return e.NumeroArticle == ANumero && e.GenreRessource == AGenre;
  };
  // Successive writes mostly concern the same resource.
  if (FIndiceCourant >= KPremiereEntreeRessource && FIndiceCourant <= derniere &&
      correspond(FTable[FIndiceCourant]))
    return FTable[FIndiceCourant].ODiagnostic.get();
  uint32_t i = KPremiereEntreeRessource;
  while (i <= derniere && FTable[i].NumeroArticle != 0 && !correspond(FTable[i])) ++i;
  if (i <= derniere && FTable[i].NumeroArticle != 0) {
    FIndiceCourant = i;
    return FTable[i].ODiagnostic.get();
  }
  if (!ACreer) return nullptr;
  // The scan ran past a full table; a further page makes index i valid. The reference to the entry
  // is taken only afterwards, because growing can move the table.
  if (i > derniere) CreerTable(FNombrePages + 1);
  TypeElementTableDiagno& e = FTable[i];
  e.GenreRessource = AGenre;
  e.NumeroArticle = ANumero;
  e.ODiagnostic = NouveauDiagnostic();
  FIndiceCourant = i;
  return e.ODiagnostic.get();
}

// Must run before each evaluation. With no context the store is just emptied, and later calls that
// need the evaluated resource cannot file under it.
void TDiagnostics::Initialiser(const TContexteContraintes* AContexte) {
  for (uint32_t i = KPremiereEntreeRessource; i <= DerniereEntree() && FTable[i].ODiagnostic; ++i) {
    FCapaciteMatieres = std::max(FCapaciteMatieres, FTable[i].ODiagnostic->CapaciteMatieres());
    // Emptied before it joins the reserve: NouveauDiagnostic counts on this and resets only a size
    // or filter that differs.
    FTable[i].ODiagnostic->Initialiser();
    FReserve.push_back(std::move(FTable[i].ODiagnostic));
    FTable[i].GenreRessource = TypeGenreRessource::Professeur;
    FTable[i].NumeroArticle = 0;
  }
  FIndiceCourant = 0;
  for (uint32_t i = KEntreeCours; i < KPremiereEntreeRessource; ++i)
    FTable[i].ODiagnostic->Initialiser();
  // Done after the resource entries have handed over their diagnostics, so the pages cut off hold
  // nothing.
  if (FNombrePages > 1) CreerTable(1);
  FContexte = AContexte;
  if (!AContexte) {
    FAvecCouleursPartielles = false;
    return;
  }
  const uint32_t ppj = AContexte->InfoBase.PlacesParJour;
  const uint32_t duree = AContexte->CoursAEvaluer.Duree;
  const TypeDomaine toutes = DomaineToutesSemaines();
  // Marks the starts from which the course would run past the end of the day. With 10 places a day
  // and a duration of 3, places 8 and 9 of the first day are marked, then 18 and 19. A duration
  // above the day length marks the whole day, which also avoids an unsigned subtraction going
  // below zero.
  for (uint32_t jour = 1; jour <= AContexte->InfoBase.JoursParSemaine && duree > 1; ++jour) {
    // A course longer than a day starts nowhere in it.
    const uint32_t premiere = duree > ppj ? (jour - 1) * ppj : jour * ppj - duree + 1;
    for (uint32_t p = premiere; p < jour * ppj; ++p) {
      FTable[KEntreeCours].ODiagnostic->Ajouter(toutes, p, DiagHorsGrille, 0, 0, 0);
      FTable[KEntreeCoursSeul].ODiagnostic->Ajouter(toutes, p, DiagHorsGrille, 0, 0, 0);
    }
  }
  FAvecCouleursPartielles = AContexte->AvecCouleursPartielles(AContexte->CoursAEvaluer.Numero);
}

// AIndice must name an entry in use, since its diagnostic is dereferenced without a test.
TypeDiagnostics TDiagnostics::GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace,
                                             uint32_t AIndice) const {
  return FTable[AIndice].ODiagnostic->GetDiagnostics(ADomaine, APlace);
}

void TDiagnostics::SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t AIndice,
                                  const TypeDiagnostics& AValeur) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (d.EstVide()) return;
  FTable[AIndice].ODiagnostic->SetDiagnostics(d, APlace, AValeur);
}

// When the evaluation bears on a single place, causes for the other places are dropped here.
// Without a context no place is refused.
bool TDiagnostics::PlaceRefusee(uint32_t APlace) const {
  return FContexte && FContexte->AvecOption(oeAvecPlaceUnique) &&
         APlace != FContexte->CoursAEvaluer.PlaceUnique;
}

// The course entry receives every cause and so acts as the total. A cause of the course itself
// also goes to KEntreeCoursSeul and stops there; any other goes to the evaluated resource and, for
// a part of a class, to its class as well, without the linked part.
void TDiagnostics::AjouterAuxEntrees(const TypeDomaine& ADomaine, uint32_t APlace,
                                     TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                     uint32_t AMat1, uint32_t AMat2, uint32_t APartieLiee,
                                     bool APartieAuxEntreesCours) {
  const uint32_t partieCours = APartieAuxEntreesCours ? APartieLiee : 0;
  FTable[KEntreeCours].ODiagnostic->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2,
                                            partieCours);
  if (AGenreDiagno == TypeGenreDiagnostic::DiagnoPourCours) {
    FTable[KEntreeCoursSeul].ODiagnostic->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2,
                                                  partieCours);
    return;
  }
  assert(FContexte && "a resource diagnostic needs the evaluation's context");
  if (!FContexte) return;
  const TypeRessourceContexte& r = FContexte->RessourceAEvaluer;
  DiagnosticRessource(r.Genre, r.Numero, true)
      ->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2, APartieLiee);
  if (r.Genre != TypeGenreRessource::PartieDivision || !FBaseXiSco) return;
  if (const uint32_t classe = FBaseXiSco->XiPartieDeClasse()->GetNumeroClasse(r.Numero))
    DiagnosticRessource(TypeGenreRessource::Classe, classe, true)
        ->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2, 0);
}

// Only this one-week form also records the linked part in the course entries; the domain form
// keeps it on the resource alone.
void TDiagnostics::Ajouter(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2,
                           uint32_t APartieLiee) {
  if (ACauseDiagno == DiagAucun || !FDomaineFiltre.Contient(ASemaine) || PlaceRefusee(APlace))
    return;
  TypeDomaine d;
  d.AjouterSemaine(ASemaine);
  AjouterAuxEntrees(d, APlace, ACauseDiagno, AGenreDiagno, AMat1, AMat2, APartieLiee, true);
}

void TDiagnostics::Ajouter(const TypeDomaine& ADomaine, uint32_t APlace,
                           TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                           uint32_t AMat1, uint32_t AMat2, uint32_t APartieLiee) {
  // Tested here because AjouterPourRessource does not refuse places itself.
  if (PlaceRefusee(APlace)) return;
  assert(FContexte && "the domain form files under the evaluated resource");
  if (!FContexte) return;
  AjouterPourRessource(FContexte->RessourceAEvaluer.Genre, FContexte->RessourceAEvaluer.Numero,
                       ADomaine, APlace, ACauseDiagno, AGenreDiagno, AMat1, AMat2, APartieLiee);
}

// Same routing as AjouterAuxEntrees, but for a resource named by the caller, so no context is
// needed.
void TDiagnostics::AjouterPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                        const TypeDomaine& ADomaine, uint32_t APlace,
                                        TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1,
                                        uint32_t AMat2, uint32_t APartieLiee) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  // Leaving now keeps DiagnosticRessource from creating an entry for a resource that has nothing
  // to record.
  if (ACauseDiagno == DiagAucun || d.EstVide()) return;
  FTable[KEntreeCours].ODiagnostic->Ajouter(d, APlace, ACauseDiagno, AMat1, AMat2, 0);
  if (AGenreDiagno == TypeGenreDiagnostic::DiagnoPourCours) {
    FTable[KEntreeCoursSeul].ODiagnostic->Ajouter(d, APlace, ACauseDiagno, AMat1, AMat2, 0);
    return;
  }
  DiagnosticRessource(AGenre, ANumero, true)
      ->Ajouter(d, APlace, ACauseDiagno, AMat1, AMat2, APartieLiee);
  if (AGenre != TypeGenreRessource::PartieDivision || !FBaseXiSco) return;
  if (const uint32_t classe = FBaseXiSco->XiPartieDeClasse()->GetNumeroClasse(ANumero))
    DiagnosticRessource(TypeGenreRessource::Classe, classe, true)
        ->Ajouter(d, APlace, ACauseDiagno, AMat1, AMat2, 0);
}

// Both ends of the range are included. The causes go only to the range entry, so they do not show
// in the course or resource totals, and the diagnostic kind is ignored.
void TDiagnostics::AjouterPourPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (d.EstVide() || (FContexte && FContexte->AvecOption(oeAvecPlaceUnique))) return;
  for (uint32_t p = ADebut; p <= AFin; ++p)
    FTable[KEntreePlage].ODiagnostic->Ajouter(d, p, ACauseDiagno, 0, 0, 0);
}

// Never creates an entry: an unknown resource simply has no causes. It is not const because the
// search moves FIndiceCourant.
TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                                uint32_t ANumeroRessource,
                                                                const TypeDomaine& ADomaine,
                                                                uint32_t APlace) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (d.EstVide()) return {};
  const TDiagnostic* e = DiagnosticRessource(AGenreRessource, ANumeroRessource, false);
  return e ? e->GetDiagnostics(d, APlace) : TypeDiagnostics();
}

// AMatieresParDiag is left as the caller had it when the resource has no entry, whereas the
// variant with linked parts clears its output first.
TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenrePlusMatieres(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
    uint32_t APlace, TypeMatieresParDiagnostic& AMatieresParDiag) {
  const TDiagnostic* e = DiagnosticRessource(AGenreRessource, ANumeroRessource, false);
  if (!e) return {};
  AMatieresParDiag = e->GetMatieres(APlace);
  return e->GetDiagnostics(ADomaine * FDomaineFiltre, APlace);
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenrePlusPartiesLiees(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
    uint32_t APlace, TypeEnsembleCardinal& APartiesLiees) {
  APartiesLiees.Clear();
  const TDiagnostic* e = DiagnosticRessource(AGenreRessource, ANumeroRessource, false);
  if (!e) return {};
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  APartiesLiees.Assign(e->GetPartiesLiees(d, APlace));
  return e->GetDiagnostics(d, APlace);
}

// Unites the resource entries only; causes of the course itself are absent. The masking done in
// VersEnsemble applies to each resource separately, so the union can contain both of those causes
// when they come from two resources.
TypeDiagnostics TDiagnostics::DiagnosticsCumulRessources(const TypeDomaine& ADomaine,
                                                         uint32_t APlace) const {
  TypeDiagnostics r;
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  PourChaqueEntreeRessource(
      [&](const TypeElementTableDiagno& e) { r = r + e.ODiagnostic->GetDiagnostics(d, APlace); });
  return r;
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesSalles(const TypeDomaine& ADomaine,
                                                               uint32_t APlace) const {
  TypeDiagnostics r;
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  PourChaqueEntreeRessource([&](const TypeElementTableDiagno& e) {
    if (e.GenreRessource == TypeGenreRessource::Salle)
      r = r + e.ODiagnostic->GetDiagnostics(d, APlace);
  });
  return r;
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesNonSalles(const TypeDomaine& ADomaine,
                                                                  uint32_t APlace) const {
  TypeDiagnostics r;
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  PourChaqueEntreeRessource([&](const TypeElementTableDiagno& e) {
    if (e.GenreRessource != TypeGenreRessource::Salle)
      r = r + e.ODiagnostic->GetDiagnostics(d, APlace);
  });
  return r;
}

// A group is answered by the union of its components, and causes filed under the group's own
// number are not read. Components numbered 0 are skipped because the search requires a non-zero
// number.
TypeDiagnostics TDiagnostics::DiagnosticsRessourceGroupeCumulard(TBaseXiSco& ABase,
                                                                 TypeGenreRessource AGenre,
                                                                 uint32_t ANumeroRessource,
                                                                 uint32_t APlace,
                                                                 const TypeDomaine& ADomaine) {
  if (AGenre != TypeGenreRessource::Groupe) {
    TypeMatieresParDiagnostic matieres;
    return DiagnosticsRessourceNumeroDuGenrePlusMatieres(AGenre, ANumeroRessource, ADomaine, APlace,
                                                         matieres);
  }
  TypeDiagnostics r;
  for (const TypeGenreRessourceEtNumero& c :
       ABase.XiRelationGroupeComposante()->ListeComposantesDuGroupe(ANumeroRessource))
    if (c.Numero != 0)
      r = r + DiagnosticsRessourceNumeroDuGenre(c.Genre, c.Numero, ADomaine, APlace);
  return r;
}

// With partial colours the range entry is read as recorded. Otherwise the answer is deduced from
// the starts whose course would cover APlace: both causes are presumed, and each is removed once
// one start is found that does not justify it.
TypeDiagnostics TDiagnostics::DiagnosticsPlageAdapte(const TypeDomaine& ADomaine,
                                                     uint32_t APlace) const {
  if (FAvecCouleursPartielles)
    return FTable[KEntreePlage].ODiagnostic->GetDiagnostics(ADomaine, APlace);
  TypeDiagnostics r{DiagIndisponibiliteCours, DiagOccupe};
  if (!FContexte) return r;
  const uint32_t ppj = FContexte->InfoBase.PlacesParJour;
  // Counts the starts to try without going back into the previous day. With 10 places a day and a
  // duration of 3, place 15 tries 15, 14 and 13, but place 11 only 11 and 10.
  const uint32_t n = std::min(APlace % ppj + 1, FContexte->CoursAEvaluer.Duree);
  const TDiagnostic& cours = *FTable[KEntreeCours].ODiagnostic;
  for (uint32_t c = 0; c < n && !r.EstVide(); ++c) {
    const TypeDiagnostics s = cours.GetDiagnostics(ADomaine, APlace - c);
    if (!s.Contient(DiagHorsGrille) && !dl::SeCoupent(s, DiagnosticsGroupeA()))
      r.Exclure(DiagOccupe);
    if (!dl::SeCoupent(s, DiagnosticsGroupeB())) r.Exclure(DiagIndisponibiliteCours);
  }
  return r;
}

// The walk ends at the first callback that returns true, and that is the result. The callback
// receives references into the table, so it must not cause entries to be added.
bool TDiagnostics::ParcourirDiagnosticsBrutsRessources(
    TBaseXiSco* ABase, const TypeProcedureParcours& AFaireCeQuIlFaut) const {
  // Entry 2 never holds a resource: it is presented with number 0.
  if (AFaireCeQuIlFaut(ABase, FTable[KEntreeCoursSeul])) return true;
  for (uint32_t i = KPremiereEntreeRessource; i <= DerniereEntree() && FTable[i].NumeroArticle != 0;
       ++i)
    if (AFaireCeQuIlFaut(ABase, FTable[i])) return true;
  return false;
}

// Empties the spare place in all entries, so that RecopierDiagnoEmplacementALaPlace later copies
// only what was written there since.
void TDiagnostics::InitialiserDiagnoEmplacement() {
  const uint32_t secours = PlaceDeSecours();
  for (uint32_t i = KEntreeCours; i < KPremiereEntreeRessource; ++i)
    FTable[i].ODiagnostic->ViderPlace(secours);
  PourChaqueEntreeRessource(
      [&](const TypeElementTableDiagno& e) { e.ODiagnostic->ViderPlace(secours); });
}

// Copies cause sets only: subjects and linked parts do not follow, and those held at APlace are
// erased by SetDiagnostics. An entry with no cause at the spare place ends up with none at APlace.
// The range entry is left alone.
void TDiagnostics::RecopierDiagnoEmplacementALaPlace(const TypeDomaine& ADomaine, uint32_t APlace) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (d.EstVide()) return;
  const uint32_t secours = PlaceDeSecours();
  auto recopier = [&](TDiagnostic& e) {
    e.SetDiagnostics(d, APlace, e.GetDiagnostics(d, secours));
  };
  recopier(*FTable[KEntreeCours].ODiagnostic);
  recopier(*FTable[KEntreeCoursSeul].ODiagnostic);
  PourChaqueEntreeRessource([&](const TypeElementTableDiagno& e) { recopier(*e.ODiagnostic); });
}

void TDiagnostics::RecopierDiagnosticsALaPlace(TDiagnostics& ASource, const TypeDomaine& ADomaine,
                                               uint32_t APlace) {
  const TypeDomaine d = ADomaine * FDomaineFiltre;
  if (d.EstVide()) return;
  for (uint32_t i : {KEntreeCours, KEntreeCoursSeul})
    FTable[i].ODiagnostic->SetDiagnostics(d, APlace,
                                          ASource.FTable[i].ODiagnostic->GetDiagnostics(d, APlace));
  // Walks the resources of this store, not those of ASource: one known only to ASource is not
  // brought over, and one unknown to ASource has its place emptied.
  for (uint32_t i = KPremiereEntreeRessource; i <= DerniereEntree() && FTable[i].NumeroArticle != 0;
       ++i) {
    const TypeElementTableDiagno& e = FTable[i];
    e.ODiagnostic->SetDiagnostics(
        d, APlace,
        ASource.DiagnosticsRessourceNumeroDuGenre(e.GenreRessource, e.NumeroArticle, d, APlace));
  }
}

}  // namespace tessaron
