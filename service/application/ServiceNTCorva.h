// The server as a managed service: the wrapper that reports the service states
// (start pending, running, stop pending, stopped) with the reason of a stop as
// a service-specific exit code, turns a stop request into the quit message of
// the main loop, and its process-wide access.
//
// Service mode is asked by the switch "svc" on the command line; it takes
// effect only when a manager listens: the status reports go to a reporter
// (the manager's status file, or systemd's notify socket when NOTIFY_SOCKET is
// set) obtained when the wrapper starts. Without one the program runs in the
// foreground as under any supervisor, and every status call is silent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "service/application/ParametresServicesNT.h"

namespace tessaron {

// Service states, the platform's values.
inline constexpr uint32_t SERVICE_STOPPED = 1;
inline constexpr uint32_t SERVICE_START_PENDING = 2;
inline constexpr uint32_t SERVICE_STOP_PENDING = 3;
inline constexpr uint32_t SERVICE_RUNNING = 4;
inline constexpr uint32_t SERVICE_CONTINUE_PENDING = 5;
inline constexpr uint32_t SERVICE_PAUSE_PENDING = 6;
inline constexpr uint32_t SERVICE_PAUSED = 7;
inline constexpr uint32_t SERVICE_CONTROL_STOP = 1;
inline constexpr uint32_t SERVICE_ACCEPT_STOP = 1;

enum class TypeRaisonArretServiceNT : uint8_t {
  RA_NonSpecifiee,
  RA_MiseAJour,
  RA_TropInstancesLancees,
  RA_ServeurMemeContexteExecution,
};
// 0, 1000, 1001, 1002.
uint32_t CodeSortieRaisonArret(TypeRaisonArretServiceNT ARaison);

// The status record sent to the manager.
struct TypeStatutServiceNT {
  uint32_t TypeService = 0;
  uint32_t EtatCourant = 0;
  uint32_t ControlesAcceptes = 0;
  uint32_t CodeSortieWin32 = 0;
  uint32_t CodeSortieSpecifique = 0;
  uint32_t PointControle = 0;
  uint32_t IndicationAttente = 0;
  bool operator==(const TypeStatutServiceNT&) const = default;
};

// Where the status reports go (the "status handle"). Called with the
// wrapper's lock held, from whichever thread changes the state.
class IRapporteurStatutServiceNT {
 public:
  virtual ~IRapporteurStatutServiceNT() = default;
  virtual void Envoyer(const TypeStatutServiceNT& AStatut) = 0;
};

// Makes the reporter of the service AIdentifiant, or none when no manager
// listens. The default one looks at NOTIFY_SOCKET, then at the status file
// that our manager named in TESSARON_STATUT_SERVICE.
using TFabriqueRapporteurStatut =
    std::function<std::unique_ptr<IRapporteurStatutServiceNT>(UStringView AIdentifiant)>;
// Replaces the factory (tests); an empty one restores the default. Returns the previous.
TFabriqueRapporteurStatut DefinirFabriqueRapporteurStatut(TFabriqueRapporteurStatut AFabrique);

// The reporter that writes each status as one line of seven numbers to a
// file (written whole to a temporary file renamed over it); the manager reads it.
std::unique_ptr<IRapporteurStatutServiceNT> CreerRapporteurFichierStatut(
    const std::string& AChemin);
// Parses such a line; false when it is not seven numbers or the state is not 1 to 7.
bool LireLigneStatut(std::string_view ALigne, TypeStatutServiceNT& AStatut);
std::string EcrireLigneStatut(const TypeStatutServiceNT& AStatut);

class TServiceNTCorva {
 public:
  // EstLance is read from the command line here.
  TServiceNTCorva(IPtr<IParametresServicesNT> AParametresServiceNT, uint32_t AEstimationTempsArret);
  ~TServiceNTCorva();
  TServiceNTCorva(const TServiceNTCorva&) = delete;
  TServiceNTCorva& operator=(const TServiceNTCorva&) = delete;

  // Obtains the reporter and sends start pending (Main); without a manager
  // the wrapper stays silent and EstLance becomes false.
  void Demarrer();
  // The stop request of the manager (any thread): stop pending at once, then
  // the quit message of the main loop, which waits its turn in the queue.
  void CtrlHandler(uint32_t ACodeControle);

  void SetStatutDemarre();
  void SetStatutArretEnCours(uint32_t AdwWaitHint);
  void SetStatutArrete();
  void SignalerRaisonArret(TypeRaisonArretServiceNT ARaison);
  void ResetParametresServiceNT();

  bool EstLance() const { return FEstLance; }
  // The state last reported, 0 when none was.
  uint32_t Etat() const;
  bool EstInstalle() const;
  TypeStatutServiceNT Statut() const;

 private:
  void Envoyer();  // with FVerrou held

  IPtr<IParametresServicesNT> FParametresServiceNT;
  bool FEstLance;
  uint32_t FEstimationTempsArret;
  // The status record and the reporter are shared by the main thread and the
  // thread that receives the stop request.
  mutable std::mutex FVerrou;
  std::unique_ptr<IRapporteurStatutServiceNT> FRapporteur;
  TypeStatutServiceNT FServiceStatus;
  TypeRaisonArretServiceNT FRaisonArret = TypeRaisonArretServiceNT::RA_NonSpecifiee;
};

class TSingletonServiceNTCorva : public TClasseFinalisable {
 public:
  // Creates the process-wide wrapper (replacing a previous one) and starts it
  // when the command line asks for service mode.
  static void Demarrer(IPtr<IParametresServicesNT> AParametresServiceNT,
                       uint32_t AEstimationTempsArret);
  // The wrapper's, or without one whether the command line holds "svc".
  static bool EstLance();
  static void SetStatutDemarre();
  static void SetStatutArretEnCours(uint32_t AdwWaitHint);
  static void SignalerRaisonArret(TypeRaisonArretServiceNT ARaison);
  static void ResetParametresServiceNT();
  static void SignalerFinApplicationAuServiceControlManager();
  // False and 0 before Demarrer.
  static bool EstInstalle();
  static uint32_t Etat();
  // The stop request, forwarded to the wrapper (nothing without one).
  static void DemandeArret();
  // Stops reporting and frees the wrapper (finalisation; tests).
  static void Liberer();
};

}  // namespace tessaron
