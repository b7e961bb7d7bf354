// The scheduled export of a base's timetable to the school-life product: the
// task TTacheExportAutoMALVERO(Serveur) plans it from the base's settings
// (the server's copy on the server), and its work object
// TExportAutoMALVERO(Serveur) exports, when a change of a selected kind was
// marked since the last export, either to the hosted service of the product
// (establishments with a hosting number) or to each establishment's folder
// or web-service address. The table export itself is reached through
// IExportationMalVero; the product's one is the export driver. Messages of
// an export on the server go to the event journals. Main thread only.
//
// The export folder and the hosting number come from the base's parameters:
// a folder is used only when it exists (it is never created here).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "school/model/settings/ParametresTachesAuto.h"
#include "service/application/Sauvegarde.h"

namespace tessaron {

class TBaseXiSco;
class TPublisher;
class TPublisherParametresBase;
struct INotificationChgtKIV;

// TypeModificationsExportAutoMv as a set: the bit of each kind.
inline constexpr TypeModificationsExportAutoMv MEAMv_KIV = 1;
inline constexpr TypeModificationsExportAutoMv MEAMv_ABS = 2;
inline constexpr TypeModificationsExportAutoMv MEAMv_GAEV = 4;
inline constexpr TypeModificationsExportAutoMv MEAMv_RESS = 8;

// The defaults: inactive, every kind, daily at 08:00, the current format.
TypeExportAutoMalVero ParametresExportAutoMalVeroParDefaut();
// AParametres, or the defaults when the time of day is not one (1440 and
// more) or the period is longer than one day.
TypeExportAutoMalVero ParametresExportAutoMalVeroValides(const TypeExportAutoMalVero& AParametres);

// Where a table export sends its data.
enum class TypeDestinationExportMv : uint8_t { DE_Local, DE_Distant };

// One table export asked for.
struct TypeDemandeExportMv {
  int32_t Format = 2;          // 1 the older format, 2 the current one
  uint32_t Etablissement = 0;  // 0: all establishments
  TypeDestinationExportMv Destination = TypeDestinationExportMv::DE_Local;
  UString Chemin;             // folder or web-service address
  UString AdresseServiceWeb;  // for a web-service address
  UString NumeroHebergement;  // for the hosted service
};

// The table export of a base.
struct IExportationMalVero : public virtual IInterface {
  TS_INTERFACE(IExportationMalVero, "{F82BE3D3-E6C6-49E8-AEE1-5F5B3305747C}");
  // Runs one export; raises on failure.
  virtual void Exporter(TBaseXiSco* ABase, const TypeDemandeExportMv& ADemande) = 0;
};
// The product's table export: the export driver, raising when it does not
// succeed (what went wrong is said through the message handler first).
IPtr<IExportationMalVero> ExportationMalVeroProduit();

// An establishment as the export sees it.
struct TypeEtablissementExportMv {
  uint32_t Numero = 0;
  bool Principal = false;
  UString CheminExport;
  UString NumeroHebergement;
};

// True for an address of a web service ("http://" or "https://").
bool EstUneAdresseHttpDeServiceWeb(const UString& AAdresse);

class TTacheExportAutoMALVERO : public TTacheSauvegarde {
 public:
  TS_CLASSE(TTacheExportAutoMALVERO, TTacheSauvegarde)
  // Defaults loaded, inactive. AParametres (the base's task settings) may be
  // nil; neither it nor ABase is owned. With a publisher, a change of the
  // settings of AServeur's copy reloads them.
  TTacheExportAutoMALVERO(TBaseXiSco* ABase, TParametresTachesAuto* AParametres,
                          bool AParBoucleServices, bool AServeur);
  ~TTacheExportAutoMALVERO() override;

  // Allows the export when activating; announces a change of activity.
  void SetActive(bool AActive) override;
  // The gathered error as a timed message "Problème lors de l'export
  // MALVERO automatique".
  void TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) override;
  // Not suspended and active.
  bool PeutExecuter() override;
  // Deactivates and plans from the settings.
  virtual void RechargerParametres(bool ADesactiver);

