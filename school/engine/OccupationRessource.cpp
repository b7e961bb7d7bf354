/*
 * Turns a resource's wishes, unavailabilities and placed courses into a table of 52 weeks by 7
 * days, each day holding place masks and course counts per zone. The constructor reads the
 * settings, empties the table, then loads wishes and unavailabilities before any course, because
 * adding a course can remove wishes over the lunch break. Ranges given in places of the week are
 * cut to days and to the evaluated weeks before they are written. Additions accumulate, so a
 * course added twice counts twice in its zones. The day and zone queries read the same table.
 */
#include "school/engine/OccupationRessource.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/RelationsCousines.h"

namespace tessaron {

namespace {

constexpr size_t ZM = size_t(TypeZoneJournee::ZMatin);
constexpr size_t ZDP = size_t(TypeZoneJournee::ZDemiPension);
constexpr size_t ZAM = size_t(TypeZoneJournee::ZApresMidi);

// Calls AFaire(week) for each week of ADomaine.
template <class F>
void PourChaqueSemaine(const TypeDomaine& ADomaine, F&& AFaire) {
  // The index of a set bit is the week number itself, so week 1 is bit 1; v &= v - 1 clears the
  // lowest set bit, which gives the weeks in ascending order.
  for (uint64_t v = ADomaine.Valeur(); v != 0; v &= v - 1) AFaire(int32_t(std::countr_zero(v)));
}

TypeDiagnostic DiagnosticIndispoSouple(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return DiagIndisponibiliteSoupleProf;
    case TypeGenreRessource::Salle:
      return DiagIndisponibiliteSoupleSalle;
    default:
      // Classes, class parts and groups share the class diagnostic.
      return DiagIndisponibiliteSoupleClasse;
  }
}

}  // namespace

TypePlacesJour PlacesDeAa(uint32_t ADebut, uint32_t AFin) {
  if (AFin < ADebut || ADebut >= KMaxPlacesJour) return 0;
  AFin = std::min(AFin, KMaxPlacesJour - 1);
  // Bits 0..AFin; 63 is treated apart because shifting a 64-bit word by 64 is undefined. For
  // places 2..4, haut is 31 and removing the bits below 2 (3) leaves 28, that is bits 2, 3 and 4.
  const TypePlacesJour haut =
      AFin == 63 ? ~TypePlacesJour(0) : (TypePlacesJour(1) << (AFin + 1)) - 1;
  return haut & ~((TypePlacesJour(1) << ADebut) - 1);
}

TypeParametresJournee TypeParametresJournee::DeLaBase(const TBaseXiSco& ABase) {
  TypeParametresJournee r;
  const auto* g = ABase.ParametresGrille();
  const auto* c = ABase.ParametresCalculateur();
  r.PlacesParJour = g->GetPlacesParJour();
  assert(r.PlacesParJour <= KMaxPlacesJour && "a day of at most 64 places");
  r.PlacesParSemaine = g->GetPlacesParSemaine();
  // At least 1, so that the limit for a short course, twice this value, never falls to 0.
  r.PlacesParSequence = std::max<uint32_t>(g->GetPlacesParSequence(), 1);
  r.DebutDemiPension = g->GetDebutDemiPension();
  r.FinDemiPension = g->GetFinDemiPension();
  r.DemiPensionActive = g->GetActivationDemiPension();
  for (int32_t j = 0; j < 7; ++j)
    if (g->GetJoursConcernesDemiPension(j)) r.JoursDemiPension |= uint8_t(1u << j);
  r.RegrouperAutourDemiPension = c->GetRegrouperAutourDemiPension();
  if (r.DemiPensionActive) {
    const uint32_t d = g->GetDebutServiceDemiPension(0), f = g->GetFinServiceDemiPension(0);
    // The fields are unsigned: an end at or before the start gives 0 rather than a huge length.
    r.LongueurServiceDemiPension = f > d ? f - d : 0;
  }
  r.HeuresPleinesApresMidi = g->GetAvecHeuresPleinesApresMidi();
  // With 10 places a day and a lunch break from 4 to 5 (end excluded), the afternoon has 5 places
  // and the morning 4, so the value is 5. The test keeps the unsigned subtraction from wrapping.
  r.MaxDureeLibre =
      std::max(r.PlacesParJour > r.FinDemiPension ? r.PlacesParJour - r.FinDemiPension : 0u,
               r.DebutDemiPension);
  return r;
}

uint32_t TypeOccupationParJour::DJLibres(bool AIgnorerMatin, bool AIgnorerApresM) const {
  uint32_t n = 0;
  if (!AIgnorerMatin && !_Occupe(TypeZoneJournee::ZMatin)) ++n;
  if (!AIgnorerApresM && !_Occupe(TypeZoneJournee::ZApresMidi)) ++n;
  // Both half-days are free here, but a course over lunch leaves only one of them counted.
  if (n == 2 && _Occupe(TypeZoneJournee::ZDemiPension)) n = 1;
  return n;
}

