// The grid of a new base as 32 bytes, and the creation parameters object.
#include "school/base/ParametrageCreationBase.h"

#include <cstring>

#include "database/NetBase.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"
#include "school/base/BaseXiSco.h"

namespace tessaron {

// Converts the weekly grid of a new base between its typed form and a fixed 32-byte block, and
// wraps that block in a serialisable object. The object stores the bytes alone: Grille() decodes
// them on demand and SetGrille() encodes them again. The block is filled from the defaults, from
// an existing base or from a stream, and AppliquerALaBase then hands the decoded grid to the
// target base.
TS_DECLARER_CLASSE_SERIALISABLE(TParametrageCreationBaseSCO);

namespace {

// Writer and reader share these offsets, and the block travels between programs: moving one
// changes the meaning of blocks already produced.
constexpr size_t KDecalagePremierJour = 8;
constexpr size_t KDecalagePlacesParSequence = 12;
constexpr size_t KDecalageSequencesParJour = 16;
constexpr size_t KDecalageDureeSequence = 24;

// Shifts the value out lowest byte first, so the result does not depend on the processor's byte
// order: 300 over 4 bytes gives 2C 01 00 00. ADecalage + ATaille must stay within the 32 bytes,
// and ATaille within 8.
void EcrireMotGrille(TypeOctetsGrilleNouvelleBase& AOctets, size_t ADecalage, uint64_t AValeur,
                     size_t ATaille) {
  for (size_t i = 0; i < ATaille; ++i)
    AOctets[ADecalage + i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

uint64_t LireMotGrille(const TypeOctetsGrilleNouvelleBase& AOctets, size_t ADecalage,
                       size_t ATaille) {
  uint64_t r = 0;
  // Each byte is widened to 64 bits before the shift, because the duration needs shifts of up to
  // 56, too wide for an int.
  for (size_t i = 0; i < ATaille; ++i)
    r |= static_cast<uint64_t>(AOctets[ADecalage + i]) << (8 * i);
  return r;
}

// Gives null both for a null ANetBase and for one whose base is of another class, so callers have
// one test to make.
TBaseXiSco* BaseScoDuParametrage(TNetBase* ANetBase) {
  return ANetBase ? dynamic_cast<TBaseXiSco*>(ANetBase->GetBaseXi()) : nullptr;
}

}  // namespace

void InitialiserGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AGrille) {
  AGrille.InitSelonPays();
}

TypeOctetsGrilleNouvelleBase OctetsGrilleNouvelleBase(
    const TypeParametresGrilleNouvelleBase& AGrille) {
  TypeOctetsGrilleNouvelleBase r{};
  for (size_t j = 0; j < AGrille.JoursOuvres.size(); ++j) r[j] = AGrille.JoursOuvres[j] ? 1 : 0;
  EcrireMotGrille(r, KDecalagePremierJour, AGrille.PremierJourSemaine, 4);
  EcrireMotGrille(r, KDecalagePlacesParSequence, AGrille.PlacesParSequence, 4);
  EcrireMotGrille(r, KDecalageSequencesParJour, AGrille.SequencesParJour, 4);
  uint64_t LDuree = 0;
  const double LJours = static_cast<double>(AGrille.DureeSequence);
  // Copies the bit pattern of the real, so the duration comes back exactly: 0.5 day is
  // 3FE0000000000000 in hexadecimal, which puts 3F in byte 31.
  std::memcpy(&LDuree, &LJours, sizeof LDuree);
  EcrireMotGrille(r, KDecalageDureeSequence, LDuree, 8);
  return r;
}

TypeParametresGrilleNouvelleBase GrilleNouvelleBaseDepuisOctets(
    const TypeOctetsGrilleNouvelleBase& AOctets) {
  TypeParametresGrilleNouvelleBase r;
  for (size_t j = 0; j < r.JoursOuvres.size(); ++j) r.JoursOuvres[j] = AOctets[j] != 0;
  r.PremierJourSemaine = static_cast<uint32_t>(LireMotGrille(AOctets, KDecalagePremierJour, 4));
  r.PlacesParSequence =
      static_cast<uint32_t>(LireMotGrille(AOctets, KDecalagePlacesParSequence, 4));
  r.SequencesParJour = static_cast<uint32_t>(LireMotGrille(AOctets, KDecalageSequencesParJour, 4));
  const uint64_t LDuree = LireMotGrille(AOctets, KDecalageDureeSequence, 8);
  double LJours = 0;
  std::memcpy(&LJours, &LDuree, sizeof LJours);
  r.DureeSequence = TypeDuree(LJours);
  return r;
}

TParametrageCreationBaseSCO::TParametrageCreationBaseSCO(bool ALibererSurDerniereReference)
    : TObjetSerialisable(ALibererSurDerniereReference) {
  TypeParametresGrilleNouvelleBase LGrille;
  InitialiserGrilleNouvelleBase(LGrille);
  SetGrille(LGrille);
}

void TParametrageCreationBaseSCO::Serialiser(IFormatter* AFormatter,
                                             TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  if (AFormatter->EcrireOctets(FOctets.data(), static_cast<int32_t>(FOctets.size())) !=
      static_cast<int32_t>(FOctets.size()))
    throw EWriteError(Charger(RS_ErreurEcritureFlux));
}

void TParametrageCreationBaseSCO::Deserialiser(IFormatter* AFormatter,
                                               TCustomFormatSerialisation* AFormat) {
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  // The bytes go to a local block first, and FOctets is assigned only after the length check. The
  // inherited part is read before them, as Serialiser writes it.
  TypeOctetsGrilleNouvelleBase LOctets{};
  if (AFormatter->LireOctets(LOctets.data(), static_cast<int32_t>(LOctets.size())) !=
      static_cast<int32_t>(LOctets.size()))
    throw EReadError(Charger(RS_ErreurLectureFlux));
  FOctets = LOctets;
}

bool TParametrageCreationBaseSCO::AppliquerALaBase(TNetBase* ANetBase) {
  TBaseXiSco* LBase = BaseScoDuParametrage(ANetBase);
  if (!LBase) return false;
  LBase->InitialiserParametres(Grille());
  return true;
}

void TParametrageCreationBaseSCO::LireDepuisLaBase(TNetBase* ANetBase) {
  TBaseXiSco* LBase = BaseScoDuParametrage(ANetBase);
  if (!LBase) return;
  const TParametresGrille& g = *LBase->ParametresGrille();
  // The five fields that SetGrille encodes are all filled below, so no default of a new base
  // remains in the result.
  TypeParametresGrilleNouvelleBase LGrille;
  LGrille.PremierJourSemaine = g.GetPremierJourSemaine();
  for (size_t j = 0; j < LGrille.JoursOuvres.size(); ++j)
    LGrille.JoursOuvres[j] = g.GetJoursOuvres(static_cast<int32_t>(j));
  LGrille.PlacesParSequence = g.GetPlacesParSequence();
  LGrille.SequencesParJour = g.GetSequencesParJour();
  LGrille.DureeSequence = g.GetDureeSequence();
  SetGrille(LGrille);
}

}  // namespace tessaron
