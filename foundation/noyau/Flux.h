// Byte streams: the abstract TStream that formatters read and write, the
// memory stream and the file stream.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

enum TypeOrigineFlux { soBeginning, soCurrent, soEnd };

class TStream {
 public:
  virtual ~TStream() = default;
  // Reads at most ACompte bytes; returns how many were read.
  virtual int64_t Read(void* ATampon, int64_t ACompte) = 0;
  // Writes at most ACompte bytes; returns how many were written.
  virtual int64_t Write(const void* ATampon, int64_t ACompte) = 0;
  // New position; raises EStreamError on a negative result.
  virtual int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) = 0;
  virtual int64_t GetSize();
  virtual void SetSize(int64_t ATaille) = 0;

  int64_t GetPosition() { return Seek(0, soCurrent); }
  void SetPosition(int64_t APosition) { Seek(APosition, soBeginning); }
  // Bytes between the position and the end.
  int64_t Restant() { return GetSize() - GetPosition(); }

  // Whole reads and writes: EReadError / EWriteError on a short transfer.
  void ReadBuffer(void* ATampon, int64_t ACompte);
  void WriteBuffer(const void* ATampon, int64_t ACompte);
  // Copies ACompte bytes from ASource (its whole content from the start when
  // ACompte is 0); returns the count copied.
  int64_t CopyFrom(TStream& ASource, int64_t ACompte);
};

// Its transfers are final: a formatter may go straight to its bytes through
// Reserver and Consommer, and that must be the same as Write and Read.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> AOctets) : FOctets(std::move(AOctets)) {}
  int64_t Read(void* ATampon, int64_t ACompte) final;
  int64_t Write(const void* ATampon, int64_t ACompte) final;
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) final;
  int64_t GetSize() final { return static_cast<int64_t>(FOctets.size()); }
  void SetSize(int64_t ATaille) final;
  // As TStream's, without the call through Seek.
  int64_t GetPosition() const { return FPosition; }
  int64_t Restant() const { return static_cast<int64_t>(FOctets.size()) - FPosition; }

  // The ACompte bytes (more than 0) at the position, for the caller to fill:
  // the stream grows as Write would make it, and the position moves past them.
  uint8_t* Reserver(int64_t ACompte) {
    int64_t LFin = FPosition + ACompte;
    if (LFin > static_cast<int64_t>(FOctets.size())) FOctets.resize(static_cast<size_t>(LFin));
    uint8_t* p = FOctets.data() + FPosition;
    FPosition = LFin;
    return p;
  }
  // The ACompte bytes (more than 0) at the position, the position moved past
  // them; nullptr, the position unchanged, when fewer remain.
  const uint8_t* Consommer(int64_t ACompte) {
    if (ACompte > static_cast<int64_t>(FOctets.size()) - FPosition) return nullptr;
    if (FDebutCourse != FPosition) Clore();
    const uint8_t* p = FOctets.data() + FPosition;
    FPosition += ACompte;
    FDebutCourse = FPosition;
    return p;
  }
  void Clear() {
    FOctets.clear();
    FPosition = 0;
    FDebutCourse = 0;
    FChanges.clear();
  }
  // A run of bytes [Debut, Fin).
  struct TPlage {
    int64_t Debut;
    int64_t Fin;
    bool operator==(const TPlage&) const = default;
  };
  // The runs of bytes that may have changed since the last call (all that
  // was written at the first), rising and apart: written, cut or grown; a
  // run may pass the end after a cut. Every other byte below the size is as
  // it was then. The watch starts again at the position. It follows Write,
  // Reserver, Seek and SetSize, not raw access through Octets or Memory.
  std::vector<TPlage> PrendreChanges();
  const std::vector<uint8_t>& Octets() const { return FOctets; }
  std::vector<uint8_t>& Octets() { return FOctets; }
  uint8_t* Memory() { return FOctets.data(); }

 private:
  // Writes happen at the position: the run from where the position last
  // landed (by Seek, SetSize or a read) to where it is is closed when it
  // lands again, and a new one starts. Bytes read are no change.
  void Clore();
  void Marquer(int64_t ADebut, int64_t AFin);

  std::vector<uint8_t> FOctets;
  int64_t FPosition = 0;
  int64_t FDebutCourse = 0;
  std::vector<TPlage> FChanges;
};

enum TypeModeFichierFlux { fmCreate, fmOpenRead, fmOpenWrite, fmOpenReadWrite };

// A file opened through a POSIX descriptor. Raises EStreamError (with the
// system's message "Impossible d'ouvrir le fichier %s") when it cannot open.
class TFileStream : public TStream {
 public:
  TFileStream(const std::string& ANomFichier, TypeModeFichierFlux AMode);
  // Takes over a descriptor opened through the file-system seam.
  explicit TFileStream(int ADescripteur) : FDescripteur(ADescripteur) {}
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;
  int64_t Read(void* ATampon, int64_t ACompte) override;
  int64_t Write(const void* ATampon, int64_t ACompte) override;
  int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override;
  void SetSize(int64_t ATaille) override;
  int Descripteur() const { return FDescripteur; }
  // Has the system start writing the range to disk without waiting for it:
  // a hint, which makes nothing durable; its failure is ignored.
  void LancerEcritureDisque(int64_t ADebut, int64_t ATaille);

 private:
  int FDescripteur = -1;
};

}  // namespace tessaron
