// Named pipes of the system as Unix-domain sockets: the server end point that
// listens under a pipe name and checks each peer against an access policy,
// the client end point that opens such a pipe and checks who listens on it,
// and the pipe names of the system.
//
// A pipe name ("\\.\pipe\Corvalis\...") stays the identity that server and
// console agree on; its socket lives in the runtime folder "tubes" of the data
// root (mode 0770, administrators group), under a file name derived from a
// digest of the name, so that any name fits the 108 bytes of a socket path.
// Byte-mode pipes are stream sockets; message-mode pipes (pipe mode 4, read
// mode 2) are SOCK_SEQPACKET sockets. One server only binds a name: a second
// one is refused (EADDRINUSE) while the first listens; the socket a dead
// server left is removed and bound again.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypeVersion.h"
#include "service/pipes/I_DroitsWindows.h"
#include "service/pipes/I_PointDAttacheCanauxCommunication.h"

namespace tessaron {

// Values of the platform's pipe settings that keep a meaning here.
inline constexpr uint32_t PIPE_TYPE_MESSAGE = 4;
inline constexpr uint32_t PIPE_READMODE_MESSAGE = 2;
inline constexpr uint32_t FILE_FLAG_FIRST_PIPE_INSTANCE = 0x00080000;
inline constexpr uint32_t PIPE_UNLIMITED_INSTANCES = 255;

// "\\.\pipe\Corvalis\a\b\c\v1.v2.v3.v4" from the first four numbers of
// AVersion (missing ones are 0).
UString NomTubeSignalement(UStringView A, UStringView B, UStringView C,
                           const TypeVersion& AVersion);

// The runtime folder of the pipes' sockets (not created here).
std::string DossierTubes();
// The socket path of a pipe name: the runtime folder and the hexadecimal MD5
// of the name (ASCII letters lowered: pipe names ignore case), ".sock".
std::string CheminSocketTube(UStringView ANomTube);

class TPointDAttacheServeurTubesNommes : public TObjetInterfacable,
                                         public virtual IPointDAttacheCanauxCommunication {
 public:
  TS_CLASSE(TPointDAttacheServeurTubesNommes, TObjetInterfacable)
  TS_INTERFACES(IPointDAttacheCanauxCommunication)
  // ASddl: the access policy of the pipe (I_DroitsWindows.h; empty: the owner
  // and the administrators group); raises when it is not a valid SDDL text.
  // ADelaiParDefaut, the buffer sizes and AInstancesMax have no meaning for a
  // socket and are kept only; APipeMode 4 makes a message-mode pipe.
  TPointDAttacheServeurTubesNommes(UStringView ANom, UStringView ASddl, uint32_t ADelaiParDefaut,
                                   uint32_t ATailleEntree, uint32_t ATailleSortie,
                                   uint32_t AInstancesMax, uint32_t APipeMode, uint32_t AOpenMode);

  uint32_t Ouvrir() override;
  uint32_t Fermer() override;
  int GetEvenementConnexion() override { return FEcoute; }
  uint32_t ArreterEcoute() override { return Fermer(); }
  uint32_t AccepterCanal(int& ACanal) override;
  uint32_t DeconnecterCanal(int ACanal) override;
  bool EnModeMessage() override { return (FPipeMode & PIPE_TYPE_MESSAGE) != 0; }

  const UString& Nom() const { return FNom; }

 protected:
  ~TPointDAttacheServeurTubesNommes() override;

 private:
  UString FNom;
  uint32_t FOpenMode, FPipeMode;
  // Kept as given: a socket has no instances, buffer sizes or wait time of its own.
  [[maybe_unused]] uint32_t FInstancesMax, FTailleSortie, FTailleEntree, FDelaiParDefaut;
  IPtr<IDroitsWindows> FDroits;
  int FEcoute = -1;
  std::string FChemin;
  uint64_t FInoeud = 0;  // of the bound socket file, removed only while it is still ours
  uint64_t FPeripherique = 0;
};

class TPointDAttacheClientTubeNomme : public TObjetInterfacable,
                                      public virtual IPointDAttacheCanauxCommunication {
 public:
  TS_CLASSE(TPointDAttacheClientTubeNomme, TObjetInterfacable)
  TS_INTERFACES(IPointDAttacheCanauxCommunication)
  // AReadMode 2 opens a message-mode pipe; ADesiredAccess is kept only.
  // AServeursAdmis: whom the listening process may run as; none: root, this
  // process's user, a member of the administrators group, or the owner of
  // the pipes' folder (who may bind any name there).
  TPointDAttacheClientTubeNomme(UStringView ANom, uint32_t AReadMode, uint32_t ADesiredAccess,
                                IPtr<IDroitsWindows> AServeursAdmis = {});

  // ENOENT when no server listens on the name, ECONNREFUSED when its server
  // died, EACCES when the listening process is not admitted.
  uint32_t Ouvrir() override;
  // The account the listening process ran as when the last Ouvrir refused it
  // (EACCES); -1 when none was refused. Readable from any thread.
  int64_t ServeurRefuse() const { return FServeurRefuse.load(); }
  uint32_t Fermer() override;
  int GetEvenementConnexion() override { return FEvenement; }
  uint32_t ArreterEcoute() override { return Fermer(); }
  uint32_t AccepterCanal(int& ACanal) override;
  uint32_t DeconnecterCanal(int ACanal) override;
  bool EnModeMessage() override { return (FReadMode & PIPE_READMODE_MESSAGE) != 0; }

 protected:
  ~TPointDAttacheClientTubeNomme() override;

 private:
  UString FNom;
  uint32_t FReadMode;
  [[maybe_unused]] uint32_t FDesiredAccess;
  IPtr<IDroitsWindows> FServeursAdmis;
  int FEvenement = -1;
  int FTube = -1;
  std::atomic<int64_t> FServeurRefuse{-1};
};

}  // namespace tessaron
