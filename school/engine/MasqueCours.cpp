/*
 * Turns a course into tables by week over its relative places: the weeks in which a place is
 * taken, the course that takes it, the resources needed there and the weekly totals. Construire
 * resets the tables and settles the weeks, then sends the course, or the sons of a father, through
 * the resource relations; each relation passes two separate filters, one for the needs and one for
 * the occupation that Ajouter writes. Definir instead prepares a blank mask that Ajouter can fill
 * without a base. The reading methods work on whichever of the two ran last.
 */
#include "school/engine/MasqueCours.h"

#include <algorithm>

#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

namespace {

enum class TypeFamilleRessource : uint8_t { Personne, Lieu, Public };

TypeFamilleRessource Famille(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return TypeFamilleRessource::Personne;
    case TypeGenreRessource::Salle:
      return TypeFamilleRessource::Lieu;
    // Every genre other than teacher and room lands here, so classes, parts and groups can be
    // compared with one another.
    default:
      return TypeFamilleRessource::Public;
  }
}

// Calls AFaire(record) for each record of ATable that the index finds equal
// to ACle on its first ANiveau fields, in index order, without allocating.
template <class T, class F>
void PourChaqueSurCle(const TXiClientServeur<T>& ATable, TIndexComparaison_* AIndex, const T& ACle,
                      int ANiveau, const F& AFaire) {
  bool trouve = false;
  int32_t rang = AIndex->ChercherPosition(&ACle, ANiveau, trouve);
  if (!trouve) return;
  const int32_t n = AIndex->NbNumeros();
  // The walk does not compare keys itself: AFaire must return false at the first record past the
  // key, or it runs on to the end of the index. Ranks count from 1, hence the inclusive bound.
  for (; rang <= n; ++rang) {
    const T& a = ATable.Article(AIndex->NumeroDeRang(rang));
    if (!AFaire(a)) return;
  }
}

}  // namespace

// Tells whether a need for resource A is met by resource B. The order of the arguments matters for
// groups: a group covers its component classes and parts, but a class as A with a group as B falls
// through to false. Class and part cover each other when the part belongs to that class, and two
// rooms match when either contains the other. Two different groups, or two different teachers,
// never match.
bool RessourceCouvre(TBaseXiSco& ABase, const TypeDateEffet& ADateEffet, TypeGenreRessource AGenreA,
                     uint32_t AA, TypeGenreRessource AGenreB, uint32_t AB) {
  using G = TypeGenreRessource;
  if (Famille(AGenreA) != Famille(AGenreB)) return false;
  if (AGenreA == AGenreB && AA == AB) return true;
  if (AGenreA == G::Groupe && (AGenreB == G::Classe || AGenreB == G::PartieDivision))
    return ABase.XiRelationGroupeComposante()->EstComposanteDuGroupe(AA, AGenreB, AB);
  if (AGenreA == G::Classe && AGenreB == G::PartieDivision)
    return ABase.XiPartieDeClasse()->GetNumeroClasse(AB) == AA;
  if (AGenreA == G::PartieDivision && AGenreB == G::Classe)
    return ABase.XiPartieDeClasse()->GetNumeroClasse(AA) == AB;
  if (AGenreA == G::PartieDivision && AGenreB == G::PartieDivision)
    return ABase.RequetesRessource()->SontRessourcesLiees(ADateEffet, AGenreA, AA, AGenreB, AB);
  if (AGenreA == G::Salle && AGenreB == G::Salle)
    return ABase.XiRelationSalles()->EstDansGroupe(AA, AB) ||
           ABase.XiRelationSalles()->EstDansGroupe(AB, AA);
  return false;
}