uint32_t TypeOccupationParJour::GetDureeInutile(const TypeParametresJournee& AParam) const {
  // Starts from the whole day, removes the zones without a course, then the taken places of the
  // other zones. With 10 places, lunch from 4 to 6 (end excluded) and one course on 0..1: 10 - 4 -
  // 2 = 4, less 2 taken places, gives 2. Signed, so the subtractions cannot wrap.
  int64_t n = AParam.PlacesParJour;
  if (!_Occupe(TypeZoneJournee::ZMatin)) n -= AParam.DebutDemiPension;
  if (!_Occupe(TypeZoneJournee::ZApresMidi))
    n -= int64_t(AParam.PlacesParJour) - AParam.FinDemiPension;
  if (!_Occupe(TypeZoneJournee::ZDemiPension))
    n -= int64_t(AParam.FinDemiPension) - AParam.DebutDemiPension;
  // The union counts once a place both occupied and unavailable, and the zone test skips places
  // already removed with their whole zone.
  for (TypePlacesJour v = Indisponible | PlacesOccupees; v != 0; v &= v - 1)
    if (_Occupe(AParam.ZoneDePlace(uint32_t(std::countr_zero(v))))) --n;
  return n > 0 ? uint32_t(n) : 0;
}

TOccupationRessource::TOccupationRessource(TBaseXiSco* ABase, uint32_t ANombrePlaces,
                                           const TypeDomaine& ADomaineEvaluation,
                                           TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource, bool ARemplirCousins)
    : FBase(ABase),
      FNumeroRessource(ANumeroRessource),
      FGenreRessource(AGenreRessource),
      FDomaineEvaluation(ADomaineEvaluation),
      FNombrePlaces(ANombrePlaces),
      FParam(TypeParametresJournee::DeLaBase(*ABase)) {
  // Done even for resource 0, which leaves an empty table to be filled through the Ajouter
  // methods.
  Vider();
  if (FNumeroRessource == 0) return;
  ChargerDisponibilites();
  if (!ARemplirCousins) return;
  for (uint32_t r : FBase->XiRelationCoursRessource()->ListerRelationsDeRessourceSurDomaine(
           FGenreRessource, FNumeroRessource, FDomaineEvaluation))
    AjouterCoursDeRelation(r, false);
}

void TOccupationRessource::Vider() {
  FTableOccupation = {};
  // The flag only records the setting: soft unavailabilities are written to the table whatever its
  // value, and it is up to the reader of the table to consult it.
  FAvecIndispoSouples = !FBase->ParametresCalculateur()->GetIndispANePasAppliquer().Contient(
      DiagnosticIndispoSouple(FGenreRessource));
}

