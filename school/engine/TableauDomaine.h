// The engine's innermost value containers: an array of week sets (one per
// place or per item), a fixed array of 52 week values read as an integer, a
// set of 32 bits or two 16-bit words, the 256-place sets and the occupation
// types by zone of the day, and the weeks of a period kind.
//
// Week sets are TypeDomaine, walked as words (std::countr_zero on Valeur()).
// Nothing allocates but TTableauDomaine's creation and the sets of entry
// numbers it returns. Entry numbers and weeks are not checked in release
// builds: callers stay within the size given at creation and weeks 1..52
// (debug builds assert).
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "foundation/serialisation/Mathematique.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

class TBaseXiSco;

// Every week 1..52.
inline TypeDomaine DomaineToutesSemaines() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// Calls AFaire(week) for each week of ADomaine, in ascending order.
template <class F>
inline void PourChaqueSemaine(const TypeDomaine& ADomaine, const F& AFaire) {
  for (uint64_t m = ADomaine.Valeur(); m; m &= m - 1) AFaire(int32_t(std::countr_zero(m)));
}

class TTableauDomaine {
 public:
  explicit TTableauDomaine(int32_t ANombreIndices = 0)
      : FTabDomaines(size_t(ANombreIndices > 0 ? ANombreIndices : 0)) {}

  int32_t NombreIndices() const { return int32_t(FTabDomaines.size()); }
  const TypeDomaine& GetDomaine(int32_t AIndice) const { return FTabDomaines[Case(AIndice)]; }
  void SetDomaine(int32_t AIndice, const TypeDomaine& AValeur) {
    FTabDomaines[Case(AIndice)] = AValeur;
  }

  void Vider();
  void Initialiser(const TypeDomaine& AValeurInitiale);
  // Entry by entry over the shorter length; the other entries are kept.
  void Copier(const TTableauDomaine& ASource);
  // Entry = source entry * ADomaine, over the shorter length.
  void Copier(const TTableauDomaine& ASource, const TypeDomaine& ADomaine);
  // Entry = every week minus entry.
  void Inverser();

  void Ajouter(int32_t ASemaine, int32_t AIndice);
  void Ajouter(const TypeDomaine& ADomaine, int32_t AIndice);
  void Ajouter(int32_t ASemaine, std::span<const int32_t> AIndices);
  void Ajouter(const TypeDomaine& ADomaine, std::span<const int32_t> AIndices);
  // To every entry.
  void Ajouter(const TypeDomaine& ADomaine);

  // Entry by entry over the shorter length.
  void Enlever(const TTableauDomaine& ATableauDomaines);
  void Enlever(int32_t ASemaine, int32_t AIndice);
  void Enlever(const TypeDomaine& ADomaine, int32_t AIndice);
  void Enlever(int32_t ASemaine, std::span<const int32_t> AIndices);
  void Enlever(const TypeDomaine& ADomaine, std::span<const int32_t> AIndices);
  void Enlever(const TypeDomaine& ADomaine);

  // Entry = entry * the other's entry, over the shorter length.
  void CalculerIntersection(const TTableauDomaine& ATableauDomaines);

  bool Present(int32_t AIndice, int32_t ASemaine) const;
  bool Present(int32_t AIndice, const TypeDomaine& ADomaine) const;
  // Entry numbers whose set holds the week.
  TypeEnsembleCardinal IndicesDeLaSemaine(int32_t ASemaine) const;
  // Entry numbers whose set meets ADomaine; empty for an empty domain.
  TypeEnsembleCardinal IndicesAuDomaine(const TypeDomaine& ADomaine) const;
  // The union of the listed entries.
  TypeDomaine DomaineAuxIndices(std::span<const int32_t> AIndices) const;
  // Every week that no entry holds.
  TypeDomaine DomaineSansIndice() const;
  // The weeks every entry holds; every week for an empty array.
  TypeDomaine IntersectionElements() const;

 private:
  size_t Case(int32_t AIndice) const {
    assert(AIndice >= 0 && size_t(AIndice) < FTabDomaines.size() &&
           "entry number within the array");
    return size_t(AIndice);
  }

  std::vector<TypeDomaine> FTabDomaines;
};

