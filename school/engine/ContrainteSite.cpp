/*
 * Forbids the starts that would leave the evaluated course's resource too little time to travel
 * between sites, or give it too many site changes in a day or week. Applicable gathers the
 * course's sites, then Initialiser builds the travel table and, per week, the sites the course
 * begins and ends on. Appliquer takes one cousin at a time: it records the cousin as a block in
 * the occupation table and forbids the places around it that a pause or a journey requires.
 * Finaliser writes any forbids held back, then checks the limits on changes over the recorded
 * blocks. Site sets are passed around as indices into a pool rebuilt by each Initialiser, where
 * index 0 is the empty set.
 */
#include "school/engine/ContrainteSite.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContraintesMatieres.h"
#include "school/engine/MarcheDebuts.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/TableauDomaine.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/model/settings/ParametresSite.h"
#include "school/model/structure/TableSco_TrajetSite.h"

namespace tessaron {

namespace contrainte_site {

constexpr auto KPourRessource = TypeGenreDiagnostic::DiagnoPourRessource;
constexpr uint32_t KSansDemiPension = 0xFFFFFFFF;

// The pair is ordered, so the journey from A to B and the one back are two separate entries: (1,
// 2) gives 0x100000002 and (2, 1) gives 0x200000001.
uint64_t Cle(uint32_t A, uint32_t B) {
  return (uint64_t(A) << 32) | B;
}
// Folds the high half of the key into the low bits. The table index keeps only low bits, so
// without this all pairs with the same arrival site would start probing at the same cell.
uint64_t Melanger(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return x;
}

}  // namespace contrainte_site

namespace cs = contrainte_site;

// --- TypeSitesCourts

void TypeSitesCourts::Ajouter(uint32_t ASite) {
  // The sites stay ascending and without duplicates. LireSitesDuCours relies on this order to find
  // site 0 in first position.
  uint32_t i = 0;
  while (i < Nombre && Sites[i] < ASite) ++i;
  if (i < Nombre && Sites[i] == ASite) return;
  if (i == KCapacite) return;  // larger than every site kept, and no room
  // With room left, everything from i on moves up by one. In a full set, fin is the last cell, so
  // the largest site is overwritten and Nombre stays at KCapacite.
  const uint32_t fin = std::min<uint32_t>(Nombre, KCapacite - 1);
  for (uint32_t j = fin; j > i; --j) Sites[j] = Sites[j - 1];
  Sites[i] = ASite;
  Nombre = fin + 1;
}

bool TypeSitesCourts::Contient(uint32_t ASite) const {
  for (uint32_t i = 0; i < Nombre; ++i)
    if (Sites[i] == ASite) return true;
  return false;
}

// One shared site is enough; an empty set on either side gives false.
bool TypeSitesCourts::Rencontre(const TypeSitesCourts& AAutres) const {
  for (uint32_t i = 0; i < Nombre; ++i)
    if (AAutres.Contient(Sites[i])) return true;
  return false;
}

// Two sets agree only when one is empty or both are the same single site. {3} and {3} agree, while
// {1, 2} and {1, 2} conflict, because which of the two sites is used at the junction is not known.
bool SitesEnConflit(const TypeSitesCourts& A, const TypeSitesCourts& B) {
  if (A.EstVide() || B.EstVide()) return false;
  return !(A.Nombre == 1 && B.Nombre == 1 && A.Sites[0] == B.Sites[0]);
}

// --- TTrajetsSites

void TTrajetsSites::Vider() {
  // The cells keep their memory and only lose their occupied flag; their old keys and places are
  // ignored from then on.
  for (TypeCase& c : FCases) c.Occupee = false;
  FNombre = 0;
  FDirects.assign(size_t(KDirects) * KDirects, KSansTrajet);
  FAutres = false;
}

// Linear probing: returns the cell holding the key, or else the first free cell, where it would be
// inserted. The table must be non-empty, a power of two in size for the mask to work, and have a
// free cell for the loop to end; Agrandir ensures all three.
size_t TTrajetsSites::Indice(uint64_t ACle) const {
  const size_t masque = FCases.size() - 1;
  size_t i = size_t(cs::Melanger(ACle)) & masque;
  while (FCases[i].Occupee && FCases[i].Cle != ACle) i = (i + 1) & masque;
  return i;
}

void TTrajetsSites::Agrandir(size_t ANombre) {
  // At least half of the cells stay free. Eight entries fit in 16 cells; a ninth asks for
  // bit_ceil(18), that is 32.
  if (!FCases.empty() && 2 * ANombre <= FCases.size()) return;
  const size_t taille = std::bit_ceil(std::max<size_t>(16, 2 * ANombre));
  std::vector<TypeCase> anciennes;
  anciennes.swap(FCases);
  FCases.assign(taille, TypeCase{});
  FNombre = 0;
  // A cell's index depends on the table size, so each occupied entry is placed again under the new
  // mask and counted again from zero.
  for (const TypeCase& c : anciennes)
    if (c.Occupee) {
      FCases[Indice(c.Cle)] = c;
      ++FNombre;
    }
}

void TTrajetsSites::Definir(uint32_t ASiteA, uint32_t ASiteB, int32_t APlaces) {
  // Growing comes before the lookup: a rehash after it would leave the reference c pointing into
  // the old cells.
  Agrandir(FNombre + 1);
  const uint64_t cle = cs::Cle(ASiteA, ASiteB);
  TypeCase& c = FCases[Indice(cle)];
  // A pair defined twice is counted once, and the later travel time replaces the earlier one.
  if (!c.Occupee) ++FNombre;
  c = {cle, APlaces, true};
  if (FDirects.empty()) FDirects.assign(size_t(KDirects) * KDirects, KSansTrajet);
  // Pairs of small site numbers are copied into a flat array that Trajet reads without hashing.
  // FAutres records that at least one pair lies outside it, so that Trajet knows whether hashing
  // can find anything.
  if (ASiteA < KDirects && ASiteB < KDirects)
    FDirects[ASiteA * KDirects + ASiteB] = APlaces;
  else
    FAutres = true;
}

// Turns each travel duration of the table into a number of grid places, for the given length of
// one place.
void TTrajetsSites::Construire(TXiTrajetSite& ATable, TypeDuree ADureePlace) {
  Vider();
  const int32_t n = ATable.NbArticles();
  Agrandir(size_t(std::max(n, 0)));
  for (int32_t rang = 1; rang <= n; ++rang) {
    const uint32_t numero = ATable.NumeroDeRang(rang);
    if (numero == 0) continue;
    const TypeTrajetSite& t = ATable.Article(numero);
    const double dt = double(t.DureeTrajet), dp = double(ADureePlace);
    // A duration that is not a number, or whose ratio to the place length is not one (infinite
    // over infinite, for instance), is left out; the pair then reads as KSansTrajet, like a pair
    // absent from the table.
    if (std::isnan(dt) || (dp != 0 && std::isnan(dt / dp))) continue;
    int32_t places = TypeDuree::Div(t.DureeTrajet, ADureePlace);
    if (places < 0) places = 0;
    Definir(t.NumeroSiteA, t.NumeroSiteB, places);
  }
}

// The count is tested first because the flat array may still be unallocated when nothing was ever
// defined.
int32_t TTrajetsSites::Trajet(uint32_t ASiteA, uint32_t ASiteB) const {
  if (FNombre == 0) return KSansTrajet;
  if (ASiteA < KDirects && ASiteB < KDirects) return FDirects[ASiteA * KDirects + ASiteB];
  return FAutres ? TrajetHache(ASiteA, ASiteB) : KSansTrajet;
}

int32_t TTrajetsSites::TrajetHache(uint32_t ASiteA, uint32_t ASiteB) const {
  const TypeCase& c = FCases[Indice(cs::Cle(ASiteA, ASiteB))];
  return c.Occupee ? c.Places : KSansTrajet;
}

// The longest journey between any departure site and any different arrival site, since the site
// really used is not known. From {1} to {1, 2}, with 3 places from 1 to 2, the result is 3. One
// unknown pair makes the whole answer KSansTrajet; an empty set on either side gives 0.
int32_t TTrajetsSites::TrajetMax(const TypeSitesCourts& ADepart,
                                 const TypeSitesCourts& AArrivee) const {
  int32_t r = 0;
  for (uint32_t a : ADepart.Elements())
    for (uint32_t b : AArrivee.Elements()) {
      if (a == b) continue;
      const int32_t t = Trajet(a, b);
      if (t == KSansTrajet) return KSansTrajet;
      r = std::max(r, t);
    }
  return r;
}

// --- TOccupationSites

void TOccupationSites::Initialiser(uint32_t APlacesParSemaine) {
  // Only the week bits are cleared. A cell of FCases has a meaning only while its week bit is set
  // in FSemaines, so stale blocks can stay in memory unread.
  FSemaines.assign(APlacesParSemaine, 0);
  if (FCases.size() < size_t(APlacesParSemaine) * 53) FCases.resize(size_t(APlacesParSemaine) * 53);
}

void TOccupationSites::Ecrire(uint32_t APlace, int32_t ASemaine, const TypeBlocSite& ABloc) {
  const uint64_t bit = uint64_t(1) << ASemaine;
  // Pool index 0, no site, erases the place for that week: a course without a site neither cuts a
  // gap nor counts as a presence. Otherwise a later block at the same place and week replaces the
  // earlier one.
  if (ABloc.Sites == 0) {
    FSemaines[APlace] &= ~bit;
    return;
  }
  FSemaines[APlace] |= bit;
  // Fifty-three week cells per place: place 2 in week 5 is cell 111.
  FCases[APlace * 53 + uint32_t(ASemaine)] = ABloc;
}

// --- TChangementsSites

void TChangementsSites::Parcourir(const TOccupationSites& AOccupation,
                                  const TypeReglesChangementsSites& ARegles, int32_t ASemaine,
                                  std::vector<TypeBlocPlace>& ABlocs) {
  // Collects one week's blocks in ascending place order, an order the gap walks of AppliquerGroupe
  // depend on.
  ABlocs.clear();
  const uint64_t bit = uint64_t(1) << ASemaine;
  const uint32_t ppj = ARegles.PlacesParJour;
  const uint32_t fin = std::min<uint32_t>(AOccupation.PlacesParSemaine(), ppj * ARegles.Jours);
  for (uint32_t p = 0; p < fin;) {
    // A day that is not walked is skipped whole: with 10 places per day, place 13 jumps to 20.
    if (!((ARegles.JoursParcourus >> (p / ppj)) & 1)) {
      p = (p / ppj + 1) * ppj;
      continue;
    }
    if (!(AOccupation.Semaines(p) & bit)) {
      ++p;
      continue;
    }
    const TypeBlocSite& b = AOccupation.Bloc(p, ASemaine);
    ABlocs.push_back({p, b});
    // Jumps to the end of the block, so another block starting inside it is not collected. A
    // duration of 0 still advances by one place, or the loop would not end.
    p += std::max<uint32_t>(b.Duree, 1);
  }
}

// Applies the limits on changes once per group of identical weeks instead of once per week. The
// block list of each week stays in FBlocs, since a group is later computed from the list of its
// model week.
void TChangementsSites::Appliquer(const TOccupationSites& AOccupation,
                                  const TypeReglesChangementsSites& ARegles,
                                  const TypeDomaine& ADomaine,
                                  std::span<const int32_t, 53> ANombreChangements,
                                  std::span<const uint32_t, 53> APremiersSites,
                                  std::span<const TypeSitesCourts> APool,
                                  IInterdictionsChangementsSites& AInterdictions) {
  FGroupes.clear();
  // Later steps divide by the places per day and subtract one from the week's length, so neither
  // factor may be zero.
  if (ARegles.PlacesParJour == 0 || ARegles.Jours == 0) return;
  // The weeks with the same blocks, own changes and first sites form one
  // group: the rule depends on nothing else.
  auto egales = [&](int32_t A, int32_t B) {
    if (ANombreChangements[size_t(A)] != ANombreChangements[size_t(B)]) return false;
    // Sets are compared by content, not by pool index: the pool does not merge duplicates, so
    // equal sets often have different indices. The first sites matter only to the replacement rule
    // and are ignored without it.
    if (ARegles.HorsSitesPresents &&
        !(APool[APremiersSites[size_t(A)]] == APool[APremiersSites[size_t(B)]]))
      return false;
    const auto& a = FBlocs[size_t(A)];
    const auto& b = FBlocs[size_t(B)];
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      const TypeBlocSite& x = a[i].Bloc;
      const TypeBlocSite& y = b[i].Bloc;
      if (a[i].Place != b[i].Place || x.Duree != y.Duree || x.ConflitAvant != y.ConflitAvant ||
          x.ConflitApres != y.ConflitApres || !(APool[x.Sites] == APool[y.Sites]))
        return false;
    }
    return true;
  };
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    std::vector<TypeBlocPlace>& blocs = FBlocs[size_t(w)];
    Parcourir(AOccupation, ARegles, w, blocs);
    // The hash only speeds up the search for a group. The added constant keeps zero changes from
    // hashing to 0, which Melanger would return unchanged.
    uint64_t h =
        cs::Melanger(uint64_t(uint32_t(ANombreChangements[size_t(w)])) + 0x9e3779b97f4a7c15ULL);
    for (const TypeBlocPlace& b : blocs) {
      const TypeSitesCourts& s = APool[b.Bloc.Sites];
      // The shifted fields may overlap and two different weeks may share a hash; egales then
      // settles the matter.
      h = cs::Melanger(h ^ (uint64_t(b.Place) << 20 ^ uint64_t(b.Bloc.Duree) << 4 ^
                            uint64_t(b.Bloc.ConflitAvant) << 1 ^ uint64_t(b.Bloc.ConflitApres)));
      for (uint32_t x : s.Elements()) h = cs::Melanger(h ^ x);
    }
    // Both tests are needed: the first sites are not part of the hash, so weeks that differ only
    // there share it and are told apart by egales alone.
    for (TypeGroupe& g : FGroupes)
      if (g.Empreinte == h && egales(g.Modele, w)) {
        g.Semaines |= uint64_t(1) << w;
        return;
      }
    // The week that opens the group becomes its model; the blocks, changes and first sites of that
    // week stand for all the others.
    FGroupes.push_back({uint64_t(1) << w, h, w});
  });
  for (const TypeGroupe& g : FGroupes)
    AppliquerGroupe(g, ARegles, ANombreChangements[size_t(g.Modele)],
                    APool[APremiersSites[size_t(g.Modele)]], APool, AInterdictions);
}