  // Stores the settings (the defaults when out of range) and reloads.
  void ChargerParametres(const TypeExportAutoMalVero& AParametres, bool ADesactiver);
  // ChargerParametres with the base's copy of the settings (server or not).
  void ChargerDepuisBase(bool ADesactiver);
  // A change of the copy AClientServeur of the settings.
  void SurChangementParametre(bool AClientServeur);

  const TypeExportAutoMalVero& Parametres() const { return FParametresExport; }
  TBaseXiSco* BaseXiSco() const { return FBaseXiSco; }
  bool Serveur() const { return FServeur; }
  bool ExportAutorise() const { return FExportAutorise; }

 private:
  static void SurNotification(void* AContexte, TPublisher*, std::span<const UString>,
                              void* AArgument);

  TBaseXiSco* FBaseXiSco;
  TypeExportAutoMalVero FParametresExport;
  bool FServeur;
  bool FExportAutorise = false;
  TParametresTachesAuto* FParametresBase;
  TPublisherParametresBase* FPublisher = nullptr;
};

class TTacheExportAutoMALVEROServeur : public TTacheExportAutoMALVERO {
 public:
  TS_CLASSE(TTacheExportAutoMALVEROServeur, TTacheExportAutoMALVERO)
  // Own-timer mode, the server's copy of the settings.
  TTacheExportAutoMALVEROServeur(TBaseXiSco* ABase, TParametresTachesAuto* AParametres)
      : TTacheExportAutoMALVERO(ABase, AParametres, false, true) {}
  // Then active when the settings say so and ADesactiver is false: the task
  // runs as soon as the base is read.
  void RechargerParametres(bool ADesactiver) override;
};

class TExportAutoMALVERO : public TObjetInterfacable, public virtual ISauvegardable {
 public:
  TS_CLASSE(TExportAutoMALVERO, TObjetInterfacable)
  TS_INTERFACES(ISauvegardable)
  // Registers itself with ATache once built (Detacher removes it). Nil
  // AExportation takes the product's; nil ANotification takes the
  // registered marks.
  TExportAutoMALVERO(TTacheExportAutoMALVERO* ATache, IPtr<IExportationMalVero> AExportation,
                     IPtr<INotificationChgtKIV> ANotification);
  void AfterConstruction() override;
  void Detacher();

  void SignalerErreur(const UString&) override {}
  // ExporterSiModifications; an exception is journalled ("Export") and
  // swallowed.
  void Sauvegarder(IPtr<IErreur>& AErreur) override;

  // Exports when a selected kind of change is marked, then clears the marks
  // of the school-life export in every case.
  void ExporterSiModifications();
  // One export to a folder or web-service address (AEtablissement 0: all).
  virtual void ExporterVers(uint32_t AEtablissement, const UString& AAdresse);
  // One export to the hosted service.
  virtual void ExporterVersHebergement(uint32_t AEtablissement, const UString& ANumeroHebergement);
  // Whether a message handler was pushed; none here.
  virtual bool EmpilerGestionMessages() { return false; }
  virtual void DepilerGestionMessages() {}
  // Hooks of the export on save; nothing here.
  virtual void AvantEnregistrement() {}
  virtual void ApresEnregistrement() {}
  // The base's establishments.
  virtual std::vector<TypeEtablissementExportMv> ListerEtablissements();

 protected:
  TTacheExportAutoMALVERO* FTache;

 private:
  // Runs ADemande between the push and the pop of the message handler.
  void Executer(const TypeDemandeExportMv& ADemande, bool AExecuter, const UString& AMessage);

  IPtr<IExportationMalVero> FExportation;
  IPtr<INotificationChgtKIV> FNotification;
};

class TExportAutoMALVEROServeur : public TExportAutoMALVERO {
 public:
  TS_CLASSE(TExportAutoMALVEROServeur, TExportAutoMALVERO)
  using TExportAutoMALVERO::TExportAutoMALVERO;
  // While the network server is active, pushes a handler that writes the
  // messages to the event journals.
  bool EmpilerGestionMessages() override;
  void DepilerGestionMessages() override;
  void AvantEnregistrement() override {}
  void ApresEnregistrement() override {}
  // The network server is active.
  virtual bool ServeurActif();
};

}  // namespace tessaron