// A week value: 32 bits read as an Integer (Val), a set of bits 0..31 (Ens)
// or two 16-bit words (Un in the low half).
struct TypeValeur2Mots {
  int16_t Un = 0;
  int16_t Deux = 0;
  friend bool operator==(const TypeValeur2Mots&, const TypeValeur2Mots&) = default;
};
static_assert(sizeof(TypeValeur2Mots) == 4);
using TypeBitSetValeur = uint32_t;

// 52 week values inline, one per week 1..52.
class TFixedArrayOfTypeValeur {
 public:
  static constexpr int32_t KMaxInt = TMethodesMathematique::PlusInfini;
  static constexpr int32_t KImpossible = TMethodesMathematique::MoinsInfini;
  static constexpr int16_t KMaxMot = TMethodesMathematique::PlusInfini16;

  TFixedArrayOfTypeValeur() { FValeurs.fill(0); }

  // --- One week.
  int32_t GetValeurHebdomadaire(int32_t ASemaine) const { return FValeurs[Case(ASemaine)]; }
  void SetValeurHebdomadaire(int32_t ASemaine, int32_t AValeur) {
    FValeurs[Case(ASemaine)] = AValeur;
  }
  int32_t GetValeurEntiereHebdomadaire(int32_t ASemaine) const {
    return GetValeurHebdomadaire(ASemaine);
  }
  void SetValeurEntiereHebdomadaire(int32_t ASemaine, int32_t AValeur) {
    SetValeurHebdomadaire(ASemaine, AValeur);
  }
  TypeBitSetValeur GetValeurBitsHebdomadaire(int32_t ASemaine) const {
    return std::bit_cast<TypeBitSetValeur>(FValeurs[Case(ASemaine)]);
  }
  void SetValeurBitsHebdomadaire(int32_t ASemaine, TypeBitSetValeur AValeur) {
    FValeurs[Case(ASemaine)] = std::bit_cast<int32_t>(AValeur);
  }
  TypeValeur2Mots GetValeur2MotsHebdomadaire(int32_t ASemaine) const {
    return std::bit_cast<TypeValeur2Mots>(FValeurs[Case(ASemaine)]);
  }
  void SetValeur2MotsHebdomadaire(int32_t ASemaine, TypeValeur2Mots AValeur) {
    FValeurs[Case(ASemaine)] = std::bit_cast<int32_t>(AValeur);
  }
  int16_t GetValeurMot1Hebdomadaire(int32_t ASemaine) const {
    return GetValeur2MotsHebdomadaire(ASemaine).Un;
  }
  int16_t GetValeurMot2Hebdomadaire(int32_t ASemaine) const {
    return GetValeur2MotsHebdomadaire(ASemaine).Deux;
  }
  void SetValeurMot1Hebdomadaire(int32_t ASemaine, int16_t AValeur);
  void SetValeurMot2Hebdomadaire(int32_t ASemaine, int16_t AValeur);

  // --- Over a domain. An empty domain gives the starting value: MaxInt for
  // the minimum, -2147483647 for the maximum, 32767 for the words.
  int32_t GetValeur(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax) const;
  int32_t GetValeurEntiere(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax) const {
    return GetValeur(ADomaine, AMinOuMax);
  }
  // The value of the smallest integer reading (0 for an empty domain).
  TypeBitSetValeur GetValeurBits(const TypeDomaine& ADomaine) const;
  TypeValeur2Mots GetValeur2Mots(const TypeDomaine& ADomaine) const;
  int16_t GetValeurMot1(const TypeDomaine& ADomaine) const;
  int16_t GetValeurMot2(const TypeDomaine& ADomaine) const;
  // Every week of the domain (AMinOuMax has no effect).
  void SetValeur(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax, int32_t AValeur);
  void SetValeurEntiere(const TypeDomaine& ADomaine, int32_t AValeur) {
    SetValeur(ADomaine, MM_ValMin, AValeur);
  }
  void SetValeurBits(const TypeDomaine& ADomaine, TypeBitSetValeur AValeur) {
    SetValeur(ADomaine, MM_ValMin, std::bit_cast<int32_t>(AValeur));
  }
  void SetValeur2Mots(const TypeDomaine& ADomaine, TypeValeur2Mots AValeur) {
    SetValeur(ADomaine, MM_ValMin, std::bit_cast<int32_t>(AValeur));
  }
  void SetValeurMot1(const TypeDomaine& ADomaine, int16_t AValeur);
  void SetValeurMot2(const TypeDomaine& ADomaine, int16_t AValeur);