void TChangementsSites::AppliquerGroupe(const TypeGroupe& AGroupe,
                                        const TypeReglesChangementsSites& ARegles,
                                        int32_t AChangements, const TypeSitesCourts& APremiers,
                                        std::span<const TypeSitesCourts> APool,
                                        IInterdictionsChangementsSites& AInterdictions) const {
  const std::vector<TypeBlocPlace>& blocs = FBlocs[size_t(AGroupe.Modele)];
  const TypeDomaine semaines = TypeDomaine::DepuisValeur(AGroupe.Semaines);
  const uint32_t ppj = ARegles.PlacesParJour, jours = std::min<uint32_t>(ARegles.Jours, 32);
  // True when the course changes site within itself, so that it adds changes wherever it is
  // placed.
  const bool dedans = AChangements > 0;
  const size_t n = blocs.size();

  // Steps 1 and 2: the changes between blocks, per day and over the week.
  std::array<int64_t, 32> quotidien{};
  // The course's own changes are charged to every day in advance, since each day is examined as if
  // the course were placed there.
  for (uint32_t d = 0; d < jours; ++d) quotidien[d] = AChangements;
  int64_t hebdo = AChangements;
  // Per block: a change from the previous block of the week, of the day.
  auto conflit = [&](size_t i, size_t j) {
    return SitesEnConflit(APool[blocs[i].Bloc.Sites], APool[blocs[j].Bloc.Sites]);
  };
  auto jour = [&](size_t i) { return blocs[i].Place / ppj; };
  for (size_t i = 1; i < n; ++i) {
    // Blocks are compared with their predecessor in the week. A change between the last block of
    // one day and the first of the next counts for the week but not for either day.
    if (!conflit(i, i - 1)) continue;
    ++hebdo;
    if (jour(i) == jour(i - 1)) ++quotidien[jour(i)];
  }
  // Step 3: the value of a gap before block i, its previous block being
  // i - 1 (same day or not, as AMemeJour asks).
  auto valeur = [&](size_t i, bool AQuotidien) -> int64_t {
    // For the daily limit, a block of an earlier day is no predecessor; only the change from the
    // course to block i is then counted.
    const bool precedent = i > 0 && (!AQuotidien || jour(i - 1) == jour(i));
    const TypeBlocSite& a = blocs[i].Bloc;
    if (!precedent) return a.ConflitApres ? 1 : 0;
    const TypeBlocSite& b = blocs[i - 1].Bloc;
    // Placed between two conflicting neighbours, the course adds two changes, less the one already
    // counted between them. Going from site 1 to site 1 through site 2 adds 2; going from site 1
    // to site 3 through site 2 replaces one change with two and adds 1.
    if (a.ConflitApres && b.ConflitAvant) return conflit(i, i - 1) ? 1 : 2;
    // With a conflict on one side only, a course on a single site merely moves an existing change:
    // site 2 placed between site 1 and site 2 adds nothing. A course with inner changes is charged
    // one more.
    if (a.ConflitApres != b.ConflitAvant) return dedans ? 1 : 0;
    return 0;
  };
  auto depasse = [&](int64_t AMax, int64_t ATotal, int64_t AValeur) {
    // Exceeding the limit is not enough: the course must bring a change itself. With a limit of 1
    // and cousins already at 2, a gap of value 0 stays open to a course without inner changes, and
    // a gap of value 1 is forbidden.
    return AMax < ATotal + AValeur && (AValeur > 0 || dedans);
  };

  // Step 5: the daily limit, gap by gap of each day walked.
  size_t i = 0;
  // The index i carries on from day to day, which works because the blocks are in ascending order
  // and a day not walked has none.
  for (uint32_t d = 0; d < jours; ++d) {
    const uint32_t debutJour = d * ppj, finJour = debutJour + ppj - 1;
    const bool parcouru = (ARegles.JoursParcourus >> d) & 1;
    uint32_t debutTrou = debutJour;
    size_t dernier = n;
    for (; i < n && jour(i) == d; ++i) {
      const uint32_t a = blocs[i].Place;
      if (parcouru && a > debutTrou && depasse(ARegles.MaxJour, quotidien[d], valeur(i, true)))
        AInterdictions.Interdire(semaines, debutTrou, a - 1,
                                 DiagSitesIncompatiblesNbTransitionsJour);
      // The next gap starts after the block, or one place further for a duration of 0. Adjacent
      // blocks leave debutTrou equal to the next block's place, hence no gap to test.
      debutTrou = a + std::max<uint32_t>(blocs[i].Bloc.Duree, 1);
      dernier = i;
    }
    if (!parcouru || debutTrou > finJour) continue;
    // After the last block of the day, only the change from that block to the course can be added.
    // On a day without blocks the value is 0 and only the course's inner changes can exceed the
    // limit.
    const int64_t v = dernier < n && blocs[dernier].Bloc.ConflitAvant ? 1 : 0;
    if (depasse(ARegles.MaxJour, quotidien[d], v))
      AInterdictions.Interdire(semaines, debutTrou, finJour,
                               DiagSitesIncompatiblesNbTransitionsJour);
  }

  // Step 6: the weekly limit, each gap cut at the day boundaries.
  if (ARegles.AvecMaxHebdo) {
    // A weekly gap can span several days, and each call stays within one. With 10 places per day,
    // 7 to 23 becomes 7 to 9, 10 to 19 and 20 to 23.
    auto interdireHebdo = [&](uint32_t ADebut, uint32_t AFin) {
      for (uint32_t p = ADebut; p <= AFin;) {
        const uint32_t f = std::min(AFin, (p / ppj) * ppj + ppj - 1);
        AInterdictions.Interdire(semaines, p, f, DiagSitesIncompatiblesNbTransitionsHebdo);
        p = f + 1;
      }
    };
    // Unlike the daily step, the gap runs on across day boundaries, and its value looks at the
    // previous block of the week whatever its day.
    uint32_t debutTrou = 0;
    for (size_t k = 0; k < n; ++k) {
      const uint32_t a = blocs[k].Place;
      if (a > debutTrou && depasse(ARegles.MaxHebdo, hebdo, valeur(k, false)))
        interdireHebdo(debutTrou, a - 1);
      debutTrou = a + std::max<uint32_t>(blocs[k].Bloc.Duree, 1);
    }
    const uint32_t finSemaine = jours * ppj - 1;
    // The end of the week has no following block, so only the last block's conflict counts; an
    // empty week gives 0.
    const int64_t v = n > 0 && blocs[n - 1].Bloc.ConflitAvant ? 1 : 0;
    if (debutTrou <= finSemaine && depasse(ARegles.MaxHebdo, hebdo, v))
      interdireHebdo(debutTrou, finSemaine);
  }

  // Step 7: a replacing teacher stays where he is present that day.
  if (ARegles.HorsSitesPresents) {
    size_t k = 0;
    // A place stays open when the nearest block before or after it, on the same day, shares a site
    // with the course's first sites. A day without blocks has every place forbidden.
    for (uint32_t d = 0; d < jours; ++d) {
      const size_t premier = k;
      while (k < n && jour(k) == d) ++k;
      // Blocks premier..k - 1 are the day's; the nearest at or before a
      // place and at or after it.
      size_t avant = n;  // none yet
      size_t apres = premier;
      // Both indices only move forward, so a day costs its places plus its blocks.
      for (uint32_t p = d * ppj; p < d * ppj + ppj; ++p) {
        while (apres < k && blocs[apres].Place < p) {
          avant = apres;
          ++apres;
        }
        // A block starting exactly at p is its neighbour on both sides.
        if (apres < k && blocs[apres].Place == p) avant = apres;
        const bool suivant = apres < k && APool[blocs[apres].Bloc.Sites].Rencontre(APremiers);
        const bool precedent = avant < n && APool[blocs[avant].Bloc.Sites].Rencontre(APremiers);
        if (!suivant && !precedent)
          AInterdictions.InterdireSurPlace(semaines, p, DiagRemplacementHorsMemeSitePresence);
      }
    }
  }
}