// Rebuilds the whole mask, so one object can serve course after course. ANoRessourceAvant at 0
// lets every resource occupy places, and ANoRessourceApres at 0 makes every resource count as a
// need. When no week is left the method returns with the tables reset, which reads as an empty
// mask.
void TMasqueCours::Construire(TBaseXiSco& ABase, const TypeDateEffet& ADateEffet,
                              uint32_t ANumeroCours, uint32_t ANoRessourceAvant,
                              uint32_t ANoRessourceApres, TypeGenreRessource AGenreRessourceAvant,
                              TypeGenreRessource AGenreRessourceApres, bool ASurUneSeulePlace,
                              const TypeDomaine& ADomaine) {
  FBase = &ABase;
  FDateEffet = ADateEffet;
  FNumeroCours = ANumeroCours;
  FNoRessourceAvant = ANoRessourceAvant;
  FNoRessourceApres = ANoRessourceApres;
  FGenreRessourceAvant = AGenreRessourceAvant;
  FGenreRessourceApres = AGenreRessourceApres;
  const TypeCours& cours = ABase.XiCours()->Article(ANumeroCours);
  FDuree = ASurUneSeulePlace ? 1 : int32_t(cours.Duree);
  // Shrinking keeps the capacity: a reused mask does not allocate again.
  FDomainesALaPlace.assign(size_t(FDuree), TypeDomaine());
  FNombresNecessaires.assign(size_t(FDuree), TFixedArrayOfTypeValeur());
  FNumerosCours.assign(size_t(FDuree), TFixedArrayOfTypeValeur());
  FPoidsHebdomadaires = {};
  FDureesHebdomadaires = {};
  FPlacesFin = {};
  FPlacesDebut = {};
  // Any occupied place is smaller than the duration.
  FPlacesDebut.SetValeur(ADomaine, MM_ValMin, FDuree);
  for (TypeEnsemblePlaces& p : FPlacesOccupees) p.Vider();
  FCoursPere = false;
  FCoursPereEnHebdo = false;

  // A course off the grid (a son: its father off the grid) has no weeks of
  // its own until placed: it is evaluated over the weeks it may take place in.
  const TypeEtatCours etat = ABase.XiCours()->GetEtat(ANumeroCours);
  const bool place = etat == TypeEtatCours::Pose || etat == TypeEtatCours::Impose;
  FDomaine = ADomaine * (place ? cours.DomaineCours : cours.DomainePotentiel);
  if (FDomaine.EstVide()) return;
  // A father's mask comes from its sons alone: its own relations are not read, and without sons it
  // stays empty. Both flags must be set before the walk, because the filling of each son reads
  // them.
  if (cours.Parente == TypeParenteCours::CoursPere) {
    FCoursPere = true;
    FCoursPereEnHebdo = cours.Periode == TypeGenrePeriode::SemaineAB;
    // The sons, as the course table's index of status and parenthood lists them.
    TXiCours* tous = ABase.XiCours();
    TypeCours cle;
    cle.StatutCours = TypeStatutCours::EnseignementNormal;
    cle.Parente = TypeParenteCours::CoursFils;
    cle.NumeroCoursPere = ANumeroCours;
    // The three fields set in the key are the ones tested again here, which ends the walk at the
    // first record that is not a son of this father.
    PourChaqueSurCle(*tous, tous->IndexStatutParente(), cle, 3, [&](const TypeCours& fils) {
      if (fils.StatutCours != cle.StatutCours || fils.Parente != cle.Parente ||
          fils.NumeroCoursPere != ANumeroCours)
        return false;
      RemplirMasqueCours(fils);
      return true;
    });
    return;
  }
  FCoursPereEnHebdo =
      cours.Parente == TypeParenteCours::CoursFils &&
      ABase.XiCours()->Article(cours.NumeroCoursPere).Periode == TypeGenrePeriode::SemaineAB;
  RemplirMasqueCours(cours);
}

// Adds one course, either the evaluated one or a son, over its potential weeks within FDomaine.
void TMasqueCours::RemplirMasqueCours(const TypeCours& ACours) {
  TypeDomaine d = ACours.DomainePotentiel * FDomaine;
  // Under a father in A/B weeks a son keeps only the weeks of its own period. A son evaluated by
  // itself has FCoursPere false, so its weeks are not cut here.
  if (ACours.Parente == TypeParenteCours::CoursFils && FCoursPereEnHebdo && FCoursPere)
    d = d * DomaineDeLaPeriode(*FBase, ACours.Periode);
  if (d.EstVide()) return;
  TXiRelationCoursRessource* relations = FBase->XiRelationCoursRessource();
  TypeRelationCoursRessource cle;
  cle.NumeroCours = ACours.Ident;
  // The course's relations are the first field of this index.
  PourChaqueSurCle(*relations, relations->IndexCours(), cle, 1,
                   [&](const TypeRelationCoursRessource& r) {
                     if (r.NumeroCours != ACours.Ident) return false;
                     // A resource counts only in the weeks of its relation: with the course on
                     // weeks 3 to 6 and the relation on 5 to 10, weeks 5 and 6 are filled.
                     const TypeDomaine dr = d * r.DomaineRelation;
                     if (!dr.EstVide())
                       RemplirMasquePourRessource(r.GenreRessource, r.NumeroRessource, ACours, dr);
                     return true;
                   });
}