void TOccupationRessource::ChargerDisponibilites() {
  TypeGenreArticleDispo genre;
  uint32_t numero = FNumeroRessource;
  switch (FGenreRessource) {
    case TypeGenreRessource::Professeur:
      genre = TypeGenreArticleDispo::GA_Professeur;
      break;
    case TypeGenreRessource::Classe:
      genre = TypeGenreArticleDispo::GA_Classe;
      break;
    case TypeGenreRessource::PartieDivision:
      genre = TypeGenreArticleDispo::GA_Classe;
      // Availabilities are looked up under the class, so the number must change along with the
      // kind.
      numero = FBase->XiPartieDeClasse()->Article(FNumeroRessource).NumeroClasse;
      break;
    case TypeGenreRessource::Salle:
      genre = TypeGenreArticleDispo::GA_Salle;
      break;
    default:
      // Other kinds, groups among them, load nothing.
      return;
  }
  const TXiDisponibilite* dispos = FBase->XiDisponibilite();
  for (uint32_t n : FBase->XiDisponibilite()->ListerDisponibilitesDArticle(numero, genre)) {
    const TypeDisponibilite& d = dispos->Article(n);
    if (d.DomaineDisponibilite.EstDisjoint(FDomaineEvaluation)) continue;
    switch (d.GenreDisponibilite) {
      case GD_Voeu:
        AjouterVoeu(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
        break;
      case GD_IndisponibiliteSouple:
        AjouterIndisponibiliteSouple(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
        break;
      case GD_IndisponibiliteDure:
        AjouterIndisponibilite(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite);
        break;
      default:
        break;
    }
  }
}

void TOccupationRessource::AjouterCoursDeRelation(uint32_t ARelation, bool ANormauxSeuls) {
  const TypeRelationCoursRessource& r = FBase->XiRelationCoursRessource()->Article(ARelation);
  const TXiCours* tc = FBase->XiCours();
  if (tc->ArticleAbsent(r.NumeroCours)) return;
  const TypeCours& c = tc->Article(r.NumeroCours);
  if (c.Parente == TypeParenteCours::CoursPere) return;
  if (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose) return;
  if (ANormauxSeuls && c.StatutCours != TypeStatutCours::EnseignementNormal) return;
  // A duration of 0 at place 0 would make the end place below wrap to the largest unsigned value.
  if (c.Duree == 0) return;
  const uint32_t p = tc->PlaceReelle(c);
  // The course counts only in weeks common to the evaluation, the relation and the course itself.
  AjouterOccupation(p, p + c.Duree - 1, r.NumeroCours,
                    FDomaineEvaluation * r.DomaineRelation * c.DomaineCours);
}

void TOccupationRessource::AjouterOccupationDesCoursDeRelation(
    const std::vector<uint32_t>& AListeRelations) {
  // The list is not deduplicated here: a repeated relation raises the zone counts twice, though
  // the place masks stay the same.
  for (uint32_t r : AListeRelations) AjouterCoursDeRelation(r, true);
}

void TOccupationRessource::AjouterOccupationDesCoursCousins(const TypeDateEffet& ADateEffet) {
  // The cousin search of the constraint set; a relation reached through two
  // linked resources counts once.
  std::vector<TypeCardinalDomaine> trouvees;
  RechercherRelationsCousines(
      *FBase, ADateEffet, FGenreRessource, trouvees, false, FDomaineEvaluation,
      TypeStatutsCours{TypeStatutCours::EnseignementNormal}, FNumeroRessource);
  std::vector<uint32_t> relations;
  relations.reserve(trouvees.size());
  for (const TypeCardinalDomaine& r : trouvees) relations.push_back(r.Numero);
  // unique only removes adjacent equal values, hence the sort. A duplicate left in would make a
  // lone course count as two and lose its isolated flag.
  std::sort(relations.begin(), relations.end());
  relations.erase(std::unique(relations.begin(), relations.end()), relations.end());
  AjouterOccupationDesCoursDeRelation(relations);
}

void TOccupationRessource::AjouterPlages(uint32_t APlaceDebut, uint32_t APlaceFin,
                                         const TypeDomaine& ADomaine, TypeAjout AAjout) {
  const TypeDomaine d = ADomaine * FDomaineEvaluation;
  if (d.EstVide() || APlaceFin < APlaceDebut || FParam.PlacesParJour == 0) return;
  const uint32_t ppj = FParam.PlacesParJour;
  // One day at a time: the ranges of the places of the week that fall in it.
  for (uint32_t q = APlaceDebut; q <= APlaceFin;) {
    const uint32_t jour = q / ppj;
    // With 10 places a day, the range 8..12 is written as 8..9 on day 0, then as 0..2 on day 1.
    const uint32_t fin = std::min(APlaceFin, (jour + 1) * ppj - 1);
    // The table has seven days; whatever lies beyond is dropped.
    if (jour >= 7) break;
    const TypePlacesJour bits = PlacesDeAa(q % ppj, fin % ppj);
    PourChaqueSemaine(d, [&](int32_t s) {
      TypeOccupationParJour& o = Jour(s, jour);
      switch (AAjout) {
        case TypeAjout::Voeu:
          o.Voeu |= bits;
          break;
        case TypeAjout::Indisponible:
          o.Indisponible |= bits;
          break;
        case TypeAjout::IndispoSouple:
          o.IndispoSouple |= bits;
          break;
      }
    });
    q = fin + 1;
  }
}

void TOccupationRessource::AjouterVoeu(uint32_t APlaceDebut, uint32_t APlaceFin,
                                       const TypeDomaine& ADomaine) {
  AjouterPlages(APlaceDebut, APlaceFin, ADomaine, TypeAjout::Voeu);
}
void TOccupationRessource::AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin,
                                                  const TypeDomaine& ADomaine) {
  AjouterPlages(APlaceDebut, APlaceFin, ADomaine, TypeAjout::Indisponible);
}
void TOccupationRessource::AjouterIndisponibiliteSouple(uint32_t APlaceDebut, uint32_t APlaceFin,
                                                        const TypeDomaine& ADomaine) {
  AjouterPlages(APlaceDebut, APlaceFin, ADomaine, TypeAjout::IndispoSouple);
}

void TOccupationRessource::AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin,
                                             uint32_t /*ANumeroCours*/, const TypeDomaine& ADomaine,
                                             bool /*ATracer*/) {
  const TypeDomaine d = ADomaine * FDomaineEvaluation;
  const uint32_t ppj = FParam.PlacesParJour;
  if (d.EstVide() || APlaceFin < APlaceDebut || ppj == 0) return;
  const uint32_t jour = APlaceDebut / ppj;
  if (jour >= 7) return;
  const uint32_t s0 = APlaceDebut % ppj;
  // Unlike the other ranges, a course never spills into the next day: what passes the end of its
  // first day is cut.
  const uint32_t s1 = std::min(s0 + (APlaceFin - APlaceDebut), ppj - 1);
  const uint32_t ddp = FParam.DebutDemiPension, fdp = FParam.FinDemiPension;
  std::array<bool, 3> touche{};
  // With lunch from 4 to 6 (end excluded), a course on 3..4 touches morning and lunch, 3..6
  // touches all three zones, and 4..5 touches lunch alone through the last test.
  if (s0 < ddp) {
    touche[ZM] = true;
    if (s1 >= ddp) touche[ZDP] = true;
  }
  if (s1 >= fdp) {
    touche[ZAM] = true;
    if (s0 < fdp) touche[ZDP] = true;
  }
  if (!touche[ZM] && !touche[ZAM]) touche[ZDP] = true;
  // With 2 places per sequence, a course of up to 3 places is short and one of 4 is not.
  const bool court = s1 - s0 + 1 < 2 * FParam.PlacesParSequence;
  const TypePlacesJour places = PlacesDeAa(s0, s1);
  const bool pauseDuJour =
      FParam.DemiPensionActive && ((FParam.JoursDemiPension >> (jour % 7)) & 1) && fdp != 0;
  // The last lunch place is fdp - 1, guarded against wrapping at 0. A lunch break of no length
  // gives an inverted range, hence an empty mask.
  const TypePlacesJour pause = PlacesDeAa(ddp, fdp - (fdp > 0 ? 1 : 0));
  PourChaqueSemaine(d, [&](int32_t s) {
    TypeOccupationParJour& o = Jour(s, jour);
    // All counts are raised before the flags are computed, since the flag of a half-day also reads
    // the lunch count.
    for (size_t z = 0; z < 3; ++z)
      if (touche[z]) ++o.NBCours[z];
    for (size_t z = 0; z < 3; ++z) {
      if (!touche[z]) continue;
      if (z == ZDP) {
        // A course over lunch means neither half-day holds an isolated course; the loop can stop,
        // as any later zone would also get false.
        o.CoursIsole[ZM] = false;
        o.CoursIsole[ZAM] = false;
        break;
      }
      // Computed again at each addition, so a second course in the same half-day clears the flag
      // set by the first.
      o.CoursIsole[z] = o.NBCours[z] == 1 && o.NBCours[ZDP] == 0 && court;
    }
    o.PlacesOccupees |= places;
    if (pauseDuJour && o.NBCours[ZM] > 0 && o.NBCours[ZAM] > 0) {
      // Busy morning and afternoon: the lunch break is kept, never a hole nor a wish.
      o.Indisponible |= pause;
      // A wish added after this point would set these bits again, so wishes have to be loaded
      // before the courses.
      o.Voeu &= ~pause;
    }
  });
}