// --- TContrainteSite

TContrainteSite::TContrainteSite(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                 TypeDiagnostic ADiagnosticPourViolation,
                                 TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {
  // Entry 0, the empty set, must always exist: index 0 is what zero-filled arrays hold and what
  // NouveauxSites returns for no site.
  FPool.resize(1);
}

// Within a pass, answers from the value Applicable kept. Otherwise it asks the constraint set when
// that offers the question, and failing that reads the course's parentage in the table; a course
// not found is no father.
bool TContrainteSite::EstCoursPereHeterogene() const {
  const uint32_t n = ContexteCours()->CoursAEvaluer.Numero;
  if (FPereHeterogeneDuPasse && FPereHeterogeneCours == n) return FPereHeterogene;
  if (const auto* jeu = dynamic_cast<const IJeuContraintesMatieres*>(Jeu()))
    return jeu->EstCoursPereHeterogene(n);
  const TypeCours* c = Base()->XiCours()->TrouverArticle(n);
  return c && c->Parente == TypeParenteCours::CoursPere;
}

void TContrainteSite::SitesDuCours(uint32_t ACours, TypeSitesCourts& ASites) const {
  // A room evaluated reads its own sites, not the course's rooms: not kept.
  const TContexteContraintesCours& ctx = *ContexteCours();
  // Results are stamped with the evaluation number, so a new evaluation makes them stale without
  // clearing the vector. Outside an evaluation (0) nothing is kept.
  const uint64_t evaluation = ctx.EvaluationEnCours();
  // Bounds the memory of the cache: courses numbered 262144 and above are read afresh on each
  // call.
  constexpr uint32_t KRetenusMax = uint32_t(1) << 18;
  if (evaluation == 0 || ctx.RessourceAEvaluer.Genre == TypeGenreRessource::Salle ||
      ACours >= KRetenusMax) {
    LireSitesDuCours(ACours, ASites);
    return;
  }
  // Growing comes before taking the reference, and LireSitesDuCours does not touch this vector, so
  // r stays valid while it is filled.
  if (ACours >= FSitesRetenus.size()) FSitesRetenus.resize(size_t(ACours) + 1);
  TypeSitesRetenus& r = FSitesRetenus[ACours];
  if (r.Evaluation != evaluation) {
    LireSitesDuCours(ACours, r.Sites);
    r.Evaluation = evaluation;
  }
  ASites = r.Sites;
}

// Gathers the course's own site and those of its rooms. When the resource evaluated is itself a
// room, that room replaces the course's rooms.
void TContrainteSite::LireSitesDuCours(uint32_t ACours, TypeSitesCourts& ASites) const {
  ASites = TypeSitesCourts();
  TBaseXiSco& b = *FBaseXiSco;
  const TypeCours* c = b.XiCours()->TrouverArticle(ACours);
  if (!c) return;
  const uint64_t evaluation = ContexteCours()->EvaluationEnCours();
  constexpr uint32_t KSallesRetenuesMax = uint32_t(1) << 18;
  // At most two sites: the room's own, then that of the group it belongs to. A room or group not
  // found adds nothing.
  auto lireSalle = [&](uint32_t ASalle, TypeSitesSalle& ASites) {
    ASites.Nombre = 0;
    if (const TypeSalle* s = b.XiSalle()->TrouverArticle(ASalle))
      ASites.Sites[ASites.Nombre++] = s->NumeroSite;
    if (const uint32_t g = b.XiRelationSalles()->ChercherGroupeDeSalle(ASalle))
      if (const TypeSalle* s = b.XiSalle()->TrouverArticle(g))
        ASites.Sites[ASites.Nombre++] = s->NumeroSite;
  };
  auto salle = [&](uint32_t ASalle) {
    TypeSitesSalle lus;
    const TypeSitesSalle* r = &lus;
    // Same stamping as for the courses, one level lower: a room used by many courses is looked up
    // once per evaluation.
    if (evaluation != 0 && ASalle < KSallesRetenuesMax) {
      if (ASalle >= FSitesSalles.size()) FSitesSalles.resize(size_t(ASalle) + 1);
      TypeSitesSalle& retenus = FSitesSalles[ASalle];
      if (retenus.Evaluation != evaluation) {
        lireSalle(ASalle, retenus);
        retenus.Evaluation = evaluation;
      }
      r = &retenus;
    } else {
      lireSalle(ASalle, lus);
    }
    for (uint32_t i = 0; i < r->Nombre; ++i) ASites.Ajouter(r->Sites[i]);
  };
  ASites.Ajouter(c->NumeroSite);
  const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
  if (r.Genre == TypeGenreRessource::Salle) {
    salle(r.Numero);
  } else {
    TXiRelationCoursRessource& relations = *b.XiRelationCoursRessource();
    TIndexComparaison_& index = *relations.IndexCours();
    // The index orders a course's relations by kind: its rooms' come
    // together, found at once.
    TypeRelationCoursRessource cle;
    cle.NumeroCours = ACours;
    cle.GenreRessource = TypeGenreRessource::Salle;
    bool trouve = false;
    // The search uses the first two key fields and lands on the first matching relation. Since
    // trouve does not change in the loop, only the breaks end it: the end of the index, another
    // course, or another kind of resource.
    for (int32_t p = index.ChercherPosition(&cle, 2, trouve); trouve; ++p) {
      const uint32_t n = index.NumeroDeRang(p);
      if (n == 0) break;
      const TypeRelationCoursRessource& x = relations.Article(n);
      if (x.NumeroCours != ACours || x.GenreRessource != TypeGenreRessource::Salle) break;
      salle(x.NumeroRessource);
    }
  }
  // Site 0 is none.
  if (ASites.Nombre > 0 && ASites.Sites[0] == 0) {
    // The set being ascending without duplicates, 0 can only stand first and one shift removes it:
    // {0, 4, 7} becomes {4, 7}.
    for (uint32_t i = 1; i < ASites.Nombre; ++i) ASites.Sites[i - 1] = ASites.Sites[i];
    --ASites.Nombre;
  }
}

// Chooses the course to name in a violation: the child, when the evaluated course is a
// heterogeneous father and a single known child is concerned; the evaluated course otherwise.
uint32_t TContrainteSite::CoursResponsable(uint32_t AUnique, bool APlusieurs) const {
  if (!APlusieurs && AUnique != 0 && AUnique != TMasqueCours::KPlusieursCours &&
      EstCoursPereHeterogene())
    return AUnique;
  return ContexteCours()->CoursAEvaluer.Numero;
}

// Gives the in-day places, around a cousin, between which no pause falls. Returns false, with the
// whole day as window, when changes are not tied to pauses.
bool TContrainteSite::FenetrePauses(uint32_t APos, uint32_t ADuree, int64_t& AAvant,
                                    int64_t& AApres) const {
  const TParametresSite& ps = *Base()->ParametresSite();
  AAvant = 0;
  AApres = int64_t(ContexteCours()->InfoBase.PlacesParJour) - 1;
  if (ps.GetGenreActivation() != TypeGenreActivation::SurPauses) return false;
  using P = TypeGenrePauseSite;
  // The last match wins, so with pauses in ascending order AAvant ends on the nearest one at or
  // before the cousin. The loop below runs the other way to end on the nearest one after it. With
  // pauses at 3 and 6 and a cousin of one place at 4, the window is 3 to 5.
  for (P p : {P::gpsPause1, P::gpsPause2, P::gpsPause3})
    if (ps.GetActivationPause(p) && int64_t(ps.GetPositionPause(p)) <= int64_t(APos))
      AAvant = ps.GetPositionPause(p);
  const int64_t dernier = int64_t(APos) + int64_t(ADuree) - 1;
  for (P p : {P::gpsPause3, P::gpsPause2, P::gpsPause1})
    if (ps.GetActivationPause(p) && int64_t(ps.GetPositionPause(p)) > dernier)
      AApres = int64_t(ps.GetPositionPause(p)) - 1;
  return true;
}

// Besides deciding, this prepares what the rest of the pass reads: the father's answer, the union
// of the course's sites and whether a weekly limit exists. It must therefore run before
// Initialiser.
bool TContrainteSite::Applicable(const TypeDomaine& ADomaine) {
  // Cleared first, or EstCoursPereHeterogene below would return the answer of an earlier pass for
  // the same course.
  FPereHeterogeneDuPasse = false;
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TParametresSite& ps = *Base()->ParametresSite();
  if (ps.GetGenreActivation() == TypeGenreActivation::Aucune) return false;
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TypeGenreRessource g = ctx.RessourceAEvaluer.Genre;
  if (g != TypeGenreRessource::Professeur && g != TypeGenreRessource::Classe &&
      g != TypeGenreRessource::PartieDivision)
    return false;
  const uint32_t n = ctx.CoursAEvaluer.Numero;
  // Kept for the pass's cousins: the course and the base do not change
  // within it.
  FPereHeterogene = EstCoursPereHeterogene();
  FPereHeterogeneCours = n;
  FPereHeterogeneDuPasse = true;
  // A heterogeneous father has its children's sites: every child is visited through the index and
  // its sites are merged into the union.
  if (FPereHeterogene) {
    FTousSitesCAE = TypeSitesCourts();
    TXiCours& tous = *Base()->XiCours();
    TIndexComparaison_& index = *tous.IndexStatutParente();
    TypeCours cle;
    cle.StatutCours = TypeStatutCours::EnseignementNormal;
    cle.Parente = TypeParenteCours::CoursFils;
    cle.NumeroCoursPere = n;
    bool trouve = false;
    TypeSitesCourts s;
    // Children of one father follow each other in the index under these three key fields, so the
    // first one that differs ends the walk.
    for (int32_t p = index.ChercherPosition(&cle, 3, trouve); trouve; ++p) {
      const uint32_t f = index.NumeroDeRang(p);
      if (f == 0) break;
      const TypeCours& fils = tous.Article(f);
      if (fils.StatutCours != cle.StatutCours || fils.Parente != cle.Parente ||
          fils.NumeroCoursPere != n)
        break;
      SitesDuCours(f, s);
      FTousSitesCAE.AjouterTous(s);
    }
  } else {
    SitesDuCours(n, FTousSitesCAE);
  }
  const auto genre = g == TypeGenreRessource::Professeur ? TypeGenreRessourceSite::grsProfesseur
                                                         : TypeGenreRessourceSite::grsEleve;
  // A negative maximum means no weekly limit. This flag also decides how many days must be
  // recorded and walked.
  FAvecMaxHebdo = ps.GetMaxChangementsHebdo(genre) >= 0;
  return !FTousSitesCAE.EstVide();
}

// Adds a set to the pool without looking for an equal one. The push may move the pool, so a
// reference into it must not be held across this call; indices stay good.
uint32_t TContrainteSite::NouveauxSites(const TypeSitesCourts& ASites) {
  if (ASites.EstVide()) return 0;
  FPool.push_back(ASites);
  return uint32_t(FPool.size() - 1);
}

// Resets everything the previous pass left. The pool goes back to its empty entry before
// CalculerSitesDuCAE adds the course's sets, whose indices are used until Finaliser.
void TContrainteSite::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  ViderPlacesGenantesParJour();
  FPool.resize(1);
  const TContexteContraintesCours& ctx = *ContexteCours();
  // The travel times are the same for every pass of an evaluation.
  const uint64_t evaluation = ctx.EvaluationEnCours();
  // Outside an evaluation (0) nothing proves the travel table is current, so it is rebuilt each
  // time.
  if (evaluation == 0 || evaluation != FEvaluationTrajets) {
    FTrajets.Construire(*Base()->XiTrajetSite(), Base()->ParametresGrille()->GetDureePlace());
    FEvaluationTrajets = evaluation;
  }
  CalculerSitesDuCAE(ADomaine);
  FOccupationSites.Initialiser(ctx.InfoBase.PlacesParSemaine);
  // When the values accept weeks grouped by start, the cousins' forbids are accumulated and
  // written once in Finaliser instead of one call per cousin.
  FDifferer = AValeursPlaces.InterdictionSemainesGroupable();
  FAvecDerniere = false;
  const size_t places = ctx.InfoBase.PlacesParSemaine;
  for (std::vector<uint64_t>& v : FSemainesInterdites) v.assign(places, 0);
  FDebutsInterdits.assign((places + 63) / 64, 0);
}

