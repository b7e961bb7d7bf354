// TBufferDynamique: a connection's queue of bytes (received and not yet
// decoded, or built and not yet sent), kept as the chunks they arrived in.
// The read position can be saved and restored, so that a partly received
// frame is read again from its start when its end arrives; read chunks are
// released only by ReInitSauvegarde. A receive queue may count the bytes it
// holds in a counter that a transport's queues share, and remembers since
// when it holds a frame not yet whole. Used on one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "foundation/systeme/Horloge.h"

namespace tessaron {

class TBufferDynamique {
 public:
  TBufferDynamique() = default;
  // Takes the queue's count out of its counter.
  ~TBufferDynamique();
  TBufferDynamique(const TBufferDynamique&) = delete;
  TBufferDynamique& operator=(const TBufferDynamique&) = delete;

  // Appends a copy of ACount bytes as a new chunk (nothing for 0).
  void Put(const void* ABuf, size_t ACount);
  // Appends the bytes as a new chunk, without copying them (nothing when empty).
  void Put(std::vector<uint8_t>&& AOctets);
  // A buffer of ATaille zeroed bytes for a chunk to be put, in the room of a
  // released chunk when one was kept.
  std::vector<uint8_t> Emprunter(size_t ATaille);
  // Keeps AOctets' room for a later chunk when it is small enough.
  void Rendre(std::vector<uint8_t>&& AOctets);
  // Copies the next ACount unread bytes; false, reading nothing, when fewer
  // are queued.
  bool Get(void* ABuf, size_t ACount);
  // Appends what the socket holds; false when it holds nothing. A receive
  // error discards what was read.
  bool LireSocket(int ASocket);
  // Sends the queued bytes in pieces of at most 1024 until the socket takes
  // less than a piece; what it did not take stays queued. Returns the count
  // sent.
  size_t EcrireSocket(int ASocket);

  void Sauver();
  // Back to the saved position, which is forgotten; nothing when none.
  void Restaurer();
  // Releases the chunks read and forgets the saved position.
  void ReInitSauvegarde();
  void Clear();

  size_t GetSize() const { return FNonLus; }
  static constexpr int32_t GetFreeSize() { return 134217726; }
  bool EstVide() const { return FNonLus == 0; }
  // The positions are consistent with the chunks (a diagnostic).
  bool Check() const;

  // Records what the queue holds now (GetSize) in ACompteur, in place of
  // what it counted there before (in another counter too). The wait starts
  // at AMaintenant when the queue held nothing or AFrameConsommee (a frame
  // left it, so what is held is a new frame); it ends when nothing is held.
  void NoterAttente(const std::shared_ptr<uint64_t>& ACompteur, TInstant AMaintenant,
                    bool ATrameConsommee);
  uint64_t OctetsComptes() const { return FComptes; }
  // When the frame held began to arrive; KInstantJamais when nothing is held.
  TInstant DebutAttente() const { return FDebutAttente; }

  // A manual count: ReleaseRef deletes the queue (made with new) at zero.
  void AddRef() { ++FRefCount; }
  void ReleaseRef();

 private:
  std::deque<std::vector<uint8_t>> FMorceaux;
  // Rooms of released chunks, for the next ones: a connection's frames come
  // and go at every request.
  std::vector<std::vector<uint8_t>> FLibres;
  size_t FPremier = 0;  // the chunk holding the next unread byte
  size_t FSrc = 0;      // the read offset inside it
  size_t FNonLus = 0;
  bool FSauve = false;
  size_t FSauvePremier = 0;
  size_t FSauveSrc = 0;
  size_t FSauveNonLus = 0;
  int32_t FRefCount = 1;
  std::shared_ptr<uint64_t> FCompteur;
  uint64_t FComptes = 0;
  TInstant FDebutAttente = KInstantJamais;
};

}  // namespace tessaron
