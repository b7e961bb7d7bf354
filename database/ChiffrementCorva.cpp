// The keystream cipher of passwords and logins, its settings and containers.
#include "database/ChiffrementCorva.h"

#include <iterator>
#include <memory>
#include <mutex>
#include <optional>

#include "database/NombreAleatoire.h"
#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {

constexpr size_t KTailleSel = 4;
constexpr size_t KTailleBloc = 16;

// s = X + Y + K; K grows; X takes Y's old value; Y takes s with its bytes swapped.
inline uint16_t Pas(uint16_t& X, uint16_t& Y, uint16_t& K) {
  uint16_t s = static_cast<uint16_t>(X + Y + K);
  ++K;
  X = Y;
  s = static_cast<uint16_t>((s << 8) | (s >> 8));
  Y = s;
  return s;
}

// The keystream generator, four registers, two counters and a table, all in
// unsigned 16-bit arithmetic, XORs ACompte bytes (even) of ASource into
// ADestination. The registers are locals and the table of the usual sizes
// an array of the call: no store to the table can change a register, and a
// container needs no allocation.
void XorFluxCle(const TConstantesFluxCle& c, std::span<const uint8_t> ACle, const uint8_t* s,
                uint8_t* d, size_t ACompte) {
  uint16_t R0 = c.R0, R1 = c.R1, R2 = c.R2, R3 = c.R3, K1 = c.K1, K2 = c.K2;
  const uint32_t LTaille = c.TailleTable;
  uint16_t LLocale[256];
  std::unique_ptr<uint16_t[]> LTas;
  uint16_t* LTable = LLocale;
  if (LTaille > std::size(LLocale)) {
    LTas = std::make_unique_for_overwrite<uint16_t[]>(LTaille);
    LTable = LTas.get();
  }
  for (uint8_t b : ACle) {
    // Each assignment follows the step's own changes and replaces them.
    R0 = static_cast<uint16_t>(Pas(R0, R1, K1) + b);
    R2 = static_cast<uint16_t>(Pas(R0, R3, K1) + b);
    R1 = static_cast<uint16_t>(Pas(R2, R1, K1) + b);
    R3 = static_cast<uint16_t>(Pas(R2, R3, K1) + b);
  }
  for (uint32_t i = 0; i < LTaille; ++i) LTable[i] = Pas(R0, R1, K1);
  for (size_t i = 0; i < ACompte; i += 2) {
    const size_t j = Pas(R2, R3, K2) % LTaille;
    const uint16_t LMot = LTable[j];
    LTable[j] = Pas(R0, R1, K1);
    d[i] = static_cast<uint8_t>(s[i] ^ (LMot & 0xFF));
    d[i + 1] = static_cast<uint8_t>(s[i + 1] ^ (LMot >> 8));
  }
}

std::mutex& MutexConstantes() {
  static std::mutex* LMutex = new std::mutex;  // never destroyed: used at exit
  return *LMutex;
}

std::optional<TConstantesFluxCle>& ConstantesEnCours() {
  static std::optional<TConstantesFluxCle> LConstantes;
  return LConstantes;
}

void Lire16(HKEY ARacine, UStringView AChemin, const char16_t* ANom, uint16_t& AValeur) {
  TValeurRegistre v;
  if (!TMagasinCles::LireValeur(ARacine, AChemin, ANom, v)) return;
  if (v.Type != rdInteger || v.Entier > 0xFFFF)
    throw ERangeError(Format(RS_ReglageChiffrementInvalide, {ANom, AChemin}));
  AValeur = static_cast<uint16_t>(v.Entier);
}

}  // namespace

TConstantesFluxCle TChiffrementCorva::LireConstantes(HKEY ARacine, UStringView AChemin) {
  TConstantesFluxCle c = KConstantesFluxCleParDefaut;
  Lire16(ARacine, AChemin, u"R0", c.R0);
  Lire16(ARacine, AChemin, u"R1", c.R1);
  Lire16(ARacine, AChemin, u"R2", c.R2);
  Lire16(ARacine, AChemin, u"R3", c.R3);
  Lire16(ARacine, AChemin, u"K1", c.K1);
  Lire16(ARacine, AChemin, u"K2", c.K2);
  TValeurRegistre v;
  if (TMagasinCles::LireValeur(ARacine, AChemin, u"TailleTable", v)) {
    if (v.Type != rdInteger || v.Entier < 1 || v.Entier > 65536)
      throw ERangeError(Format(RS_ReglageChiffrementInvalide, {u"TailleTable", AChemin}));
    c.TailleTable = v.Entier;
  }
  return c;
}