TypeOccupationParJour TOccupationRessource::GetOccupationJour(int32_t ASemaine,
                                                              int32_t AJour) const {
  assert(ASemaine >= 1 && ASemaine <= 52 && AJour >= 0 && AJour < 7);
  return Jour(ASemaine, uint32_t(AJour));
}

TypeOccupationHebdomadaireParZone TOccupationRessource::OccupationHebdomadaireParZone(
    int32_t ASemaine) const {
  TypeOccupationHebdomadaireParZone r{};
  if (ASemaine < 1 || ASemaine > 52) return r;
  // Bit j stands for day j: morning courses on days 0 and 2 give 5 for the morning zone. Weeks
  // outside 1..52 were answered empty above because Jour does not check its index.
  for (uint32_t j = 0; j < 7; ++j)
    for (size_t z = 0; z < 3; ++z)
      if (Jour(ASemaine, j).NBCours[z] > 0) r[z] |= TypeJoursOccupes(1u << j);
  return r;
}

TypeOccupationHebdomadaireParZone TOccupationRessource::OccupationHebdomadaireParZone(
    const TypeDomaine& ADomaine) const {
  TypeOccupationHebdomadaireParZone r{};
  PourChaqueSemaine(ADomaine, [&](int32_t s) {
    // A day is set as soon as one week of the domain has it, so the result does not tell which
    // week.
    const TypeOccupationHebdomadaireParZone h = OccupationHebdomadaireParZone(s);
    for (size_t z = 0; z < 3; ++z) r[z] |= h[z];
  });
  return r;
}

TypeOccupationAnnuelleParZone TOccupationRessource::OccupationAnnuelleParZone(
    const TypeDomaine& ADomaine) const {
  TypeOccupationAnnuelleParZone r{};
  // Indexed by the week number itself, whereas the occupation table uses the week minus one; weeks
  // outside the domain stay empty.
  PourChaqueSemaine(ADomaine, [&](int32_t s) { r[s] = OccupationHebdomadaireParZone(s); });
  return r;
}

}  // namespace tessaron
