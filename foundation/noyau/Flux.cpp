// Stream implementations.
#include "foundation/noyau/Flux.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron {

// Measured by going to the end and back, so the position is the same afterwards. TFileStream
// relies on this version.
int64_t TStream::GetSize() {
  int64_t LPosition = Seek(0, soCurrent);
  int64_t LTaille = Seek(0, soEnd);
  Seek(LPosition, soBeginning);
  return LTaille;
}

// A count of 0 returns before Read is called, so the buffer is not touched. On a short read the
// bytes obtained are already in ATampon and the position has moved.
void TStream::ReadBuffer(void* ATampon, int64_t ACompte) {
  if (ACompte != 0 && Read(ATampon, ACompte) != ACompte)
    throw EReadError(Charger(RS_ErreurLectureFlux));
}

void TStream::WriteBuffer(const void* ATampon, int64_t ACompte) {
  if (ACompte != 0 && Write(ATampon, ACompte) != ACompte)
    throw EWriteError(Charger(RS_ErreurEcritureFlux));
}

// Copies in blocks of 65536 bytes: 150000 bytes go as 65536, 65536 and 18928. If the source ends
// early, ReadBuffer raises and the blocks before it are already written.
int64_t TStream::CopyFrom(TStream& ASource, int64_t ACompte) {
  if (ACompte == 0) {
    ASource.SetPosition(0);
    ACompte = ASource.GetSize();
  }
  int64_t LTotal = ACompte;
  uint8_t LTampon[65536];
  while (ACompte > 0) {
    int64_t n = std::min<int64_t>(ACompte, sizeof LTampon);
    ASource.ReadBuffer(LTampon, n);
    WriteBuffer(LTampon, n);
    ACompte -= n;
  }
  return LTotal;
}

int64_t TMemoryStream::Read(void* ATampon, int64_t ACompte) {
  if (ACompte <= 0 || FPosition >= GetSize()) return 0;
  // Bytes written since the last landing must be recorded before the position moves over bytes
  // merely read, or those would count as changed.
  if (FDebutCourse != FPosition) Clore();
  int64_t n = std::min<int64_t>(ACompte, GetSize() - FPosition);
  std::memcpy(ATampon, FOctets.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  // The start of the run follows the position, so that what was read is left out of the next one.
  FDebutCourse = FPosition;
  return n;
}

// Records no change itself: the gap between FDebutCourse and FPosition stands for the bytes
// written until Clore turns it into a run. Successive writes thus form a single run.
int64_t TMemoryStream::Write(const void* ATampon, int64_t ACompte) {
  if (ACompte <= 0) return 0;
  const auto* o = static_cast<const uint8_t*>(ATampon);
  int64_t LFin = FPosition + ACompte;
  if (FPosition == GetSize()) {
    // Appended in one copy, without the zeros of a resize first.
    FOctets.insert(FOctets.end(), o, o + ACompte);
  } else {
    // Reached inside the content or past its end. With 12 bytes and the position at 10, writing 5
    // grows the stream to 15; from a position past the end, the resize also fills the gap with
    // zeros.
    if (LFin > GetSize()) FOctets.resize(static_cast<size_t>(LFin));
    std::memcpy(FOctets.data() + FPosition, o, static_cast<size_t>(ACompte));
  }
  FPosition = LFin;
  return ACompte;
}

int64_t TMemoryStream::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
  int64_t LBase = AOrigine == soBeginning ? 0 : (AOrigine == soCurrent ? FPosition : GetSize());
  int64_t LPosition = LBase + ADecalage;
  if (LPosition < 0) throw EStreamError(Charger(RS_FluxPositionInvalide));
  // Asking for the position through Seek(0, soCurrent) ends here, without cutting the current run.
  if (LPosition == FPosition) return FPosition;
  // Before FPosition changes, since Clore takes the end of the run from it.
  Clore();
  // Past the end, the gap is zeros once written over.
  if (LPosition > GetSize()) Marquer(GetSize(), LPosition);
  FPosition = FDebutCourse = LPosition;
  return FPosition;
}

void TMemoryStream::SetSize(int64_t ATaille) {
  if (ATaille < 0) throw EStreamError(Charger(RS_FluxPositionInvalide));
  Clore();
  // Marked before the resize, while GetSize still gives the old size. Cutting 10 bytes to 6 and
  // growing 6 to 10 both mark [6, 10).
  Marquer(std::min(ATaille, GetSize()), std::max(ATaille, GetSize()));
  FOctets.resize(static_cast<size_t>(ATaille));
  if (FPosition > ATaille) FPosition = ATaille;
  FDebutCourse = FPosition;
}

// The run still open is closed first, or the latest writes would be missing from the result.
std::vector<TMemoryStream::TPlage> TMemoryStream::PrendreChanges() {
  Clore();
  return std::exchange(FChanges, {});
}

