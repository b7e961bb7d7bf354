// The creation parameters of a school base: the shape of the weekly grid of
// a base to be created (working days, first day of the week, places per
// sequence, sequences per day, duration of a sequence), carried to the
// server with a creation order as 32 raw bytes and applied to the new base.
//
// The 32 bytes, little-endian: JoursOuvres 7 bytes (0 or 1) at 0, padding
// at 7, PremierJourSemaine at 8, PlacesParSequence at 12, SequencesParJour
// at 16 (32-bit unsigned each), padding 20 to 23, DureeSequence (8-byte
// real, in days) at 24.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/serialisation/Serialisation.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

class TNetBase;

inline constexpr size_t KTailleParametresGrilleNouvelleBase = 32;
using TypeOctetsGrilleNouvelleBase = std::array<uint8_t, KTailleParametresGrilleNouvelleBase>;

// The defaults of a new base: the country's places and sequences, the
// default duration of a sequence, Monday first, Monday to Saturday worked.
void InitialiserGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AGrille);
// The 32 bytes of the grid, padding zero.
TypeOctetsGrilleNouvelleBase OctetsGrilleNouvelleBase(
    const TypeParametresGrilleNouvelleBase& AGrille);
// The grid of 32 bytes; a working-day byte other than 0 reads as worked.
TypeParametresGrilleNouvelleBase GrilleNouvelleBaseDepuisOctets(
    const TypeOctetsGrilleNouvelleBase& AOctets);

struct IParametrageCreationBase : public virtual IInterface {
  TS_INTERFACE(IParametrageCreationBase, "{BA713334-CA7E-4C15-9A07-8822D027A92D}");
  // Sets every parameter set of the school base of ANetBase to its defaults,
  // the grid from the held description first; false when ANetBase holds no
  // school base.
  virtual bool AppliquerALaBase(TNetBase* ANetBase) = 0;
  // Takes the held description from the grid of the school base of ANetBase
  // (padding zero); nothing when ANetBase holds no school base.
  virtual void LireDepuisLaBase(TNetBase* ANetBase) = 0;
};

class TParametrageCreationBaseSCO : public TObjetSerialisable,
                                    public virtual IParametrageCreationBase {
 public:
  TS_CLASSE(TParametrageCreationBaseSCO, TObjetSerialisable)
  TS_INTERFACES(IParametrageCreationBase)
  // Holds the defaults of a new base.
  explicit TParametrageCreationBaseSCO(bool ALibererSurDerniereReference = true);

  // The 32 bytes as one raw block; reading takes them back as they were,
  // padding included, and raises EReadError on a short stream (the object
  // unchanged).
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  bool AppliquerALaBase(TNetBase* ANetBase) override;
  void LireDepuisLaBase(TNetBase* ANetBase) override;

  TypeParametresGrilleNouvelleBase Grille() const {
    return GrilleNouvelleBaseDepuisOctets(FOctets);
  }
  void SetGrille(const TypeParametresGrilleNouvelleBase& AGrille) {
    FOctets = OctetsGrilleNouvelleBase(AGrille);
  }
  const TypeOctetsGrilleNouvelleBase& Octets() const { return FOctets; }
  void SetOctets(const TypeOctetsGrilleNouvelleBase& AOctets) { FOctets = AOctets; }

 private:
  TypeOctetsGrilleNouvelleBase FOctets{};
};

}  // namespace tessaron