// Adds one forbidden range to the per-start week masks, one mask per cause, without writing to the
// values. Overlapping ranges from several cousins merge into the same bits.
void TContrainteSite::DiffererInterdiction(const TypeDomaine& ASemaines, uint32_t ADebut,
                                           uint32_t AFin, TypeDiagnostic ACause) {
  assert((ACause == DiagSitesIncompatiblesHeureTransition ||
          ACause == DiagSitesIncompatiblesDureeTrajet) &&
         "a cause of the cousins' forbids");
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TMasqueCours* masque = ctx.Masque();
  const uint32_t duree = ctx.CoursAEvaluer.Duree;
  std::vector<uint64_t>& semaines =
      FSemainesInterdites[ACause == DiagSitesIncompatiblesDureeTrajet ? 1 : 0];
  const uint64_t d = ASemaines.Valeur();
  marche::MarcherDomaine(
      ctx.InfoBase.PlacesParJour, ASemaines, ADebut, AFin, duree, masque != nullptr, nullptr, false,
      [&](uint32_t s) { return marche::SemainesTable(*masque, d, ADebut, AFin, duree, s); },
      [&](uint32_t s, const TypeDomaine& w) {
        if (w.EstVide() || s >= semaines.size()) return TypeDomaine();
        semaines[s] |= w.Valeur();
        // One bit per start, 64 to a word, lets the later write visit only the starts touched:
        // start 70 is bit 6 of word 1.
        FDebutsInterdits[s >> 6] |= uint64_t(1) << (s & 63);
        return w;
      });
  // Field by field: a record built whole on the stack is copied by a load
  // that waits on its stores.
  FDerniere.Semaines = ASemaines;
  FDerniere.Debut = ADebut;
  FDerniere.Fin = AFin;
  FDerniere.Cause = ACause;
  FAvecDerniere = true;
}