void TMemoryStream::Clore() {
  Marquer(FDebutCourse, FPosition);
  FDebutCourse = FPosition;
}

// Adds [ADebut, AFin) to the sorted list; an empty range is ignored, so Clore may be called at any
// time.
void TMemoryStream::Marquer(int64_t ADebut, int64_t AFin) {
  if (ADebut >= AFin) return;
  // Kept in order, runs that meet merged; past a few, one run spans them all.
  constexpr size_t KMax = 16;
  // The first run that ends at or after ADebut; touching is enough to merge. With [0, 4) and [8,
  // 12) in the list, marking [4, 8) takes in both and leaves [0, 12).
  auto p = std::lower_bound(FChanges.begin(), FChanges.end(), ADebut,
                            [](const TPlage& r, int64_t d) { return r.Fin < d; });
  auto q = p;
  while (q != FChanges.end() && q->Debut <= AFin) {
    ADebut = std::min(ADebut, q->Debut);
    AFin = std::max(AFin, q->Fin);
    ++q;
  }
  p = FChanges.erase(p, q);
  FChanges.insert(p, TPlage{ADebut, AFin});
  // A seventeenth run folds the list into one range from the first start to the last end. It then
  // covers unchanged bytes too, but loses no changed one.
  if (FChanges.size() > KMax) {
    const TPlage LTout{FChanges.front().Debut, FChanges.back().Fin};
    FChanges.assign(1, LTout);
  }
}

// Only fmCreate creates a missing file, and it empties an existing one; the other modes need the
// file to be there.
TFileStream::TFileStream(const std::string& ANomFichier, TypeModeFichierFlux AMode) {
  int LDrapeaux = O_CLOEXEC;
  switch (AMode) {
    case fmCreate:
      LDrapeaux |= O_RDWR | O_CREAT | O_TRUNC;
      break;
    case fmOpenRead:
      LDrapeaux |= O_RDONLY;
      break;
    case fmOpenWrite:
      LDrapeaux |= O_WRONLY;
      break;
    case fmOpenReadWrite:
      LDrapeaux |= O_RDWR;
      break;
  }
  FDescripteur = SystemeFichiers().Ouvrir(ANomFichier, LDrapeaux, 0640);
  if (FDescripteur < 0)
    throw EStreamError(Format(RS_OuvertureFichierImpossible, {DepuisUtf8(ANomFichier)}));
}

// Also closes a descriptor taken over by the other constructor: the stream owns it either way.
TFileStream::~TFileStream() {
  if (FDescripteur >= 0) SystemeFichiers().Fermer(FDescripteur);
}

// The system may return less than asked, so the loop goes on until the count is reached. An
// interrupted call is tried again; the end of the file or another error stops it, and the caller
// sees only a short count, which ReadBuffer turns into EReadError.
int64_t TFileStream::Read(void* ATampon, int64_t ACompte) {
  int64_t LTotal = 0;
  auto* p = static_cast<uint8_t*>(ATampon);
  while (LTotal < ACompte) {
    ssize_t r =
        SystemeFichiers().Lire(FDescripteur, p + LTotal, static_cast<size_t>(ACompte - LTotal));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    LTotal += r;
  }
  return LTotal;
}

// Same loop as Read: partial writes are continued, and an error shows as a short count, which
// WriteBuffer turns into EWriteError.
int64_t TFileStream::Write(const void* ATampon, int64_t ACompte) {
  int64_t LTotal = 0;
  const auto* p = static_cast<const uint8_t*>(ATampon);
  while (LTotal < ACompte) {
    ssize_t r =
        SystemeFichiers().Ecrire(FDescripteur, p + LTotal, static_cast<size_t>(ACompte - LTotal));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    LTotal += r;
  }
  return LTotal;
}

int64_t TFileStream::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
  int LOrigine = AOrigine == soBeginning ? SEEK_SET : (AOrigine == soCurrent ? SEEK_CUR : SEEK_END);
  off_t r = SystemeFichiers().Positionner(FDescripteur, ADecalage, LOrigine);
  if (r < 0) throw EStreamError(Charger(RS_FluxPositionInvalide));
  return r;
}

void TFileStream::LancerEcritureDisque(int64_t ADebut, int64_t ATaille) {
  if (ATaille > 0) SystemeFichiers().LancerEcriture(FDescripteur, ADebut, ATaille);
}

// Does not itself bring the position back when the file gets shorter, unlike the memory stream's
// version.
void TFileStream::SetSize(int64_t ATaille) {
  if (SystemeFichiers().Tronquer(FDescripteur, ATaille) != 0)
    throw EWriteError(Charger(RS_ErreurEcritureFlux));
}

}  // namespace tessaron
