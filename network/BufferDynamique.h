// TBufferDynamique: a connection's queue of bytes (received and not yet
// decoded, or built and not yet sent), kept as the chunks they arrived in.
// The read position can be saved and restored, so that a partly received
// frame is read again from its start when its end arrives; read chunks are
// released only by ReInitSauvegarde. Used on one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace tessaron {

class TBufferDynamique {
 public:
  TBufferDynamique() = default;
  TBufferDynamique(const TBufferDynamique&) = delete;
  TBufferDynamique& operator=(const TBufferDynamique&) = delete;

  // Appends a copy of ACount bytes as a new chunk (nothing for 0).
  void Put(const void* ABuf, size_t ACount);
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

  // A manual count: ReleaseRef deletes the queue (made with new) at zero.
  void AddRef() { ++FRefCount; }
  void ReleaseRef();

 private:
  std::deque<std::vector<uint8_t>> FMorceaux;
  size_t FPremier = 0;  // the chunk holding the next unread byte
  size_t FSrc = 0;      // the read offset inside it
  size_t FNonLus = 0;
  bool FSauve = false;
  size_t FSauvePremier = 0;
  size_t FSauveSrc = 0;
  size_t FSauveNonLus = 0;
  int32_t FRefCount = 1;
};

}  // namespace tessaron