// Writes each touched start once per cause, with the weeks of all cousins together, and empties
// the masks on the way.
void TContrainteSite::EcrireInterdictionsDifferees(TValeursPlaces& AValeursPlaces) {
  if (!FAvecDerniere) return;
  FAvecDerniere = false;
  constexpr TypeDiagnostic KCauses[2] = {DiagSitesIncompatiblesHeureTransition,
                                         DiagSitesIncompatiblesDureeTrajet};
  for (size_t i = 0; i < FDebutsInterdits.size(); ++i) {
    // Clearing the lowest set bit at each turn visits the starts in ascending order.
    for (uint64_t m = FDebutsInterdits[i]; m; m &= m - 1) {
      const uint32_t s = uint32_t(i * 64) + uint32_t(std::countr_zero(m));
      for (size_t k = 0; k < 2; ++k)
        if (const uint64_t w = std::exchange(FSemainesInterdites[k][s], 0))
          AValeursPlaces.InterdirePlaceSemaineParSemaine(w, s, KCauses[k], nullptr);
    }
    FDebutsInterdits[i] = 0;
  }
  const TContexteContraintesCours& ctx = *ContexteCours();
  // The last range held back is sent again whole, after the grouped weeks, through the same call
  // Appliquer makes when it does not defer.
  AValeursPlaces.Interdire(FDerniere.Semaines, FDerniere.Debut, FDerniere.Fin,
                           ctx.CoursAEvaluer.Duree, ctx.Masque(), nullptr, FDerniere.Cause,
                           cs::KPourRessource, true);
}

