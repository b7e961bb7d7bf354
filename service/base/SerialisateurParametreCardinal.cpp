/*
 * Moves an unsigned 32-bit parameter between raw memory, its holder and a formatter. The formatter
 * paths reach the holder's value through LireValeur and EcrireValeur, which check the holder's
 * class, while the memory paths handle four bare bytes. Binding to a type ends in LierTypeLocal,
 * which keeps the accepted type in FType.
 */
#include "service/base/SerialisateurParametreCardinal.h"

#include <cstring>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace {

// A null holder makes the dynamic_cast give null too, so it raises EInvalidCast just as a holder
// of another class does.
TConteneurParametreCardinal& ConteneurCardinal(TConteneurParametre* AConteneur) {
  auto* c = dynamic_cast<TConteneurParametreCardinal*>(AConteneur);
  if (!c) throw EInvalidCast(u"TConteneurParametreCardinal");
  return *c;
}

}  // namespace

TConteneurParametre* TSerialisateurParametreCardinal::CreerConteneur(const UString& ANom) {
  return new TConteneurParametreCardinal(ANom);
}

// memmove lets the two areas overlap. The flag is ignored because four plain bytes own nothing to
// release.
void TSerialisateurParametreCardinal::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
  std::memmove(APtrDst, APtrSrc, 4);
}

void TSerialisateurParametreCardinal::ReinitialiserMemoire(void* APtrValeur, bool) {
  std::memset(APtrValeur, 0, 4);
}

void TSerialisateurParametreCardinal::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                             IFormatter* AFormateur, bool) {
  AFormateur->EcrireCardinal(LireValeur(AConteneur));
}

void TSerialisateurParametreCardinal::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                             IFormatter* AFormateur, bool) {
  EcrireValeur(AConteneur, LireCardinalExistant(AFormateur));
}

void TSerialisateurParametreCardinal::LierTypeLocal(const TInfoType* AType) {
  if (!AType || AType->Genre != tkInteger || AType->Taille32 != 4 || AType->TailleCpp != 4)
    ErreurType(AType);
  FType = AType;
}

bool TSerialisateurParametreCardinal::LierAuParametreLocal(
    const TInfoParametreServiceInvocable& ALocal) {
  // The size is tested before the type: an 8-byte parameter gives false and leaves FType as it
  // was, while a 4-byte one that is no integer goes on to the type error.
  if (ALocal.TailleMemoireEx() != 4) return false;
  LierTypeLocal(ALocal.FType);
  return true;
}

uint32_t TSerialisateurParametreCardinal::LireValeur(TConteneurParametre* AConteneur) {
  return ConteneurCardinal(AConteneur).FValeur;
}

void TSerialisateurParametreCardinal::EcrireValeur(TConteneurParametre* AConteneur,
                                                   uint32_t AValeur) {
  ConteneurCardinal(AConteneur).FValeur = AValeur;
}

uint32_t TSerialisateurParametreCardinal::LireCardinalExistant(IFormatter* AFormateur) {
  uint32_t r = 0;
  // Failure shows in the return code alone, since 0 is also a valid value.
  if (AFormateur->LireCardinal(r) == -1) throw EReadError(Charger(RS_ErreurLectureFlux));
  return r;
}

TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurParametreCardinal);

}  // namespace tessaron