TConstantesFluxCle TChiffrementCorva::Constantes() {
  std::lock_guard LVerrou(MutexConstantes());
  auto& c = ConstantesEnCours();
  if (!c) c = LireConstantes(HKEY_LOCAL_MACHINE, KCleReglagesChiffrement);
  return *c;
}

void TChiffrementCorva::DefinirConstantes(const TConstantesFluxCle& AConstantes) {
  if (AConstantes.TailleTable < 1 || AConstantes.TailleTable > 65536)
    throw ERangeError(
        Format(RS_ReglageChiffrementInvalide, {u"TailleTable", KCleReglagesChiffrement}));
  std::lock_guard LVerrou(MutexConstantes());
  ConstantesEnCours() = AConstantes;
}

void TChiffrementCorva::AppliquerFluxCle(const void* ASource, void* ADestination, size_t ACompte,
                                         std::span<const uint8_t> ACle) {
  if (ACompte % 2 != 0) throw ERangeError(Charger(RS_TamponChiffrementImpair));
  XorFluxCle(Constantes(), ACle, static_cast<const uint8_t*>(ASource),
             static_cast<uint8_t*>(ADestination), ACompte);
}

std::vector<uint8_t> TChiffrementCorva::Chiffrer(std::span<const uint8_t> AClair) {
  const size_t LPadding = KTailleBloc - AClair.size() % KTailleBloc;
  std::vector<uint8_t> r(KTailleSel + AClair.size() + LPadding);
  const uint32_t LSel = NombreAleatoire();
  for (size_t i = 0; i < KTailleSel; ++i) r[i] = static_cast<uint8_t>(LSel >> (8 * i));
  std::copy(AClair.begin(), AClair.end(), r.begin() + KTailleSel);
  std::fill(r.begin() + static_cast<ptrdiff_t>(KTailleSel + AClair.size()), r.end(),
            static_cast<uint8_t>(LPadding));
  uint8_t* LDonnees = r.data() + KTailleSel;
  AppliquerFluxCle(LDonnees, LDonnees, r.size() - KTailleSel, std::span(r.data(), KTailleSel));
  return r;
}

bool TChiffrementCorva::Dechiffrer(std::span<const uint8_t> AConteneur,
                                   std::vector<uint8_t>& AClair) {
  AClair.clear();
  if (AConteneur.size() <= KTailleSel || (AConteneur.size() - KTailleSel) % KTailleBloc != 0)
    return false;
  // Deciphered in place: AClair's room is reused from one container to the next.
  std::vector<uint8_t>& LDonnees = AClair;
  LDonnees.resize(AConteneur.size() - KTailleSel);
  AppliquerFluxCle(AConteneur.data() + KTailleSel, LDonnees.data(), LDonnees.size(),
                   AConteneur.first(KTailleSel));
  const uint8_t n = LDonnees.back();
  bool LValide = n >= 1 && n <= KTailleBloc && n <= LDonnees.size();
  for (size_t i = LDonnees.size() - n; LValide && i < LDonnees.size(); ++i)
    LValide = LDonnees[i] == n;
  if (!LValide) {
    AClair.clear();
    return false;
  }
  LDonnees.resize(LDonnees.size() - n);  // the padding
  return true;
}

std::vector<uint8_t> TChiffrementCorva::DechiffrerOuErreur(std::span<const uint8_t> AConteneur) {
  std::vector<uint8_t> r;
  if (!Dechiffrer(AConteneur, r)) throw Exception(Charger(RS_ErreurDechiffrement));
  return r;
}

UString TChiffrementCorva::DecoderAncienneForme(std::span<const uint8_t> AForme) {
  if (AForme.size() <= KTailleSel) return {};
  // Whole characters only.
  std::vector<uint8_t> LDonnees((AForme.size() - KTailleSel) & ~size_t(1));
  AppliquerFluxCle(AForme.data() + KTailleSel, LDonnees.data(), LDonnees.size(),
                   AForme.first(KTailleSel));
  UString r;
  for (size_t i = 0; i < LDonnees.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(LDonnees[i] | (LDonnees[i + 1] << 8));
    if (c == 0) break;
    r += c;
  }
  return r;
}

}  // namespace tessaron