// Works out, for each week, the sites at the course's two ends and the number of changes inside
// it. A course that is not a father with a mask has the same sites at both ends in every week and
// no inner change.
void TContrainteSite::CalculerSitesDuCAE(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TMasqueCours* masque = ctx.Masque();
  const bool pere = ctx.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere && masque;
  const uint32_t duree = pere ? uint32_t(std::max(masque->Duree(), 0)) : 0;
  FSitesDuFilsALaPlace.assign(size_t(duree) * 53, 0);
  FSitesDuCAE.fill(TypeSitesSemaine{});
  FNombreChangements.fill(0);
  FPremiersSites.fill(0);
  TypeSitesCourts s;
  uint32_t propres = 0;
  if (!pere) {
    SitesDuCours(ctx.CoursAEvaluer.Numero, s);
    propres = NouveauxSites(s);
  }
  // The union of all children's sites, used where several children share a place and no single one
  // can be named.
  const uint32_t tous = pere ? NouveauxSites(FTousSitesCAE) : 0;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    TypeSitesSemaine& e = FSitesDuCAE[size_t(w)];
    if (!pere) {
      e.Premiers = e.Derniers = propres;
      FPremiersSites[size_t(w)] = propres;
      return;
    }
    const int64_t debut = masque->PlacesDebut().GetValeurHebdomadaire(w);
    const int64_t fin =
        std::min<int64_t>(masque->PlacesFin().GetValeurHebdomadaire(w), int64_t(duree) - 1);
    bool premier = true;
    uint32_t precedents = 0;  // the sites of the previous child met with sites
    uint32_t enfantPrecedent = 0, sitesPrecedents = 0;
    for (int64_t q = std::max<int64_t>(debut, 0); q <= fin; ++q) {
      const uint32_t c = masque->GetNumeroCoursHebdomadaire(w, int32_t(q));
      uint32_t ici = 0;
      // A child that goes on reuses its pool index and skips the comparison. Without this, a child
      // with two sites would conflict with itself at each of its places.
      if (q > debut && c != 0 && c == enfantPrecedent) {
        ici = sitesPrecedents;
      } else {
        if (c == TMasqueCours::KPlusieursCours) {
          ici = tous;
        } else if (c != 0) {
          SitesDuCours(c, s);
          ici = NouveauxSites(s);
        } else {
          ici = 0;
        }
        if (ici != 0) {
          if (premier) {
            e.Premiers = ici;
            e.CoursPremier = c;
            premier = false;
          } else if (SitesEnConflit(FPool[ici], FPool[precedents])) {
            // The comparison is with the last place that had sites, so an empty place between two
            // children does not hide a change: sites 1, none, 2, 2, 1 give two changes.
            ++FNombreChangements[size_t(w)];
          }
          e.Derniers = ici;
          // This keeps the first child met with sites; any different one later only raises
          // PlusieursDerniers. The number is thus used just when a single child has sites, and
          // CoursResponsable falls back on the father otherwise.
          if (e.CoursDernier == 0) {
            e.CoursDernier = c;
          } else if (e.CoursDernier != c) {
            e.PlusieursDerniers = true;
          }
          precedents = ici;
        }
      }
      enfantPrecedent = c;
      sitesPrecedents = ici;
      FSitesDuFilsALaPlace[size_t(q) * 53 + size_t(w)] = ici;
    }
    FPremiersSites[size_t(w)] = e.Premiers;
  });
}

