// The school base's layouts: name translation, version-only readers and the
// registry in its order.
#include "school/files/ListeNetFormatterClassSco.h"

#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace {

// Reads version numbers at fixed places of base files, renames two tables of older files and lists
// the layouts in the order they are tried. LireVersion calls the layout's LireNumeros, which goes
// through LireDansBloc or LireMots to LnfLireA, where missing bytes raise. LireVersion and
// TestVersionAncienne turn that exception into a result and put the stream back, so that one
// layout's attempt does not disturb the next.
uint16_t LnfMot(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Only a to z are folded; accented letters must match exactly.
bool LnfEgauxSansCasse(const UString& A, const char16_t* B) {
  const UString LB(B);
  if (A.size() != LB.size()) return false;
  auto Majuscule = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
  for (size_t i = 0; i < A.size(); ++i)
    if (Majuscule(A[i]) != Majuscule(LB[i])) return false;
  return true;
}

// Reads ACompte bytes at AOffset of AFlux into ATampon; raises EReadError
// when they are not all there. The position is left after them.
void LnfLireA(TStream* AFlux, int64_t AOffset, uint8_t* ATampon, int64_t ACompte) {
  // Subtracting from the size avoids overflowing AOffset + ACompte, and an offset past the end
  // leaves a negative remainder that is refused too. The stream has not moved yet at this point.
  if (AOffset < 0 || AFlux->GetSize() - AOffset < ACompte)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  AFlux->SetPosition(AOffset);
  AFlux->ReadBuffer(ATampon, ACompte);
}

}  // namespace

bool TestVersionAncienne(TStream* AFlux, int64_t AOffset) {
  if (!AFlux) return false;
  const int64_t LPosition = AFlux->GetPosition();
  bool r = false;
  try {
    uint8_t o[10];
    LnfLireA(AFlux, AOffset, o, 10);
    // Words 8, 0, 12, 5, 0 pass; a first Word of 11 fails. A stream too short for the 10 bytes
    // answers false through the catch.
    r = LnfMot(o) <= 10 && LnfMot(o + 2) == 0 && LnfMot(o + 4) < 100 && LnfMot(o + 6) < 100 &&
        LnfMot(o + 8) == 0;
  } catch (const Exception&) {
    r = false;
  }
  AFlux->SetPosition(LPosition);
  return r;
}

void TCustomNetDataBaseFormatterSco::TraduireNomNetDonnee(const UString& ANom,
                                                          const TypeVersion& AVersion,
                                                          UString& ANomTraduit) {
  ANomTraduit = ANom;
  // Strictly below 23: a file of version 23 keeps its names.
  if (!(AVersion < TypeVersion{23})) return;
  if (LnfEgauxSansCasse(ANom, u"RELATIONOBSERVATIONPROFESSEUR"))
    ANomTraduit = u"RELATIONOBSERVATIONINDIVIDU";
  else if (LnfEgauxSansCasse(ANom, u"OBSERVATIONPROFESSEURELEVE"))
    ANomTraduit = u"OBSERVATIONINDIVIDUELEVE";
}

int32_t TNetFormatterVersionSeule::LireVersion(TypeVersion& AVersion,
                                               TypeProduitCorvalis& AProduit) {
  AProduit = ProduitClasse();
  TStream* f = GetFlux();
  const int64_t LPosition = f->GetPosition();
  int32_t r = 1;
  try {
    AVersion = LireNumeros();
  } catch (const Exception& x) {
    // AVersion keeps the caller's value, since LireNumeros raised before the assignment, but
    // AProduit is already set. The position is noted before the stream is put back.
    r = ResultatEchec();
    NoterEchecVersion(f->GetPosition(), x.Message());
  }
  f->SetPosition(LPosition);
  return r;
}

TypeVersion TNetFormatterVersionSeule::LireDansBloc(int64_t ADebut, int32_t ATailleBloc,
                                                    int32_t AOffset) {
  // The whole block must be there, even past the numbers, and AOffset + 12 must fall inside it.
  // For TWinFormatterKIV10 (20, 276, 256) the numbers are file bytes 276, 280, 284 and 288, and
  // the file needs 296 bytes.
  std::vector<uint8_t> LBloc(static_cast<size_t>(ATailleBloc));
  LnfLireA(GetFlux(), ADebut, LBloc.data(), ATailleBloc);
  // The low byte of each 32-bit value.
  return TypeVersion{LBloc[static_cast<size_t>(AOffset)], LBloc[static_cast<size_t>(AOffset) + 4],
                     LBloc[static_cast<size_t>(AOffset) + 8],
                     LBloc[static_cast<size_t>(AOffset) + 12]};
}

TypeVersion TNetFormatterVersionSeule::LireMots(int64_t AOffset) {
  uint8_t o[8];
  LnfLireA(GetFlux(), AOffset, o, 8);
  // Low byte of each Word: 0C 00 03 00 01 00 07 00 gives 12, 3, 1, 7.
  return TypeVersion{o[0], o[2], o[4], o[6]};
}

void TListeNetFormatterClassSco::DeclarerFormatters() {
  FFormatterCourant = ClasseNetFormatter<TNetFormatterSco22>();
  // TQrvFormatterFichierQrvAncien accepts on content, yet cannot take a file meant for
  // TQrvFormatterQRVMonoFichier after it: its test wants a first Word of at most 10, and 0x0B50 is
  // 2896.
  FFormatters = {
      ClasseNetFormatter<TNetFormatterSco22>(),
      ClasseNetFormatter<TWinFormatterKIV10>(),
      ClasseNetFormatter<TWinFormatterKIVAvant10>(),
      ClasseNetFormatter<TWinFormatterKIV14>(),
      ClasseNetFormatter<TWinFormatterKIV15>(),
      ClasseNetFormatter<TWinFormatterKIV16>(),
      ClasseNetFormatter<TQrvFormatterFichierQrv>(),
      ClasseNetFormatter<TQrvFormatterFichierQrvAgrege>(),
      ClasseNetFormatter<TQrvFormatterFichierQrvAncien>(),
      ClasseNetFormatter<TQrvFormatterMalVeroAncienMonoFichier>(),
      ClasseNetFormatter<TQrvFormatterQRVMonoFichier>(),
  };
}

}  // namespace tessaron