void TMasqueCours::RemplirMasquePourRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                              const TypeCours& ACours,
                                              const TypeDomaine& ADomaine) {
  // Within a father's mask a son's place is its offset from the father's start; any other course
  // starts at 0. The end is clipped to the mask: with a duration of 4, a son at place 2 lasting 3
  // fills places 2 and 3 only.
  const int32_t debut =
      FCoursPere && ACours.Parente == TypeParenteCours::CoursFils ? int32_t(ACours.Place) : 0;
  const int32_t fin = std::min<int64_t>(FDuree, int64_t(debut) + ACours.Duree);
  if (FNoRessourceApres == 0 || RessourceCouvre(*FBase, FDateEffet, FGenreRessourceApres,
                                                FNoRessourceApres, AGenre, ARessource))
    for (int32_t q = debut; q < fin; ++q) FNombresNecessaires[size_t(q)].Ajouter(1, ADomaine);
  // This filter comes after the count of needs on purpose of the tables being independent: a
  // resource not linked to the one asked for can raise the need at a place without occupying it.
  if (FNoRessourceAvant != 0 &&
      !FBase->RequetesRessource()->SontRessourcesLiees(FDateEffet, FGenreRessourceAvant,
                                                       FNoRessourceAvant, AGenre, ARessource))
    return;
  // Only classes and parts carry a weight; other genres, or a base without a weight cache, add 0.
  int32_t poids = 0;
  if (AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision)
    if (TCachePoidsCours* cache = TCachePoidsCours::DeLaBase(*FBase))
      poids = cache->GetPoids(AGenre, ARessource, ACours.Ident, FNoRessourceApres == 0);
  for (int32_t q = debut; q < fin; ++q) Ajouter(ADomaine, q, ACours.Ident, poids);
}

// Gives a blank mask of ADuree places attached to no base or course; a negative duration counts as
// 0. The first-place table starts at the duration in all weeks so that Ajouter can lower it.
void TMasqueCours::Definir(int32_t ADuree) {
  FBase = nullptr;
  FNumeroCours = 0;
  FDuree = ADuree > 0 ? ADuree : 0;
  FDomainesALaPlace.assign(size_t(FDuree), TypeDomaine());
  FNombresNecessaires.assign(size_t(FDuree), TFixedArrayOfTypeValeur());
  FNumerosCours.assign(size_t(FDuree), TFixedArrayOfTypeValeur());
  FPoidsHebdomadaires = {};
  FDureesHebdomadaires = {};
  FPlacesFin = {};
  FPlacesDebut = {};
  FPlacesDebut.SetValeur(DomaineToutesSemaines(), MM_ValMin, FDuree);
  for (TypeEnsemblePlaces& p : FPlacesOccupees) p.Vider();
  FDomaine.Vider();
  FCoursPere = false;
  FCoursPereEnHebdo = false;
}