// The first argument is the earlier course of the pair, the second the later one. Appliquer sets
// them just before each forbid, because they differ depending on which side of the cousin is
// forbidden.
void TContrainteSite::FixerCoursMaitreEsclave(uint32_t AMaitre, uint32_t AEsclave) {
  Violable().PreViolation.FCoursMaitre = AMaitre;
  Violable().PreViolation.FCoursEsclave = AEsclave;
}

// Handles one cousin: records its block for Finaliser, then forbids the evaluated course around it
// within the same day.
void TContrainteSite::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& ctx = *ContexteCours();
  const TypeCours& k = CoursCourant();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour;
  const uint32_t p = ctx.PlaceVraieCousin(k);
  if (ppj == 0 || p >= ctx.InfoBase.PlacesParSemaine) return;
  // Without a weekly limit, a cousin on a day not evaluated changes nothing. With one, it must
  // still be recorded, as its changes count in the week's total.
  if (!FAvecMaxHebdo && !ctx.JourDeLaPlaceEstAEvaluer(p)) return;
  const uint32_t cousin = FBaseXiSco->XiCours()->Courant()->NumeroArticleCourant();
  const uint32_t pos = p % ppj, debutJour = p - pos, finJour = debutJour + ppj - 1;
  const uint32_t dureeK = k.Duree;
  PlagerViolation(debutJour, finJour, pvJournee, cs::KSansDemiPension, cs::KSansDemiPension);
  int64_t avant = 0, apres = 0;
  const bool pauses = FenetrePauses(pos, dureeK, avant, apres);

  TypeSitesCourts s;
  SitesDuCours(cousin, s);
  // Added before the references to the first and last sites are taken below, since adding may move
  // the pool.
  const uint32_t sites = NouveauxSites(s);
  // A quick test against the union of the course's sites: a cousin that agrees with the union
  // agrees with each end as well, so the two finer tests can be skipped.
  const bool conflit = SitesEnConflit(s, FTousSitesCAE);
  const uint32_t duree = ctx.CoursAEvaluer.Duree;
  const TMasqueCours* masque = ctx.Masque();
  auto interdire = [&](const TypeDomaine& AW, int64_t ADebut, int64_t AFin, TypeDiagnostic ACause) {
    // Each range is cut to the cousin's day, and an empty one is dropped before the unsigned
    // conversions.
    const int64_t d = std::max<int64_t>(ADebut, debutJour), f = std::min<int64_t>(AFin, finJour);
    if (f < d) return;
    if (FDifferer)
      DiffererInterdiction(AW, uint32_t(d), uint32_t(f), ACause);
    else
      AValeursPlaces.Interdire(AW, uint32_t(d), uint32_t(f), duree, masque, nullptr, ACause,
                               cs::KPourRessource, true);
  };
  const TypeDomaine semaines = ctx.DomaineLienStdRcrMemeJour(RelationCourante(), ADomaine);
  const uint16_t dureeBloc = uint16_t(std::min<uint32_t>(dureeK, 0xFFFF));
  // Weeks sharing the course's first and last sites and children act at once.
  uint64_t restantes = semaines.Valeur();
  while (restantes) {
    const int32_t w0 = std::countr_zero(restantes);
    const TypeSitesSemaine& e0 = FSitesDuCAE[size_t(w0)];
    uint64_t groupe = 0;
    // Collects the remaining weeks whose ends match those of the first one. They lead to the same
    // ranges and the same named courses, so one call covers them all.
    for (uint64_t r = restantes; r; r &= r - 1) {
      const int32_t w = std::countr_zero(r);
      const TypeSitesSemaine& e = FSitesDuCAE[size_t(w)];
      if (e.Premiers == e0.Premiers && e.Derniers == e0.Derniers &&
          e.CoursPremier == e0.CoursPremier && e.CoursDernier == e0.CoursDernier &&
          e.PlusieursDerniers == e0.PlusieursDerniers)
        groupe |= uint64_t(1) << w;
    }
    restantes &= ~groupe;
    const TypeSitesCourts& premiers = FPool[e0.Premiers];
    const TypeSitesCourts& derniers = FPool[e0.Derniers];
    TypeBlocSite bloc{sites, dureeBloc, false, false};
    if (conflit) {
      bloc.ConflitAvant = SitesEnConflit(s, premiers);
      bloc.ConflitApres = SitesEnConflit(s, derniers);
    }
    // Recorded even without conflict: such a block still separates two gaps in Finaliser and still
    // shows that the resource is present on a site.
    for (uint64_t r = groupe; r; r &= r - 1) FOccupationSites.Ecrire(p, std::countr_zero(r), bloc);
    if (!bloc.ConflitAvant && !bloc.ConflitApres) continue;
    const TypeDomaine w = TypeDomaine::DepuisValeur(groupe);
    const uint32_t maitreAvant = CoursResponsable(e0.CoursDernier, e0.PlusieursDerniers);
    const uint32_t esclaveApres = CoursResponsable(e0.CoursPremier, false);
    const int64_t finK = int64_t(p) + dureeK;  // the place after the cousin
    if (pauses) {
      // No pause lies between these places and the cousin, so a course ending on another site
      // could not change in time. The side after the cousin is treated the same way, with the
      // course's first sites.
      if (int64_t(debutJour) + avant < int64_t(p) && bloc.ConflitApres) {
        FixerCoursMaitreEsclave(maitreAvant, cousin);
        interdire(w, int64_t(debutJour) + avant, int64_t(p) - 1,
                  DiagSitesIncompatiblesHeureTransition);
      }
      if (int64_t(debutJour) + apres >= finK && bloc.ConflitAvant) {
        FixerCoursMaitreEsclave(cousin, esclaveApres);
        interdire(w, finK, int64_t(debutJour) + apres, DiagSitesIncompatiblesHeureTransition);
      }
    }
    // Each direction has its own journey: from the course's last sites to the cousin, and from the
    // cousin to the course's first sites.
    const int32_t tAvant = FTrajets.TrajetMax(derniers, s);
    const int32_t tApres = FTrajets.TrajetMax(s, premiers);
    // Nothing to forbid when no time is needed or when the cousin ends the day. A cousin at 12
    // lasting 2 places with a journey of 1 forbids place 14; an unknown journey forbids the rest
    // of the day.
    if (tApres != 0 && int64_t(ppj) >= int64_t(pos) + dureeK + 1) {
      const int64_t fin = tApres == TTrajetsSites::KSansTrajet
                              ? int64_t(finJour)
                              : std::min<int64_t>(finK + tApres - 1, finJour);
      FixerCoursMaitreEsclave(cousin, esclaveApres);
      interdire(w, finK, fin, DiagSitesIncompatiblesDureeTrajet);
    }
    if (tAvant != 0 && pos != 0) {
      // The mirror case, stopped at the start of the day: with a day starting at 10, a cousin at
      // 12 and a journey of 3, places 10 and 11 are forbidden. An unknown journey forbids
      // everything from the day's start.
      const int64_t debut = tAvant == TTrajetsSites::KSansTrajet || int64_t(p) < tAvant
                                ? int64_t(debutJour)
                                : std::max<int64_t>(int64_t(p) - tAvant, debutJour);
      FixerCoursMaitreEsclave(maitreAvant, cousin);
      interdire(w, debut, int64_t(p) - 1, DiagSitesIncompatiblesDureeTrajet);
    }
  }
}

