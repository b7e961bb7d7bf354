// The single-user settings: setters, defaults, snapshot and login rights.
#include "school/model/settings/ParametresMonoposte.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/MethodesValeurs.h"

namespace tessaron {

// Holds the passwords, digests, rights and authorisations of two protected modes, and works out
// the rights of a logged-in user. Passwords and digests are addressed by mode 1 or 2, rights and
// authorisations by index 0 or 1; both end as positions 0 and 1 of two-element arrays. A setter
// compares first, then calls DebuterModification before it touches the field, so that the snapshot
// holds the old value. The two rollback methods must go through the fields in the same order,
// because nothing in the data names a field.
TS_RESOURCESTRING(RS_ModeMonoposteHorsLimites, u"Mode monoposte %d hors limites");

namespace {

// Mode 1 gives position 0 and mode 2 gives position 1. The test has to come before the
// subtraction: mode 0 would become -1, which as a size_t is a huge position far outside the
// arrays.
size_t RangModeMonoposte(int32_t AMode) {
  if (AMode != 1 && AMode != 2) throw ERangeError(Format(RS_ModeMonoposteHorsLimites, {AMode}));
  return static_cast<size_t>(AMode - 1);
}

// The index is already the array position, so nothing is subtracted. Index 1 therefore designates
// the same slot as mode 2.
size_t RangIndiceMonoposte(int32_t AIndice) {
  if (AIndice != 0 && AIndice != 1)
    throw ERangeError(Format(RS_ModeMonoposteHorsLimites, {AIndice}));
  return static_cast<size_t>(AIndice);
}

// Nine one-byte rights, two 32-bit values and five more rights make 9 + 8 + 5 = 22 bytes.
// LireDroitsMonoposte repeats this order, so a change here needs the same change there.
void EcrireDroitsMonoposte(const TypeDroitsModeMonoposte& d, IFormatter* f,
                           TCustomFormatSerialisation* s) {
  for (size_t k = 0; k < 9; ++k) TMethodesBooleen::Serialiser(d.Droits[k], f, s);
  TMethodesCardinal::Serialiser(d.Valeur1, f, s);
  TMethodesCardinal::Serialiser(d.Valeur2, f, s);
  for (size_t k = 9; k < 14; ++k) TMethodesBooleen::Serialiser(d.Droits[k], f, s);
}

TypeDroitsModeMonoposte LireDroitsMonoposte(IFormatter* f, TCustomFormatSerialisation* s) {
  TypeDroitsModeMonoposte d;
  for (size_t k = 0; k < 9; ++k) d.Droits[k] = TMethodesBooleen::Deserialiser(f, s);
  d.Valeur1 = TMethodesCardinal::Deserialiser(f, s);
  d.Valeur2 = TMethodesCardinal::Deserialiser(f, s);
  for (size_t k = 9; k < 14; ++k) d.Droits[k] = TMethodesBooleen::Deserialiser(f, s);
  return d;
}

// Takes 9 + 8 + 3 = 20 bytes, the last two being the same right.
void EcrireAutorisationsMonoposte(const TypeAutorisationsModeMonoposte& a, IFormatter* f,
                                  TCustomFormatSerialisation* s) {
  for (size_t k = 0; k < 9; ++k) TMethodesBooleen::Serialiser(a.Droits[k], f, s);
  TMethodesCardinal::Serialiser(a.Valeur1, f, s);
  TMethodesCardinal::Serialiser(a.Valeur2, f, s);
  TMethodesBooleen::Serialiser(a.Droits[9], f, s);
  TMethodesBooleen::Serialiser(a.Droits[10], f, s);
  TMethodesBooleen::Serialiser(a.Droits[10], f, s);
}

TypeAutorisationsModeMonoposte LireAutorisationsMonoposte(IFormatter* f,
                                                          TCustomFormatSerialisation* s) {
  TypeAutorisationsModeMonoposte a;
  for (size_t k = 0; k < 9; ++k) a.Droits[k] = TMethodesBooleen::Deserialiser(f, s);
  a.Valeur1 = TMethodesCardinal::Deserialiser(f, s);
  a.Valeur2 = TMethodesCardinal::Deserialiser(f, s);
  a.Droits[9] = TMethodesBooleen::Deserialiser(f, s);
  // The first copy of right 11 is read and dropped. Without this call the next read would take the
  // first copy, and everything after the record would be read one byte too early.
  TMethodesBooleen::Deserialiser(f, s);
  a.Droits[10] = TMethodesBooleen::Deserialiser(f, s);
  return a;
}

}  // namespace

// Builds a new record on each call without consulting any settings object, so changes to the
// stored rights do not reach a user in mode 0.
TypeDroitsModeMonoposte DroitsModeParDefaut() {
  TypeDroitsModeMonoposte d;
  d.Droits.fill(true);
  d.Droits[13] = false;
  d.Valeur1 = 0;
  d.Valeur2 = 1;
  return d;
}

TypeDroitsModeMonoposte DroitsModeComplets() {
  TypeDroitsModeMonoposte d;
  d.Droits.fill(true);
  d.Valeur1 = 52;
  d.Valeur2 = 52;
  return d;
}

const TypeMotDePasseChiffre& TParametresMonoposte::MotDePasse(int32_t AMode) const {
  return FMotsDePasse[RangModeMonoposte(AMode)];
}

const TypeEmpreinteMotDePasseMonoposte& TParametresMonoposte::Empreinte(int32_t AMode) const {
  return FEmpreintes[RangModeMonoposte(AMode)];
}

const TypeDroitsModeMonoposte& TParametresMonoposte::DroitsMode(int32_t AIndice) const {
  return FDroits[RangIndiceMonoposte(AIndice)];
}

const TypeAutorisationsModeMonoposte& TParametresMonoposte::AutorisationsMode(
    int32_t AIndice) const {
  return FAutorisations[RangIndiceMonoposte(AIndice)];
}

// Throws through RangModeMonoposte where SetMotDePasse would silently return.
void TParametresMonoposte::AffecterEmpreinte(int32_t AMode,
                                             const TypeEmpreinteMotDePasseMonoposte& AEmpreinte) {
  FEmpreintes[RangModeMonoposte(AMode)] = AEmpreinte;
}

void TParametresMonoposte::SetMotDePasse(int32_t AMode, const TypeMotDePasseChiffre& AMotDePasse) {
  if (AMode != 1 && AMode != 2) return;
  auto& LStocke = FMotsDePasse[static_cast<size_t>(AMode - 1)];
  // The comparison mode counts as well as the bytes: the same encrypted value under another
  // comparison mode is a change. When both match, neither a snapshot nor a record is made.
  if (LStocke.FValeurChiffree == AMotDePasse.FValeurChiffree &&
      LStocke.FModeComparaison == AMotDePasse.FModeComparaison)
    return;
  // Has to precede the assignment, otherwise a rollback would bring back the new password.
  DebuterModification();
  LStocke = AMotDePasse;
  // Inhibition suppresses the record alone; the snapshot has been requested and the new password
  // stays in place.
  if (!EnregistrementInhibe())
    EnregistrerModification(AMode == 1 ? NoMotDePasseMode1 : NoMotDePasseMode2,
                            {CreerParametreString(UString(), UString())});
}

void TParametresMonoposte::SetDroitsMode(int32_t AIndice, const TypeDroitsModeMonoposte& ADroits) {
  if (AIndice != 0 && AIndice != 1) return;
  auto& LStocke = FDroits[static_cast<size_t>(AIndice)];
  // The defaulted equality compares the 14 rights and both values, so a single differing flag is
  // enough to go on.
  if (LStocke == ADroits) return;
  DebuterModification();
  LStocke = ADroits;
}

void TParametresMonoposte::SetAutorisationsMode(
    int32_t AIndice, const TypeAutorisationsModeMonoposte& AAutorisations) {
  if (AIndice != 0 && AIndice != 1) return;
  auto& LStocke = FAutorisations[static_cast<size_t>(AIndice)];
  if (LStocke == AAutorisations) return;
  DebuterModification();
  LStocke = AAutorisations;
}

// Assigns the fields directly, without passing through the setters, so no snapshot is requested
// and no change is recorded.
void TParametresMonoposte::InitialiserValeursParDefaut() {
  FAutorisationsGenerales.Droits.fill(true);
  FAutorisationsGenerales.Droits[8] = false;
  FAutorisationsGenerales.Valeur1 = 0;
  FAutorisationsGenerales.Valeur2 = 1;
  FNumeroMode = 0;
  FMotsDePasse = {};
  for (size_t i = 0; i < 2; ++i) {
    // Rights 1 to 7 and 10: granted in index 0, withdrawn in index 1; the
    // others keep their values.
    auto& a = FAutorisations[i];
    // The comparison supplies the value itself: true on the first pass, false on the second.
    for (size_t k = 0; k < 7; ++k) a.Droits[k] = i == 0;
    a.Droits[9] = i == 0;
    a.Valeur1 = 0;
    a.Valeur2 = 1;
  }
  FDroits[0].Droits.fill(true);
  FDroits[0].Droits[12] = false;
  FDroits[0].Valeur1 = 0;
  FDroits[0].Valeur2 = 1;
  // Clears the 14 rights and both values, which is why Valeur2 is set after this line and not
  // before.
  FDroits[1] = {};
  FDroits[1].Valeur2 = 1;
}

void TParametresMonoposte::SerialiserPourRollback(IFormatter* f, TCustomFormatSerialisation* s) {
  f->EcrireByte(FNumeroMode);
  for (size_t m = 0; m < 2; ++m) {
    TMethodesString::Serialiser(FMotsDePasse[m].VersChaine(), f, s);
    // The digest has a fixed size of 16, so it goes out raw with no length before it.
    f->EcrireOctets(FEmpreintes[m].data(), static_cast<int32_t>(FEmpreintes[m].size()));
  }
  for (const auto& d : FDroits) EcrireDroitsMonoposte(d, f, s);
  for (const auto& a : FAutorisations) EcrireAutorisationsMonoposte(a, f, s);
  EcrireAutorisationsMonoposte(FAutorisationsGenerales, f, s);
}

void TParametresMonoposte::DeserialiserPourRollback(IFormatter* f, TCustomFormatSerialisation* s) {
  uint8_t LMode = 0;
  f->LireByte(LMode);
  // Everything is read into locals first. If a read throws halfway, the fields still hold their
  // previous contents.
  std::array<TypeMotDePasseChiffre, 2> LMots;
  std::array<TypeEmpreinteMotDePasseMonoposte, 2> LEmpreintes{};
  for (size_t m = 0; m < 2; ++m) {
    LMots[m] = TypeMotDePasseChiffre::DepuisChaine(TMethodesString::Deserialiser(f, s));
    f->LireOctets(LEmpreintes[m].data(), static_cast<int32_t>(LEmpreintes[m].size()));
  }
  std::array<TypeDroitsModeMonoposte, 2> LDroits;
  for (auto& d : LDroits) d = LireDroitsMonoposte(f, s);
  std::array<TypeAutorisationsModeMonoposte, 2> LAutorisations;
  for (auto& a : LAutorisations) a = LireAutorisationsMonoposte(f, s);
  const auto LGenerales = LireAutorisationsMonoposte(f, s);
  // Reached once the last record has been read; from here on there is no more input to fail on.
  FNumeroMode = LMode;
  FMotsDePasse = std::move(LMots);
  FEmpreintes = LEmpreintes;
  FDroits = LDroits;
  FAutorisations = LAutorisations;
  FAutorisationsGenerales = LGenerales;
}

TypeDroitsModeMonoposte DroitsUtilisateurMonoposte(const TParametresMonoposte& AParametres,
                                                   uint32_t AMode) {
  // Modes 0 and above 2 are settled before the subtraction, since 0 - 1 would wrap in an unsigned
  // type. What remains is mode 1 or 2, giving index 0 or 1, so DroitsMode cannot throw here.
  if (AMode == 0) return DroitsModeParDefaut();
  if (AMode > 2) return DroitsModeComplets();
  return AParametres.DroitsMode(static_cast<int32_t>(AMode - 1));
}

}  // namespace tessaron