void TMasqueCours::Ajouter(const TypeDomaine& ADomaine, int32_t APlace, uint32_t ANumeroCours,
                           int32_t APoid) {
  // Course number 0 marks a free place in FNumerosCours, so it cannot be stored as an occupant.
  if (ADomaine.EstVide() || ANumeroCours == 0) return;
  TypeDomaine& occupe = FDomainesALaPlace[Case(APlace)];
  // Must run before the weeks join the place's domain, so that a week counts once per place
  // however many resources meet there. If weeks 1 to 3 are taken and 2 to 5 are added, the
  // duration grows for 4 and 5 only, while the weight grows for 2 to 5.
  FDureesHebdomadaires.Ajouter(1, ADomaine - occupe);
  FPoidsHebdomadaires.Ajouter(APoid, ADomaine);
  occupe.AjouterDomaine(ADomaine);

  TFixedArrayOfTypeValeur& numeros = FNumerosCours[Case(APlace)];
  const int32_t c = int32_t(ANumeroCours);
  const int32_t mini = numeros.GetValeur(ADomaine, MM_ValMin),
                maxi = numeros.GetValeur(ADomaine, MM_ValMax);
  const bool autre = (mini != 0 && mini != c) || (maxi != 0 && maxi != c);
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    const int32_t v = numeros.GetValeurHebdomadaire(w);
    numeros.SetValeurHebdomadaire(w, autre && v != 0 && v != c ? int32_t(KPlusieursCours) : c);
    // First and last place close in from opposite ends. With a duration of 4, adding place 2 and
    // then place 1 moves the first from 4 to 2 to 1 and the last from 0 to 2, where it stays. A
    // last place of 0 is ambiguous by itself; a first place equal to the duration tells the week
    // is untouched.
    FPlacesDebut.SetValeurHebdomadaire(w, std::min(FPlacesDebut.GetValeurHebdomadaire(w), APlace));
    FPlacesFin.SetValeurHebdomadaire(w, std::max(FPlacesFin.GetValeurHebdomadaire(w), APlace));
    FPlacesOccupees[w].Inclure(APlace);
  });
}

// The need of the most demanding week: 1 in one week and 3 in another give 3, not 4.
int32_t TMasqueCours::GetNombreNecessaires(const TypeDomaine& ADomaine, int32_t APlace) const {
  if (ADomaine.EstVide()) return 0;
  return FNombresNecessaires[Case(APlace)].GetValeur(ADomaine, MM_ValMax);
}

// The largest number stored over the weeks: course 12 in one week and 40 in another answer 40. The
// result is 0 when the place is free in all of them.
uint32_t TMasqueCours::GetNumeroCours(const TypeDomaine& ADomaine, int32_t APlace) const {
  if (ADomaine.EstVide()) return 0;
  return uint32_t(FNumerosCours[Case(APlace)].GetValeur(ADomaine, MM_ValMax));
}

// Looks at occupation only, so a mask may be empty and still hold needs. A duration of 0 is empty
// too.
bool TMasqueCours::EstVide() const {
  return std::all_of(FDomainesALaPlace.begin(), FDomainesALaPlace.end(),
                     [](const TypeDomaine& d) { return d.EstVide(); });
}

// Moves the week's occupied places up by ADecalage, as if the course started there. Places pushed
// past the fourth 64-bit word are dropped, and the words below the shift stay at zero from the
// initial clearing.
void TMasqueCours::MasqueHebdomadaire(int32_t ASemaine, int32_t ADecalage,
                                      TypeEnsemblePlaces& ABits) const {
  ABits.Vider();
  assert(ADecalage >= 0 && "a shift to the right of place 0");
  const TypeEnsemblePlaces& p = FPlacesOccupees[ASemaine];
  const int32_t mots = ADecalage / 64, bits = ADecalage % 64;
  for (int32_t i = 3; i >= mots; --i) {
    const int32_t source = i - mots;
    uint64_t m = p.Mots[size_t(source)] << bits;
    // Carries the high bits of the word below. A shift of 70 is one word and 6 bits, so place 60
    // leaves word 0 and arrives as bit 2 of word 2, place 130. The test on bits avoids a shift by
    // 64, which is undefined.
    if (bits && source > 0) m |= p.Mots[size_t(source - 1)] >> (64 - bits);
    ABits.Mots[size_t(i)] = m;
  }
}

UString TMasqueCours::InfosDebug(const TypeDomaine& ADomaine, const UString& ATitre) const {
  UString r = ATitre;
  if (!ATitre.empty()) r += u"\r\n";
  // Weeks outside the mask's own domain get no column. The six blanks that follow match the width
  // of the row labels, keeping week numbers above their values.
  const TypeDomaine semaines = ADomaine * FDomaine;
  r += Format(u"%6s", {u""});
  PourChaqueSemaine(semaines, [&](int32_t w) { r += Format(u"%4d ", {w}); });
  for (int32_t i = 0; i < FDuree; ++i) {
    r += u"\r\n";
    r += Format(u"%3d : ", {i});
    PourChaqueSemaine(semaines, [&](int32_t w) {
      r += Format(u"%4d ", {FNumerosCours[size_t(i)].GetValeurHebdomadaire(w)});
    });
  }
  return r;
}

}  // namespace tessaron