namespace contrainte_site {

// Lets TChangementsSites state its forbids as plain ranges, knowing nothing of the course: the
// adapter adds the duration and mask. It holds a reference to the values and the mask's pointer,
// so it must not outlive the Finaliser call that creates it.
class TInterdictionsValeurs final : public IInterdictionsChangementsSites {
 public:
  TInterdictionsValeurs(TValeursPlaces& AValeurs, uint32_t ADuree, const TMasqueCours* AMasque)
      : FValeurs(AValeurs), FDuree(ADuree), FMasque(AMasque) {}
  void Interdire(const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin,
                 TypeDiagnostic ACause) override {
    FValeurs.Interdire(ASemaines, ADebut, AFin, FDuree, FMasque, nullptr, ACause, KPourRessource,
                       true);
  }
  void InterdireSurPlace(const TypeDomaine& ASemaines, uint32_t APlace,
                         TypeDiagnostic ACause) override {
    // The replacement rule judges a single place, so neither duration nor mask is passed, unlike
    // the range above.
    FValeurs.InterdireSurPlace(ASemaines, APlace, 0, nullptr, ACause, KPourRessource);
  }

 private:
  TValeursPlaces& FValeurs;
  uint32_t FDuree;
  const TMasqueCours* FMasque;
};

}  // namespace contrainte_site

void TContrainteSite::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // Comes first, while the violable side is still attached to the values; it is detached further
  // down, before the limits on changes.
  EcrireInterdictionsDifferees(AValeursPlaces);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TParametresSite& ps = *Base()->ParametresSite();
  const bool professeur = ctx.RessourceAEvaluer.Genre == TypeGenreRessource::Professeur;
  const auto genre =
      professeur ? TypeGenreRessourceSite::grsProfesseur : TypeGenreRessourceSite::grsEleve;
  TypeReglesChangementsSites regles;
  regles.PlacesParJour = ctx.InfoBase.PlacesParJour;
  // The walked days are bits of a 32-bit mask, hence the cap.
  regles.Jours = std::min<uint32_t>(ctx.InfoBase.JoursParSemaine, 32);
  regles.MaxJour = ps.GetMaxChangements(genre);
  regles.MaxHebdo = ps.GetMaxChangementsHebdo(genre);
  regles.AvecMaxHebdo = FAvecMaxHebdo;
  // A weekly total needs the blocks of all days, even those not evaluated; the daily limit alone
  // needs only the evaluated ones. This matches the cousins Appliquer chose to record.
  for (uint32_t d = 0; d < regles.Jours; ++d)
    if (FAvecMaxHebdo || ctx.JourEstAEvaluer(d)) regles.JoursParcourus |= uint32_t(1) << d;
  // The rule applies to teachers only, and only when its diagnostic belongs to this constraint and
  // is not switched off in the context.
  regles.HorsSitesPresents =
      professeur && Diagnostics().Contient(DiagRemplacementHorsMemeSitePresence) &&
      !ctx.DiagnosticsInactifs().Contient(DiagRemplacementHorsMemeSitePresence);
  // The limits on changes are never relaxed: no violable side here, or the
  // relaxed values would record them with the range of no cousin.
  AValeursPlaces.SetContrainteViolable(nullptr);
  cs::TInterdictionsValeurs interdictions(AValeursPlaces, ctx.CoursAEvaluer.Duree, ctx.Masque());
  FChangements.Appliquer(FOccupationSites, regles, ADomaine, FNombreChangements, FPremiersSites,
                         FPool, interdictions);
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace tessaron