  // --- Whole array.
  void Copier(const TFixedArrayOfTypeValeur& ASource) { FValeurs = ASource.FValeurs; }
  void Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine);
  // The weeks of the domain whose source value is AValeurEntiere (MaxInt: any).
  void Copier(const TFixedArrayOfTypeValeur& ASource, const TypeDomaine& ADomaine,
              int32_t AValeurEntiere);
  void RemplacerValeurEntiere(int32_t AAncienneValeur, int32_t ANouvelleValeur,
                              const TypeDomaine& ADomaineFiltre);
  // The value inside the domain, 0 outside.
  void Initialiser(int32_t AValeurInitiale, const TypeDomaine& ADomaineFiltre);
  void Initialiser(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaineFiltre);

  // Sticky saturating additions (TMethodesMathematique::IncrementerSansDebordement).
  void Ajouter(int32_t AValeur, int32_t ASemaine);
  void Ajouter(int32_t AValeur, const TypeDomaine& ADomaine);
  void Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);
  void Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, int32_t ASemaine);
  void Ajouter(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine);
  void PrendreMaxValeurEntiere(const TFixedArrayOfTypeValeur& AValeurs,
                               const TypeDomaine& ADomaine);

  // Consumption. Week forms: true while the value still has something.
  // Domain forms: the weeks whose value was used up.
  bool Enlever(int32_t AValeur, int32_t ASemaine);
  TypeDomaine Enlever(int32_t AValeur, const TypeDomaine& ADomaine);
  bool EnleverBits(TypeBitSetValeur AValeur, int32_t ASemaine);
  TypeDomaine EnleverBits(TypeBitSetValeur AValeur, const TypeDomaine& ADomaine);
  bool Enlever(int16_t AValeurMot1, int16_t AValeurMot2, int32_t ASemaine);
  TypeDomaine Enlever(int16_t AValeurMot1, int16_t AValeurMot2, const TypeDomaine& ADomaine);

  friend bool operator==(const TFixedArrayOfTypeValeur&, const TFixedArrayOfTypeValeur&) = default;

 private:
  int32_t GetValeur2MotsBrut(const TypeDomaine& ADomaine) const;
  static size_t Case(int32_t ASemaine) {
    assert(ASemaine >= KPremiereSemaineDomaine && ASemaine <= KDerniereSemaineDomaine &&
           "week 1..52");
    return size_t(ASemaine - 1);
  }

  std::array<int32_t, 52> FValeurs;  // weeks 1..52 at 0..51
};

// A set of places 0..255.
struct TypeEnsemblePlaces {
  std::array<uint64_t, 4> Mots{};

  // A place above 255 is ignored.
  void Inclure(int32_t APlace) {
    if (APlace >= 0 && APlace < 256) Mots[size_t(APlace) >> 6] |= uint64_t(1) << (APlace & 63);
  }
  bool Contient(int32_t APlace) const {
    return APlace >= 0 && APlace < 256 && ((Mots[size_t(APlace) >> 6] >> (APlace & 63)) & 1);
  }
  void Unir(const TypeEnsemblePlaces& A) {
    for (size_t i = 0; i < 4; ++i) Mots[i] |= A.Mots[i];
  }
  void Soustraire(const TypeEnsemblePlaces& A) {
    for (size_t i = 0; i < 4; ++i) Mots[i] &= ~A.Mots[i];
  }
  int32_t Nombre() const {
    int32_t n = 0;
    for (uint64_t m : Mots) n += std::popcount(m);
    return n;
  }
  void Vider() { Mots = {}; }
  friend bool operator==(const TypeEnsemblePlaces&, const TypeEnsemblePlaces&) = default;
};

// Occupation by zone of the day.
enum class TypeZoneJournee : uint8_t { ZMatin, ZDemiPension, ZApresMidi };
// A set of days of the week, bit n for day n.
using TypeJoursOccupes = uint8_t;
using TypeOccupationHebdomadaireParZone = std::array<TypeJoursOccupes, 3>;
using TypeOccupationAnnuelleParZone = TTableauParSemaine<TypeOccupationHebdomadaireParZone>;

// The year's week-A weeks for SemaineA, week-B weeks for SemaineB, every
// week of the year for SemaineAB, nothing for any other kind.
TypeDomaine DomaineDeLaPeriode(const TBaseXiSco& ABase, TypeGenrePeriode APeriode);

}  // namespace tessaron
